// levelcheck: builds levels headless in a bare world, steps them and prints what every body does,
// to show whether a layout stands.
//
//   levelcheck [--resources DIR] [--sizes TABLE] [--settle S] [--seconds S] [--moving] LEVEL...
//
// The pictures come from the atlases under DIR/iPhoneHD (default: the source tree's resources),
// or, with --sizes, from the resources' size table (resources/sizes.tsv) as frames without pixels,
// to try a layout against sizes before the pictures are made.
//
// LEVEL is a level number 1 to 40, "BOX/STAGE" (box 0 or 1, stage 1 to 20) or "all". One line per
// body after --settle seconds (default 2) and --seconds more (default 5): creation index, tag,
// frame, body type, position when built and at the end (points), drift since it settled, speed
// (m/s), angular speed (rad/s), "OUT" when the play scene would count it fallen out (and remove
// it), "LOST" for an egg that rolled away (more than half its size), "MOVING" for a body still
// faster than 0.05 m/s that no motor drives. A level stands when none of these is printed.
// --moving prints only the bodies that moved. The exit code is 1 when a level did not stand, 2 on
// bad arguments.

#include "tools/levelcheck/LevelRun.h"

#include "physics/PhysicsDefs.h"
#include "physics/levels/LevelTable.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

/// Seconds watched when none are given.
constexpr float kDefaultSeconds = 5.0f;
/// Seconds a level is given to settle before it is watched, when none are given.
constexpr float kDefaultSettle = 2.0f;
/// An egg that ends farther than this from where it settled (points, half an egg) has rolled
/// away: lost.
constexpr float kEggDrift = b2Element::kEggDiameter / 2;
/// Longest run accepted, in seconds.
constexpr float kLongestRun = 3600.0f;
/// A body moving at most this fast (m/s) is at rest.
constexpr float kRestSpeed = 0.05f;
/// A body closer than this to its start (points) has not moved.
constexpr float kStill = 1.0f;

const char* typeName(b2BodyType type)
{
    switch (type) {
    case b2_staticBody: return "static";
    case b2_kinematicBody: return "kinematic";
    case b2_dynamicBody: return "dynamic";
    }
    return "?";
}

void usage()
{
    std::fprintf(stderr,
                 "usage: levelcheck [--resources DIR] [--sizes TABLE] [--settle S] [--seconds S] [--moving] LEVEL...\n"
                 "  LEVEL: 1..40, BOX/STAGE (0/1 .. 1/20) or all\n");
}

/// Box and stage of a level argument; false when it names no level.
bool parseLevel(const std::string& text, int& box, int& stage)
{
    char* end = nullptr;
    const long first = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str()) return false;
    if (*end == '/') {
        const char* rest = end + 1;
        const long second = std::strtol(rest, &end, 10);
        if (end == rest || *end != '\0') return false;
        box = int(first);
        stage = int(second);
        return shape::levelNumber(box, stage) != 0;
    }
    if (*end != '\0' || first < 1 || first > shape::kLevelCount) return false;
    box = shape::boxOfLevel(int(first));
    stage = shape::stageOfLevel(int(first));
    return true;
}

/// Builds one level, lets it settle for `settle` seconds and watches it for `seconds` more;
/// true when it stood.
bool checkLevel(int box, int stage, float settle, float seconds, bool movingOnly)
{
    const int level = shape::levelNumber(box, stage);
    LevelRun run(box, stage);
    run.run(settle);
    const std::vector<LevelRun::BodyState> settled = run.bodies();
    run.run(seconds);
    const std::vector<LevelRun::BodyState> now = run.bodies();

    std::printf("level %d (box %d, stage %d): %zu bodies, %zu eggs, settled %.2f s, watched %.2f s\n", level, box,
                stage, now.size(), run.builder().eggs.size(), double(settle), double(seconds));
    bool stood = true;
    for (size_t i = 0; i < now.size(); ++i) {
        const LevelRun::BodyState& body = now[i];
        const float drift = body.position.distance(settled[i].position);
        const bool lost = body.fellOut || settled[i].fellOut || (body.tag == TAG_EGG && drift > kEggDrift);
        const bool restless = !body.drivenByMotor && body.speed > kRestSpeed;
        stood = stood && !lost && !restless;
        if (movingOnly && drift <= kStill && body.speed <= kRestSpeed && body.moved() <= kStill && !lost) continue;
        std::printf("  %3d tag %3d %-18s %-7s (%7.2f, %7.2f) -> (%7.2f, %7.2f) drift %6.2f speed %6.3f spin %6.3f%s\n",
                    body.index, body.tag,
                    body.hasSprite ? (body.frameName.empty() ? "-" : body.frameName.c_str()) : "(no sprite)",
                    typeName(body.type), double(body.start.x), double(body.start.y), double(body.position.x),
                    double(body.position.y), double(drift), double(body.speed), double(body.angularSpeed),
                    body.fellOut || settled[i].fellOut ? " OUT"
                    : lost                             ? " LOST"
                    : restless                         ? " MOVING"
                    : body.drivenByMotor               ? " (motor)"
                                                       : "");
    }
    std::printf("  %s\n", stood ? "stands" : "DOES NOT STAND");
    return stood;
}

} // namespace

int main(int argc, char** argv)
{
    std::string resourceRoot = OVINDO_RESOURCE_ROOT;
    std::string sizeTable;
    float seconds = kDefaultSeconds;
    float settle = kDefaultSettle;
    bool movingOnly = false;
    std::vector<std::pair<int, int>> wanted;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--resources" && i + 1 < argc) {
            resourceRoot = argv[++i];
        } else if ((arg == "--seconds" || arg == "--settle") && i + 1 < argc) {
            char* end = nullptr;
            const float value = std::strtof(argv[++i], &end);
            if (*end != '\0' || !(value >= 0) || value > kLongestRun) {
                usage();
                return 2;
            }
            (arg == "--seconds" ? seconds : settle) = value;
        } else if (arg == "--sizes" && i + 1 < argc) {
            sizeTable = argv[++i];
        } else if (arg == "--moving") {
            movingOnly = true;
        } else if (arg == "all") {
            for (const levels::Level& level : levels::all()) wanted.emplace_back(level.box, level.stage);
        } else {
            int box = 0, stage = 0;
            if (!parseLevel(arg, box, stage)) {
                std::fprintf(stderr, "levelcheck: no level \"%s\"\n", arg.c_str());
                usage();
                return 2;
            }
            wanted.emplace_back(box, stage);
        }
    }
    if (wanted.empty()) {
        usage();
        return 2;
    }
    if (!sizeTable.empty()) {
        LevelRun::useResources(resourceRoot);
        if (LevelRun::registerFramesFromSizeTable(sizeTable) < 0) return 2;
    } else if (!LevelRun::loadAtlases(resourceRoot)) {
        std::fprintf(stderr, "levelcheck: the atlases under %s did not all load\n", resourceRoot.c_str());
    }

    bool allStood = true;
    for (const auto& [box, stage] : wanted) allStood = checkLevel(box, stage, settle, seconds, movingOnly) && allStood;
    return allStood ? 0 : 1;
}
