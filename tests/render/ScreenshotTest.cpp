/*
 * Draws small scenes made of the sample sprites and font and compares the rendered pixels with
 * known colours. The tests build a scene, let the director run it, and then ask for a picture,
 * because drawFrame alone advances the scene without filling the surface. Positions are design
 * points in a 480 × 320 area with y up, while the backend's picture is 960 × 640 with y down, and
 * at() converts between them. One test leaves the backend's surface aside and drives its own
 * SdlRenderer over a smaller one, to check scaling. Expected positions and colours depend on the
 * frames and boxes written by SampleResources.
 */
#include "RenderFixture.h"

#include "backend/sdl/SdlRenderer.h"
#include "runtime/TransitionFade.h"
#include "scene/LabelBMFont.h"
#include "scene/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

namespace ov {
namespace {

class ScreenshotTest : public test::RenderFixture {
protected:
    // Returns the sprite so that a test can tint it further. The null check uses EXPECT and a
    // plain return because gtest's ASSERT macros cannot be used in a function that returns a
    // value.
    Sprite* add(Scene* scene, const char* frame, const Vec2& position)
    {
        Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
        EXPECT_NE(sprite, nullptr) << frame;
        if (!sprite) return nullptr;
        sprite->setPosition(position);
        scene->addChild(sprite);
        return sprite;
    }
};

TEST_F(ScreenshotTest, TrimmedAndRotatedFramesLandOnTheirPixels)
{
    Scene* scene = runScene();
    add(scene, sample::kPlainFrame, Vec2(20, 300));    // 8 × 8 points near the top left
    add(scene, sample::kRotatedFrame, Vec2(100, 100)); // 4 × 8 points, spans y 96..104
    // The frame's offset of (4, -6) pixels is (2, -3) points, which moves the centre from (200,
    // 100) to (202, 97). The kept part therefore covers x 198..206 and y 95..99.
    add(scene, sample::kTrimmedFrame, Vec2(200, 100)); // box 16 × 16, kept 8 × 4 centred at (202, 97)
    ASSERT_TRUE(backend.renderFrame());

    struct Case {
        const char* what;
        Vec2 point;
        uint32_t colour;
    };
    // Several points sit right at an edge to catch errors of one pixel. The trimmed part fills
    // columns 396..411 and rows 442..449: (205.5, 95.5) reads its last column and row, (197.5, 97)
    // reads column 395 and (202, 99.5) reads row 441. The point (20, 20) is where the plain sprite
    // would land if y were not flipped, since 320 - 300 = 20.
    const Case cases[] = {
        {"plain, top left of the screen", {20, 300}, test::kRed},
        {"nothing at the bottom left: y is flipped", {20, 20}, test::kBlack},
        {"rotated, shown top half", {100, 102}, test::kBlue},
        {"rotated, shown bottom half", {100, 98}, test::kYellow},
        {"rotated, shown left edge", {98.5f, 102}, test::kBlue},
        {"rotated, outside", {103, 100}, test::kBlack},
        {"trimmed, kept part at its offset", {202, 97}, test::kGreen},
        {"trimmed, kept part right edge", {205.5f, 95.5f}, test::kGreen},
        {"trimmed, left of the kept part", {197.5f, 97}, test::kBlack},
        {"trimmed, above the kept part", {202, 99.5f}, test::kBlack},
        {"trimmed, untrimmed box corner", {193, 107}, test::kBlack},
    };
    for (const Case& c : cases) EXPECT_EQ(at(c.point), c.colour) << c.what;
}

TEST_F(ScreenshotTest, SaveScreenshotWritesTheFrameAt2x)
{
    Scene* scene = runScene();
    add(scene, sample::kPlainFrame, Vec2(20, 300));
    std::string path = root.dir() + "shot.png";
    ASSERT_TRUE(backend.saveScreenshot(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    // IMG_Load picks the surface format from the file, so the picture is converted to a fixed R,
    // G, B, A byte order before its bytes are read.
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 960);
    EXPECT_EQ(shot->h, 640);
    // Pixel (40, 40) is design point (20, 300), the centre of the red sprite. Rows are stepped by
    // pitch, which may be larger than width times 4.
    const auto* p = static_cast<const uint8_t*>(shot->pixels) + 40 * shot->pitch + 40 * 4;
    EXPECT_EQ(p[0], 255);
    EXPECT_EQ(p[1], 0);
    SDL_FreeSurface(shot);

    // The recorder starts after the successful save, so the count covers the failed one alone.
    test::LogRecorder log;
    EXPECT_FALSE(backend.saveScreenshot(root.dir() + "no/such/dir/shot.png"));
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(ScreenshotTest, FramesWithoutScreenshotRasteriseNothing)
{
    Scene* scene = runScene();
    // The sprites lie one point apart and overlap, so there is plenty to draw if anything reached
    // the rasteriser.
    for (int i = 0; i < 20; ++i) add(scene, sample::kPlainFrame, Vec2(20.0f + float(i), 300));
    scene->addChild(LabelBMFont::create("OVINDO", sample::kFont));
    for (int i = 0; i < 10; ++i) Director::getInstance()->drawFrame(test::kFrame);
    auto* renderer = static_cast<SdlRenderer*>(backend.renderer());
    EXPECT_FALSE(renderer->isDrawing());
    EXPECT_EQ(renderer->drawCallCount(), 0u);
    EXPECT_EQ(backend.rasterisedFrames(), 0);
    // A cleared surface would read as opaque black, 0x000000FF. Plain 0 shows that not even the
    // alpha was written.
    EXPECT_EQ(backend.pixelAt(40, 40), 0u); // the surface was never even cleared
}

TEST_F(ScreenshotTest, BatchesConsecutiveDrawsOfOneTexture)
{
    Scene* scene = runScene();
    add(scene, sample::kPlainFrame, Vec2(20, 20));
    add(scene, sample::kTrimmedFrame, Vec2(60, 20));
    add(scene, sample::kRotatedFrame, Vec2(100, 20));
    // The label sits between atlas sprites on purpose: its font page is another texture, so it
    // splits the atlas draws into two batches.
    LabelBMFont* label = LabelBMFont::create("OVINDO", sample::kFont);
    label->setPosition(240, 160);
    scene->addChild(label);
    add(scene, sample::kPlainFrame, Vec2(300, 20));
    add(scene, sample::kWhiteFrame, Vec2(340, 20));
    ASSERT_TRUE(backend.renderFrame());
    auto* renderer = static_cast<SdlRenderer*>(backend.renderer());
    EXPECT_EQ(renderer->drawCallCount(), 3u); // atlas, font page, atlas again
    // Five sprites and six glyphs, two triangles each; the software renderer draws the rotated
    // frame as four around its centre.
    EXPECT_EQ(renderer->triangleCount(), 2u * 4 + 4u + 2u * 6);
}

TEST_F(ScreenshotTest, ColourAndOpacityTintThePicture)
{
    Scene* scene = runScene();
    struct Case {
        const char* what;
        Color3B colour;
        uint8_t opacity;
        uint32_t expected;
    };
    // The frame is pure white, so the tint itself is the expected colour. At opacity 128 over
    // black each channel becomes 255 × 128 / 255 = 128, or 0x80; near() allows for rounding.
    const Case cases[] = {
        {"untinted", Color3B::white(), 255, test::kWhite},
        {"blue tint", Color3B{0, 0, 255}, 255, test::kBlue},
        {"orange tint", Color3B{255, 128, 0}, 255, 0xFF8000FF},
        {"half opacity over black", Color3B::white(), 128, 0x808080FF},
        {"invisible", Color3B::white(), 0, test::kBlack},
    };
    std::vector<Vec2> positions;
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The sprites are 8 points wide and 40 apart, so no case covers its neighbour.
        Sprite* sprite = add(scene, sample::kWhiteFrame, Vec2(30.0f + 40.0f * float(i), 160));
        sprite->setColor(cases[i].colour);
        sprite->setOpacity(cases[i].opacity);
        positions.push_back(sprite->getPosition());
    }
    ASSERT_TRUE(backend.renderFrame());
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_TRUE(test::near(at(positions[i]), cases[i].expected))
            << cases[i].what << std::hex << " got " << at(positions[i]);
    }
}

TEST_F(ScreenshotTest, DesignAreaIsStretchedToAnyOutputSize)
{
    Scene* scene = runScene();
    add(scene, sample::kWhiteFrame, Vec2(240, 160)); // 8 × 8 points in the middle
    add(scene, sample::kPlainFrame, Vec2(4, 4));     // bottom-left corner
    // A 300 × 100 output: 0.625 pixels per point across, 0.3125 down (aspect not kept).
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 300, 100, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(software, nullptr);
    {
        // The block ends the SdlRenderer's life before the SDL renderer it draws through is
        // destroyed. Inside it, flush() hands over the last batch and SDL_RenderFlush makes SDL
        // carry out its queued commands, without which the surface might not yet hold the picture.
        SdlRenderer renderer(software);
        renderer.beginFrame();
        scene->visit(renderer, AffineTransform::identity(), true);
        renderer.flush();
        SDL_RenderFlush(software);
    }
    // Packs the bytes as 0xRRGGBBAA, the layout of the colour constants.
    auto pixel = [&](int x, int y) {
        const auto* p = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
        return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
    };
    // The white square spans x 147.5..152.5 and y 48.75..51.25 (SDL rounds the edges).
    EXPECT_EQ(pixel(149, 49), test::kWhite); // the centre stays the centre
    EXPECT_EQ(pixel(153, 49), test::kBlack); // 4 points right of centre is 2.5 px: past the edge
    EXPECT_EQ(pixel(149, 46), test::kBlack); // 4 points up is only 1.25 px
    EXPECT_EQ(pixel(149, 53), test::kBlack);
    // The red sprite covers points 0..8 both ways, which is x 0..5 and y 97.5..100 in this output.
    EXPECT_EQ(pixel(1, 98), test::kRed); // the design origin is the bottom left
    SDL_DestroyRenderer(software);
    SDL_FreeSurface(surface);
}

TEST_F(ScreenshotTest, FadeTransitionIsDrawnThroughItsColour)
{
    Scene* next = Scene::create();
    add(next, sample::kWhiteFrame, Vec2(240, 160))->setColor(Color3B{0, 0, 255});
    // The transition is run directly rather than through runScene(), which would draw an extra
    // frame and shift the counts below.
    Director::getInstance()->runWithScene(TransitionFade::create(0.8f, next, Color3B{255, 128, 0}));
    int frames = 0;
    // Takes a frame number counted from the start of the transition, not a number of further
    // frames: runUntil(60) after runUntil(24) draws 36 more.
    auto runUntil = [&](int frame) {
        while (frames < frame) {
            Director::getInstance()->drawFrame(test::kFrame);
            ++frames;
        }
        backend.renderFrame();
    };
    // 0.8 s is 48 frames at 1/60 s, so frame 24 is the middle and frame 60 is well past the end.
    // Sampling both the sprite and the empty background shows that the colour covers the whole
    // screen.
    runUntil(24); // the midpoint: all colour
    EXPECT_TRUE(test::near(at(Vec2(240, 160)), 0xFF8000FF)) << std::hex << at(Vec2(240, 160));
    EXPECT_TRUE(test::near(at(Vec2(20, 20)), 0xFF8000FF));
    runUntil(60); // over: the new scene alone
    EXPECT_EQ(at(Vec2(240, 160)), test::kBlue);
    EXPECT_EQ(at(Vec2(20, 20)), test::kBlack);
}

} // namespace
} // namespace ov
