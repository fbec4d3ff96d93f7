// Runs the built `ovindo` as a process and checks what a user or a script sees: exit codes,
// messages, the trace and the settings dump.

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// What one finished process left behind. An exit code of -1 means there was no normal exit.
struct Result {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// A file that cannot be opened reads as empty text, with no error. Binary mode keeps the bytes as
// they are, so contents can be compared exactly.
std::string readText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// Replaces what the file held. The stream closes on return, so a process started next sees the
// whole text.
void writeText(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// A final newline adds no empty last line: "a\nb\n" gives two lines, so `back()` is the last real
// line of a trace.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}

// Makes one shell word of any text. Within single quotes the shell leaves everything alone except
// the quote itself, so each quote closes the string, adds an escaped quote and opens the string
// again: it's becomes 'it'\''s'.
std::string quote(const std::string& word)
{
    std::string out = "'";
    for (char c : word) {
        if (c == '\'') {
            out += "'\\''";
        } else {
            out += c;
        }
    }
    return out + "'";
}

/// A scratch folder per test with a data directory inside, and a way to run the host.
class HostRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/ovindo-host-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
        // This is just a path; the folder is not created. One test checks that a refused run does
        // not create it, and tests that need settings beforehand create it themselves.
        data_ = dir_ / "data";
    }
    void TearDown() override { fs::remove_all(dir_); }

    /// Runs the host with `arguments`; `environment` is a shell prefix such as "env -u DISPLAY".
    Result run(const std::vector<std::string>& arguments, const std::string& environment = "")
    {
        // The environment prefix goes in unquoted, since the shell must read it as a command with
        // its own arguments. The program and its arguments are quoted, so spaces and quotes in
        // them survive.
        std::string command = environment + " " + quote(OVINDO_HOST);
        for (const auto& a : arguments) command += " " + quote(a);
        const fs::path out = dir_ / "stdout";
        const fs::path err = dir_ / "stderr";
        // Input comes from /dev/null so that the process cannot wait on a terminal. Both outputs
        // go to fixed files in the scratch folder, which the next run overwrites; they are
        // therefore read into the result before returning.
        command += " </dev/null >" + quote(out.string()) + " 2>" + quote(err.string());
        Result result;
        int status = std::system(command.c_str());
        // WEXITSTATUS has a meaning only after a normal exit. In other cases the result is -1,
        // outside the 0 to 255 of real exit codes.
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.out = readText(out);
        result.err = readText(err);
        return result;
    }
    /// A headless run on the scratch data directory.
    Result runHeadless(std::vector<std::string> arguments)
    {
        // The list is a copy, so the caller's own stays unchanged. The common flags go in front
        // and the test's arguments follow them in their given order.
        arguments.insert(arguments.begin(), {"--headless", "--data-dir", data_.string()});
        return run(arguments);
    }
    fs::path script(const std::string& text)
    {
        // The same file is used each time, so a second call replaces the first script. Use a
        // script before asking for the next one.
        const fs::path path = dir_ / "script.txt";
        writeText(path, text);
        return path;
    }

    fs::path dir_;
    fs::path data_;
};

TEST_F(HostRunTest, BadFlagsStopWithCodeTwoAndNameTheFlag)
{
    struct Case {
        std::vector<std::string> arguments;
        const char* named;
    };
    // `named` is the word the message must repeat: the flag when it is unknown or lacks its value,
    // otherwise the value that was refused, such as "fr" for --lang.
    const Case cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"--headless", "--lang", "fr"}, "fr"},
        {{"--headless", "--play", "3", "1"}, "3"},
        {{"--headless", "--frames", "x"}, "x"},
        {{"--headless", "--ads", "maybe"}, "maybe"},
        {{"--headless", "--seed"}, "--seed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        Result result = run(c.arguments);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_NE(result.err.find(c.named), std::string::npos) << result.err;
    }
}

