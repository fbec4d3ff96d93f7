/*
 * Exercises the settings store on real files in temporary directories: round trips of values,
 * flushes cut short, damaged or unreadable files, a second process, and the choice of the data
 * directory. The store is one object for the whole process, so the fixture resets its hook,
 * directory and values around each test, while the tests decide when to open it. Work that may
 * hang, or that changes the process's user or limits, runs in a forked child. Expectations
 * recorded in a child would not reach the parent, so a child answers with its exit code, and the
 * parent then inspects the files.
 */
#include "platform/SettingsStore.h"
#include "core/Log.h"

#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using ov::SettingsStore;

namespace {

// A file that is missing or cannot be opened reads as an empty string, so a test that must tell
// these from an empty file has to check that the file exists.
std::string readText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// Replaces any earlier content, and closes the file on return, so a following open() of the store
// sees the whole text.
void writeText(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

/// A fresh data directory per test, the store opened on it, and the log lines captured.
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/ovindo-settings-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
        previousSink_ = ov::setLogSink([this](const std::string& line) { logLines_.push_back(line); });
        store()->setFlushHook(nullptr);
    }
    void TearDown() override
    {
        // A failed ASSERT leaves a test early, perhaps with its hook still set; the next test
        // would then get the same store with a hook that stops its flushes.
        store()->setFlushHook(nullptr);
        store()->open(""); // leaves the store in memory, pointing nowhere
        store()->clear();
        // The sink holds this fixture's address, so it must be replaced before the fixture dies.
        // It comes after the calls on the store, so that their lines still go to the capture.
        ov::setLogSink(previousSink_);
        fs::remove_all(dir_);
    }
    SettingsStore* store() { return SettingsStore::getInstance(); }
    fs::path file() const { return dir_ / SettingsStore::kFileName; }
    fs::path temp() const { return dir_ / (std::string(SettingsStore::kFileName) + SettingsStore::kTempSuffix); }
    /// How many temporary files of flushes lie in the data directory.
    int tempFiles() const
    {
        // Each flush names its temporary file with this prefix and something of its own, so
        // counting by prefix finds them all, the bare name included.
        const std::string prefix = temp().filename().string();
        int found = 0;
        for (const auto& entry : fs::directory_iterator(dir_))
            if (entry.path().filename().string().compare(0, prefix.size(), prefix) == 0) ++found;
        return found;
    }
    fs::path damaged(const std::string& extra = "") const
    {
        return dir_ / (std::string(SettingsStore::kFileName) + SettingsStore::kDamagedSuffix + extra);
    }
    /// Opens, writes the given generation of values and flushes.
    void saveGeneration(int generation)
    {
        // The store must already be open on the directory. The two values vary with the
        // generation: 4 gives a count of 4 and true, 3 gives 3 and false. A failed ASSERT here
        // returns only from this helper, not from the test.
        store()->setIntegerForKey("AntivirusBubbleCount", generation);
        store()->setBoolForKey("FirstInitGame", generation % 2 == 0);
        ASSERT_TRUE(store()->flush());
    }

    fs::path dir_;
    std::vector<std::string> logLines_;
    ov::LogSink previousSink_;
};

