// solver: searches placements of a level's covers by playing the level as the game plays it, in
// forked worker processes that run its level session in-process (as many as the machine has
// cores; or, with --host, one host process a try), and writes a placement that wins under several
// seeds as a script for `ovindo --headless --play BOX STAGE --script FILE`.
//
//   solver BOX STAGE [--budget S] [--jobs N] [--seeds N] [--sample N] [--out FILE] [--from FILE]
//                    [--prefix FILE] [--first-tap T] [--seed N] [--host PATH] [--keep-going]
//   solver BOX STAGE --replay FILE [--seeds N] [--host PATH]
//   solver BOX STAGE --centre FILE [--budget S] [--jobs N] [--seeds N] [--out FILE] [--seed N]
//
// Half the tries are random placements (each cover tapped at a random x and height, 0.8 to 2 s
// after the one before), the other half small changes of the closest tries so far. Every try runs
// with a seed of its own; a try that wins is played again under seeds 1..N (--seeds, default 5)
// and is a solution only when it wins under all of them. The share of random placements that win
// is the level's difficulty figure. Progress goes to stdout once a second. On success the script
// goes to --out (default B-SS.script here) and the exit code is 0; without a solution the closest
// tries are listed and the exit code is 1; bad arguments give 2; a try that cannot be played stops
// the search at once with exit code 3. --replay plays a script under seeds 1..N and exits 0 when it
// wins under all of them, 2 when it cannot read or play the script. --centre moves a solution into
// the middle of its winning window (tools/solver/Centre.h) and says the widest margin found.

#include "tools/solver/Centre.h"
#include "tools/solver/HostPlay.h"
#include "tools/solver/Margin.h"
#include "tools/solver/Placement.h"
#include "tools/solver/PlayWorkers.h"
#include "tools/solver/SessionPlay.h"

#include "physics/levels/LevelTable.h"
#include "shape/GameShape.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The times searched, in seconds of game time (the taps' points: Placement.h).
/// The first cover is offered 0.7 s after the play scene has faded in (a tap before about 1.1 s
/// finds no piece) and each next one 0.6 s after a placement; taps come a little after that.
constexpr double kFirstTap = 1.5;
constexpr double kMinGap = 0.8;
constexpr double kMaxGap = 2.0;
/// Random spread of the first tap after its earliest time, in seconds.
constexpr double kFirstTapSpread = 1.0;
// How far a change of a close try moves a tap.
constexpr float kNudgePoints = 12.0f;
constexpr double kNudgeSeconds = 0.2;
/// Share of tries that are random placements once close tries exist.
constexpr double kRandomShare = 0.5;
/// Close tries kept to change.
constexpr size_t kEliteSize = 24;
/// Closest tries listed when nothing wins.
constexpr size_t kClosestShown = 5;
// Defaults.
constexpr double kDefaultBudget = 120.0;
/// Exit code of a search stopped because a try could not be played.
constexpr int kHostFailedExit = 3;
constexpr int kDefaultSeeds = 5;
constexpr long kDefaultSample = 1000;
constexpr double kProgressInterval = 1.0;
/// Longest budget accepted, in seconds.
constexpr double kLongestBudget = 24 * 3600.0;

struct Options {
    int box = 0;
    int stage = 0;
    double budget = kDefaultBudget;
    int jobs = 0;
    int seeds = kDefaultSeeds;
    long sample = kDefaultSample;
    std::string out;
    std::string from;
    std::string prefixFile;
    std::string replay;
    std::string centre;
    double firstTap = -1;
    unsigned seed = 0;
    /// The host to play tries through, one process a try; empty: in-process workers.
    std::string host;
    bool keepGoing = false;
};

/// One try and how close it came.
struct Try {
    Placement placement;
    PlayResult result;
    /// Seeds of the check it won under (-1: not checked).
    int seedWins = -1;
    /// Latest end of the check's winning runs, in seconds.
    double latestEnd = 0;

