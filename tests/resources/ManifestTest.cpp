/*
 * Holds the packaged resources against their tables: the manifest, the size table and the pictures
 * and particle files on disk. One ResourceFiles object is loaded on first use and then shared by
 * the tests; isFrame and isFile answer whether a name is known to an atlas or present as a file.
 * Table sizes are in points and pass through px before they are compared with pixels. Names the
 * game builds from patterns are expanded here with fmt, so that they do not depend on the
 * manifest. Only the test of damaged manifests builds its own ResourceFiles, over a temporary
 * folder.
 */
#include "ResourceFiles.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

using namespace restest;

namespace {

namespace fs = std::filesystem;

// The static is built on the first call from the default root and kept for the whole run, so the
// atlases are parsed once. It is const: a test cannot change what the next one sees.
const ResourceFiles& files()
{
    static const ResourceFiles f;
    return f;
}

// Looks in every atlas, so it tells that a frame exists but not which atlas has it.
bool isFrame(const std::string& name)
{
    for (const auto& a : files().atlases) {
        if (a.second.frames.count(name)) return true;
    }
    return false;
}

bool isFile(const std::string& name) { return exists(packagedDir() + "/" + name); }

// The prefix decides which arguments the pattern gets: with one, the pattern needs %s before its
// number; with nullptr it may hold only the number. An empty prefix is not nullptr and still fills
// the %s. For example "%sface_cry_%02d.png" with "g" and 3 gives "gface_cry_03.png". Results are
// cut at 95 characters.
std::string fmt(const char* pattern, const char* prefix, int i)
{
    char buf[96];
    if (prefix != nullptr)
        std::snprintf(buf, sizeof buf, pattern, prefix, i);
    else
        std::snprintf(buf, sizeof buf, pattern, i);
    return buf;
}

// Two pixels per point: 140 points are 280 px, and 5.5 points are 11 px. Rounding to the nearest
// integer keeps a product just below a whole number from losing a pixel.
int px(double points) { return static_cast<int>(std::lround(points * 2)); }

} // namespace

TEST(Manifest, LoadsWithoutProblems)
{
    // gtest evaluates the streamed message only when the expectation fails, so front() is not
    // called on an empty list.
    EXPECT_TRUE(files().problems.empty()) << files().problems.front();
    EXPECT_EQ(files().atlases.size(), 2u);
    EXPECT_EQ(files().fonts.size(), 3u);
}

