#include "platform/SettingsStore.h"

#include "core/Escape.h"
#include "core/Log.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ov {

namespace {

/// Highest number tried after ".damaged" before giving up on a free name.
constexpr int kMaxDamagedCopies = 1000;
/// Permissions of the settings file: the player's own.
constexpr mode_t kFileMode = 0600;
/// Bytes read per call while loading.
constexpr size_t kReadChunk = 4096;
/// The largest settings file read. A full game writes a few kilobytes; anything past this is
/// damaged (or not ours) and is moved aside unread rather than loaded into memory.
constexpr size_t kMaxFileBytes = size_t{4} << 20;
/// The unique tail of a temporary file's name, as mkostemp() fills it in.
constexpr const char* kTempUniqueTail = ".XXXXXX";

// Uses lstat() so that a symbolic link counts as taken even when its target is gone; a rename onto
// that name would replace the link.
bool pathExists(const std::string& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

/// What reading the settings file found.
enum class ReadResult { Read, Missing, NotAFile, TooLarge, Unreadable };

/// Reads the whole file, up to kMaxFileBytes; on failure `errorNumber` tells why. Opened without
/// blocking, so that a FIFO or a device in its place is recognised instead of waited on. A file
/// whose size is over the bound is refused before any of it is read, and so is one that grows
/// past it while being read.
ReadResult readFile(const std::string& path, std::string& text, int& errorNumber)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        errorNumber = errno;
        // A directory opens read-only; anything else that fails to open is kept as it is.
        return errno == ENOENT ? ReadResult::Missing : ReadResult::Unreadable;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        errorNumber = errno;
        ::close(fd);
        return ReadResult::Unreadable;
    }
    if (!S_ISREG(info.st_mode)) {
        errorNumber = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        return ReadResult::NotAFile;
    }
    if (static_cast<unsigned long long>(info.st_size) > kMaxFileBytes) {
        ::close(fd);
        return ReadResult::TooLarge;
    }
    char buffer[kReadChunk];
    while (true) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            errorNumber = errno;
            ::close(fd);
            return ReadResult::Unreadable;
        }
        if (n == 0) break;
        if (text.size() + static_cast<size_t>(n) > kMaxFileBytes) {
            ::close(fd);
            text.clear();
            return ReadResult::TooLarge;
        }
        text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return ReadResult::Read;
}

// write() may take only part of the data, so the loop goes on from `done` until all of it is
// handed over. On failure errno still holds the reason, which flush() logs.
bool writeAll(int fd, const std::string& text)
{
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

/// Makes a rename inside `directory` durable.
bool syncDirectory(const std::string& directory)
{
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace

// Built on the first call. The constructor is private, so the whole process shares this one store
// and its one lock.
SettingsStore* SettingsStore::getInstance()
{
    static SettingsStore store;
    return &store;
}

std::string SettingsStore::defaultDirectory()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Relative XDG paths are invalid by the base-directory rules and are ignored.
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/ovindo";
    std::string home;
    if (const char* env = std::getenv("HOME"); env && env[0] != '\0') {
        home = env;
    } else if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) {
        home = user->pw_dir;
    }
    if (home.empty()) {
        // Never a folder relative to wherever the game was started from.
        log("settings: HOME is not set and user id %u has no home folder in the password file; there is no data "
            "directory",
            static_cast<unsigned>(::getuid()));
        return "";
    }
    return home + "/.local/share/ovindo";
}

std::string SettingsStore::getFilePath() const
{
    if (directory_.empty()) return "";
    return directory_ + "/" + kFileName;
}

bool SettingsStore::open(const std::string& directory)
{
    entries_.clear();
    dirty_ = false;
    warnedNoDirectory_ = false;
    inUseElsewhere_ = false;
    readOnlyReason_.clear();
    warnedReadOnly_ = false;
    directory_.clear();
    unlockDirectory();
    if (directory.empty()) {
        log("settings: no data directory given; settings stay in memory");
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error || !std::filesystem::is_directory(directory, error)) {
        log("settings: cannot use data directory %s (%s); settings stay in memory", escapedBytes(directory).c_str(),
            error ? error.message().c_str() : "not a directory");
        return false;
    }
    const LockResult lock = lockDirectory(directory);
    if (lock == LockResult::InUse) return false;
    directory_ = directory;
    load();
    return lock == LockResult::Locked;
}

