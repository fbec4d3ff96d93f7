// One try of the solver (a headless host run read from its trace and stopped once the level's end
// is decided) next to a bare headless run of the same level and placement played to its end, both
// in one process after another. Level 3 with its box tapped beside the egg: the egg is hit and the
// level lost, the common end of a try.

#include "tools/solver/HostPlay.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int kBox = 0;
constexpr int kStage = 3;
/// The box beside the egg; the run then lasts until the loss.
constexpr const char* kScript = "1.5 tap 300 200\n";
/// Frames the bare run plays: as many as the solver allows a try of one cover.
constexpr long kFrames = long((1.5 + 22.0) * 60);

fs::path workDir(const char* what)
{
    return fs::temp_directory_path() / ("ovindo-solver-bench-" + std::to_string(getpid()) + "-" + what);
}

void BM_SolverTry(benchmark::State& state)
{
    PlayRequest request;
    request.host = OVINDO_HOST;
    request.box = kBox;
    request.stage = kStage;
    request.script = kScript;
    request.workDir = workDir("try").string();
    request.frameLimit = kFrames;
    for (auto _ : state) {
        const PlayResult result = playLevel(request);
        if (result.end != PlayResult::End::Lost) state.SkipWithError("the try was not lost");
    }
}
BENCHMARK(BM_SolverTry)->Unit(benchmark::kMillisecond);

void BM_BareHeadlessRun(benchmark::State& state)
{
    const fs::path dir = workDir("bare");
    fs::create_directories(dir / "data");
    std::ofstream(dir / "play.script") << kScript;
    const fs::path trace = dir / "trace.txt";
    const std::string command = std::string("\"") + OVINDO_HOST + "\" --headless --data-dir \""
                                + (dir / "data").string() + "\" --play " + std::to_string(kBox) + " "
                                + std::to_string(kStage) + " --script \"" + (dir / "play.script").string()
                                + "\" --frames " + std::to_string(kFrames) + " --trace \"" + trace.string()
                                + "\" > /dev/null 2>&1";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("the host failed");
            break;
        }
        // The run is the same play as the try: it must have lost the level too.
        state.PauseTiming();
        std::string text;
        TraceReader reader;
        if (readScriptFile(trace.string(), text)) {
            std::istringstream lines(text);
            for (std::string line; std::getline(lines, line);) reader.take(line);
        }
        state.ResumeTiming();
        if (reader.result().end != PlayResult::End::Lost) {
            state.SkipWithError("the bare run was not lost");
            break;
        }
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_BareHeadlessRun)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