// Checks over a manifest that lists nothing would pass without looking at anything.
TEST(Manifest, OneThatIsMissingEmptyOrShortOfAKindIsAProblem)
{
    struct Case {
        const char* what;
        const char* manifest; // none: no manifest file at all
        std::vector<std::string> problems;
    };
    // The order is that of kListedKinds, because the vectors are compared element by element.
    const std::vector<std::string> everyKind = {"the manifest names no frame", "the manifest names no file",
                                                "the manifest names no font",  "the manifest names no particle",
                                                "the manifest names no sound", "the manifest names no atlas"};
    // The last case names tex.plist only as the atlas of a frame. Atlases are opened for entries
    // of kind "atlas" alone, so the absent file adds no parse problem to the expected list.
    const Case cases[] = {
        {"no manifest", nullptr, everyKind},
        {"an empty manifest", "", everyKind},
        {"only comments", "# nothing yet\n\n", everyKind},
        {"no fonts, sounds or atlases",
         "frame\tegg.png\ttex.plist\nfile\tmenuBg.jpg\nparticle\tp.plist\n",
         {"the manifest names no font", "the manifest names no sound", "the manifest names no atlas"}},
    };
    // The process id keeps test processes that run at the same time out of each other's folder.
    const fs::path root = fs::temp_directory_path() / ("ovindo-manifest-test-" + std::to_string(::getpid()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting from an empty folder keeps the manifest of the previous case from being read
        // again.
        fs::remove_all(root);
        fs::create_directories(root);
        // nullptr leaves the file out, while "" creates an empty one. The temporary stream is
        // closed at the end of this statement, so the text is on disk before ResourceFiles reads
        // it.
        if (c.manifest) std::ofstream(root / "manifest.txt") << c.manifest;
        EXPECT_EQ(ResourceFiles(root.string()).problems, c.problems);
    }
    fs::remove_all(root);
}

TEST(Manifest, EveryFrameIsInTheAtlasNamedForIt)
{
    for (const Entry& e : files().ofKind("frame")) {
        auto a = files().atlases.find(e.atlas);
        // Has to stop the test here: the next line dereferences the iterator.
        ASSERT_NE(a, files().atlases.end()) << e.atlas;
        EXPECT_TRUE(a->second.frames.count(e.name)) << "missing frame \"" << e.name << "\" in " << e.atlas;
    }
}

TEST(Manifest, EveryOtherNameIsAFileInThePackagedFolder)
{
    // These are the entries of kListedKinds without "frame", whose names live inside an atlas and
    // not in the folder.
    for (const char* kind : {"file", "font", "particle", "sound", "atlas"}) {
        for (const Entry& e : files().ofKind(kind)) EXPECT_TRUE(isFile(e.name)) << kind << " \"" << e.name << "\"";
    }
}

// Patterns the game formats at run time, expanded here independently of the manifest.
TEST(Manifest, PatternedNamesExistAsTheGameUsesThem)
{
    struct Pattern {
        const char* format;
        int from, to;
        bool frame;
    };
    // Both ends of a range are included, so 5 to 12 means eight names. The seven rows make 54
    // names for each prefix. The space in "face_ eyelook" is part of the name looked up.
    const Pattern facePatterns[] = {{"%sface_pray_%02d.png", 0, 1, true},   {"%sface_funk_%02d.png", 5, 12, true},
                                    {"%sface_normal_%02d.png", 0, 5, true}, {"%sface_ eyelook_%02d.png", 0, 6, true},
                                    {"%sface_fear_%02d.png", 0, 4, true},   {"%sface_smail_%02d.png", 0, 9, true},
                                    {"%sface_cry_%02d.png", 0, 15, true}};
    for (const char* prefix : {"", "g"}) {
        for (const Pattern& p : facePatterns)
            for (int i = p.from; i <= p.to; ++i)
                EXPECT_TRUE(isFrame(fmt(p.format, prefix, i))) << fmt(p.format, prefix, i);
        EXPECT_TRUE(isFrame(std::string(prefix) + "face_normal_x.png")) << prefix;
    }
    // The width in the pattern matters: "%02d" asks for block_00.png, "%d" for kep_0.png. The last
    // field sends the name to the atlases (true) or to the packaged folder (false).
    const Pattern plain[] = {
        {"bomb_normal_%02d.png", 0, 3, true}, {"bomb_blink_%02d.png", 0, 8, true}, {"bomb_fuse_%02d.png", 0, 9, true},
        {"bomb_boom_%02d.png", 0, 7, true},   {"block_%02d.png", 0, 4, true},      {"blockv_%02d.png", 0, 4, true},
        {"cloud_%02d.png", 0, 1, true},       {"rain_%02d.png", 0, 1, true},       {"gameBg_%d.jpg", 0, 1, false},
        {"kep_%d.png", 0, 3, false},          {"intro_%02d_cn.png", 1, 3, false},  {"bg_%02d.mp3", 0, 1, false},
        {"bgsound_%02d.mp3", 0, 2, false},    {"Au_%d.mp3", 0, 4, false},          {"win_%d.mp3", 0, 2, false},
        {"say_%d.mp3", 0, 1, false},          {"smash_%02d.wav", 0, 2, false},     {"drop_%02d.mp3", 0, 1, false},
        {"rain_%d.mp3", 0, 1, false},         {"cloud_%d.mp3", 3, 3, false}};
    for (const Pattern& p : plain) {
        for (int i = p.from; i <= p.to; ++i) {
            const std::string n = fmt(p.format, nullptr, i);
            EXPECT_TRUE(p.frame ? isFrame(n) : isFile(n)) << n;
        }
    }
    // Pictures that are loaded both from a file and as a frame.
    for (const char* both : {"trapezia.png", "img-12.png"}) {
        EXPECT_TRUE(isFrame(both)) << both;
        EXPECT_TRUE(isFile(both)) << both;
    }
}

TEST(Atlas, TextureMatchesItsMetadataAndFramesLieInsideWithoutOverlap)
{
    for (const auto& [name, atlas] : files().atlases) {
        SDL_Surface* tex = IMG_Load((packagedDir() + "/" + atlas.texture).c_str());
        ASSERT_NE(tex, nullptr) << atlas.texture;
        EXPECT_EQ(tex->w, atlas.width) << name;
        EXPECT_EQ(tex->h, atlas.height) << name;
        // Only the dimensions are needed, so the surface is released before the frames are looked
        // at.
        SDL_FreeSurface(tex);
        // Copied from the map into a vector so that pairs can be walked by index.
        std::vector<std::pair<std::string, Rect>> rects(atlas.frames.begin(), atlas.frames.end());
        for (std::size_t i = 0; i < rects.size(); ++i) {
            const Rect& r = rects[i].second;
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0 && r.x + r.w <= atlas.width
                        && r.y + r.h <= atlas.height)
                << rects[i].first << " lies outside " << atlas.texture;
            // The frame must be as large as its source picture, that is, packed without trimming.
            // The comparison is on text: a 48 × 24 frame needs exactly "{48,24}", without spaces.
            EXPECT_EQ(atlas.sourceSizes.at(rects[i].first), "{" + std::to_string(r.w) + "," + std::to_string(r.h) + "}")
                << rects[i].first;
            // Starting at i + 1 compares each pair once and no frame with itself.
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                const Rect& q = rects[j].second;
                // Frames may touch: with x 0 and width 16, a neighbour at x 16 is still apart,
                // since 0 + 16 <= 16.
                const bool apart = r.x + r.w <= q.x || q.x + q.w <= r.x || r.y + r.h <= q.y || q.y + q.h <= r.y;
                EXPECT_TRUE(apart) << rects[i].first << " overlaps " << rects[j].first;
            }
        }
    }
}

