#include "backend/sdl/SdlInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace ov {
namespace {

TEST(InputMapping, WindowPixelsBecomeDesignPointsWithYUp)
{
    const Size design(480, 320);
    struct Case {
        float x, y;
        int width, height;
        Vec2 expected;
    };
    const Case cases[] = {
        {0, 0, 960, 640, {0, 320}},     // top left of the window
        {960, 640, 960, 640, {480, 0}}, // bottom right
        {480, 320, 960, 640, {240, 160}},
        {100, 300, 400, 400, {120, 80}}, // a square window stretches each axis on its own
        {0, 0, 0, 0, {0, 0}},            // a window without size maps nowhere in particular
    };
    for (const Case& c : cases) {
        Vec2 p = windowToDesign(c.x, c.y, c.width, c.height, design);
        EXPECT_FLOAT_EQ(p.x, c.expected.x) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(p.y, c.expected.y) << c.x << "," << c.y;
    }
}

TEST(InputMapping, EscapeAndBackspaceAreTheBackKey)
{
    EXPECT_EQ(keyCodeForSdlKey(SDLK_ESCAPE), KeyCode::Back);
    EXPECT_EQ(keyCodeForSdlKey(SDLK_BACKSPACE), KeyCode::Back);
    EXPECT_EQ(static_cast<int>(KeyCode::Back), 6);
    EXPECT_EQ(keyCodeForSdlKey(SDLK_a), KeyCode::None);
    EXPECT_EQ(keyCodeForSdlKey(SDLK_F11), KeyCode::None); // the window's own fullscreen switch
}

} // namespace
} // namespace ov
