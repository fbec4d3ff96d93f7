#include "tools/solver/Margin.h"

#include <cstdlib>
#include <string>

namespace {

/// The part of the narrow phrase that comes before its number, and the part after it.
constexpr const char* kNarrowLead = "Its winning window is narrow: the widest margin found is ";
constexpr const char* kNarrowTail = " points.";

/// The four moves of a case: left, right, down, up.
struct Move {
    const char* name;
    float dx;
    float dy;
};
constexpr Move kMoves[] = {{"-x", -1, 0}, {"+x", 1, 0}, {"-y", 0, -1}, {"+y", 0, 1}};

} // namespace

std::vector<MarginCase> marginCases(const Placement& placement, float points)
{
    std::vector<MarginCase> cases;
    for (const Move& move : kMoves) {
        MarginCase all{std::string("all ") + move.name, placement};
        for (Tap& tap : all.placement.covers) {
            tap.x += move.dx * points;
            tap.y += move.dy * points;
        }
        cases.push_back(std::move(all));
    }
    // One cover alone moves as all of them do: its cases are those already made.
    if (placement.covers.size() < 2) return cases;
    for (size_t i = 0; i < placement.covers.size(); ++i) {
        for (const Move& move : kMoves) {
            MarginCase alone{"tap " + std::to_string(i + 1) + " " + move.name, placement};
            alone.placement.covers[i].x += move.dx * points;
            alone.placement.covers[i].y += move.dy * points;
            cases.push_back(std::move(alone));
        }
    }
    return cases;
}

std::string fullMarginComment() { return "Wins with every tap moved " + std::to_string(kMarginPoints) + " points."; }

std::string narrowMarginComment(int points) { return kNarrowLead + std::to_string(points) + kNarrowTail; }

bool isMarginComment(const std::string& line)
{
    return line.find(fullMarginComment()) != std::string::npos || line.find(kNarrowLead) != std::string::npos;
}

int statedMargin(const std::string& script)
{
    const size_t lead = script.find(kNarrowLead);
    if (lead == std::string::npos) return kMarginPoints;
    const char* number = script.c_str() + lead + std::char_traits<char>::length(kNarrowLead);
    char* end = nullptr;
    const long points = std::strtol(number, &end, 10);
    if (end == number || std::string(end).rfind(kNarrowTail, 0) != 0 || points < 0 || points > kMarginPoints)
        return kMarginPoints;
    return int(points);
}