TEST_F(HostRunTest, HelpListsTheFlags)
{
    // Help was asked for, so it goes to standard output with code 0; the refusals above go to
    // standard error with code 2.
    Result result = run({"--help"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_NE(result.out.find("--dump-settings"), std::string::npos);
    EXPECT_NE(result.out.find("--headless"), std::string::npos);
}

TEST_F(HostRunTest, VersionIsTheProjectVersion)
{
    Result result = run({"--version"});
    EXPECT_EQ(result.exitCode, 0);
    // The whole output is compared, so a further line or a missing newline fails the test.
    EXPECT_EQ(result.out, std::string("ovindo ") + OVINDO_VERSION + "\n");
}

TEST_F(HostRunTest, MalformedScriptStopsBeforeTheFirstFrame)
{
    const fs::path trace = dir_ / "trace.txt";
    struct Case {
        std::string text;
        std::vector<std::string> extra;
        const char* named;
    };
    const Case cases[] = {
        {"0 tap 10 10\n1 wave\n", {}, "line 2"},
        {"1 back\n0.5 back\n", {}, "line 2"},
        {"# shots need a folder\n0 shot menu\n", {}, "line 2: shot needs --shots"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> arguments{"--script", script(c.text).string(), "--trace", trace.string()};
        arguments.insert(arguments.end(), c.extra.begin(), c.extra.end());
        Result result = runHeadless(arguments);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_NE(result.err.find(c.named), std::string::npos) << result.err;
        EXPECT_FALSE(fs::exists(trace)) << "nothing ran";
        EXPECT_FALSE(fs::exists(data_)) << "nothing ran";
    }
    Result missing = runHeadless({"--script", (dir_ / "absent.txt").string()});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find("absent.txt"), std::string::npos) << missing.err;
    // On Linux a directory can be opened for reading and fails only when read, so it is tested
    // apart from a path that does not exist.
    Result folder = runHeadless({"--script", dir_.string()});
    EXPECT_EQ(folder.exitCode, 2);
    EXPECT_NE(folder.err.find("is a directory"), std::string::npos) << folder.err;
}

TEST_F(HostRunTest, ATraceThatCannotBeWrittenFailsTheRun)
{
    // /dev/full opens normally and refuses the data with "no space left". The failure therefore
    // shows up at writing, not at opening, and must still reach the exit code: 1 for a failed run,
    // where bad input gives 2.
    Result result = runHeadless({"--frames", "3", "--trace", "/dev/full"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("cannot write the trace to '/dev/full'"), std::string::npos) << result.err;
}

// A screenshot that cannot be written (a full disk; here a file-size limit of 0, with the signal
// that limit raises ignored, as a full disk raises none) fails the run with a message, and leaves
// no empty picture behind.
TEST_F(HostRunTest, AShotThatCannotBeWrittenFailsTheRun)
{
    const fs::path shots = dir_ / "shots";
    const std::string command = "trap '' XFSZ; ulimit -f 0; exec " + quote(OVINDO_HOST) + " --headless --data-dir "
                                + quote(data_.string()) + " --script " + quote(script("0.5 shot first\n").string())
                                + " --shots " + quote(shots.string()) + " 2>&1 </dev/null";
    FILE* pipe = ::popen(command.c_str(), "r"); // the output goes into a pipe, which has no size limit
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[256];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    const int status = ::pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_EQ(WEXITSTATUS(status), 1) << output;
    EXPECT_NE(output.find("cannot write the screenshot '" + (shots / "first.png").string() + "'"), std::string::npos)
        << output;
    EXPECT_FALSE(fs::exists(shots / "first.png"));
}

// SIGTERM and SIGINT end a headless run as closing the window ends a windowed one: the trace
// ends with its `end` line and the settings are dumped.
TEST_F(HostRunTest, ASignalToStopFinishesAHeadlessRunCleanly)
{
    fs::create_directories(data_);
    writeText(data_ / "settings.txt", "ovindo-settings 1\nint kept=5\nend 1\n");
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(signal));
        const fs::path trace = dir_ / "trace.txt";
        const fs::path dump = dir_ / "dump.txt";
        fs::remove(trace);
        fs::remove(dump);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const std::string host = OVINDO_HOST;
            const std::string data = data_.string();
            const std::string traceFile = trace.string();
            const std::string dumpFile = dump.string();
            ::execl(host.c_str(), host.c_str(), "--headless", "--data-dir", data.c_str(), "--frames", "100000000000",
                    "--trace", traceFile.c_str(), "--dump-settings", dumpFile.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // Until the game runs: its first scene is in the trace.
        constexpr int kWaitMs = 10000;
        constexpr int kPollMs = 10;
        for (int waited = 0; waited < kWaitMs && readText(trace).find(" scene ") == std::string::npos;
             waited += kPollMs) {
            ::usleep(kPollMs * 1000);
        }
        ASSERT_EQ(::kill(child, signal), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        EXPECT_EQ(WEXITSTATUS(status), 0);
        const std::vector<std::string> traced = lines(readText(trace));
        ASSERT_FALSE(traced.empty());
        EXPECT_NE(traced.back().find(" end"), std::string::npos) << traced.back();
        EXPECT_NE(readText(dump).find("kept=5\n"), std::string::npos) << readText(dump);
    }
}

// A second game on a data directory that one already uses is refused before it reads or writes
// anything there.
TEST_F(HostRunTest, ADataDirectoryInUseIsRefused)
{
    // This first run leaves behind the settings and the lock file that the test needs.
    ASSERT_EQ(runHeadless({"--frames", "2"}).exitCode, 0);
    const std::string before = readText(data_ / "settings.txt");
    // Without O_CREAT the open fails if the host left no lock file, so the test cannot pass by
    // locking a file of its own making.
    const int fd = ::open((data_ / "settings.lock").c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    // flock belongs to an open file, so the host's own open of the same path conflicts with this
    // one. LOCK_NB fails at once instead of waiting. The descriptor has to stay open until the
    // second run is over, as closing it gives the lock up.
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    Result result = runHeadless({"--frames", "2"});
    ::close(fd);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("in use by another ovindo"), std::string::npos) << result.err;
    // Equal contents show that the refused run wrote no settings.
    EXPECT_EQ(readText(data_ / "settings.txt"), before);
}

TEST_F(HostRunTest, WithoutADisplayTheMessageNamesHeadless)
{
    // The variables are removed for this one command, so the test behaves the same on a desktop
    // and on a build machine. It asks for some non-zero code and not for a certain one.
    Result result =
        run({"--data-dir", data_.string(), "--frames", "1"}, "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_NE(result.exitCode, 0);
    EXPECT_NE(result.err.find("--headless"), std::string::npos) << result.err;
}

// A DISPLAY that no X server answers is no display: SDL would fall back on its invisible driver
// and the game would run, unseen, holding the data folder. Asked for by name, that driver runs.
TEST_F(HostRunTest, ADisplayNobodyAnswersIsNoDisplay)
{
    // Starting SDL's video loads the X and D-Bus libraries, and stopping it at exit unloads them
    // with what they still hold, which the leak checker of a sanitizer build cannot tell from the
    // host's own leaks: these runs are checked without it (as the window tests' runs are).
    const std::string dead =
        "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:4711 ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\"";
    Result result = run({"--data-dir", data_.string(), "--frames", "1"}, dead);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("no display to open a window on"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("--headless"), std::string::npos) << result.err;
    EXPECT_FALSE(fs::exists(data_)) << "the data folder is never touched";

    for (const char* driver : {"offscreen", "dummy"}) {
        SCOPED_TRACE(driver);
        result = run({"--data-dir", data_.string(), "--frames", "3"},
                     dead + " SDL_VIDEODRIVER=" + driver + " SDL_AUDIODRIVER=dummy");
        EXPECT_EQ(result.exitCode, 0) << result.err;
    }
}

TEST_F(HostRunTest, HeadlessRunTracesTheFirstSceneAndTheEnd)
{
    const fs::path trace = dir_ / "trace.txt";
    Result result = runHeadless({"--frames", "10", "--trace", trace.string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::vector<std::string> traced = lines(readText(trace));
    ASSERT_GE(traced.size(), 2u);
    // Other lines may come before the first scene, so it is searched for and not taken by
    // position.
    auto firstScene = std::find_if(traced.begin(), traced.end(),
                                   [](const std::string& line) { return line.find(" scene ") != std::string::npos; });
    ASSERT_NE(firstScene, traced.end());
    // rfind with position 0 can match only at the start, which makes this a "starts with" check.
    // The next check asks for a name after the prefix.
    EXPECT_EQ(firstScene->rfind("0.000 scene ", 0), 0u) << *firstScene;
    EXPECT_GT(firstScene->size(), std::string("0.000 scene ").size());
    // 10 frames / 60 = 0.167 s.
    EXPECT_EQ(traced.back(), "0.167 end");
}

TEST_F(HostRunTest, ScriptTimesAreGameSeconds)
{
    const fs::path trace = dir_ / "trace.txt";
    // The 600 frames are an upper bound of 10 s. A run in which neither back nor quit worked would
    // end at that limit and fail the comparison below.
    Result result = runHeadless({"--script", script("0 tap 100 100\n0.5 back\n0.75 quit\n").string(), "--trace",
                                 trace.string(), "--frames", "600"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::vector<std::string> traced = lines(readText(trace));
    ASSERT_FALSE(traced.empty());
    // Back may end the game early (the sample scene and the main menu both end on it);
    // otherwise quit ends the run at 0.75 s.
    const std::string last = traced.back();
    // If back at 0.5 s ends the game, the run stops one frame later, at 31 / 60 = 0.517 s.
    EXPECT_TRUE(last == "0.750 end" || last == "0.517 end") << last;
}

TEST_F(HostRunTest, SameSeedSameTrace)
{
    const fs::path first = dir_ / "first.txt";
    const fs::path second = dir_ / "second.txt";
    const std::string steps = script("0 tap 240 160\n1 tap 100 100\n2 tap 300 200\n").string();
    ASSERT_EQ(runHeadless({"--seed", "7", "--script", steps, "--trace", first.string()}).exitCode, 0);
    // Settings saved by the first run could change the second. Removing them leaves both runs with
    // the same seed, the same script and no earlier data.
    fs::remove_all(data_);
    ASSERT_EQ(runHeadless({"--seed", "7", "--script", steps, "--trace", second.string()}).exitCode, 0);
    EXPECT_EQ(readText(first), readText(second));
    // The last tap is due after frame 120, and 121 / 60 = 2.017.
    EXPECT_EQ(lines(readText(first)).back(), "2.017 end") << "headless, the run stops a frame after the last command";
}

TEST_F(HostRunTest, DumpSettingsWritesSortedKeyValueLines)
{
    fs::create_directories(data_);
    // The keys are stored out of order, so a dump that merely followed the file would not be
    // sorted. The number after "end" matches the three entries above it.
    writeText(data_ / "settings.txt", "ovindo-settings 1\nint zLast=5\nbool aFirst=false\nbool mMiddle=true\nend 3\n");
    const fs::path dump = dir_ / "dump.txt";
    Result result = runHeadless({"--frames", "2", "--dump-settings", dump.string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::vector<std::string> dumped = lines(readText(dump));
    ASSERT_FALSE(dumped.empty());
    // The game may store keys of its own during the run. The test therefore checks the order and
    // form of all lines, then looks for its three keys, and does not compare the whole dump.
    EXPECT_TRUE(std::is_sorted(dumped.begin(), dumped.end()));
    for (const std::string& line : dumped) {
        EXPECT_NE(line.find('='), std::string::npos) << line;
    }
    // Compares whole lines, so the type word of the settings file must be gone: "int zLast=5" is
    // dumped as "zLast=5".
    auto has = [&dumped](const std::string& line) {
        return std::find(dumped.begin(), dumped.end(), line) != dumped.end();
    };
    EXPECT_TRUE(has("aFirst=false"));
    EXPECT_TRUE(has("mMiddle=true"));
    EXPECT_TRUE(has("zLast=5"));
}

TEST_F(HostRunTest, DamagedSettingsAreMovedAsideAndTheRunGoesOn)
{
    fs::create_directories(data_);
    // This text has no header line, so it cannot be taken for settings. The run must still
    // succeed, keep the old bytes unchanged under the new name and say so in the trace's log.
    writeText(data_ / "settings.txt", "garbage\n");
    const fs::path trace = dir_ / "trace.txt";
    Result result = runHeadless({"--frames", "2", "--trace", trace.string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(readText(data_ / "settings.txt.damaged"), "garbage\n");
    EXPECT_NE(readText(trace).find(" log settings: "), std::string::npos);
}

// The settings' log lines name the data folder with its control characters escaped, as the
// command line's messages do: a folder's name can neither break the line nor drive the terminal.
TEST_F(HostRunTest, TheSettingsLogEscapesTheFoldersName)
{
    const fs::path data = dir_ / "da\x1b[2Jta\nnext";
    fs::create_directories(data);
    writeText(data / "settings.txt", "garbage\n");
    const fs::path trace = dir_ / "trace.txt";
    Result result = run({"--headless", "--data-dir", data.string(), "--frames", "2", "--trace", trace.string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string shown = (dir_ / "da\\x1B[2Jta\\x0Anext").string() + "/settings.txt is ";
    EXPECT_NE(result.err.find("settings: " + shown), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find('\x1b'), std::string::npos);
    EXPECT_NE(readText(trace).find(" log settings: " + shown), std::string::npos);
}

} // namespace
