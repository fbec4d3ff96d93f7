#pragma once
// Mapping desktop input to the game's: window pixels to design points, keys to key codes.

#include "core/Math.h"
#include "runtime/Event.h"

namespace ov {

/// The design point under window pixel (x, y) of a `windowWidth` × `windowHeight` window showing
/// a `design` area stretched to fill it (y flipped: the design origin is the bottom left).
Vec2 windowToDesign(float x, float y, int windowWidth, int windowHeight, const Size& design);

/// The game's key code for an SDL key code (SDL_Keycode); KeyCode::None for keys the game ignores.
/// Escape and Backspace are the Back key.
KeyCode keyCodeForSdlKey(int sdlKey);

} // namespace ov
