/*
 * Draws sprites, labels, shapes, progress bars and particles through the real backend and reads
 * single pixels back to see what reached the screen. Most tests build a scene, place nodes at
 * known points, render a frame and compare colours just inside and just outside the expected
 * edges. Sizes, glyph counts and particle counts are checked on the nodes themselves. Positions
 * are in points of a 480 by 320 design with y upwards, two pixels to the point.
 */
#include "RenderFixture.h"

#include "backend/sdl/SdlTextRasterizer.h"
#include "core/Random.h"
#include "scene/DrawNode.h"
#include "scene/LabelBMFont.h"
#include "scene/LabelTTF.h"
#include "scene/ParticleSystem.h"
#include "scene/ProgressTimer.h"
#include "scene/Sprite.h"

namespace ov {
namespace {

using DrawingNodes = test::RenderFixture;

// Follows the content size through each way of changing what a sprite shows, then checks by pixels
// that flipping and cropping reach the screen.
TEST_F(DrawingNodes, SpriteFramesFlipsAndContentSizes)
{
    Scene* scene = runScene();
    Sprite* sprite = Sprite::createWithSpriteFrameName(sample::kRotatedFrame);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(4, 8));
    sprite->setPosition(100, 100);
    sprite->setFlippedY(true);
    scene->addChild(sprite);
    Sprite* trimmed = Sprite::createWithSpriteFrameName(sample::kTrimmedFrame);
    EXPECT_EQ(trimmed->getContentSize(), Size(16, 16)); // the untrimmed size
    SpriteFrame* plain = SpriteFrameCache::getInstance()->getSpriteFrameByName(sample::kPlainFrame);
    trimmed->setDisplayFrame(plain);
    EXPECT_EQ(trimmed->getContentSize(), Size(8, 8));
    EXPECT_TRUE(trimmed->isFrameDisplayed(plain));
    EXPECT_FALSE(sprite->isFrameDisplayed(plain));
    trimmed->setPosition(200, 100);
    trimmed->setTextureRect(Rect(0, 0, 4, 4)); // the bottom-left quarter of the red square
    EXPECT_EQ(trimmed->getContentSize(), Size(4, 4));
    scene->addChild(trimmed);
    ASSERT_TRUE(backend.renderFrame());
    // The sprite is 8 points high around y 100, so 102 lies in its upper half and 98 in its lower
    // half.
    EXPECT_EQ(at(Vec2(100, 102)), test::kYellow); // flipped upside down
    EXPECT_EQ(at(Vec2(100, 98)), test::kBlue);
    EXPECT_EQ(at(Vec2(200, 100)), test::kRed);
    // The cropped sprite is 4 points wide and ends at x 202, so this point is just outside it.
    EXPECT_EQ(at(Vec2(202.5f, 100)), test::kBlack);
}

TEST_F(DrawingNodes, BitmapLabelDrawsItsGlyphsCentred)
{
    Scene* scene = runScene();
    LabelBMFont* label = LabelBMFont::create("OVINDO", sample::kFont);
    ASSERT_NE(label, nullptr);
    // Six glyphs advancing 18 px: 108 px = 54 points wide, one 32 px line = 16 points high.
    EXPECT_EQ(label->getContentSize(), Size(54, 16));
    label->setPosition(240, 160);
    label->setColor(Color3B{255, 0, 0});
    scene->addChild(label);
    ASSERT_TRUE(backend.renderFrame());
    // The label is centred on 240, so its left edge is half of its 54 points further left, at 213.
    const float left = 240 - 27;
    EXPECT_EQ(at(Vec2(left + 4.5f, 160)), test::kRed); // inside the first glyph
    EXPECT_EQ(at(Vec2(left + 9, 160)), test::kBlack);  // the gap between the first two
    EXPECT_EQ(at(Vec2(left + 13.5f, 160)), test::kRed);

    label->setString("O\nOVI");
    // The widest line, OVI, has three glyphs of 9 points, and two lines of 16 points make 32. The
    // line break itself is no glyph, which leaves four.
    EXPECT_EQ(label->getContentSize(), Size(27, 32));
    EXPECT_EQ(label->getString(), "O\nOVI");
    EXPECT_EQ(label->getGlyphCount(), 4u);
    // Five characters in nine bytes give three glyphs, so the count follows neither the bytes nor
    // the characters.
    label->setString("O \xE2\x96\xB6 \xE4\xB8\xAD"); // "O ▶ 中"
    EXPECT_EQ(label->getGlyphCount(), 3u);
}

TEST_F(DrawingNodes, DrawNodeFillsConcavePolygonsAndSegments)
{
    Scene* scene = runScene();
    DrawNode* draw = DrawNode::create();
    // An L: the notch at the top right stays empty.
    const Vec2 ell[] = {{100, 100}, {200, 100}, {200, 150}, {150, 150}, {150, 200}, {100, 200}};
    draw->drawPolygon(ell, 6, Color4F{0, 1, 0, 1}, 0, Color4F{});
    // 5 is the radius, not the full width: the segment covers y 45 to 55 and its round ends reach
    // x 405. So 53 and 403 are inside and 57 is outside.
    draw->drawSegment(Vec2(300, 50), Vec2(400, 50), 5, Color4F{1, 0, 0, 1});
    draw->drawSolidRect(Vec2(10, 10), Vec2(30, 30), Color4F{0, 0, 1, 1});
    scene->addChild(draw);
    ASSERT_TRUE(backend.renderFrame());
    EXPECT_EQ(at(Vec2(125, 175)), test::kGreen);
    EXPECT_EQ(at(Vec2(175, 125)), test::kGreen);
    EXPECT_EQ(at(Vec2(175, 175)), test::kBlack);
    EXPECT_EQ(at(Vec2(350, 53)), test::kRed);
    EXPECT_EQ(at(Vec2(403, 50)), test::kRed); // round end
    EXPECT_EQ(at(Vec2(350, 57)), test::kBlack);
    EXPECT_EQ(at(Vec2(20, 20)), test::kBlue);
    draw->clear();
    EXPECT_EQ(draw->getTriangleCount(), 0u);
}

// First checks the shown part as plain numbers, then draws one bar to see that the picture is cut
// the same way.
TEST_F(DrawingNodes, ProgressBarShowsItsShareFromTheMidpoint)
{
    struct Case {
        Vec2 midpoint, rate;
        float percentage;
        // As fractions of the picture. On an axis that changes, the part starts at midpoint * (1 -
        // share): midpoint 1 at 40 percent starts at 0.6 and is 0.4 wide. An axis with rate 0
        // stays whole.
        Rect shown;
    };
    const Case cases[] = {
        {{0, 0.5f}, {1, 0}, 25, Rect(0, 0, 0.25f, 1)}, {{0.5f, 0.5f}, {1, 0}, 50, Rect(0.25f, 0, 0.5f, 1)},
        {{1, 0}, {1, 0}, 40, Rect(0.6f, 0, 0.4f, 1)},  {{0, 0}, {0, 1}, 100, Rect(0, 0, 1, 1)},
        {{0, 0}, {0, 1}, 0, Rect(0, 0, 1, 0)},         {{0, 0}, {1, 0}, 150, Rect(0, 0, 1, 1)}, // clamped to 100
    };
    RefPtr<Sprite> picture = Sprite::createWithSpriteFrameName(sample::kWhiteFrame); // outlives the frames below
    for (const Case& c : cases) {
        ProgressTimer* timer = ProgressTimer::create(picture);
        timer->setType(ProgressTimer::Type::Bar);
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        timer->setPercentage(c.percentage);
        Rect shown = timer->shownFraction();
        EXPECT_NEAR(shown.origin.x, c.shown.origin.x, 1e-6) << c.percentage;
        EXPECT_NEAR(shown.size.width, c.shown.size.width, 1e-6) << c.percentage;
        EXPECT_NEAR(shown.size.height, c.shown.size.height, 1e-6) << c.percentage;
    }

    Scene* scene = runScene();
    ProgressTimer* bar = ProgressTimer::create(picture);
    bar->setType(ProgressTimer::Type::Bar);
    bar->setMidpoint(Vec2(0, 0.5f));
    bar->setBarChangeRate(Vec2(1, 0));
    bar->setPercentage(50);
    bar->setScale(4); // 32 × 32 points centred at (240, 160)
    bar->setPosition(240, 160);
    scene->addChild(bar);
    ASSERT_TRUE(backend.renderFrame());
    // The bar spans x 224 to 256 and half of it grows from the left, so it ends at 240: 230 is
    // filled and 250 is empty.
    EXPECT_EQ(at(Vec2(230, 160)), test::kWhite);
    EXPECT_EQ(at(Vec2(250, 160)), test::kBlack);
}

TEST_F(DrawingNodes, SystemFontLabelMeasuresAndDraws)
{
    if (SdlTextRasterizer::resolveFont("").empty()) GTEST_SKIP() << "no system font installed";
    Scene* scene = runScene();
    LabelTTF* label = LabelTTF::create("Ab", "", 20);
    ASSERT_NE(label, nullptr);
    Size plain = label->getContentSize();
    EXPECT_GT(plain.width, 10);
    EXPECT_GT(plain.height, 15);
    label->enableOutline(Color4B{0, 0, 255, 255}, 2);
    EXPECT_FLOAT_EQ(label->getContentSize().width, plain.width + 4); // 2 points each side
    label->setString("Ab\nAb");
    // A little under twice the height, because line spacing depends on the installed font.
    EXPECT_GT(label->getContentSize().height, 1.8f * plain.height);
    label->setTextColor(Color4B{255, 0, 0, 255});
    label->setPosition(240, 160);
    scene->addChild(label);
    ASSERT_TRUE(backend.renderFrame());
    int red = 0, blue = 0;
    // Half a point is one pixel, so this visits each pixel around the label once. Only pure red
    // and pure blue count; blended edge pixels are passed over.
    for (float x = 200; x < 280; x += 0.5f) {
        for (float y = 130; y < 190; y += 0.5f) {
            uint32_t c = at(Vec2(x, y));
            if (c == test::kRed) ++red;
            if (c == test::kBlue) ++blue;
        }
    }
    EXPECT_GT(red, 20);
    EXPECT_GT(blue, 20);
}

// The same seed must give the same picture, and a paused director must leave the particles alone.
TEST_F(DrawingNodes, ParticlesAreDeterministicAndStopWithThePause)
{
    auto run = [&](uint32_t seed) {
        Director::getInstance()->reset();
        // Seeded after the reset and before the system is created, so every random number the
        // particles use comes from this seed. The returned pointer is good only until the next
        // run, which resets the director and its scene.
        Random::seed(seed);
        Scene* scene = runScene();
        ParticleSystem* system = ParticleSystem::create(sample::kParticles);
        EXPECT_NE(system, nullptr);
        system->setPosition(240, 300);
        scene->addChild(system);
        for (int i = 0; i < 60; ++i) Director::getInstance()->drawFrame(test::kFrame);
        return system;
    };
    ParticleSystem* first = run(7);
    size_t count = first->getParticleCount();
    EXPECT_GT(count, 10u);
    EXPECT_LE(count, 60u);
    Director::getInstance()->pause();
    for (int i = 0; i < 30; ++i) Director::getInstance()->drawFrame(test::kFrame);
    // Thirty more frames are drawn while paused, yet no particle may be born or die.
    EXPECT_EQ(first->getParticleCount(), count);
    Director::getInstance()->resume();

    std::vector<uint32_t> shotA, shotB;
    for (auto* shot : {&shotA, &shotB}) {
        run(42);
        backend.renderFrame();
        // One pixel in every 16 each way gives 40 rows of 60, enough to compare two runs without
        // storing whole frames.
        for (int y = 0; y < 640; y += 16) {
            for (int x = 0; x < 960; x += 16) shot->push_back(backend.pixelAt(x, y));
        }
    }
    EXPECT_EQ(shotA, shotB);
}

TEST_F(DrawingNodes, FinishedParticleSystemRemovesItself)
{
    Scene* scene = runScene();
    RefPtr<ParticleSystem> system = ParticleSystem::create(sample::kParticles); // kept to look at it afterwards
    ASSERT_NE(system.get(), nullptr);
    // With 0.1 s of emission and a life of exactly 0.2 s, the last particle is gone after about
    // 0.3 s.
    system->config().duration = 0.1f;
    system->config().life = 0.2f;
    system->config().lifeVariance = 0;
    system->setAutoRemoveOnFinish(true);
    scene->addChild(system);
    // Ends as soon as the system has left the scene; the limit of 60 frames turns a system that
    // never leaves into a failed check instead of an endless loop.
    for (int i = 0; i < 60 && scene->getChildrenCount() > 0; ++i) Director::getInstance()->drawFrame(test::kFrame);
    EXPECT_FALSE(system->isActive());
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

} // namespace
} // namespace ov