SettingsStore::LockResult SettingsStore::lockDirectory(const std::string& directory)
{
    const std::string path = directory + "/" + kLockFileName;
    // Whatever stands in the lock file's place (a directory, a link, a FIFO) is not waited on and
    // not followed, and only a regular file counts as the lock.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, kFileMode);
    if (fd < 0) {
        const int openError = errno;
        return withoutLock(path, openError == ELOOP ? "it is a symbolic link" : std::strerror(openError));
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int statError = errno;
        ::close(fd);
        return withoutLock(path, std::strerror(statError));
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return withoutLock(path, "it is not a regular file");
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        const int lockError = errno;
        ::close(fd);
        if (lockError == EWOULDBLOCK) {
            inUseElsewhere_ = true;
            log("settings: data directory %s is in use by another process; settings stay in memory",
                escapedBytes(directory).c_str());
            return LockResult::InUse;
        }
        return withoutLock(path, std::strerror(lockError));
    }
    lockFd_ = fd;
    return LockResult::Locked;
}

SettingsStore::LockResult SettingsStore::withoutLock(const std::string& lockPath, const std::string& why)
{
    // Without the lock another process may be saving here: the file is read, but nothing in the
    // directory is changed, so neither process can lose the other's progress.
    readOnlyReason_ = "cannot lock " + escapedBytes(lockPath) + " (" + why + ")";
    log("settings: %s; the saved settings are read, but changes stay in memory", readOnlyReason_.c_str());
    return LockResult::Unlocked;
}

void SettingsStore::unlockDirectory()
{
    if (lockFd_ < 0) return;
    ::close(lockFd_); // closing the only descriptor releases the lock
    lockFd_ = -1;
}

void SettingsStore::removeStaleTempFiles() const
{
    // Only the process holding the lock flushes here, so every temporary file left is one of a
    // flush that never finished: it holds nothing the settings file lacks.
    if (lockFd_ < 0) return;
    // Matches `settings.txt.tmp.Ab12Cd` but neither `settings.txt` nor `settings.txt.damaged`.
    const std::string prefix = std::string(kFileName) + kTempSuffix;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(directory_, error)) {
        const std::string name = entry.path().filename().string();
        if (name.compare(0, prefix.size(), prefix) == 0) ::unlink(entry.path().c_str());
    }
}

void SettingsStore::load()
{
    const std::string path = getFilePath();
    removeStaleTempFiles();

    std::string text;
    int errorNumber = 0;
    switch (readFile(path, text, errorNumber)) {
    case ReadResult::Read: break;
    case ReadResult::Missing: return; // a fresh installation
    case ReadResult::NotAFile: moveAside(path, std::string("not a file: ") + std::strerror(errorNumber)); return;
    case ReadResult::TooLarge:
        moveAside(path, "damaged, larger than " + std::to_string(kMaxFileBytes) + " bytes");
        return;
    case ReadResult::Unreadable:
        keepFileAsItIs(std::string("cannot be read (") + std::strerror(errorNumber) + ")");
        return;
    }
    std::string reason;
    std::optional<SettingsFile::Entries> parsed = SettingsFile::parse(text, &reason);
    if (!parsed) {
        moveAside(path, "damaged, " + reason);
        return;
    }
    entries_ = std::move(*parsed);
}

void SettingsStore::moveAside(const std::string& path, const std::string& reason)
{
    if (lockFd_ < 0) {
        keepFileAsItIs(reason + ", and is not moved aside without the lock");
        return;
    }
    std::string target = path + kDamagedSuffix;
    for (int n = 1; pathExists(target) && n <= kMaxDamagedCopies; ++n) {
        target = path + kDamagedSuffix + "." + std::to_string(n);
    }
    if (pathExists(target)) {
        keepFileAsItIs(reason + ", and every name for a copy up to " + target + " is taken");
        return;
    }
    if (::rename(path.c_str(), target.c_str()) != 0) {
        keepFileAsItIs(reason + ", and could not be moved aside (" + std::strerror(errno) + ")");
        return;
    }
    syncDirectory(directory_);
    log("settings: %s is %s; moved aside to %s, starting empty", escapedBytes(path).c_str(), reason.c_str(),
        escapedBytes(target).c_str());
}

void SettingsStore::keepFileAsItIs(const std::string& why)
{
    if (readOnlyReason_.empty()) readOnlyReason_ = "it could not be read";
    log("settings: %s %s; it is left as it is and settings stay in memory", escapedBytes(getFilePath()).c_str(),
        why.c_str());
}

// Without a hook every step counts as passed.
bool SettingsStore::step(FlushStep flushStep) const { return !flushHook_ || flushHook_(flushStep); }

