#include "tools/solver/Centre.h"

#include "tools/solver/HostPlay.h"
#include "tools/solver/Margin.h"
#include "tools/solver/PlayWorkers.h"

#include "physics/levels/LevelTable.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <sstream>
#include <tuple>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

/// Spread of a nearby placement's move of a tap, in points, and the chance each other tap moves too.
constexpr float kNudgePoints = 4.0f;
constexpr double kNudgeOthers = 0.3;
/// Share of the search's placements that are random rather than nearby.
constexpr double kRandomShare = 0.25;
/// Placements tried at once, per worker.
constexpr int kBatchPerWorker = 2;
/// The grid around a tap: this many points each way, in steps of this many points.
constexpr int kGridReach = 10;
constexpr int kGridStep = 2;
/// Rounds of the grid step over every tap at most.
constexpr int kSettleRounds = 3;

/// A placement and how it scored.
struct Scored {
    Placement placement;
    /// Wins under seeds 1 to N, unmoved.
    bool proven = false;
    int margin = -1;
    int fullWins = 0;
    int fullCases = 0;
    /// Latest end of the proving runs, in seconds.
    double latestEnd = 0;

    bool betterThan(const Scored& other) const
    {
        if (proven != other.proven) return proven;
        if (margin != other.margin) return margin > other.margin;
        return fullWins > other.fullWins;
    }
    bool perfect() const { return proven && margin == kMarginPoints && fullWins == fullCases; }
};

class Centring final {
public:
    Centring(const CentreRequest& request, PlayWorkers& workers, std::string prefix, int covers)
        : request_(request), workers_(workers), prefix_(std::move(prefix)), covers_(covers),
          random_(request.seed * 7919u + 1u)
    {}

    Scored score(const Placement& placement)
    {
        Scored scored;
        scored.placement = placement;
        std::vector<PlayRequest> proofs;
        for (int seed = 1; seed <= request_.seeds; ++seed) proofs.push_back(requestFor(placement, unsigned(seed)));
        scored.proven = true;
        for (const PlayResult& result : workers_.playAll(proofs)) {
            scored.proven = scored.proven && result.won();
            scored.latestEnd = std::max(scored.latestEnd, result.endTime);
        }
        if (!scored.proven) return scored;
        std::tie(scored.fullWins, scored.fullCases) = casesWon(placement, float(kMarginPoints));
        if (scored.fullWins == scored.fullCases) {
            scored.margin = kMarginPoints;
            return scored;
        }
        // Upwards from 1 point while every case wins: the window holds at every move up to the margin.
        scored.margin = 0;
        for (int points = 1; points < kMarginPoints; ++points) {
            const auto [wins, cases] = casesWon(placement, float(points));
            if (wins != cases) break;
            scored.margin = points;
        }
        return scored;
    }

    /// Plays nearby and random placements until the budget is spent or a perfect one is found.
    Scored search(Scored best)
    {
        const Clock::time_point start = Clock::now();
        const auto spent = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
        while (!best.perfect() && spent() < request_.budget) {
            std::vector<Placement> candidates;
            std::vector<PlayRequest> firsts;
            for (int i = 0; i < workers_.count() * kBatchPerWorker; ++i) {
                candidates.push_back(chance() < kRandomShare || !best.proven ? randomPlacement(best.placement)
                                                                             : nearby(best.placement));
                firsts.push_back(requestFor(candidates.back(), 1));
            }
            const std::vector<PlayResult> results = workers_.playAll(firsts);
            tried_ += long(candidates.size());
            for (size_t i = 0; i < candidates.size() && spent() < request_.budget; ++i) {
                if (!results[i].won()) continue;
                scoredCount_ += 1;
                Scored scored = score(candidates[i]);
                if (scored.betterThan(best)) best = std::move(scored);
            }
        }
        return best;
    }

    /// Moves each cover tap in turn to the winning grid point farthest from a losing one.
    Scored settle(Scored best)
    {
        for (int tap = 0; tap < covers_; ++tap) {
            std::vector<std::pair<int, int>> offsets;
            std::vector<PlayRequest> plays;
            for (int dx = -kGridReach; dx <= kGridReach; dx += kGridStep) {
                for (int dy = -kGridReach; dy <= kGridReach; dy += kGridStep) {
                    Placement moved = best.placement;
                    moved.covers[size_t(tap)].x += float(dx);
                    moved.covers[size_t(tap)].y += float(dy);
                    offsets.emplace_back(dx, dy);
                    for (unsigned seed : kMarginSeeds) plays.push_back(requestFor(moved, seed));
                }
            }
            const std::vector<PlayResult> results = workers_.playAll(plays);
            const size_t seeds = std::size(kMarginSeeds);
            std::vector<bool> wins(offsets.size(), true);
            for (size_t i = 0; i < offsets.size(); ++i)
                for (size_t s = 0; s < seeds; ++s) wins[i] = wins[i] && results[i * seeds + s].won();
            // The farthest from any loss; among equals the nearest to where the tap stands.
            int bestPoint = -1;
            double bestRoom = -1, bestShift = 0;
            for (size_t i = 0; i < offsets.size(); ++i) {
                if (!wins[i]) continue;
                double room = 1e9;
                for (size_t j = 0; j < offsets.size(); ++j) {
                    if (wins[j]) continue;
                    room = std::min(room, std::hypot(double(offsets[i].first - offsets[j].first),
                                                     double(offsets[i].second - offsets[j].second)));
                }
                const double shift = std::hypot(double(offsets[i].first), double(offsets[i].second));
                if (room > bestRoom || (room == bestRoom && shift < bestShift)) {
                    bestPoint = int(i);
                    bestRoom = room;
                    bestShift = shift;
                }
            }
            if (bestPoint < 0 || (offsets[size_t(bestPoint)].first == 0 && offsets[size_t(bestPoint)].second == 0))
                continue;
            Placement moved = best.placement;
            moved.covers[size_t(tap)].x += float(offsets[size_t(bestPoint)].first);
            moved.covers[size_t(tap)].y += float(offsets[size_t(bestPoint)].second);
            Scored scored = score(moved);
            if (!best.betterThan(scored)) best = std::move(scored);
        }
        return best;
    }

