// The solver's tries against bare host runs. One try (a headless host run read from its trace and
// stopped once the level's end is decided) next to a bare headless run of the same level and
// placement played to its end; then the rate at four jobs: tries played in-process by four forked
// workers against four bare host runs at once. Level 3 with its box tapped beside the egg: the egg
// is hit and the level lost, the common end of a try. Last, the wall time of the whole level sheet.

#include "tools/solver/HostPlay.h"
#include "tools/solver/PlayWorkers.h"
#include "tools/solver/SessionPlay.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kBox = 0;
constexpr int kStage = 3;
/// The box beside the egg; the run then lasts until the loss.
constexpr const char* kScript = "1.5 tap 300 200\n";
/// Frames the bare run plays: as many as the solver allows a try of one cover.
constexpr long kFrames = long((1.5 + 22.0) * 60);
/// Jobs at once, as the solver's figure is given.
constexpr int kJobs = 4;
/// Tries (or runs) per job in one iteration of the rate benchmarks.
constexpr int kPerJob = 4;

fs::path workDir(const std::string& what)
{
    return fs::temp_directory_path() / ("ovindo-solver-bench-" + std::to_string(getpid()) + "-" + what);
}

/// The shell command of one bare host run of the placement, its trace to `dir`/trace.txt.
std::string bareRunCommand(const fs::path& dir)
{
    fs::create_directories(dir / "data");
    std::ofstream(dir / "play.script") << kScript;
    return std::string("\"") + OVINDO_HOST + "\" --headless --data-dir \"" + (dir / "data").string() + "\" --play "
           + std::to_string(kBox) + " " + std::to_string(kStage) + " --script \"" + (dir / "play.script").string()
           + "\" --frames " + std::to_string(kFrames) + " --trace \"" + (dir / "trace.txt").string()
           + "\" > /dev/null 2>&1";
}

/// Whether the bare run whose trace is in `dir` lost the level, as the try does.
bool bareRunLost(const fs::path& dir)
{
    std::string text;
    TraceReader reader;
    if (readScriptFile((dir / "trace.txt").string(), text)) {
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) reader.take(line);
    }
    return reader.result().end == PlayResult::End::Lost;
}

PlayRequest tryRequest()
{
    PlayRequest request;
    request.box = kBox;
    request.stage = kStage;
    request.script = kScript;
    request.frameLimit = kFrames;
    return request;
}

void BM_SolverTryThroughTheHost(benchmark::State& state)
{
    PlayRequest request = tryRequest();
    request.host = OVINDO_HOST;
    request.workDir = workDir("try").string();
    for (auto _ : state) {
        const PlayResult result = playLevel(request);
        if (result.end != PlayResult::End::Lost) state.SkipWithError("the try was not lost");
    }
}
BENCHMARK(BM_SolverTryThroughTheHost)->Unit(benchmark::kMillisecond);

void BM_BareHeadlessRun(benchmark::State& state)
{
    const fs::path dir = workDir("bare");
    const std::string command = bareRunCommand(dir);
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("the host failed");
            break;
        }
        // The run is the same play as the try: it must have lost the level too.
        state.PauseTiming();
        const bool lost = bareRunLost(dir);
        state.ResumeTiming();
        if (!lost) {
            state.SkipWithError("the bare run was not lost");
            break;
        }
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_BareHeadlessRun)->Unit(benchmark::kMillisecond);

void BM_InProcessTriesAtFourJobs(benchmark::State& state)
{
    // Forked once, before any other thread of this process.
    static const bool prepared = prepareSessionPlay(OVINDO_RESOURCE_ROOT);
    static PlayWorkers workers(kJobs);
    if (!prepared || workers.count() != kJobs) {
        state.SkipWithError("the workers could not be started");
        return;
    }
    const std::vector<PlayRequest> requests(size_t(kJobs * kPerJob), tryRequest());
    for (auto _ : state) {
        for (const PlayResult& result : workers.playAll(requests)) {
            if (result.end != PlayResult::End::Lost) {
                state.SkipWithError("a try was not lost");
                return;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * int64_t(requests.size()));
}
BENCHMARK(BM_InProcessTriesAtFourJobs)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BareHostRunsAtFourJobs(benchmark::State& state)
{
    std::vector<fs::path> dirs;
    std::vector<std::string> commands;
    for (int job = 0; job < kJobs; ++job) {
        dirs.push_back(workDir("bare-" + std::to_string(job)));
        commands.push_back(bareRunCommand(dirs.back()));
    }
    for (auto _ : state) {
        std::vector<std::thread> jobs;
        std::vector<int> failures(kJobs, 0);
        for (int job = 0; job < kJobs; ++job) {
            jobs.emplace_back([&, job] {
                for (int run = 0; run < kPerJob; ++run)
                    if (std::system(commands[size_t(job)].c_str()) != 0) failures[size_t(job)] += 1;
            });
        }
        for (std::thread& job : jobs) job.join();
        for (int job = 0; job < kJobs; ++job) {
            if (failures[size_t(job)] || !bareRunLost(dirs[size_t(job)])) {
                state.SkipWithError("a bare run failed or was not lost");
                return;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kJobs * kPerJob);
    for (const fs::path& dir : dirs) fs::remove_all(dir);
}
BENCHMARK(BM_BareHostRunsAtFourJobs)->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef OVINDO_LEVELSHEET
void BM_LevelSheetAtFourJobs(benchmark::State& state)
{
    // The whole sheet: every level's stand check, thrown-aside runs, solution seeds and pictures.
    const fs::path dir = workDir("levelsheet");
    const std::string command = std::string("\"") + OVINDO_LEVELSHEET + "\" --jobs " + std::to_string(kJobs)
                                + " --out \"" + dir.string() + "\" > /dev/null 2>&1";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("the level sheet failed or found a level not proven");
            break;
        }
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_LevelSheetAtFourJobs)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
#endif

} // namespace

BENCHMARK_MAIN();
