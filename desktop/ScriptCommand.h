#pragma once
// One line of a `--script` file.

#include <string>

namespace ov {

struct ScriptCommand {
    enum class Kind {
        Tap,
        Down,
        Move,
        Up,
        Back,
        Key, ///< a key pressed and released
        KeyDown,
        KeyUp,
        Pad, ///< a controller button pressed and released
        PadDown,
        PadUp,
        Axis, ///< a controller axis moved
        Video,
        SoundStatus,
        Background,
        Foreground,
        Shot,
        Quit
    };

    double time = 0; ///< seconds of game time since start
    Kind kind = Kind::Quit;
    float x = 0; ///< design points (tap, down, move, up)
    float y = 0;
    int value = 0;       ///< video code or sound status
    float axisValue = 0; ///< where the axis moved to, -1…1 (axis)
    std::string name;    ///< screenshot name (shot), key name (key…), button or axis name (pad…, axis)
    int line = 0;        ///< line number in the file, from 1
};

} // namespace ov
