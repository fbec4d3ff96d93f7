/*
 * Writes a placement as script text and reads one back from a script. Reading takes the last taps
 * as the covers and rewrites the earlier ones as a prefix, which can be handed to the writer again
 * so the same opening taps precede changed covers. Both directions work in queue order.
 */
#include "tools/solver/Placement.h"

#include "desktop/Script.h"

#include <cstdio>

namespace {

/// Characters of one formatted script line or description.
constexpr size_t kLineBuffer = 96;

} // namespace

std::string Placement::script(const std::vector<std::string>& comments, const std::string& prefix,
                              double quitTime) const
{
    std::string text;
    for (const std::string& comment : comments) text += "# " + comment + "\n";
    text += prefix;
    char line[kLineBuffer];
    for (const Tap& tap : covers) {
        // Rounding happens here, so a tap at 1.504 s and x 123.6 is played as 1.50 and 124; every
        // run made from this text gets the same rounded values.
        std::snprintf(line, sizeof line, "%.2f tap %.0f %.0f\n", tap.time, double(tap.x), double(tap.y));
        text += line;
    }
    if (quitTime > 0) {
        std::snprintf(line, sizeof line, "%.2f quit\n", quitTime);
        text += line;
    }
    return text;
}

std::string Placement::describe() const
{
    std::string text;
    char part[kLineBuffer];
    for (const Tap& tap : covers) {
        std::snprintf(part, sizeof part, "%s(%.0f, %.0f) at %.2f s", text.empty() ? "" : "; ", double(tap.x),
                      double(tap.y), tap.time);
        text += part;
    }
    return text;
}

std::optional<Placement> placementFromScript(const std::string& text, int coverCount, std::string& prefix,
                                             std::string& error)
{
    const std::optional<std::vector<ov::ScriptCommand>> commands = ov::Script::parse(text, error);
    if (!commands) return std::nullopt;
    std::vector<Tap> taps;
    // Commands of other kinds are dropped here, so a quit or the like reaches neither the covers
    // nor the prefix.
    for (const ov::ScriptCommand& command : *commands)
        if (command.kind == ov::ScriptCommand::Kind::Tap) taps.push_back(Tap{command.time, command.x, command.y});
    if (int(taps.size()) < coverCount) {
        error =
            "the script has " + std::to_string(taps.size()) + " tap(s) for " + std::to_string(coverCount) + " cover(s)";
        return std::nullopt;
    }
    Placement placement;
    // The count check above keeps this unsigned subtraction from wrapping. With 5 taps and 3
    // covers it gives 2: taps 0 and 1 become the prefix.
    const size_t firstCover = taps.size() - size_t(coverCount);
    placement.covers.assign(taps.begin() + long(firstCover), taps.end());
    prefix.clear();
    char line[kLineBuffer];
    for (size_t i = 0; i < firstCover; ++i) {
        std::snprintf(line, sizeof line, "%.3f tap %g %g\n", taps[i].time, double(taps[i].x), double(taps[i].y));
        prefix += line;
    }
    return placement;
}
