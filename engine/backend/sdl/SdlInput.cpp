/*
 * Stateless conversions from SDL's window coordinates and key codes to the ones the game uses.
 */
#include "backend/sdl/SdlInput.h"

#include <SDL.h>

namespace ov {

Vec2 windowToDesign(float x, float y, int windowWidth, int windowHeight, const Size& design)
{
    if (windowWidth <= 0 || windowHeight <= 0) return {};
    // With a 960 × 640 window and a 480 × 320 design, pixel (240, 160) becomes (120, 240).
    return {x * design.width / float(windowWidth), design.height - y * design.height / float(windowHeight)};
}

KeyCode keyCodeForSdlKey(int sdlKey)
{
    switch (sdlKey) {
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK: return KeyCode::Back;
    case SDLK_MENU: return KeyCode::Menu;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Enter;
    case SDLK_SPACE: return KeyCode::Space;
    default: return KeyCode::None;
    }
}

} // namespace ov
