/*
 * Checks that pictures, fonts, particle files and atlases that are absent or broken are refused
 * cleanly: the loader yields nothing and logs exactly one line. The test derives its damaged files
 * from intact samples, writes them into the fixture's folder and then runs a table of loads over
 * them. Each load is judged with its own log recorder.
 */
#include "RenderFixture.h"

#include "scene/LabelBMFont.h"
#include "scene/ParticleSystem.h"
#include "scene/Sprite.h"

#include <fstream>
#include <functional>
#include <iterator>

namespace ov {
namespace {

class BadInput : public test::RenderFixture {
protected:
    // Returns the whole file as bytes. A file that cannot be opened gives an empty string, on
    // which the searches below would find nothing.
    std::string sampleText(const char* name) const
    {
        std::ifstream in(root.dir() + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

TEST_F(BadInput, MissingOrDamagedFilesGiveNoObjectAndOneLogLine)
{
    std::string png = sampleText(sample::kAtlasPicture);
    std::string font = sampleText(sample::kFont);
    std::string particles = sampleText(sample::kParticles);
    root.write("half.png", png.substr(0, png.size() / 2));
    // A PNG's signature and header chunk take 33 bytes, so 40 bytes still announce a size but hold
    // no pixels.
    root.write("header_only.png", png.substr(0, 40));
    root.write("garbage.png", "this is not a picture, only words");
    std::string flipped = png;
    // Starting at byte 60 leaves signature and header intact, so the fault shows only while the
    // data is decoded.
    for (size_t i = 60; i < flipped.size(); i += 7) flipped[i] = char(flipped[i] ^ 0x5A);
    root.write("flipped.png", flipped);
    root.write("cut.fnt", font.substr(0, font.size() / 3));
    std::string noPage = font;
    // Both names have 15 characters, so the rest of the file keeps its place. If the name were not
    // found, replace would throw and the test would fail instead of loading an intact font.
    noPage.replace(noPage.find("sample_font.png"), 15, "absent_page.png");
    root.write("nopage.fnt", noPage);
    std::string badPage = font;
    badPage.replace(badPage.find("sample_font.png"), 15, "garbage.png");
    root.write("badpage.fnt", badPage);
    root.write("cut_particles.plist", particles.substr(0, particles.size() / 2));
    std::string zero = particles;
    zero.replace(zero.find("<integer>60</integer>"), 21, "<integer>0</integer>");
    root.write("zero_particles.plist", zero);
    std::string noTexture = particles;
    noTexture.replace(noTexture.find("sample_particle.png"), 19, "absent.png");
    root.write("notexture_particles.plist", noTexture);
    root.write("cut_atlas.plist", sampleText(sample::kAtlasPlist).substr(0, 300));

    struct Case {
        const char* what;
        // Runs the load and returns true when it produced nothing.
        std::function<bool()> makesNothing;
    };
    const std::vector<Case> cases = {
        {"missing picture", [] { return Sprite::create("absent.png") == nullptr; }},
        {"truncated PNG", [] { return Sprite::create("half.png") == nullptr; }},
        {"PNG header only", [] { return Sprite::create("header_only.png") == nullptr; }},
        {"not a PNG", [] { return Sprite::create("garbage.png") == nullptr; }},
        {"damaged PNG data", [] { return Sprite::create("flipped.png") == nullptr; }},
        {"missing frame", [] { return Sprite::createWithSpriteFrameName("absent_frame.png") == nullptr; }},
        {"missing font", [] { return LabelBMFont::create("O", "absent.fnt") == nullptr; }},
        {"truncated font", [] { return LabelBMFont::create("O", "cut.fnt") == nullptr; }},
        {"font without its page", [] { return LabelBMFont::create("O", "nopage.fnt") == nullptr; }},
        {"font with a damaged page", [] { return LabelBMFont::create("O", "badpage.fnt") == nullptr; }},
        {"missing particle file", [] { return ParticleSystem::create("absent.plist") == nullptr; }},
        {"truncated particle file", [] { return ParticleSystem::create("cut_particles.plist") == nullptr; }},
        {"particle file asking for none", [] { return ParticleSystem::create("zero_particles.plist") == nullptr; }},
        {"particle file without its picture",
         [] { return ParticleSystem::create("notexture_particles.plist") == nullptr; }},
        {"truncated atlas",
         [] { return !SpriteFrameCache::getInstance()->addSpriteFramesWithFile("cut_atlas.plist"); }},
    };
    for (const Case& c : cases) {
        // A new recorder for each case, so lines from one load cannot count for the next.
        test::LogRecorder log;
        EXPECT_TRUE(c.makesNothing()) << c.what;
        EXPECT_EQ(log.lines.size(), 1u) << c.what;
    }
    // No frame is drawn here, so the pool is emptied by hand.
    AutoreleasePool::instance().drain();
}

} // namespace
} // namespace ov
