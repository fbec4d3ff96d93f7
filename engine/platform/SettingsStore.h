#pragma once
// The persistent key-value store of the game's settings and progress.
//
// Values are typed (bool, int, string) and read with a default: a missing key, or a key that
// holds a value of another type, reads as the default. Writes change memory only; flush()
// persists the whole store with an atomic replace in the data directory (write a temporary
// file, fsync it, rename it over the settings file, fsync the directory), so a crash at any
// moment leaves either the previous or the new file, never a mix. Each flush writes a temporary
// file of its own. A damaged file never stops the game: open() moves it aside with one log line
// and the store starts empty. A file that exists but cannot be read (no permission, a failing
// disk), or a damaged one that cannot be moved aside, is left where it is: the store works in
// memory and flush() refuses to write over it.
//
// One process at a time uses a data directory: open() takes an advisory lock on a lock file in
// it, held until the next open() or the end of the process, and refuses a directory whose lock
// another process holds (inUseElsewhere() then tells why). When the lock cannot be had at all
// (the lock file is a directory, a link or a FIFO, or the directory is read-only) the saved
// settings are read but nothing in the directory is ever changed: the store works in memory.
// The settings file is at most a few MiB; a larger one is damaged and moved aside unread.

#include "platform/SettingsFile.h"

#include <functional>
#include <string>
#include <vector>

namespace ov {

class SettingsStore final {
public:
    /// Name of the settings file inside the data directory.
    static constexpr const char* kFileName = "settings.txt";
    /// Suffix of the temporary files a flush writes before renaming one into place (a unique
    /// tail follows it: "settings.txt.tmp.Ab12Cd").
    static constexpr const char* kTempSuffix = ".tmp";
    /// Name of the lock file inside the data directory.
    static constexpr const char* kLockFileName = "settings.lock";
    /// Suffix given to a damaged file when it is moved aside (a number follows when taken).
    static constexpr const char* kDamagedSuffix = ".damaged";

    /// Steps of a flush, for the failure hook of tests.
    enum class FlushStep { TempWritten, TempSynced, Renamed };
    /// Called at each step of a flush; returning false aborts the flush there as if the system
    /// call had failed (tests use it to stand in for a crash or a full disk). At Renamed the new
    /// file is already in place; the flush then only reports failure.
    using FlushHook = std::function<bool(FlushStep)>;

    /// The process-wide store (memory only until open() is called).
    static SettingsStore* getInstance();

    /// Chooses `directory` as the data directory (created when missing) and loads its settings
    /// file, replacing whatever the store held. Returns false when the directory cannot be used,
    /// another process has it open (nothing is read) or its lock cannot be had (the file is read);
    /// the store then works in memory and flush() reports failure.
    bool open(const std::string& directory);
    /// True when the last open() was refused because another process holds the directory's lock.
    bool inUseElsewhere() const { return inUseElsewhere_; }
    /// The data directory given to open(), or "" when none.
    const std::string& getDirectory() const { return directory_; }
    /// Full path of the settings file, or "" before open().
    std::string getFilePath() const;
    /// The default data directory: $XDG_DATA_HOME/ovindo, else ~/.local/share/ovindo; "" (with
    /// a log line) when there is no home folder to put it in.
    static std::string defaultDirectory();

    /// The boolean under `key`, or `defaultValue` when there is none.
    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    /// The integer under `key`, or `defaultValue` when there is none.
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    /// The text under `key`, or `defaultValue` when there is none.
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") const;
    /// Stores a boolean (in memory until flush()).
    void setBoolForKey(const std::string& key, bool value);
    /// Stores an integer (in memory until flush()).
    void setIntegerForKey(const std::string& key, int value);
    /// Stores a text (in memory until flush()).
    void setStringForKey(const std::string& key, const std::string& value);
    /// True when `key` holds a value of any type.
    bool hasKey(const std::string& key) const;
    /// Drops `key` (in memory until flush()).
    void removeKey(const std::string& key);
    /// Drops every key in memory (tests); the file changes on the next flush().
    void clear();

    /// Persists the store atomically; true when the new file is in place. On failure one log
    /// line is written, the previous file is untouched and memory keeps the unsaved values.
    bool flush();
    /// True when memory holds changes that are not flushed yet.
    bool isDirty() const { return dirty_; }

    /// Every key, sorted.
    std::vector<std::string> keys() const;
    /// Every key as one `KEY=VALUE` line, sorted by key (booleans as true/false; line breaks and
    /// backslashes in texts escaped as in the file).
    std::string dumpSorted() const;
    /// The entries themselves, sorted by key.
    const SettingsFile::Entries& entries() const { return entries_; }

    /// Installs a hook called at each flush step; an empty function removes it (tests only).
    void setFlushHook(FlushHook hook) { flushHook_ = std::move(hook); }
    /// Called after every flush that put a new file in place (a browser's host copies the data
    /// directory into the browser's lasting storage then); an empty function removes it.
    void setFlushedListener(std::function<void()> listener) { flushedListener_ = std::move(listener); }

private:
    SettingsStore() = default;
    /// What taking a data directory's lock came to.
    enum class LockResult { Locked, InUse, Unlocked };

    void load();
    LockResult lockDirectory(const std::string& directory);
    /// Logs why the lock cannot be had and makes the store read-only on disk.
    LockResult withoutLock(const std::string& lockPath, const std::string& why);
    void unlockDirectory();
    void removeStaleTempFiles() const;
    void moveAside(const std::string& path, const std::string& reason);
    void keepFileAsItIs(const std::string& why);
    bool step(FlushStep flushStep) const;
    void set(const std::string& key, SettingsValue value);

    std::string directory_;
    SettingsFile::Entries entries_;
    bool dirty_ = false;
    bool warnedNoDirectory_ = false;
    bool inUseElsewhere_ = false;
    /// Why flush() must not write the directory (the file could not be read or moved aside, or
    /// the lock could not be had); empty when it may.
    std::string readOnlyReason_;
    bool warnedReadOnly_ = false;
    int lockFd_ = -1;
    FlushHook flushHook_;
    std::function<void()> flushedListener_;
};

} // namespace ov
