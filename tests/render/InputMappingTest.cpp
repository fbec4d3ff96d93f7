/*
 * Checks how SDL input is translated for the engine: window positions into design points, and
 * names of keys, pad buttons and axes into engine codes. The names come from SDL itself at run
 * time, so a spelling the engine does not know fails here. Buttons and axes are also turned back
 * into names, which must match the originals.
 */
#include "backend/sdl/SdlInput.h"
#include "runtime/InputNames.h"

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
    // Each axis is scaled by its own ratio and y is flipped. In the square window x is 100 / 400 *
    // 480 = 120, and y is (400 - 300) / 400 * 320 = 80.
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

// The names SDL gives the keys, buttons and axes are the names the engine knows them by.
TEST(InputMapping, SdlNamesAreTheEngineNames)
{
    struct Key {
        SDL_Keycode key;
        KeyCode expected;
    };
    const Key keys[] = {
        {SDLK_ESCAPE, KeyCode::Back}, {SDLK_BACKSPACE, KeyCode::Back}, {SDLK_AC_BACK, KeyCode::Back},
        {SDLK_MENU, KeyCode::Menu},   {SDLK_RETURN, KeyCode::Enter},   {SDLK_KP_ENTER, KeyCode::Enter},
        {SDLK_SPACE, KeyCode::Space}, {SDLK_TAB, KeyCode::Tab},        {SDLK_LEFT, KeyCode::Left},
        {SDLK_RIGHT, KeyCode::Right}, {SDLK_UP, KeyCode::Up},          {SDLK_DOWN, KeyCode::Down},
        {SDLK_a, KeyCode::None},      {SDLK_F11, KeyCode::None},
    };
    for (const Key& k : keys) EXPECT_EQ(keyCodeForName(SDL_GetKeyName(k.key)), k.expected) << SDL_GetKeyName(k.key);
    // The number itself is pinned, so reordering the enumeration fails here.
    EXPECT_EQ(static_cast<int>(KeyCode::Back), 6);
    EXPECT_EQ(keyCodeForName("escape"), KeyCode::Back) << "names are matched without regard to case";
    EXPECT_EQ(keyCodeForName(""), KeyCode::None);

    // The range ends at the last d-pad button; names beyond it, such as the paddle tried below,
    // have no engine button.
    for (int b = SDL_CONTROLLER_BUTTON_A; b <= SDL_CONTROLLER_BUTTON_DPAD_RIGHT; ++b) {
        const char* name = SDL_GameControllerGetStringForButton(SDL_GameControllerButton(b));
        // Stops the test before the empty optional would be dereferenced on the next line.
        ASSERT_TRUE(padButtonForName(name).has_value()) << name;
        EXPECT_STREQ(padButtonName(*padButtonForName(name)), name);
    }
    EXPECT_EQ(padButtonForName("a"), PadButton::A);
    EXPECT_EQ(padButtonForName("dpleft"), PadButton::DpadLeft);
    EXPECT_FALSE(padButtonForName("paddle1").has_value());
    for (int a = SDL_CONTROLLER_AXIS_LEFTX; a < SDL_CONTROLLER_AXIS_MAX; ++a) {
        const char* name = SDL_GameControllerGetStringForAxis(SDL_GameControllerAxis(a));
        ASSERT_TRUE(padAxisForName(name).has_value()) << name;
        EXPECT_STREQ(padAxisName(*padAxisForName(name)), name);
    }
    EXPECT_EQ(padAxisForName("lefty"), PadAxis::LeftY);
    EXPECT_FALSE(padAxisForName("left").has_value());
}

} // namespace
} // namespace ov