    /// Larger is closer to a solution: checked wins first, then a win, then a decided end (a run
    /// that never got its rain is worth least), then fewer eggs lost, then a later first loss.
    double closeness() const
    {
        const double lossTime = result.firstLoss() < 0 ? 0 : result.firstLoss();
        const bool undecided = !result.won() && result.end != PlayResult::End::Lost;
        return seedWins * 1e6 + (result.won() ? 1e5 : 0) - (undecided ? 1e4 : 0) - result.eggsLost() * 1e3 + lossTime;
    }
};

void usage()
{
    std::fprintf(stderr,
                 "usage: solver BOX STAGE [--budget S] [--jobs N] [--seeds N] [--sample N] [--out FILE]\n"
                 "                        [--from FILE] [--prefix FILE] [--first-tap T] [--seed N] [--host PATH]\n"
                 "                        [--keep-going]\n"
                 "       solver BOX STAGE --replay FILE [--seeds N] [--host PATH]\n"
                 "       solver BOX STAGE --centre FILE [--budget S] [--jobs N] [--seeds N] [--out FILE] [--seed N]\n");
}

bool parseNumber(const char* text, double low, double high, double& value)
{
    char* end = nullptr;
    value = std::strtod(text, &end);
    return end != text && *end == '\0' && value >= low && value <= high;
}

/// The whole search: shared by the workers under one lock.
class Search final {
public:
    Search(const Options& options, const levels::Level& level, std::string prefix, std::optional<Placement> start,
           PlayWorkers* workers)
        : options_(options), level_(level), prefix_(std::move(prefix)), start_(std::move(start)), workers_(workers),
          started_(Clock::now())
    {}

    /// True when a try could not be played: the search stopped, and found nothing to judge.
    bool hostFailed() const { return hostFailed_; }

    /// Runs the search; true when a solution was found.
    bool run()
    {
        const int jobs = options_.jobs;
        std::vector<std::thread> workers;
        for (int i = 0; i < jobs; ++i) workers.emplace_back([this, i] { work(i); });
        while (!finished()) {
            std::this_thread::sleep_for(std::chrono::duration<double>(kProgressInterval));
            progress();
        }
        stop_ = true;
        for (std::thread& worker : workers) worker.join();
        progress();
        return solution_.has_value();
    }

    /// The solution's script, with its comments.
    std::string solutionScript() const
    {
        const Try& found = *solution_;
        char line[200];
        std::vector<std::string> comments;
        std::snprintf(line, sizeof line, "Level %d (box %d, stage %d): found by the solver; wins under seeds 1 to %d.",
                      level_.number(), level_.box, level_.stage, options_.seeds);
        comments.push_back(line);
        std::snprintf(line, sizeof line, "%ld of %ld random placements won (%s).", randomWins_, randomTries_,
                      difficulty().c_str());
        comments.push_back(line);
        if (const LevelOpening opening = levelOpening(level_.box, level_.stage); !opening.taps.empty()) {
            std::snprintf(line, sizeof line,
                          "The story pages' three taps (the go-on button at 342, 70) come first; the cover taps "
                          "follow from %.0f s on.",
                          opening.coversFrom);
            comments.push_back(line);
        }
        return found.placement.script(comments, prefix_, std::ceil(found.latestEnd + kQuitMargin));
    }

    void report() const
    {
        const double elapsed = seconds();
        std::printf("%ld tries in %.1f s (%.1f tries/s), %ld wins; difficulty: %ld of %ld random placements won "
                    "(%s)\n",
                    tries_, elapsed, tries_ / std::max(elapsed, 1e-9), wins_, randomWins_, randomTries_,
                    difficulty().c_str());
        if (solution_) {
            std::printf("solution: %s\n", solution_->placement.describe().c_str());
            return;
        }
        std::printf("no solution found; the closest tries:\n");
        for (size_t i = 0; i < std::min(kClosestShown, elite_.size()); ++i) {
            const Try& close = elite_[i];
            std::printf("  %s", close.result.describe().c_str());
            if (close.seedWins >= 0) std::printf(", won %d of %d seeds", close.seedWins, options_.seeds);
            std::printf("\n    %s\n", close.placement.describe().c_str());
        }
    }

