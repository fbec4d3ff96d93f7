/*
 * Translates between host names and the engine's key, button and axis codes through constant
 * tables. Each key entry carries its code, while a button's or axis's code is its position in the
 * array, so one array serves both look-up by name and naming by code. Look-ups scan from the
 * start, and an unknown name gives None or an empty optional.
 */
#include "runtime/InputNames.h"

#include <cctype>
#include <iterator>

namespace ov {

namespace {

struct KeyName {
    const char* name;
    KeyCode code;
};

// Several names may share a code, so a code can't be turned back into one name.
constexpr KeyName kKeys[] = {
    {"Escape", KeyCode::Back},
    {"Backspace", KeyCode::Back},
    {"AC Back", KeyCode::Back},
    {"Menu", KeyCode::Menu},
    {"Tab", KeyCode::Tab},
    {"Left", KeyCode::Left},
    {"Right", KeyCode::Right},
    {"Up", KeyCode::Up},
    {"Down", KeyCode::Down},
    {"Return", KeyCode::Enter},
    {"Keypad Enter", KeyCode::Enter},
    {"Space", KeyCode::Space},
    {"Left Shift", KeyCode::Shift},
    {"Right Shift", KeyCode::Shift},
    {"P", KeyCode::P},
    {"R", KeyCode::R},
    {"Pause", KeyCode::Pause},
};

/// In the order of PadButton.
constexpr const char* kButtons[] = {"a",
                                    "b",
                                    "x",
                                    "y",
                                    "back",
                                    "guide",
                                    "start",
                                    "leftstick",
                                    "rightstick",
                                    "leftshoulder",
                                    "rightshoulder",
                                    "dpup",
                                    "dpdown",
                                    "dpleft",
                                    "dpright"};
// Checks only the count: 15 names need DpadRight to be 14. Two names swapped would still compile,
// yet give wrong results in both directions.
static_assert(std::size(kButtons) == static_cast<size_t>(PadButton::DpadRight) + 1);

/// In the order of PadAxis.
constexpr const char* kAxes[] = {"leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"};
static_assert(std::size(kAxes) == static_cast<size_t>(PadAxis::RightTrigger) + 1);

bool sameName(std::string_view a, const char* b)
{
    std::string_view other(b);
    // With equal lengths the loop can index both strings, and "left" can't match "leftx".
    if (a.size() != other.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // std::tolower is undefined for negative values other than EOF, and a plain char holding a
        // non-ASCII byte may be negative, hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(other[i])))
            return false;
    }
    return true;
}

} // namespace

KeyCode keyCodeForName(std::string_view name)
{
    for (const KeyName& key : kKeys) {
        if (sameName(name, key.name)) return key.code;
    }
    return KeyCode::None;
}

std::optional<PadButton> padButtonForName(std::string_view name)
{
    for (size_t i = 0; i < std::size(kButtons); ++i) {
        // The position is the code: "DPRIGHT" matches entry 14, which is PadButton::DpadRight.
        if (sameName(name, kButtons[i])) return static_cast<PadButton>(i);
    }
    return std::nullopt;
}

std::optional<PadAxis> padAxisForName(std::string_view name)
{
    for (size_t i = 0; i < std::size(kAxes); ++i) {
        if (sameName(name, kAxes[i])) return static_cast<PadAxis>(i);
    }
    return std::nullopt;
}

KeyCode keyCodeForPadButton(PadButton button)
{
    switch (button) {
    case PadButton::A: return KeyCode::Enter;
    case PadButton::B:
    case PadButton::Back: return KeyCode::Back;
    case PadButton::Start: return KeyCode::Pause;
    case PadButton::LeftShoulder:
    case PadButton::RightShoulder: return KeyCode::Shift;
    case PadButton::DpadUp: return KeyCode::Up;
    case PadButton::DpadDown: return KeyCode::Down;
    case PadButton::DpadLeft: return KeyCode::Left;
    case PadButton::DpadRight: return KeyCode::Right;
    case PadButton::X:
    case PadButton::Y:
    case PadButton::Guide:
    case PadButton::LeftStick:
    case PadButton::RightStick: return KeyCode::None;
    }
    // Reached only by a value that is none of the enumerators above.
    return KeyCode::None;
}

// There is no range check: the value indexes the table directly, so `button` must be a real
// enumerator.
const char* padButtonName(PadButton button) { return kButtons[static_cast<size_t>(button)]; }

const char* padAxisName(PadAxis axis) { return kAxes[static_cast<size_t>(axis)]; }

} // namespace ov
