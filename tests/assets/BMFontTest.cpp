#include "AssetTestSupport.h"

#include "assets/BMFontConfiguration.h"
#include "assets/Utf8.h"

#include <gtest/gtest.h>

namespace ov {
namespace {

// Glyph metrics in pixels: 'A' 10 wide advancing 12, 'B' 8 wide advancing 10 with kerning A→B −2,
// ' ' advancing 6, '▶' (U+25B6) and '中' (U+4E2D) 18 wide advancing 20.
const char* const kFont = R"(info face="Test" size=20 bold=0 italic=0 charset="" unicode=1
common lineHeight=20 base=16 scaleW=128 scaleH=64 pages=1 packed=0
page id=0 file="test_0.png"
chars count=5
char id=65 x=0 y=0 width=10 height=14 xoffset=1 yoffset=2 xadvance=12 page=0 chnl=15
char id=66 x=10 y=0 width=8 height=14 xoffset=0 yoffset=2 xadvance=10 page=0 chnl=15
char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=16 xadvance=6 page=0 chnl=15
char id=9654 x=20 y=0 width=18 height=18 xoffset=0 yoffset=1 xadvance=20 page=0 chnl=15
char id=20013 x=40 y=0 width=18 height=18 xoffset=0 yoffset=1 xadvance=20 page=0 chnl=15
kernings count=1
kerning first=65 second=66 amount=-2
)";

BMFontConfiguration* font()
{
    std::string error;
    BMFontConfiguration* config = BMFontConfiguration::createWithText(kFont, "fonts/", &error);
    EXPECT_NE(config, nullptr) << error;
    return config;
}

TEST(BMFont, ReadsMetricsPagesAndKerning)
{
    BMFontConfiguration* config = font();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->getLineHeight(), 20);
    EXPECT_EQ(config->getBase(), 16);
    ASSERT_EQ(config->getPages().size(), 1u);
    EXPECT_EQ(config->getPages()[0], "fonts/test_0.png");
    EXPECT_EQ(config->glyphCount(), 5u);
    EXPECT_EQ(config->kerning('A', 'B'), -2);
    EXPECT_EQ(config->kerning('B', 'A'), 0);
    AutoreleasePool::instance().drain();
}

TEST(BMFont, LayoutWidthsAndLineBreaks)
{
    BMFontConfiguration* config = font();
    ASSERT_NE(config, nullptr);
    struct Case {
        const char* text;
        Size size;
        std::vector<float> lineWidths;
    };
    const std::vector<Case> cases = {
        {"", {0, 0}, {}},
        {"A", {12, 20}, {12}},
        {"AB", {20, 20}, {20}},  // 12 − 2 kerning + 10
        {"A B", {28, 20}, {28}}, // kerning only between neighbours
        {"A\nAB", {20, 40}, {12, 20}},
        {"AB\n\nA", {20, 60}, {20, 0, 12}},            // an empty line still takes its height
        {"\xE2\x96\xB6 \xE4\xB8\xAD", {46, 20}, {46}}, // "▶ 中"
    };
    for (const Case& c : cases) {
        BMFontLayout layout = config->layout(c.text, TextAlignment::Center);
        EXPECT_EQ(layout.size, c.size) << c.text;
        EXPECT_EQ(layout.lineWidths, c.lineWidths) << c.text;
        EXPECT_TRUE(layout.missing.empty()) << c.text;
    }
    AutoreleasePool::instance().drain();
}