    double seconds() const { return std::chrono::duration<double>(Clock::now() - started_).count(); }

private:
    bool finished() const
    {
        if (hostFailed_ || seconds() >= options_.budget) return true;
        std::lock_guard<std::mutex> lock(mutex_);
        return solution_ && !options_.keepGoing && randomTries_ >= options_.sample;
    }

    std::string difficulty() const
    {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f%%",
                      randomTries_ ? 100.0 * double(randomWins_) / double(randomTries_) : 0.0);
        return text;
    }

    void progress() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        std::string best = "none yet";
        if (solution_) {
            best = "solved";
        } else if (!elite_.empty()) {
            best = elite_.front().result.describe();
            if (elite_.front().seedWins >= 0)
                best += ", won " + std::to_string(elite_.front().seedWins) + " of " + std::to_string(options_.seeds)
                        + " seeds";
        }
        std::printf("%6.1f s: %ld tries, %ld wins (%ld of %ld random), best: %s\n", seconds(), tries_, wins_,
                    randomWins_, randomTries_, best.c_str());
        std::fflush(stdout);
    }

    double firstTap() const
    {
        if (options_.firstTap >= 0) return options_.firstTap;
        // Box 0 stage 1 opens with the story pages: its covers start after their taps.
        return std::max(kFirstTap, levelOpening(level_.box, level_.stage).coversFrom);
    }

    Placement randomPlacement(std::mt19937& random) const
    {
        std::uniform_real_distribution<float> x(kMinX, kMaxX), y(kMinY, kMaxY);
        std::uniform_real_distribution<double> gap(kMinGap, kMaxGap), spread(0, kFirstTapSpread);
        Placement placement;
        double time = firstTap() + spread(random);
        for (size_t i = 0; i < level_.covers.size(); ++i) {
            if (i > 0) time += gap(random);
            placement.covers.push_back(Tap{time, x(random), y(random)});
        }
        return placement;
    }

    Placement nudged(const Placement& from, std::mt19937& random) const
    {
        std::normal_distribution<float> shift(0, kNudgePoints);
        std::normal_distribution<double> delay(0, kNudgeSeconds);
        std::uniform_int_distribution<size_t> which(0, from.covers.size() - 1);
        Placement placement = from;
        // Change one cover always, each of the others now and then.
        const size_t always = which(random);
        for (size_t i = 0; i < placement.covers.size(); ++i) {
            if (i != always && std::uniform_real_distribution<double>(0, 1)(random) > 0.3) continue;
            Tap& tap = placement.covers[i];
            tap.x = std::clamp(tap.x + shift(random), kMinX, kMaxX);
            tap.y = std::clamp(tap.y + shift(random), kMinY, kMaxY);
            tap.time += delay(random);
        }
        // Keep the taps in the searched timing: the first within its spread, each next one 0.8 to
        // 2 s after the one before.
        double earliest = firstTap();
        double latest = firstTap() + kFirstTapSpread;
        for (Tap& tap : placement.covers) {
            tap.time = std::clamp(tap.time, earliest, latest);
            earliest = tap.time + kMinGap;
            latest = tap.time + kMaxGap;
        }
        return placement;
    }

    PlayResult play(const Placement& placement, unsigned seed, int worker) const
    {
        PlayRequest request;
        request.host = options_.host;
        request.box = level_.box;
        request.stage = level_.stage;
        request.seed = seed;
        request.script = placement.script({}, prefix_, 0);
        request.workDir = workDir(worker);
        request.frameLimit = long((placement.lastTap() + kPlayAfterLastTap) * ov::kFramesPerSecond);
        return workers_ ? workers_->play(worker, request) : playLevel(request);
    }

    std::string workDir(int worker) const
    {
        return (fs::temp_directory_path()
                / ("ovindo-solver-" + std::to_string(getpid()) + "-" + std::to_string(worker)))
            .string();
    }

    void work(int worker)
    {
        std::mt19937 random(options_.seed * 7919u + unsigned(worker) * 104729u + 1u);
        bool startTried = false;
        while (!stop_) {
            Try attempt;
            bool isRandom = false;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                if (solution_ && !options_.keepGoing) {
                    isRandom = true; // only the difficulty sample is still being filled
                } else if (start_ && !startTried && worker == 0) {
                    attempt.placement = *start_;
                    startTried = true;
                } else if (elite_.empty() || std::uniform_real_distribution<double>(0, 1)(random) < kRandomShare) {
                    isRandom = true;
                } else {
                    std::uniform_int_distribution<size_t> pick(0, elite_.size() - 1);
                    attempt.placement = nudged(elite_[pick(random)].placement, random);
                }
            }
            if (isRandom) attempt.placement = randomPlacement(random);
            const unsigned seed = std::uniform_int_distribution<unsigned>(options_.seeds + 1, 1u << 30)(random);
            attempt.result = play(attempt.placement, seed, worker);
            if (attempt.result.end == PlayResult::End::Failed) {
                if (!hostFailed_.exchange(true)) reportFailure(attempt, worker);
                stop_ = true;
                return;
            }
            {
                std::lock_guard<std::mutex> lock(mutex_);
                tries_ += 1;
                wins_ += attempt.result.won() ? 1 : 0;
                if (isRandom) {
                    randomTries_ += 1;
                    randomWins_ += attempt.result.won() ? 1 : 0;
                }
                if (solution_ && !options_.keepGoing) continue;
            }
            if (attempt.result.won()) check(attempt, worker);
            keep(attempt);
        }
    }

    /// Says why a try could not be played, and how to see more.
    void reportFailure(const Try& attempt, int worker) const
    {
        if (workers_) {
            std::fprintf(stderr, "solver: worker %d could not play a try; replay it to see why: %s\n", worker,
                         attempt.placement.describe().c_str());
            return;
        }
        std::fprintf(stderr,
                     "solver: the host %s failed (exit code %d); run it by hand to see why: %s --headless --play %d "
                     "%d\n",
                     options_.host.c_str(), attempt.result.exitCode, options_.host.c_str(), level_.box, level_.stage);
    }

    /// Plays a winning try under the check seeds.
    void check(Try& attempt, int worker)
    {
        attempt.seedWins = 0;
        for (int seed = 1; seed <= options_.seeds && !stop_; ++seed) {
            const PlayResult result = play(attempt.placement, unsigned(seed), worker);
            if (!result.won()) continue;
            attempt.seedWins += 1;
            attempt.latestEnd = std::max(attempt.latestEnd, result.endTime);
        }
        std::lock_guard<std::mutex> lock(mutex_);
        if (attempt.seedWins == options_.seeds && !solution_) solution_ = attempt;
    }

    void keep(const Try& attempt)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (elite_.size() >= kEliteSize && attempt.closeness() <= elite_.back().closeness()) return;
        elite_.push_back(attempt);
        std::stable_sort(elite_.begin(), elite_.end(),
                         [](const Try& a, const Try& b) { return a.closeness() > b.closeness(); });
        if (elite_.size() > kEliteSize) elite_.pop_back();
    }

    const Options& options_;
    const levels::Level& level_;
    const std::string prefix_;
    const std::optional<Placement> start_;
    PlayWorkers* const workers_;
    const Clock::time_point started_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> hostFailed_{false};
    mutable std::mutex mutex_;
    long tries_ = 0;
    long wins_ = 0;
    long randomTries_ = 0;
    long randomWins_ = 0;
    std::vector<Try> elite_;
    std::optional<Try> solution_;
};

