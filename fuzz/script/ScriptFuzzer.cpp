// Feeds arbitrary bytes to the host's script reader, as a damaged or hostile --script file would
// be. An accepted script must keep the rules the host relies on (times in order and within a day,
// finite points, names the game knows, shot names that stay in their folder); a refused one must
// be reported by a message that names its line and repeats nothing raw.

#include "desktop/Script.h"
#include "runtime/InputNames.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

/// Longest a refusal may be: the reason and two short, escaped echoes of the input.
constexpr size_t kMaxErrorBytes = 1024;
/// A day in seconds: the latest time a script may name.
constexpr double kMaxTime = 24.0 * 60 * 60;

void check(bool holds)
{
    if (!holds) std::abort();
}

bool printable(const std::string& text)
{
    for (char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7e) return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto commands = ov::Script::parse(text, error);
    if (!commands) {
        check(error.rfind("line ", 0) == 0);
        check(error.size() < kMaxErrorBytes);
        check(printable(error));
        return 0;
    }
    using Kind = ov::ScriptCommand::Kind;
    double previous = 0;
    int previousLine = 0;
    for (const ov::ScriptCommand& command : *commands) {
        check(std::isfinite(command.time) && command.time >= previous && command.time <= kMaxTime);
        check(command.line > previousLine);
        previous = command.time;
        previousLine = command.line;
        switch (command.kind) {
        case Kind::Tap:
        case Kind::Down:
        case Kind::Move:
        case Kind::Up: check(std::isfinite(command.x) && std::isfinite(command.y)); break;
        case Kind::Shot: check(ov::Script::isSafeShotName(command.name)); break;
        case Kind::Key:
        case Kind::KeyDown:
        case Kind::KeyUp: check(ov::keyCodeForName(command.name) != ov::KeyCode::None); break;
        case Kind::Pad:
        case Kind::PadDown:
        case Kind::PadUp: check(ov::padButtonForName(command.name).has_value()); break;
        case Kind::Axis:
            check(ov::padAxisForName(command.name).has_value());
            check(command.axisValue >= -1 && command.axisValue <= 1);
            break;
        default: break;
        }
    }
    return 0;
}