TEST(BMFont, PlacesGlyphsByAlignmentWithYUp)
{
    BMFontConfiguration* config = font();
    ASSERT_NE(config, nullptr);
    // "A" on the second (bottom) line under "AB": 8 px shorter, so centred it moves right by 4.
    struct Case {
        TextAlignment alignment;
        float secondLineLeft;
    };
    for (const Case& c :
         {Case{TextAlignment::Left, 1}, Case{TextAlignment::Center, 5}, Case{TextAlignment::Right, 9}}) {
        BMFontLayout layout = config->layout("AB\nA", c.alignment);
        ASSERT_EQ(layout.glyphs.size(), 3u);
        const PlacedGlyph& first = layout.glyphs[0];
        const PlacedGlyph& last = layout.glyphs[2];
        EXPECT_FLOAT_EQ(first.origin.x, 1);           // xoffset
        EXPECT_FLOAT_EQ(first.origin.y, 40 - 2 - 14); // top line: box top − yoffset − height
        EXPECT_FLOAT_EQ(last.origin.x, c.secondLineLeft);
        EXPECT_FLOAT_EQ(last.origin.y, 20 - 2 - 14);
    }
    AutoreleasePool::instance().drain();
}

TEST(BMFont, SkipsMissingGlyphsAndListsThemOnce)
{
    BMFontConfiguration* config = font();
    ASSERT_NE(config, nullptr);
    BMFontLayout layout = config->layout("AzAz\xFF", TextAlignment::Left);
    EXPECT_EQ(layout.glyphs.size(), 2u);
    EXPECT_EQ(layout.missing, (std::vector<uint32_t>{'z', kReplacementCodePoint}));
    EXPECT_FLOAT_EQ(layout.size.width, 24);
    AutoreleasePool::instance().drain();
}

TEST(BMFont, RefusesDamagedFiles)
{
    const std::string good = kFont;
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"binary", "BMF\x03garbage"},
        {"truncated before the glyphs", good.substr(0, good.find("chars"))},
        {"no common line", replaced("common lineHeight=20", "commons lineHeight=20")},
        {"zero line height", replaced("lineHeight=20", "lineHeight=0")},
        {"huge line height", replaced("lineHeight=20", "lineHeight=99999999999")},
        {"glyph outside its page", replaced("x=40 y=0 width=18", "x=120 y=0 width=18")},
        {"negative glyph size", replaced("width=10 height=14", "width=-10 height=14")},
        {"glyph on a missing page", replaced("xadvance=10 page=0", "xadvance=10 page=3")},
        {"page id out of range", replaced("page id=0", "page id=9999")},
        {"page without file", replaced("file=\"test_0.png\"", "file=\"\"")},
        {"code point out of range", replaced("char id=65", "char id=1114112")},
        {"number with junk", replaced("x=10 y=0", "x=10px y=0")},
        {"bad kerning", replaced("amount=-2", "amount=")},
    };
    for (const auto& [name, text] : cases) {
        std::string error;
        EXPECT_EQ(BMFontConfiguration::createWithText(text, "", &error), nullptr) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
}

TEST(BMFont, MissingOrDamagedFileGivesNoFontAndOneLogLine)
{
    test::ScratchRoot root;
    std::string good = kFont;
    root.write("cut.fnt", good.substr(0, 60));
    for (const char* file : {"absent.fnt", "cut.fnt"}) {
        test::LogRecorder log;
        EXPECT_EQ(BMFontConfiguration::create(file), nullptr) << file;
        EXPECT_EQ(log.lines.size(), 1u) << file;
    }
}

TEST(Utf8, DecodesAndReplacesMalformedSequences)
{
    const std::vector<std::pair<std::string, std::vector<uint32_t>>> cases = {
        {"Ab", {'A', 'b'}},
        {"\xE2\x96\xB6", {0x25B6}},
        {"\xE4\xB8\xAD\xE6\x96\x87", {0x4E2D, 0x6587}},
        {"\xF0\x9F\x98\x80", {0x1F600}},
        {"\xE4\xB8", {kReplacementCodePoint}},     // cut short
        {"\xC0\xAF", {kReplacementCodePoint}},     // overlong '/'
        {"\xED\xA0\x80", {kReplacementCodePoint}}, // surrogate
        {"\x80x", {kReplacementCodePoint, 'x'}},   // stray continuation
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(decodeUtf8(text), expected) << text;
}

} // namespace
} // namespace ov