/// Plays the script of `options.replay` under the check seeds; 0 when it wins under all of them, 2
/// (one line) when it cannot be read or played.
int replay(const Options& options, const levels::Level& level)
{
    std::string text;
    if (!readScriptFile(options.replay, text)) {
        std::fprintf(stderr, "solver: cannot read %s\n", options.replay.c_str());
        return 2;
    }
    int wins = 0;
    for (int seed = 1; seed <= options.seeds; ++seed) {
        PlayRequest request;
        request.box = level.box;
        request.stage = level.stage;
        request.seed = unsigned(seed);
        request.script = text;
        PlayResult result;
        if (options.host.empty()) {
            std::string error;
            result = playInSession(request, &error);
            if (!error.empty()) {
                std::fprintf(stderr, "solver: %s: %s\n", options.replay.c_str(), error.c_str());
                return 2;
            }
        } else {
            request.host = options.host;
            request.workDir =
                (fs::temp_directory_path() / ("ovindo-solver-" + std::to_string(getpid()) + "-replay")).string();
            request.runToEnd = true;
            result = playLevel(request);
        }
        std::printf("seed %d: %s\n", seed, result.describe().c_str());
        wins += result.won() ? 1 : 0;
    }
    std::printf("%d of %d seeds won\n", wins, options.seeds);
    return wins == options.seeds ? 0 : 1;
}