bool SettingsStore::flush()
{
    if (directory_.empty()) {
        if (!warnedNoDirectory_) {
            log("settings: no data directory; flush keeps the settings in memory only");
            warnedNoDirectory_ = true;
        }
        return false;
    }
    const std::string path = getFilePath();
    if (!readOnlyReason_.empty()) {
        if (!warnedReadOnly_) {
            log("settings: not writing %s: %s; settings stay in memory", escapedBytes(path).c_str(),
                readOnlyReason_.c_str());
            warnedReadOnly_ = true;
        }
        return false;
    }
    const std::string text = SettingsFile::serialize(entries_);

    // A name of its own for every flush: no other writer can truncate or rename it.
    std::string temp = path + kTempSuffix + kTempUniqueTail;
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        const int writeError = errno;
        log("settings: cannot write %s (%s); settings not saved", escapedBytes(temp).c_str(),
            std::strerror(writeError));
        return false;
    }
    const char* failure = nullptr;
    if (!writeAll(fd, text) || !step(FlushStep::TempWritten)) {
        failure = "write";
    } else if (::fsync(fd) != 0 || !step(FlushStep::TempSynced)) {
        failure = "fsync";
    }
    int savedErrno = errno;
    if (::close(fd) != 0 && !failure) {
        failure = "close";
        savedErrno = errno;
    }
    if (!failure && (::rename(temp.c_str(), path.c_str()) != 0 || !step(FlushStep::Renamed))) {
        failure = "rename";
        savedErrno = errno;
    }
    if (failure) {
        ::unlink(temp.c_str());
        log("settings: %s of %s failed (%s); previous settings kept", failure, escapedBytes(temp).c_str(),
            std::strerror(savedErrno));
        return false;
    }
    if (!syncDirectory(directory_)) {
        // The new file is in place; only its durability across a power cut is in doubt.
        const int syncError = errno;
        log("settings: cannot sync %s (%s)", escapedBytes(directory_).c_str(), std::strerror(syncError));
    }
    dirty_ = false;
    if (flushedListener_) flushedListener_();
    return true;
}

void SettingsStore::set(const std::string& key, SettingsValue value)
{
    // The parser refuses a file with an empty key, so storing one would make the whole file count
    // as damaged at the next load.
    if (key.empty()) {
        log("settings: an empty key is not stored");
        return;
    }
    // Replaces the old value along with its type: after setStringForKey() a key that held an
    // integer reads as the default through getIntegerForKey(). The store becomes dirty even if the
    // value is the same.
    entries_[key] = std::move(value);
    dirty_ = true;
}

bool SettingsStore::getBoolForKey(const std::string& key, bool defaultValue) const
{
    auto it = entries_.find(key);
    if (it == entries_.end()) return defaultValue;
    // get_if() gives null for another type, and nothing is converted: a stored integer 1 does not
    // read as true.
    const bool* value = std::get_if<bool>(&it->second);
    return value ? *value : defaultValue;
}

int SettingsStore::getIntegerForKey(const std::string& key, int defaultValue) const
{
    auto it = entries_.find(key);
    if (it == entries_.end()) return defaultValue;
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : defaultValue;
}

std::string SettingsStore::getStringForKey(const std::string& key, const std::string& defaultValue) const
{
    auto it = entries_.find(key);
    if (it == entries_.end()) return defaultValue;
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : defaultValue;
}

void SettingsStore::setBoolForKey(const std::string& key, bool value) { set(key, value); }
void SettingsStore::setIntegerForKey(const std::string& key, int value) { set(key, value); }
void SettingsStore::setStringForKey(const std::string& key, const std::string& value) { set(key, value); }

bool SettingsStore::hasKey(const std::string& key) const { return entries_.count(key) != 0; }

void SettingsStore::removeKey(const std::string& key)
{
    // Removing an unknown key changes nothing and so does not call for a save.
    if (entries_.erase(key) != 0) dirty_ = true;
}

void SettingsStore::clear()
{
    // Has to look before the entries go, or the store would always seem empty already.
    if (!entries_.empty()) dirty_ = true;
    entries_.clear();
}

std::vector<std::string> SettingsStore::keys() const
{
    std::vector<std::string> result;
    result.reserve(entries_.size());
    for (const auto& entry : entries_) result.push_back(entry.first);
    return result;
}

// Meant for reading, not for loading: there are no type words, and '=' is not escaped, so key
// `a=b` with text `c` prints the same line as key `a` with text `b=c`.
std::string SettingsStore::dumpSorted() const
{
    // One entry a line, whatever a text holds: line breaks and backslashes are escaped.
    auto oneLine = [](const std::string& text) {
        std::string out;
        for (char c : text) {
            if (c == '\\') {
                out += "\\\\";
            } else if (c == '\n') {
                out += "\\n";
            } else if (c == '\r') {
                out += "\\r";
            } else {
                out += c;
            }
        }
        return out;
    };
    std::string out;
    for (const auto& [key, value] : entries_) {
        out += oneLine(key);
        out += '=';
        out += oneLine(SettingsFile::displayValue(value));
        out += '\n';
    }
    return out;
}

} // namespace ov