TEST(Sizes, EveryPictureHasTheSizeOfTheTable)
{
    for (const Entry& e : files().ofKind("frame")) {
        auto s = files().sizes.find("frame:" + e.name);
        ASSERT_NE(s, files().sizes.end()) << "no size for " << e.name;
        // at() throws when the atlas or the frame is unknown, which ends this test with a failure.
        const Rect& r = files().atlases.at(e.atlas).frames.at(e.name);
        EXPECT_EQ(r.w, px(s->second.first)) << e.name;
        EXPECT_EQ(r.h, px(s->second.second)) << e.name;
    }
    for (const Entry& e : files().ofKind("file")) {
        auto s = files().sizes.find("file:" + e.name);
        ASSERT_NE(s, files().sizes.end()) << "no size for " << e.name;
        SDL_Surface* img = IMG_Load((packagedDir() + "/" + e.name).c_str());
        ASSERT_NE(img, nullptr) << e.name << ": " << IMG_GetError();
        EXPECT_EQ(img->w, px(s->second.first)) << e.name;
        EXPECT_EQ(img->h, px(s->second.second)) << e.name;
        SDL_FreeSurface(img);
    }
}

// Sizes the layouts depend on: the fixed machine sizes and the ones derived from the levels.
TEST(Sizes, FixedAndDerivedSizesHold)
{
    struct Case {
        const char* name;
        double w, h;
    };
    // Sizes in points. The level checks below build on them: the drum gives 82 - 58 / 2 = 53 = 47
    // + 6, img-3.png gives 76 + 152 / 2 = 152 = 171 - 19, the elevator leaves the box less than 99
    // - 48 = 51, and the car body ends at 150 - 10 = 140, so the wheel must be higher than 20.
    const Case cases[] = {{"join_rood.png", 140, 140},  {"join_v.png", 13, 136},   {"join_put.png", 119, 119},
                          {"join_sinker.png", 56, 85},  {"drum.png", 42, 58},      {"img-3.png", 180, 152},
                          {"img-9.png", 280, 153},      {"elevator.png", 99, 255}, {"gameBg_0.jpg", 480, 320},
                          {"join_batten.png", 130, 11}, {"nail.png", 11, 11},      {"car-back.png", 100, 20}};
    for (const Case& c : cases) {
        // The table keeps frames and files under separate keys. A name that exists as both is
        // looked up as a frame.
        auto s = files().sizes.find(std::string(isFrame(c.name) ? "frame:" : "file:") + c.name);
        ASSERT_NE(s, files().sizes.end()) << c.name;
        EXPECT_DOUBLE_EQ(s->second.first, c.w) << c.name;
        EXPECT_DOUBLE_EQ(s->second.second, c.h) << c.name;
    }
    // Level 1: the drums at y 82 stand on the brick row at y 47 (bricks 12 high).
    EXPECT_DOUBLE_EQ(82 - files().sizes.at("frame:drum.png").second / 2, 47 + 6);
    // Level 28: the lift box passes between the shaft's lips (the cap overhangs the left wall by 10,
    // walls 15, lips 5 and 3 points).
    EXPECT_LT(files().sizes.at("frame:elevtor_box.png").first,
              files().sizes.at("frame:elevator.png").first - 10 - 30 - 8);
    // Level 23: the ball (diameter 38) at (156, 171) rests on the tub's left wall, the tub at y 76.
    EXPECT_DOUBLE_EQ(76 + files().sizes.at("frame:img-3.png").second / 2, 171 - 38 / 2);
    // The nail is a circle as wide as the switch arm is high.
    EXPECT_DOUBLE_EQ(files().sizes.at("frame:nail.png").first, files().sizes.at("frame:join_batten.png").second);
    EXPECT_DOUBLE_EQ(files().sizes.at("frame:nail.png").second, files().sizes.at("frame:join_batten.png").second);
    // Level 29: the car at y 150 stands on its wheels (centred on the body): its body ends above their bottoms.
    EXPECT_GT(150 - files().sizes.at("frame:car-back.png").second / 2,
              150 - files().sizes.at("frame:carWheel.png").second / 2);
}