    /// The grid step over every tap, again while it moves a tap, at most kSettleRounds times.
    Scored settleFully(Scored best)
    {
        for (int round = 0; round < kSettleRounds; ++round) {
            Scored next = settle(best);
            if (next.placement.describe() == best.placement.describe()) break;
            best = std::move(next);
        }
        return best;
    }

    const std::string& prefix() const { return prefix_; }
    /// Placements the search played, and those of them that won unmoved under seed 1 and were scored.
    long tried() const { return tried_; }
    long scoredCount() const { return scoredCount_; }

private:
    PlayRequest requestFor(const Placement& placement, unsigned seed) const
    {
        PlayRequest play;
        play.box = request_.box;
        play.stage = request_.stage;
        play.seed = seed;
        play.script = placement.script({}, prefix_, 0);
        play.frameLimit = long((placement.lastTap() + kPlayAfterLastTap) * ov::kFramesPerSecond);
        return play;
    }

    /// The margin cases of `placement` moved `points` won under every margin seed, of all of them.
    std::pair<int, int> casesWon(const Placement& placement, float points)
    {
        const std::vector<MarginCase> cases = marginCases(placement, points);
        std::vector<PlayRequest> plays;
        for (const MarginCase& moved : cases)
            for (unsigned seed : kMarginSeeds) plays.push_back(requestFor(moved.placement, seed));
        const std::vector<PlayResult> results = workers_.playAll(plays);
        const size_t seeds = std::size(kMarginSeeds);
        int wins = 0;
        for (size_t i = 0; i < cases.size(); ++i) {
            bool all = true;
            for (size_t s = 0; s < seeds; ++s) all = all && results[i * seeds + s].won();
            wins += all ? 1 : 0;
        }
        return {wins, int(cases.size())};
    }

    double chance() { return std::uniform_real_distribution<double>(0, 1)(random_); }

    Placement nearby(const Placement& from)
    {
        std::normal_distribution<float> shift(0, kNudgePoints);
        Placement placement = from;
        const size_t always = std::uniform_int_distribution<size_t>(0, from.covers.size() - 1)(random_);
        for (size_t i = 0; i < placement.covers.size(); ++i) {
            if (i != always && chance() > kNudgeOthers) continue;
            placement.covers[i].x = std::round(std::clamp(placement.covers[i].x + shift(random_), kMinX, kMaxX));
            placement.covers[i].y = std::round(std::clamp(placement.covers[i].y + shift(random_), kMinY, kMaxY));
        }
        return placement;
    }

    /// Random taps at the start's times.
    Placement randomPlacement(const Placement& from)
    {
        std::uniform_real_distribution<float> x(kMinX, kMaxX), y(kMinY, kMaxY);
        Placement placement = from;
        for (Tap& tap : placement.covers) {
            tap.x = std::round(x(random_));
            tap.y = std::round(y(random_));
        }
        return placement;
    }

    const CentreRequest& request_;
    PlayWorkers& workers_;
    const std::string prefix_;
    const int covers_;
    std::mt19937 random_;
    long tried_ = 0;
    long scoredCount_ = 0;
};

/// The start's comment lines, without the "# " and without a margin line of its own.
std::vector<std::string> keptComments(const std::string& script)
{
    std::vector<std::string> comments;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind('#', 0) != 0) continue;
        std::string text = line.substr(line.rfind("# ", 0) == 0 ? 2 : 1);
        if (!isMarginComment(text)) comments.push_back(text);
    }
    return comments;
}

} // namespace

CentreResult centreSolution(const CentreRequest& request, PlayWorkers& workers, std::string& error)
{
    CentreResult result;
    const levels::Level* level = levels::find(request.box, request.stage);
    if (!level) {
        error = "no such level";
        return result;
    }
    std::string prefix;
    const std::optional<Placement> start =
        placementFromScript(request.script, int(level->covers.size()), prefix, error);
    if (!start) return result;
    error.clear();

    Centring centring(request, workers, prefix, int(level->covers.size()));
    // The grid first, from the start, then the wider search, then the grid again round its best.
    Scored best = centring.settleFully(centring.score(*start));
    if (!best.perfect()) best = centring.settleFully(centring.search(best));
    result.found = best.proven;
    result.placement = best.placement;
    result.margin = best.margin;
    result.fullMarginWins = best.fullWins;
    result.fullMarginCases = best.fullCases;
    result.tried = centring.tried();
    result.scored = centring.scoredCount();
    if (!best.proven) return result;
    std::vector<std::string> comments = keptComments(request.script);
    comments.push_back(best.margin == kMarginPoints ? fullMarginComment() : narrowMarginComment(best.margin));
    result.script = best.placement.script(comments, centring.prefix(), std::ceil(best.latestEnd + kQuitMargin));
    return result;
}