/// Re-centres the solution of `options.centre` in its winning window and writes it to `options.out`;
/// 0 when a placement winning under every seed was found, 1 when none was, 2 when the script
/// cannot be read as a placement of the level's covers.
int centre(const Options& options, const levels::Level& level)
{
    if (!options.host.empty()) {
        std::fprintf(stderr, "solver: --centre plays in-process only, without --host\n");
        return 2;
    }
    CentreRequest request;
    request.box = level.box;
    request.stage = level.stage;
    request.seeds = options.seeds;
    request.budget = options.budget;
    request.seed = options.seed;
    if (!readScriptFile(options.centre, request.script)) {
        std::fprintf(stderr, "solver: cannot read %s\n", options.centre.c_str());
        return 2;
    }
    std::printf("level %d (box %d, stage %d): centring %s, %d jobs, budget %.0f s\n", level.number(), level.box,
                level.stage, options.centre.c_str(), options.jobs, options.budget);
    std::fflush(stdout);
    PlayWorkers workers(options.jobs);
    std::string error;
    const CentreResult result = centreSolution(request, workers, error);
    if (!error.empty()) {
        std::fprintf(stderr, "solver: %s: %s\n", options.centre.c_str(), error.c_str());
        return 2;
    }
    std::printf("%ld placements tried, %ld of them scored\n", result.tried, result.scored);
    if (!result.found) {
        std::printf("no placement found that wins under seeds 1 to %d\n", options.seeds);
        return 1;
    }
    std::printf("widest margin found: %d points (%d of %d cases moved %d points won)\n", result.margin,
                result.fullMarginWins, result.fullMarginCases, kMarginPoints);
    std::printf("placement: %s\n", result.placement.describe().c_str());
    std::ofstream out(options.out);
    out << result.script;
    if (!out) {
        std::fprintf(stderr, "solver: cannot write %s\n", options.out.c_str());
        return 2;
    }
    std::printf("written: %s\n", options.out.c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        usage();
        return 2;
    }
    Options options;
    double box = 0, stage = 0;
    if (!parseNumber(argv[1], 0, shape::kBoxCount - 1, box) || !parseNumber(argv[2], 1, shape::kStagesPerBox, stage)) {
        std::fprintf(stderr, "solver: no level \"%s %s\"\n", argv[1], argv[2]);
        usage();
        return 2;
    }
    options.box = int(box);
    options.stage = int(stage);
    const unsigned cores = std::thread::hardware_concurrency();
    options.jobs = cores ? int(cores) : 1;
    for (int i = 3; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        double value = 0;
        if (arg == "--keep-going") {
            options.keepGoing = true;
        } else if (!hasValue) {
            usage();
            return 2;
        } else if (arg == "--budget" && parseNumber(argv[i + 1], 0, kLongestBudget, value)) {
            options.budget = value;
            ++i;
        } else if (arg == "--jobs" && parseNumber(argv[i + 1], 1, 1024, value) && value == std::floor(value)) {
            options.jobs = int(value);
            ++i;
        } else if (arg == "--seeds" && parseNumber(argv[i + 1], 1, 1000, value) && value == std::floor(value)) {
            options.seeds = int(value);
            ++i;
        } else if (arg == "--sample" && parseNumber(argv[i + 1], 0, 1e9, value) && value == std::floor(value)) {
            options.sample = long(value);
            ++i;
        } else if (arg == "--first-tap" && parseNumber(argv[i + 1], 0, 600, value)) {
            options.firstTap = value;
            ++i;
        } else if (arg == "--seed" && parseNumber(argv[i + 1], 0, 4294967295.0, value) && value == std::floor(value)) {
            options.seed = unsigned(value);
            ++i;
        } else if (arg == "--out") {
            options.out = argv[++i];
        } else if (arg == "--from") {
            options.from = argv[++i];
        } else if (arg == "--prefix") {
            options.prefixFile = argv[++i];
        } else if (arg == "--replay") {
            options.replay = argv[++i];
        } else if (arg == "--centre") {
            options.centre = argv[++i];
        } else if (arg == "--host") {
            options.host = argv[++i];
        } else {
            std::fprintf(stderr, "solver: bad argument \"%s\"\n", arg.c_str());
            usage();
            return 2;
        }
    }

    const levels::Level* level = levels::find(options.box, options.stage);
    if (!level || !level->laidOut()) {
        std::fprintf(stderr, "solver: level %d (box %d, stage %d) has no layout yet\n", level ? level->number() : 0,
                     options.box, options.stage);
        return 2;
    }
    if (options.host.empty() && !prepareSessionPlay(OVINDO_RESOURCE_ROOT)) {
        std::fprintf(stderr, "solver: the game's atlases cannot be read from %s\n", OVINDO_RESOURCE_ROOT);
        return kHostFailedExit;
    }
    if (!options.replay.empty()) return replay(options, *level);
    if (options.out.empty()) {
        char name[32];
        std::snprintf(name, sizeof name, "%d-%02d.script", options.box, options.stage);
        options.out = name;
    }
    if (!options.centre.empty()) return centre(options, *level);

    std::string prefix;
    if (!options.prefixFile.empty() && !readScriptFile(options.prefixFile, prefix)) {
        std::fprintf(stderr, "solver: cannot read %s\n", options.prefixFile.c_str());
        return 2;
    }
    if (!prefix.empty() && prefix.back() != '\n') prefix += '\n';
    std::optional<Placement> start;
    if (!options.from.empty()) {
        std::string text, error, fromPrefix;
        if (!readScriptFile(options.from, text)) {
            std::fprintf(stderr, "solver: cannot read %s\n", options.from.c_str());
            return 2;
        }
        start = placementFromScript(text, int(level->covers.size()), fromPrefix, error);
        if (!start) {
            std::fprintf(stderr, "solver: %s: %s\n", options.from.c_str(), error.c_str());
            return 2;
        }
        if (prefix.empty()) prefix = fromPrefix;
    }
    // A level that opens with pages to tap through (the story of box 0 stage 1) gets those taps
    // in front of every try unless the taps before the covers were given.
    if (prefix.empty()) prefix = levelOpening(options.box, options.stage).taps;

    std::printf("level %d (box %d, stage %d): %zu cover(s), %d jobs, budget %.0f s\n", level->number(), options.box,
                options.stage, level->covers.size(), options.jobs, options.budget);
    // The workers are forked before the search starts its threads.
    std::unique_ptr<PlayWorkers> workers;
    if (options.host.empty()) workers = std::make_unique<PlayWorkers>(options.jobs);
    Search search(options, *level, prefix, start, workers.get());
    const bool solved = search.run();
    if (search.hostFailed()) return kHostFailedExit;
    search.report();
    if (!solved) return 1;
    std::ofstream out(options.out);
    out << search.solutionScript();
    if (!out) {
        std::fprintf(stderr, "solver: cannot write %s\n", options.out.c_str());
        return 2;
    }
    std::printf("written: %s\n", options.out.c_str());
    return 0;
}
