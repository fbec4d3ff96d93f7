/*
 * Plays one level by starting the host as a child process and judging its trace while it runs.
 * playLevel writes the script into the run's own folder, spawns the host with its output on a pipe
 * and hands each complete line to a TraceReader, which fills the PlayResult. A loss is decided by
 * one line, a win only by the scene line after it; the child is then killed unless the run is to
 * go on to its end. The other functions build scripts, put a result into words or read a file.
 */
#include "tools/solver/HostPlay.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

// POSIX leaves this declaration to the program; it is passed on so that the host gets this
// process's environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// What the trace shows of a level's course: the game's own reports, written whatever the sound
// switches say.
constexpr const char* kSceneLine = "scene ";
constexpr const char* kLossLine = "outcome lost";
constexpr const char* kWinLine = "outcome won";
constexpr const char* kEggHitLine = "egg hit";
constexpr const char* kEggFallenLine = "egg fallen";
constexpr const char* kRainLine = "rain";
constexpr const char* kCoverPlacedLine = "cover ";
/// Bytes read from the host's trace at a time.
constexpr size_t kReadChunk = 4096;

// rfind from position 0 can match only at the start, so the rest of the line is not searched.
bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// Box 0 stage 1's story: three pages, each closed by its go-on button, one a second from 1 s on
// (the play scene has faded in by then); the covers can follow from 4 s on.
constexpr const char* kStoryTaps = "1.00 tap 342 70\n2.00 tap 342 70\n3.00 tap 342 70\n";
constexpr double kCoversAfterStory = 4.0;

} // namespace

LevelOpening levelOpening(int box, int stage)
{
    if (box == 0 && stage == 1) return {kStoryTaps, kCoversAfterStory};
    return {};
}

ThrownAside thrownAside(int box, int stage, size_t covers, float side)
{
    const LevelOpening opening = levelOpening(box, stage);
    ThrownAside aside;
    std::string script = opening.taps;
    // The later start counts: box 0 stage 1 begins at max(2.5, 4.0) = 4.0 s, the other levels at
    // 2.5 s.
    double time = std::max(ThrownAside::kFirstTap, opening.coversFrom);
    for (size_t i = 0; i < covers; ++i, time += ThrownAside::kInterval) {
        char line[64];
        std::snprintf(line, sizeof line, "%.2f tap %g %g\n", time, double(side), double(ThrownAside::kHeight));
        script += line;
    }
    aside.script = script;
    // The loop leaves `time` one interval past the last tap. Three covers from 2.5 s are tapped at
    // 2.5, 4.0 and 5.5, `time` ends at 7.0 and the limit is 29 s of frames.
    aside.frameLimit = long((time + kPlayAfterLastTap) * ov::kFramesPerSecond);
    return aside;
}

double PlayResult::firstLoss() const
{
    // Negative means none found yet. Hits and falls are listed apart, so both are searched: hits
    // at 9.4 and 12.0 with a fall at 8.1 give 8.1.
    double first = -1;
    for (const std::vector<double>* times : {&eggsHit, &eggsFallen})
        for (double t : *times)
            if (first < 0 || t < first) first = t;
    return first;
}

std::string PlayResult::describe() const
{
    char text[160];
    switch (end) {
    case End::Won: std::snprintf(text, sizeof text, "won at %.2f s", winTime); break;
    case End::Lost:
        std::snprintf(text, sizeof text, "lost: %zu egg(s) hit, %zu fallen, first at %.2f s%s", eggsHit.size(),
                      eggsFallen.size(), firstLoss(), rainTime < 0 ? " (before the rain)" : "");
        break;
    case End::Undecided:
        std::snprintf(text, sizeof text, "undecided (%d cover(s) placed%s)", coversPlaced,
                      rainTime < 0 ? ", no rain" : "");
        break;
    case End::Failed: std::snprintf(text, sizeof text, "the host failed (exit code %d)", exitCode); break;
    }
    return text;
}