TEST_F(SettingsStoreTest, ValuesSurviveFlushAndReopen)
{
    ASSERT_TRUE(store()->open(dir_.string()));
    store()->setBoolForKey("FirstInitGame", true);
    store()->setBoolForKey("MusicOff", false);
    store()->setIntegerForKey("AntivirusBubbleCount", -1);
    store()->setIntegerForKey("Big", 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so the lowest int has no
    // plain literal of that type.
    store()->setIntegerForKey("Small", -2147483647 - 1);
    store()->setStringForKey("Text", "two\nlines = a \\ and\r");
    // The key holds the separator, a line break and the escape character, each of which would
    // split or garble its line if written raw. Its value is empty, so hasKey() below is what tells
    // it from a missing key.
    store()->setStringForKey("key=with\nodd\\chars", "");
    ASSERT_TRUE(store()->flush());
    EXPECT_FALSE(store()->isDirty());

    // Emptied first, so that the values checked below can only have come from the file.
    store()->clear();
    ASSERT_TRUE(store()->open(dir_.string()));
    EXPECT_TRUE(store()->getBoolForKey("FirstInitGame"));
    // The default is the opposite of the saved value; with false as the default, a lost key would
    // pass unnoticed.
    EXPECT_FALSE(store()->getBoolForKey("MusicOff", true));
    EXPECT_EQ(store()->getIntegerForKey("AntivirusBubbleCount"), -1);
    EXPECT_EQ(store()->getIntegerForKey("Big"), 2147483647);
    EXPECT_EQ(store()->getIntegerForKey("Small"), -2147483647 - 1);
    EXPECT_EQ(store()->getStringForKey("Text"), "two\nlines = a \\ and\r");
    EXPECT_TRUE(store()->hasKey("key=with\nodd\\chars"));
    EXPECT_EQ(store()->keys().size(), 7u);
    EXPECT_TRUE(logLines_.empty());
}

TEST_F(SettingsStoreTest, MissingKeysAndOtherTypesReadAsTheDefault)
{
    ASSERT_TRUE(store()->open(dir_.string()));
    store()->setIntegerForKey("Count", 3);
    store()->setBoolForKey("Flag", true);
    EXPECT_EQ(store()->getIntegerForKey("Nothing", 7), 7);
    EXPECT_TRUE(store()->getBoolForKey("Nothing", true));
    EXPECT_EQ(store()->getStringForKey("Nothing", "x"), "x");
    // Types are not converted: the integer 3 does not read as true, nor the flag below as 1. The
    // caller gets its default as if the key were missing.
    EXPECT_FALSE(store()->getBoolForKey("Count"));
    EXPECT_EQ(store()->getIntegerForKey("Flag", 9), 9);
    EXPECT_EQ(store()->getStringForKey("Count", "d"), "d");
}

TEST_F(SettingsStoreTest, DumpIsSortedKeyValueLines)
{
    ASSERT_TRUE(store()->open(dir_.string()));
    store()->setIntegerForKey("STAGEINFOS_COUNT", 1);
    store()->setBoolForKey("FirstInitGame", true);
    store()->setBoolForKey("GAMEINFOS_INIT", false);
    store()->setIntegerForKey("AntivirusBubbleCount", 2);
    store()->setStringForKey("Name", "a\nb");
    // The keys were set in another order than they appear here. The line break in Name is escaped,
    // which keeps the dump at one line for each entry.
    EXPECT_EQ(store()->dumpSorted(),
              "AntivirusBubbleCount=2\nFirstInitGame=true\nGAMEINFOS_INIT=false\nName=a\\nb\nSTAGEINFOS_COUNT=1\n");
}

// A flush that stops anywhere before the rename (a failing disk, or a crash) leaves the previous
// file exactly as it was, and the values flushed before are read back.
TEST_F(SettingsStoreTest, InterruptedFlushKeepsThePreviousFile)
{
    for (SettingsStore::FlushStep failAt :
         {SettingsStore::FlushStep::TempWritten, SettingsStore::FlushStep::TempSynced}) {
        SCOPED_TRACE(static_cast<int>(failAt));
        ASSERT_TRUE(store()->open(dir_.string()));
        saveGeneration(1);
        const std::string before = readText(file());

        // A hook that returns false makes the flush give up at that step. With TempSynced as
        // failAt, the earlier TempWritten step returns true and passes.
        store()->setFlushHook([failAt](SettingsStore::FlushStep step) { return step != failAt; });
        store()->setIntegerForKey("AntivirusBubbleCount", 99);
        logLines_.clear();
        EXPECT_FALSE(store()->flush());
        EXPECT_EQ(logLines_.size(), 1u);
        // The values are still marked as unsaved, so a later flush has something to write.
        EXPECT_TRUE(store()->isDirty());
        EXPECT_EQ(readText(file()), before);
        EXPECT_EQ(tempFiles(), 0);
        store()->setFlushHook(nullptr);

        // Opening again replaces the 99 in memory with what the file holds, which is still
        // generation 1.
        ASSERT_TRUE(store()->open(dir_.string()));
        EXPECT_EQ(store()->getIntegerForKey("AntivirusBubbleCount"), 1);
        // The next pass then begins without a settings file, as the first one did.
        fs::remove(file());
    }
}

TEST_F(SettingsStoreTest, ProcessKilledBetweenWriteAndRenameLosesNothingFlushed)
{
    ASSERT_TRUE(store()->open(dir_.string()));
    saveGeneration(4);
    const std::string before = readText(file());

    // The child inherits the store already open and with generation 4 in it, so it can flush
    // without opening anything.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        store()->setFlushHook([](SettingsStore::FlushStep step) {
            // SIGKILL cannot be caught, so no clean-up code runs in the child, unlike a flush that
            // fails and removes its own temporary file.
            if (step == SettingsStore::FlushStep::TempSynced) ::raise(SIGKILL);
            return true;
        });
        store()->setIntegerForKey("AntivirusBubbleCount", 5);
        store()->flush();
        ::_exit(0); // not reached
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child that got past the flush would leave through _exit(0) and be caught here as not
    // having been killed.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);

    EXPECT_EQ(tempFiles(), 1) << "the child died with its new file written but not renamed";
    EXPECT_EQ(readText(file()), before);
    // Opening does two things here: it reads the file of generation 4, and it removes the
    // temporary file the dead child left behind.
    ASSERT_TRUE(store()->open(dir_.string()));
    EXPECT_EQ(store()->getIntegerForKey("AntivirusBubbleCount"), 4);
    EXPECT_TRUE(store()->getBoolForKey("FirstInitGame"));
    EXPECT_EQ(tempFiles(), 0) << "the half-finished flush is cleared away";
    EXPECT_TRUE(logLines_.empty());
}

