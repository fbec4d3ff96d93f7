/*
 * Loads sprite atlases and PNG files into the shared frame and texture caches, and checks that
 * damaged input is refused with a single log line. Tests that need files write them to a scratch
 * directory registered as a resource root, then load them by bare name. The images are headers
 * without pixels, which is enough because the fixture removes the texture loader before a test
 * starts. The caches are singletons that outlive a test, so the fixture also clears them.
 */
#include "AssetTestSupport.h"

#include "assets/Plist.h"
#include "assets/SpriteFrameCache.h"
#include "assets/TextureCache.h"

#include <gtest/gtest.h>

namespace ov {
namespace {

/// A 64 × 32 PNG's first 24 bytes: enough for the cache to know its size without a decoder.
std::string pngHeader(uint32_t width, uint32_t height)
{
    std::string bytes = "\x89PNG\r\n\x1a\n";
    // The explicit length is needed because the chunk head starts with zero bytes, at which a
    // plain C string would end.
    bytes += std::string("\0\0\0\x0dIHDR", 8);
    // PNG stores numbers most significant byte first, so 64 becomes 00 00 00 40.
    for (uint32_t v : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) bytes += char((v >> shift) & 0xFF);
    }
    // These five bytes complete the IHDR fields, 29 bytes in total. No checksum or image data
    // follows, so a real decoder could not read the result.
    bytes += std::string("\x08\x06\0\0\0", 5);
    return bytes;
}

// Five frames, of which three are usable. "outside.png" would end at x = 60 + 16 = 76 on a page 64
// wide, and the frame string of "garbled.png" has no size. The trimmed frame is consistent with
// itself: its left edge is (32 − 16) / 2 + 4 = 12, and its top edge is (32 − 8) / 2 + 6 = 18,
// because the offset counts y upwards and sourceColorRect downwards.
const char* const kAtlas = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
 <key>frames</key><dict>
  <key>plain.png</key><dict>
   <key>frame</key><string>{{0,0},{16,16}}</string><key>offset</key><string>{0,0}</string>
   <key>rotated</key><false/><key>sourceColorRect</key><string>{{0,0},{16,16}}</string>
   <key>sourceSize</key><string>{16,16}</string></dict>
  <key>trimmed.png</key><dict>
   <key>frame</key><string>{{16,0},{16,8}}</string><key>offset</key><string>{4,-6}</string>
   <key>rotated</key><false/><key>sourceColorRect</key><string>{{12,18},{16,8}}</string>
   <key>sourceSize</key><string>{32,32}</string></dict>
  <key>rotated.png</key><dict>
   <key>frame</key><string>{{32,0},{8,16}}</string><key>offset</key><string>{0,0}</string>
   <key>rotated</key><true/><key>sourceColorRect</key><string>{{0,0},{8,16}}</string>
   <key>sourceSize</key><string>{8,16}</string></dict>
  <key>outside.png</key><dict>
   <key>frame</key><string>{{60,0},{16,16}}</string><key>rotated</key><false/>
   <key>sourceSize</key><string>{16,16}</string></dict>
  <key>garbled.png</key><dict><key>frame</key><string>{{0,0}</string></dict>
 </dict>
 <key>metadata</key><dict>
  <key>format</key><integer>2</integer><key>size</key><string>{64,32}</string>
  <key>textureFileName</key><string>atlas.png</string></dict>
</dict></plist>)";

class AtlasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TextureCache::getInstance()->setLoader(nullptr);
        SpriteFrameCache::getInstance()->removeSpriteFrames();
    }
    void TearDown() override
    {
        // Clearing has to happen here as well as in SetUp, because other tests in the same program
        // use the same singletons.
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
        AutoreleasePool::instance().drain();
    }
    // GoogleTest builds a new fixture for each test, so files never carry over. As a member, the
    // directory exists before SetUp runs and is removed only after TearDown.
    test::ScratchRoot root;
};

TEST_F(AtlasTest, ReadsTrimmedAndRotatedFramesAndSkipsDamagedOnes)
{
    root.write("atlas.png", pngHeader(64, 32));
    root.write("atlas.plist", kAtlas);
    test::LogRecorder log;
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("atlas.plist"));
    EXPECT_TRUE(cache->isSpriteFramesWithFileLoaded("atlas.plist"));
    EXPECT_EQ(cache->size(), 3u);
    ASSERT_EQ(log.lines.size(), 1u); // the two damaged frames share one line
    // Indexing is valid here only because the ASSERT above ends the test unless there is exactly
    // one line.
    EXPECT_NE(log.lines[0].find("skipped 2"), std::string::npos);

    SpriteFrame* trimmed = cache->getSpriteFrameByName("trimmed.png");
    ASSERT_NE(trimmed, nullptr);
    EXPECT_EQ(trimmed->getRectInPixels(), Rect(16, 0, 16, 8));
    EXPECT_EQ(trimmed->getOffsetInPixels(), Vec2(4, -6));
    // The source size of 32 × 32 pixels is halved, whereas the InPixels getters above return the
    // numbers as written in the file.
    EXPECT_EQ(trimmed->getOriginalSize(), Size(16, 16)); // points at 2×
    EXPECT_FALSE(trimmed->isRotated());
    EXPECT_EQ(trimmed->getTexture()->getContentSize(), Size(32, 16));

    SpriteFrame* rotated = cache->getSpriteFrameByName("rotated.png");
    ASSERT_NE(rotated, nullptr);
    EXPECT_TRUE(rotated->isRotated());
    // The rectangle keeps the unrotated width and height from the file; rotation is reported only
    // by the flag.
    EXPECT_EQ(rotated->getRectInPixels(), Rect(32, 0, 8, 16));
    EXPECT_EQ(rotated->getOriginalSize(), Size(4, 8));
}