TEST(Particles, FilesAreGravityEmittersWithTheirTexture)
{
    for (const Entry& e : files().ofKind("particle")) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file((packagedDir() + "/" + e.name).c_str())) << e.name;
        std::map<std::string, std::string> values;
        const pugi::xml_node dict = doc.child("plist").child("dict");
        // In a plist dict keys and values alternate as siblings, so the node after a key holds its
        // value.
        for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key"))
            values[k.text().get()] = k.next_sibling().text().get();
        // Has to run before the lookups below, because operator[] adds an empty value for a
        // missing key and count would then find it.
        for (const char* key :
             {"maxParticles", "duration", "particleLifespan", "angle", "speed", "gravityx", "gravityy",
              "startParticleSize", "finishParticleSize", "startColorAlpha", "emitterType", "textureFileName",
              "blendFuncSource", "blendFuncDestination", "sourcePositionVariancex"})
            EXPECT_TRUE(values.count(key)) << e.name << " lacks " << key;
        EXPECT_EQ(values["emitterType"], "0") << e.name;
        // A missing or non-numeric value becomes 0 in atoi and fails here too.
        EXPECT_GT(std::atoi(values["maxParticles"].c_str()), 0) << e.name;
        EXPECT_TRUE(isFile(values["textureFileName"])) << e.name << ": " << values["textureFileName"];
    }
}