bool TraceReader::take(const std::string& line)
{
    // Once decided the result is frozen: later lines of a run that goes on to its end change
    // nothing.
    if (decided_) return true;
    const size_t space = line.find(' ');
    if (space == std::string::npos) return false;
    const double time = std::strtod(line.c_str(), nullptr);
    const std::string event = line.substr(space + 1);
    if (startsWith(event, kSceneLine)) {
        // The first scene is the level opening; the next one ends it.
        if (!opened_) {
            opened_ = true;
        } else if (result_.end != PlayResult::End::Lost && result_.winTime >= 0) {
            // The win line alone does not decide, since a loss line before this scene would still
            // turn the result into a loss. endTime is therefore the scene's time and winTime the
            // earlier one.
            result_.end = PlayResult::End::Won;
            result_.endTime = time;
            decided_ = true;
        }
    } else if (event == kLossLine) {
        result_.end = PlayResult::End::Lost;
        result_.endTime = time;
        decided_ = true;
    } else if (event == kEggHitLine) {
        // Only noted here; the verdict waits for the loss line.
        result_.eggsHit.push_back(time);
    } else if (event == kEggFallenLine) {
        result_.eggsFallen.push_back(time);
    } else if (event == kWinLine) {
        if (result_.winTime < 0) result_.winTime = time;
    } else if (event == kRainLine) {
        if (result_.rainTime < 0) result_.rainTime = time;
    } else if (startsWith(event, kCoverPlacedLine)) {
        result_.coversPlaced += 1;
    }
    return decided_;
}

PlayResult playLevel(const PlayRequest& request)
{
    PlayResult failed;
    std::error_code error;
    const fs::path dir(request.workDir);
    // This folder is emptied now and removed at the end, so plays running at once need different
    // ones, and a shotsDir inside it would be lost. The error_code overloads report trouble
    // without throwing.
    fs::remove_all(dir, error);
    fs::create_directories(dir / "data", error);
    const fs::path scriptFile = dir / "play.script";
    {
        // The inner scope closes the stream, so the script is written out before the host opens
        // it.
        std::ofstream out(scriptFile);
        out << request.script;
        if (!out) return failed;
    }

    std::vector<std::string> args = {request.host,
                                     "--headless",
                                     "--data-dir",
                                     (dir / "data").string(),
                                     "--seed",
                                     std::to_string(request.seed),
                                     "--play",
                                     std::to_string(request.box),
                                     std::to_string(request.stage),
                                     "--script",
                                     scriptFile.string(),
                                     "--trace",
                                     "-"};
    if (request.frameLimit > 0) {
        args.push_back("--frames");
        args.push_back(std::to_string(request.frameLimit));
    }
    if (!request.shotsDir.empty()) {
        args.push_back("--shots");
        args.push_back(request.shotsDir);
    }
    if (request.hz != ov::kFramesPerSecond) {
        args.push_back("--hz");
        args.push_back(std::to_string(request.hz));
    }
    // These pointers lead into the strings of `args`, which must not grow or change from here
    // until the spawn.
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    int pipeFds[2];
    // O_CLOEXEC keeps both ends from leaking into this child or one spawned by another thread,
    // where a stray write end would hold back the end of the trace. The copy made on standard
    // output does not carry the flag.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return failed;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    // posix_spawn does not search PATH, so request.host has to be a path to the program.
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held this write end, read would never report the end of the trace and the
    // loop would hang.
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return failed;
    }

    TraceReader reader;
    std::string pending;
    char chunk[kReadChunk];
    bool stopped = false;
    for (;;) {
        const ssize_t got = read(pipeFds[0], chunk, sizeof chunk);
        if (got <= 0) break;
        pending.append(chunk, size_t(got));
        size_t start = 0;
        // A chunk can end inside a line: "12.30 egg h" waits in `pending` until "it" and a newline
        // arrive. A last line without a newline is not taken.
        for (size_t newline; (newline = pending.find('\n', start)) != std::string::npos; start = newline + 1) {
            const std::string line = pending.substr(start, newline - start);
            if (request.keepTrace) reader.result().trace.push_back(line);
            // take stands first so that the line is read even when the run goes on. `stopped`
            // prevents a second kill while the rest of the chunk is gone through.
            if (reader.take(line) && !request.runToEnd && !stopped) {
                kill(child, SIGKILL);
                stopped = true;
            }
        }
        pending.erase(0, start);
        if (stopped) break;
    }
    close(pipeFds[0]);
    int status = 0;
    // Needed after a kill as well, or the child would stay behind as a zombie.
    waitpid(child, &status, 0);

    PlayResult result = reader.result();
    // After a deliberate kill the status tells only of the signal, so the verdict stands and
    // exitCode stays 0.
    if (!stopped) {
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (result.exitCode != 0) {
            // A bad exit overrides even an end already decided; -1 stands for a host ended by a
            // signal.
            result.end = PlayResult::End::Failed;
        } else if (result.end == PlayResult::End::Failed) {
            // `end` starts as Failed, so finding it unchanged after a clean exit means that no end
            // was decided.
            result.end = PlayResult::End::Undecided;
        }
    }
    fs::remove_all(dir, error);
    return result;
}

// An empty file counts as read and gives an empty text; `text` is untouched when the file cannot
// be opened.
bool readScriptFile(const std::string& path, std::string& text)
{
    std::ifstream in(path);
    if (!in) return false;
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    return true;
}
