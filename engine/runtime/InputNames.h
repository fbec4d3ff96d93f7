#pragma once
// Keys and game-controller parts by name, as hosts that know them by name report them: keys by
// the desktop's key names ("Escape", "Return", "Left"), controller buttons and axes by the usual
// short names ("a", "dpleft", "start", "leftx"). Names are matched without regard to case.

#include "runtime/Event.h"

#include <optional>
#include <string_view>

namespace ov {

/// The engine's key code for the key called `name`; KeyCode::None for keys the engine has no
/// code for. Escape, Backspace and AC Back are the Back key.
KeyCode keyCodeForName(std::string_view name);
/// The controller button called `name`, or nothing.
std::optional<PadButton> padButtonForName(std::string_view name);
/// The controller axis called `name`, or nothing.
std::optional<PadAxis> padAxisForName(std::string_view name);
/// The key a controller button stands for on screens that take keys: the d-pad the arrows, `a`
/// Enter, `b` and `back` Back, `start` Pause, the shoulders Shift; None for the others.
KeyCode keyCodeForPadButton(PadButton button);
/// The short name of `button` / `axis` ("a", "leftx").
const char* padButtonName(PadButton button);
const char* padAxisName(PadAxis axis);

} // namespace ov