TEST_F(AtlasTest, MissingOrDamagedAtlasGivesNoFramesAndOneLogLine)
{
    root.write("atlas.png", pngHeader(64, 32));
    std::string atlas = kAtlas;
    root.write("truncated.plist", atlas.substr(0, atlas.size() / 2));
    root.write("noframes.plist", "<plist><dict><key>metadata</key><dict/></dict></plist>");
    // The offset found in the copy also fits a fresh string made from kAtlas. Searching with the
    // closing tags pins the match to the metadata entry, and 9 is the length of "atlas.png", the
    // only part replaced. No "gone.png" is ever written.
    root.write("notexture.plist", std::string(kAtlas).replace(atlas.find("atlas.png</string></dict>"), 9, "gone.png"));
    root.write("badpng.png", "\x89PNG\r\n");
    root.write("badpng.plist", std::string(kAtlas).replace(atlas.find("atlas.png</string></dict>"), 9, "badpng.png"));
    for (const char* file : {"missing.plist", "truncated.plist", "noframes.plist", "notexture.plist", "badpng.plist"}) {
        // A recorder per pass starts with no lines, so the count belongs to this file alone.
        test::LogRecorder log;
        EXPECT_FALSE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(file)) << file;
        EXPECT_EQ(log.lines.size(), 1u) << file;
        EXPECT_EQ(SpriteFrameCache::getInstance()->size(), 0u) << file;
    }
    test::LogRecorder log;
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameByName("plain.png"), nullptr);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(AtlasTest, ReadsFormatThreeKeys)
{
    Texture2D* texture = Texture2D::create(64, 64);
    // The spriteSize and spriteSourceSize values differ, so reading one key in place of the other
    // would fail the checks below.
    const std::string text = R"(<plist><dict><key>frames</key><dict><key>f</key><dict>
        <key>spriteSize</key><string>{10,20}</string><key>textureRect</key><string>{{4,6},{10,20}}</string>
        <key>spriteOffset</key><string>{1,2}</string><key>spriteSourceSize</key><string>{12,24}</string>
        <key>textureRotated</key><true/></dict></dict>
        <key>metadata</key><dict><key>format</key><integer>3</integer></dict></dict></plist>)";
    auto atlas = parsePlist(text.data(), text.size(), nullptr);
    ASSERT_TRUE(atlas);
    EXPECT_EQ(SpriteFrameCache::getInstance()->addSpriteFramesWithDictionary(*atlas, texture, "inline"), 1);
    SpriteFrame* frame = SpriteFrameCache::getInstance()->findSpriteFrame("f");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getRectInPixels(), Rect(4, 6, 10, 20));
    EXPECT_TRUE(frame->isRotated());
    EXPECT_EQ(frame->getOffsetInPixels(), Vec2(1, 2));
    EXPECT_EQ(frame->getOriginalSizeInPixels(), Size(12, 24));
}

TEST_F(AtlasTest, TextureCacheWithoutDecoderReadsPngSizeAndRefusesOtherBytes)
{
    root.write("ok.png", pngHeader(960, 640));
    // Twenty bytes hold the signature, the chunk head and the width, but not the height.
    root.write("short.png", pngHeader(960, 640).substr(0, 20));
    // At 35 bytes this is longer than a valid header, so it has to be refused for its content and
    // not its length.
    root.write("text.png", "hello, this is not a picture at all");
    // Well formed, but 2^30 pixels wide: the size itself must be refused.
    root.write("huge.png", pngHeader(1u << 30, 4));
    Texture2D* ok = TextureCache::getInstance()->addImage("ok.png");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->getContentSize(), Size(480, 320));
    EXPECT_EQ(TextureCache::getInstance()->addImage("ok.png"), ok); // cached
    for (const char* file : {"short.png", "text.png", "huge.png", "nothing.png"}) {
        test::LogRecorder log;
        EXPECT_EQ(TextureCache::getInstance()->addImage(file), nullptr) << file;
        EXPECT_EQ(log.lines.size(), 1u) << file;
    }
}

} // namespace
} // namespace ov
