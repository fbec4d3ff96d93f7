#pragma once
// One headless play of a level through the built desktop host, as a child process: the script is
// written to a file, the host runs it with `--trace -`, and the trace is read line by line as it
// comes, so the run can be stopped as soon as the level's end is decided. The solver, the level
// sheet and the replay tests all judge a run by this one reading of the trace.

#include "core/FrameTime.h"

#include <string>
#include <vector>

/// How one play of a level ended.
struct PlayResult {
    enum class End {
        Won,       ///< the crow left the screen and the next scene came with no loss before it
        Lost,      ///< the level was lost (an egg hit, killed or fallen out)
        Undecided, ///< the run stopped with neither (covers not all placed, no crow, frame limit)
        Failed,    ///< the host could not be run or stopped with an error
    };
    End end = End::Failed;
    /// Covers placed (`cover` lines).
    int coversPlaced = 0;
    /// Game time of each egg hit by a drop or killed by a blast, in seconds.
    std::vector<double> eggsHit;
    /// Game time of each egg that fell out of the scene, in seconds.
    std::vector<double> eggsFallen;
    /// When the rain began (-1 when it never did), the level was won (the crow left; -1) and the
    /// end was decided, in seconds of game time.
    double rainTime = -1;
    double winTime = -1;
    double endTime = -1;
    /// The host's exit code when it stopped by itself (0 when the run was stopped on purpose).
    int exitCode = 0;
    /// The trace as it was read, one line each (only kept when asked for).
    std::vector<std::string> trace;

    bool won() const { return end == End::Won; }
    /// Eggs lost in any way.
    int eggsLost() const { return int(eggsHit.size() + eggsFallen.size()); }
    /// Game time of the first egg lost, or -1.
    double firstLoss() const;
    /// "won at 15.12 s", "lost: 1 egg hit at 9.40 s", ...
    std::string describe() const;
};

/// What to run.
struct PlayRequest {
    /// The built host, `ovindo`.
    std::string host;
    int box = 0;
    int stage = 1;
    /// The `--seed` of the run (the rain and the eggs' faces are random).
    unsigned seed = 1;
    /// The script's text.
    std::string script;
    /// A folder of this run's own: the data folder and the script file go there; it is emptied first.
    std::string workDir;
    /// The host is stopped after this many frames whatever happens (0: no limit).
    long frameLimit = 0;
    /// Run to the script's end instead of stopping once the end is decided.
    bool runToEnd = false;
    /// Folder for the script's screenshots (none when empty).
    std::string shotsDir;
    /// Keep the trace's lines in the result.
    bool keepTrace = false;
    /// Display frames a second of the headless host's virtual clock (--hz).
    int hz = ov::kFramesPerSecond;
};

/// What a level needs before its covers can be placed: box 0 stage 1 opens with three story
/// pages, each closed by a tap on its go-on button.
struct LevelOpening {
    /// Script lines played first ("" when the level opens straight into play).
    std::string taps;
    /// Earliest game time for the first cover tap, in seconds (0: no bound of the opening's).
    double coversFrom = 0;
};

/// The opening of the level of `box` and `stage`.
LevelOpening levelOpening(int box, int stage);

/// Seeds every solution must win under: the rain is random.
constexpr int kSolutionSeeds = 5;
/// Longest a level takes after its last cover (the crow hovers 2 s, crosses in about 12 s, the
/// win or loss takes 2.5 s), with room to spare, in seconds.
constexpr double kPlayAfterLastTap = 22.0;
/// A written solution quits this long after the latest end of its winning runs, in seconds.
constexpr double kQuitMargin = 1.0;

/// "Lost unprotected": every cover tapped far to one side (x 20 or x 460, y 250), one every
/// 1.5 s from 2.5 s on, or from the end of the level's opening pages.
struct ThrownAside {
    /// The two sides the covers are thrown to, x in points.
    static constexpr float kSides[] = {20.0f, 460.0f};
    static constexpr float kHeight = 250.0f;
    static constexpr double kFirstTap = 2.5;
    static constexpr double kInterval = 1.5;

    /// The script: the level's opening taps, then one tap per cover at x `side`.
    std::string script;
    /// Frames that see the level to its end.
    long frameLimit = 0;
};
/// The thrown-aside run of the level of `box` and `stage`, whose cover set has `covers` pieces.
ThrownAside thrownAside(int box, int stage, size_t covers, float side);

/// Reads a whole script (or any text) file into `text`; false when it cannot be read.
bool readScriptFile(const std::string& path, std::string& text);

/// Runs `request` and reads its trace. Blocks until the run is over.
PlayResult playLevel(const PlayRequest& request);

/// Reads a whole trace (as `--trace` writes it) into a result; `decided` is set when the level's
/// end has been decided at the last line read (a loss, or the scene after a win).
class TraceReader final {
public:
    /// Takes one trace line; true once the level's end is decided.
    bool take(const std::string& line);
    const PlayResult& result() const { return result_; }
    PlayResult& result() { return result_; }

private:
    PlayResult result_;
    bool opened_ = false;
    bool decided_ = false;
};
