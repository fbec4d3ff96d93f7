#pragma once
// Finding packaged files: a list of resource roots, each searched under every search path
// ("iPhoneHD" for the game) and then at its top.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace ov {

class FileUtils final {
public:
    /// The process-wide instance. Its roots start as defaultRoots() of the running executable.
    static FileUtils* getInstance();

    /// Where the packaged resources are looked for, given the directory of the executable (with
    /// its '/'): `<exe dir>/resources/`, then the source tree's resource folder when the executable
    /// lies inside the build tree `buildDir` (tests, tools, `build/desktop/ovindo`), else the
    /// installed data folder `<exe dir>/<dataFromBin>` (`../share/ovindo` for a usual prefix). An
    /// installed program so never reads a build tree that happens to be on the machine.
    static std::vector<std::string> defaultRoots(const std::string& exeDir, const std::string& buildDir,
                                                 const std::string& sourceResources, const std::string& dataFromBin);

    /// Replaces the sub-folders searched in every root (an empty entry means the root itself).
    void setSearchPaths(std::vector<std::string> paths);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }
    /// Adds a root that is searched before the existing ones.
    void addResourceRoot(const std::string& path);
    /// Removes `path` from the roots (no effect if it is not one).
    void removeResourceRoot(const std::string& path);
    const std::vector<std::string>& getResourceRoots() const { return roots_; }

    /// The full path of `name`, or "" when no root has it. Absolute names are checked as they are.
    std::string fullPathForFilename(const std::string& name) const;
    /// True when fullPathForFilename() finds `name`.
    bool isFileExist(const std::string& name) const;
    /// The bytes of `name` (empty when missing or unreadable; `ok` tells the two apart from an
    /// empty file).
    std::vector<uint8_t> getDataFromFile(const std::string& name, bool* ok = nullptr) const;
    /// The bytes of `name` as text ("" when missing).
    std::string getStringFromFile(const std::string& name, bool* ok = nullptr) const;

    /// Forgets remembered look-ups (after files appear or vanish).
    void purgeCachedEntries() { cache_.clear(); }

    /// The directory part of `path` with its trailing '/', or "" when it has none.
    static std::string directoryOf(const std::string& path);
    /// The directory of the running executable, with a trailing '/'.
    static std::string executableDirectory();

private:
    FileUtils();

    std::vector<std::string> roots_;
    std::vector<std::string> searchPaths_;
    mutable std::unordered_map<std::string, std::string> cache_;
};

} // namespace ov