TEST_F(SettingsStoreTest, DamagedFileIsMovedAsideAndTheStoreStartsEmpty)
{
    // A sound file has a header line, one line of type, key and value for each entry, and an end
    // line with the number of entries. The end line is what reveals a file cut short.
    const std::string good = "ovindo-settings 1\nint A=1\nbool B=true\nend 2\n";
    struct Case {
        const char* name;
        std::string text;
    };
    // Each text breaks one rule. For instance 2147483648 is one more than an int holds, "end 2"
    // follows a single entry, and dropping the last 3 characters of the good text leaves "end"
    // without its number.
    const Case cases[] = {
        {"garbage", "\x01\x02\xff binary"},
        {"empty file", ""},
        {"another format", "<?xml version=\"1.0\"?>\n<map/>\n"},
        {"cut before the end line", good.substr(0, good.find("end"))},
        {"cut inside a line", good.substr(0, good.size() - 3)},
        {"count does not match", "ovindo-settings 1\nint A=1\nend 2\n"},
        {"integer out of range", "ovindo-settings 1\nint A=2147483648\nend 1\n"},
        {"integer with trailing text", "ovindo-settings 1\nint A=12x\nend 1\n"},
        {"boolean not true/false", "ovindo-settings 1\nbool A=1\nend 1\n"},
        {"unknown type", "ovindo-settings 1\nfloat A=1.5\nend 1\n"},
        {"key twice", "ovindo-settings 1\nint A=1\nint A=2\nend 2\n"},
        {"no separator", "ovindo-settings 1\nint A\nend 1\n"},
        {"bad escape", "ovindo-settings 1\nstring A=\\q\nend 1\n"},
        {"text after the end", good + "int C=3\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeText(file(), c.text);
        logLines_.clear();
        // Damage does not make open() fail: the store is usable and empty, and the log line is the
        // sign that something was set aside.
        ASSERT_TRUE(store()->open(dir_.string()));
        EXPECT_TRUE(store()->keys().empty());
        ASSERT_EQ(logLines_.size(), 1u);
        EXPECT_NE(logLines_[0].find("moved aside"), std::string::npos) << logLines_[0];
        EXPECT_FALSE(fs::exists(file()));
        ASSERT_TRUE(fs::exists(damaged()));
        EXPECT_EQ(readText(damaged()), c.text);
        // With this name still taken, the next case's file would go to a numbered name and the
        // checks on damaged() would look at the wrong copy.
        fs::remove(damaged());

        // The game goes on: the next flush writes a sound file again.
        store()->setIntegerForKey("AntivirusBubbleCount", 2);
        ASSERT_TRUE(store()->flush());
        // Reopening shows that the new file parses; without it the 2 could simply be the value
        // left in memory.
        ASSERT_TRUE(store()->open(dir_.string()));
        EXPECT_EQ(store()->getIntegerForKey("AntivirusBubbleCount"), 2);
        fs::remove(file());
    }
}

TEST_F(SettingsStoreTest, EarlierDamagedCopiesAreKept)
{
    writeText(damaged(), "first");
    writeText(file(), "second");
    ASSERT_TRUE(store()->open(dir_.string()));
    EXPECT_EQ(readText(damaged()), "first");
    // The plain name is taken, so the newer file gets the first numbered one and neither copy is
    // lost.
    EXPECT_EQ(readText(damaged(".1")), "second");
}

TEST_F(SettingsStoreTest, UnreadableFileIsMovedAside)
{
    fs::create_directory(file()); // a directory where the file should be cannot be read
    ASSERT_TRUE(store()->open(dir_.string()));
    EXPECT_TRUE(store()->keys().empty());
    EXPECT_EQ(logLines_.size(), 1u);
    // The directory itself was renamed, not emptied or deleted, which frees its name for the flush
    // below.
    EXPECT_TRUE(fs::is_directory(damaged()));
    store()->setBoolForKey("FirstInitGame", true);
    EXPECT_TRUE(store()->flush());
}

/// Runs `check` in a child process (as an unprivileged user when the tests run as root, so that
/// file permissions apply) and returns its exit code; 0 is success.
int inChildProcess(const std::function<int()>& check, bool unprivileged)
{
    // Returns -1 when the fork or the wait fails, and 128 plus the signal number when a signal
    // ends the child, so a hang stopped by SIGALRM (14) gives 142. The child gives 100 if it
    // cannot change user and 99 for an exception; checks should keep their own codes clear of
    // these.
    pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        ::alarm(20); // a hang fails the test instead of stopping the suite
        constexpr uid_t kNobody = 65534;
        // The group has to change first: once setuid has given up root, setgid to another group
        // would be refused.
        if (unprivileged && ::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(100);
        int code = 99; // an exception out of the check fails it, and the child runs no further tests
        try {
            code = check();
        } catch (...) {
        }
        ::_exit(code);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A second process on a data directory that one already uses is refused, so that it cannot lose
// the first one's progress; once the first lets go, the directory can be opened again.
TEST_F(SettingsStoreTest, SecondProcessOnTheSameDirectoryIsRefused)
{
    ASSERT_TRUE(store()->open(dir_.string()));
    saveGeneration(3);
    const std::string before = readText(file());
    const std::string dir = dir_.string();
    // The code names the step that went wrong: 1 if the directory could be opened, 2 if the
    // refusal was not put down to another process, 3 if a flush got through.
    auto secondInstance = [this, dir] {
        if (store()->open(dir)) return 1;
        if (!store()->inUseElsewhere()) return 2;
        store()->setIntegerForKey("AntivirusBubbleCount", 77);
        if (store()->flush()) return 3;
        return 0;
    };
    EXPECT_EQ(inChildProcess(secondInstance, false), 0);
    EXPECT_EQ(readText(file()), before);
    EXPECT_EQ(tempFiles(), 0);

    // Opening on no directory lets go of the lock. The same check then ends with 1, which here is
    // the wanted result: the second process got in.
    store()->open("");
    EXPECT_EQ(inChildProcess(secondInstance, false), 1) << "the lock goes with the store that held it";
}

// Another writer's temporary file is neither truncated, renamed into place nor deleted by a flush.
TEST_F(SettingsStoreTest, EachFlushWritesATemporaryFileOfItsOwn)
{
    ASSERT_TRUE(store()->open(dir_.string()));
    // Written after open(), because opening clears temporary files with this prefix and would
    // delete it.
    writeText(temp(), "another writer's half-written file");
    saveGeneration(1);
    saveGeneration(2);
    EXPECT_EQ(readText(temp()), "another writer's half-written file");
    // The one file counted is the foreign one; both flushes have renamed their own into place.
    EXPECT_EQ(tempFiles(), 1);
    ASSERT_TRUE(store()->open(dir_.string()));
    EXPECT_EQ(store()->getIntegerForKey("AntivirusBubbleCount"), 2);
}

TEST_F(SettingsStoreTest, FifoInPlaceOfTheFileIsMovedAsideWithoutWaiting)
{
    ASSERT_EQ(::mkfifo(file().c_str(), 0600), 0);
    const std::string dir = dir_.string();
    // Opening a FIFO for reading normally waits for a writer, and none will come. In the child
    // such a wait ends with the alarm instead of blocking the suite.
    EXPECT_EQ(inChildProcess([this, dir] { return store()->open(dir) && store()->keys().empty() ? 0 : 1; }, false), 0);
    EXPECT_EQ(fs::status(damaged()).type(), fs::file_type::fifo);
    EXPECT_FALSE(fs::exists(file()));
}

// A good file the game may not read is kept as it is (never moved aside nor written over), and a
// damaged file that cannot be moved aside because every name is taken is not written over either.
TEST_F(SettingsStoreTest, FileThatCannotBeReadOrMovedAsideIsNeverWrittenOver)
{
    const std::string good = "ovindo-settings 1\nint AntivirusBubbleCount=9\nend 1\n";
    writeText(file(), good);
    fs::permissions(file(), fs::perms::none);
    // mkdtemp makes the directory for its owner only. The child's user must be able to create and
    // rename files in it, so that the file's own permissions are the only obstacle.
    fs::permissions(dir_, fs::perms::all);
    const std::string dir = dir_.string();
    EXPECT_EQ(inChildProcess(
                  [this, dir] {
                      // open() succeeds although the file could not be read, and the store is
                      // empty; the refusal comes at the flush, which would otherwise replace the
                      // saved 9 with 2.
                      if (!store()->open(dir) || !store()->keys().empty()) return 1;
                      store()->setIntegerForKey("AntivirusBubbleCount", 2);
                      return store()->flush() ? 2 : 0;
                  },
                  true),
              0);
    // Read permission is given back first, or the comparison below would fail when the tests do
    // not run as root.
    fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(readText(file()), good);
    EXPECT_FALSE(fs::exists(damaged()));

    writeText(file(), "not a settings file");
    writeText(damaged(), "taken");
    // Takes "." plus 1 to 1000 after the plain damaged name. If the store ever tries more numbers
    // than that, this loop has to grow with it.
    for (int n = 1; n <= 1000; ++n) writeText(damaged("." + std::to_string(n)), "taken");
    logLines_.clear();
    ASSERT_TRUE(store()->open(dir_.string()));
    ASSERT_EQ(logLines_.size(), 1u);
    EXPECT_NE(logLines_[0].find("taken"), std::string::npos) << logLines_[0];
    // The line must give the real reason, not the error left by some earlier look-up of a name.
    EXPECT_EQ(logLines_[0].find("No such file"), std::string::npos) << logLines_[0];
    store()->setIntegerForKey("AntivirusBubbleCount", 2);
    EXPECT_FALSE(store()->flush());
    EXPECT_EQ(readText(file()), "not a settings file");
}

TEST_F(SettingsStoreTest, EditorsLineEndsByteOrderMarkAndTrailingBlankLinesAreRead)
{
    struct Case {
        const char* name;
        std::string text;
    };
    // In each text B holds a written escape for a carriage return. It must come back as a real one
    // even where the line itself ends in CR LF, so only the CR at the line's end may be dropped.
    const Case cases[] = {
        {"CR LF", "ovindo-settings 1\r\nint A=1\r\nstring B=x\\ry\r\nend 2\r\n"},
        {"byte-order mark", "\xEF\xBB\xBFovindo-settings 1\nint A=1\nstring B=x\\ry\nend 2\n"},
        {"blank lines after the end", "ovindo-settings 1\nint A=1\nstring B=x\\ry\nend 2\n\n  \n\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeText(file(), c.text);
        logLines_.clear();
        ASSERT_TRUE(store()->open(dir_.string()));
        EXPECT_TRUE(logLines_.empty());
        EXPECT_EQ(store()->getIntegerForKey("A"), 1);
        EXPECT_EQ(store()->getStringForKey("B"), "x\ry");
        EXPECT_FALSE(fs::exists(damaged()));
    }
}

// Whatever stands in the lock file's place, the saved settings are read but nothing in the
// directory changes, and the store says so: a second instance beside one that could not lock
// would otherwise lose the first one's wins.
TEST_F(SettingsStoreTest, ALockFileThatCannotBeLockedKeepsTheSettingsInMemory)
{
    const std::string good = "ovindo-settings 1\nint AntivirusBubbleCount=9\nend 1\n";
    const fs::path lock = dir_ / SettingsStore::kLockFileName;
    const fs::path elsewhere = dir_ / "elsewhere";
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"a directory", [&] { fs::create_directory(lock); }},
        {"a symbolic link to a file", [&] {
             // The target starts out empty, so the check further down shows whether anything was
             // written through the link.
             writeText(elsewhere, "");
             fs::create_symlink(elsewhere, lock);
         }},
        {"a dangling symbolic link", [&] { fs::create_symlink(dir_ / "nothing-here", lock); }},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing a link leaves its target alone, so the target is removed separately.
        fs::remove_all(lock);
        fs::remove(elsewhere);
        writeText(file(), good);
        c.make();
        // symlink_status looks at the link itself; status would follow it and report the target,
        // or nothing for the dangling one.
        const fs::file_type lockType = fs::symlink_status(lock).type();
        logLines_.clear();
        EXPECT_FALSE(store()->open(dir_.string()));
        // A lock that cannot be taken is a different answer from a directory used by another
        // process, although open() returns false for both.
        EXPECT_FALSE(store()->inUseElsewhere());
        EXPECT_EQ(store()->getIntegerForKey("AntivirusBubbleCount"), 9) << "the saved progress is shown";
        ASSERT_EQ(logLines_.size(), 1u);
        EXPECT_NE(logLines_[0].find("cannot lock"), std::string::npos) << logLines_[0];
        EXPECT_NE(logLines_[0].find("stay in memory"), std::string::npos) << logLines_[0];

        store()->setIntegerForKey("AntivirusBubbleCount", 10);
        EXPECT_FALSE(store()->flush());
        EXPECT_EQ(store()->getIntegerForKey("AntivirusBubbleCount"), 10) << "memory keeps working";
        EXPECT_EQ(readText(file()), good);
        EXPECT_EQ(tempFiles(), 0);
        EXPECT_EQ(fs::symlink_status(lock).type(), lockType);
        if (fs::exists(elsewhere)) {
            EXPECT_EQ(readText(elsewhere), "");
        }

        // A damaged file is not moved aside without the lock either.
        writeText(file(), "damaged");
        EXPECT_FALSE(store()->open(dir_.string()));
        EXPECT_EQ(readText(file()), "damaged");
        EXPECT_FALSE(fs::exists(damaged()));
        store()->open("");
    }
}

// A settings file far larger than any game writes is damaged: it is moved aside without being
// read, so it costs neither the memory nor the time of reading it at every start. An 8 GiB
// sparse file under an address-space limit far below its size shows that nothing reads it whole.
TEST_F(SettingsStoreTest, AnOversizedFileIsMovedAsideUnread)
{
    // The 8 is widened before the shift, since 8 << 30 is 8589934592 and overflows an int.
    constexpr off_t kHuge = off_t{8} << 30;
    {
        std::ofstream out(file(), std::ios::binary);
        // The file begins like a sound one, so its first line gives no cause to reject it. The
        // block closes the stream before truncate() changes the size.
        out << "ovindo-settings 1\n";
    }
    ASSERT_EQ(::truncate(file().c_str(), kHuge), 0);
    const std::string dir = dir_.string();
    auto underALimit = [this, dir] {
        // Room for what the process already maps (a sanitizer maps much) and a little more.
        constexpr rlim_t kHeadroom = rlim_t{256} << 20;
        // The first number in statm is the size of the whole address space in pages, the same
        // quantity that RLIMIT_AS bounds.
        std::ifstream statm("/proc/self/statm");
        rlim_t pages = 0;
        statm >> pages;
        // With pages of 4096 bytes and 10000 of them mapped, the limit is 40960000 + 268435456 =
        // 309395456 bytes, far under the 8 GiB of the file.
        const rlim_t limit = pages * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + kHeadroom;
        const rlimit bound{limit, limit};
        // The hard limit is lowered too and an ordinary process cannot raise it again, so this may
        // only happen in the child. 10 stands for a failed set-up, apart from the store's own
        // failures.
        if (::setrlimit(RLIMIT_AS, &bound) != 0) return 10;
        if (!store()->open(dir)) return 1;
        if (!store()->keys().empty()) return 2;
        store()->setIntegerForKey("AntivirusBubbleCount", 2);
        return store()->flush() ? 0 : 3;
    };
    EXPECT_EQ(inChildProcess(underALimit, false), 0);
    ASSERT_TRUE(fs::exists(damaged()));
    EXPECT_EQ(fs::file_size(damaged()), static_cast<uintmax_t>(kHuge));
    // The parent opens the directory only after the child has ended and its lock is gone, and
    // reads the small file the child flushed.
    ASSERT_TRUE(store()->open(dir_.string()));
    EXPECT_EQ(store()->getIntegerForKey("AntivirusBubbleCount"), 2) << "the game started fresh";
}

TEST_F(SettingsStoreTest, WithoutADataDirectoryFlushReportsFailure)
{
    store()->open("");
    // Whatever open("") itself logged is dropped, so the count below covers only the two flushes.
    logLines_.clear();
    store()->setIntegerForKey("A", 1);
    EXPECT_FALSE(store()->flush());
    EXPECT_FALSE(store()->flush());
    EXPECT_EQ(logLines_.size(), 1u) << "said once";
    EXPECT_EQ(store()->getIntegerForKey("A"), 1) << "memory keeps working";

    const fs::path blocked = dir_ / "a-file";
    writeText(blocked, "x");
    // No directory can be created below a regular file, so open() has to fail here even for root.
    EXPECT_FALSE(store()->open((blocked / "sub").string()));
    EXPECT_FALSE(store()->flush());
}

TEST_F(SettingsStoreTest, OpenCreatesTheDataDirectory)
{
    const fs::path nested = dir_ / "deep" / "ovindo";
    ASSERT_TRUE(store()->open(nested.string()));
    store()->setBoolForKey("FirstInitGame", true);
    ASSERT_TRUE(store()->flush());
    EXPECT_TRUE(fs::exists(nested / SettingsStore::kFileName));
}

TEST(SettingsStoreDirectory, DefaultFollowsXdgThenHome)
{
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    // Copied before the first setenv, because the pointers from getenv may no longer hold the old
    // values once the variables change.
    const std::string savedXdg = oldXdg ? oldXdg : "";
    const std::string savedHome = oldHome ? oldHome : "";

    ::setenv("HOME", "/home/player", 1);
    ::setenv("XDG_DATA_HOME", "/data/xdg", 1);
    EXPECT_EQ(SettingsStore::defaultDirectory(), "/data/xdg/ovindo");
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(SettingsStore::defaultDirectory(), "/home/player/.local/share/ovindo");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(SettingsStore::defaultDirectory(), "/home/player/.local/share/ovindo");

    // The variable is already unset at this point, so it needs no else branch; HOME does, since it
    // still holds the test's value.
    if (oldXdg) ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    if (oldHome) {
        ::setenv("HOME", savedHome.c_str(), 1);
    } else {
        ::unsetenv("HOME");
    }
}

// Without HOME, and with a user id the password file does not know, there is nowhere to keep the
// settings: they stay in memory, with a line saying so, rather than in a folder below wherever
// the game was started from.
TEST(SettingsStoreDirectory, NoHomeAndAnUnknownUserMeansNoDataDirectory)
{
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to take a user id the password file lacks";
    char pattern[] = "/tmp/ovindo-nohome-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const fs::path start = pattern;
    std::vector<std::string> lines;
    // The child inherits this sink and fills its own copy of `lines`, which is why the lines are
    // checked inside the child and not after it.
    ov::LogSink previous = ov::setLogSink([&lines](const std::string& line) { lines.push_back(line); });
    const int result = inChildProcess(
        [&start, &lines] {
            constexpr uid_t kUnknownUser = 3999999;
            // An account with this id would supply a home folder and the case could not arise, so
            // 10 reports an unsuitable machine and 11 a failed set-up.
            if (::getpwuid(kUnknownUser) != nullptr) return 10;
            ::unsetenv("HOME");
            ::unsetenv("XDG_DATA_HOME");
            // The directory belongs to root alone, so it must be entered before root is given up.
            if (::chdir(start.c_str()) != 0 || ::setuid(kUnknownUser) != 0) return 11;
            const std::string directory = SettingsStore::defaultDirectory();
            if (!directory.empty()) return 1;
            if (SettingsStore::getInstance()->open(directory)) return 2;
            SettingsStore::getInstance()->setIntegerForKey("AntivirusBubbleCount", 2);
            if (SettingsStore::getInstance()->flush()) return 3;
            // The order matters: defaultDirectory() speaks first, of the missing home folder, and
            // the line about memory comes from the store afterwards.
            if (lines.size() < 2 || lines[0].find("no home folder") == std::string::npos
                || lines[1].find("stay in memory") == std::string::npos)
                return 4;
            return 0;
        },
        false);
    ov::setLogSink(previous);
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(fs::is_empty(start)) << "nothing written where the game was started";
    fs::remove_all(start);
}

TEST(SettingsFileFormat, SerializedEntriesParseBackUnchanged)
{
    // One entry for each type, with line breaks, separators and backslashes in both a key and a
    // value, and an empty string, which must not be lost.
    ov::SettingsFile::Entries entries{
        {"a", true}, {"b\n=", -5}, {"c", std::string("x\\y=z\r\n")}, {"d", std::string()}};
    auto parsed = ov::SettingsFile::parse(ov::SettingsFile::serialize(entries));
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, entries);
    // No entries still make a valid file with header and end line, unlike an empty file, which
    // counts as damaged.
    EXPECT_TRUE(ov::SettingsFile::parse(ov::SettingsFile::serialize({})).has_value());
}

} // namespace
