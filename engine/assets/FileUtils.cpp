/*
 * Finds resource files by name and reads them. A relative name is tried under an ordered list of
 * roots, each combined with the search paths, and the full path found is remembered. The
 * constructor works out the first roots from where the executable lies; later changes to roots or
 * search paths empty the memory, since they may change which file wins. The reading functions go
 * through the same lookup.
 */
#include "assets/FileUtils.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#ifndef OVINDO_RESOURCE_ROOT
#define OVINDO_RESOURCE_ROOT ""
#endif
#ifndef OVINDO_BUILD_DIR
#define OVINDO_BUILD_DIR ""
#endif
#ifndef OVINDO_DATA_FROM_BIN
#define OVINDO_DATA_FROM_BIN "../share/ovindo"
#endif

namespace ov {
namespace {

// stat follows symbolic links, so a link to a file counts; a directory, or a path that cannot be
// examined, does not.
bool isRegularFile(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// An empty path stays empty: adding a slash would turn it into the root of the file system.
std::string withSlash(std::string path)
{
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

} // namespace

FileUtils* FileUtils::getInstance()
{
    static FileUtils instance;
    return &instance;
}

FileUtils::FileUtils()
{
    // The build directory as the kernel spells it, so that it compares with /proc/self/exe.
    std::string buildDir = OVINDO_BUILD_DIR;
    // realpath returns null when the directory cannot be resolved, and the path then stays as
    // written. Its result is allocated with malloc, hence the free.
    if (char* real = buildDir.empty() ? nullptr : ::realpath(buildDir.c_str(), nullptr)) {
        buildDir = real;
        std::free(real);
    }
    roots_ = defaultRoots(executableDirectory(), buildDir, OVINDO_RESOURCE_ROOT, OVINDO_DATA_FROM_BIN);
}

// Earlier roots win. `exeDir` has to end in '/', as directoryOf leaves it. From "/usr/bin/" with
// "../share/ovindo" the roots are "/usr/bin/resources/" and "/usr/share/ovindo/"; inside the build
// tree the source resources take the second place.
std::vector<std::string> FileUtils::defaultRoots(const std::string& exeDir, const std::string& buildDir,
                                                 const std::string& sourceResources, const std::string& dataFromBin)
{
    std::vector<std::string> roots;
    if (exeDir.empty()) {
        if (!sourceResources.empty()) roots.push_back(withSlash(sourceResources));
        return roots;
    }
    roots.push_back(exeDir + "resources/");
    const std::string build = withSlash(buildDir);
    // The closing slash of `build` keeps "/w/build2/" from passing as part of "/w/build".
    const bool inBuildTree = !buildDir.empty() && exeDir.compare(0, build.size(), build) == 0;
    if (inBuildTree && !sourceResources.empty()) {
        roots.push_back(withSlash(sourceResources));
    } else if (!dataFromBin.empty()) {
        // The executable's directory is the kernel's resolved path, so "bin/.." may be folded.
        roots.push_back(withSlash(std::filesystem::path(exeDir + dataFromBin).lexically_normal().string()));
    }
    return roots;
}

std::string FileUtils::executableDirectory()
{
    char buffer[4096];
    ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (length <= 0) return "";
    // readlink writes no closing zero, so the string is made from the returned length.
    return directoryOf(std::string(buffer, size_t(length)));
}

// Keeps the slash, so a name can be appended directly: "/a/b" gives "/a/", and "b" gives an empty
// string.
std::string FileUtils::directoryOf(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

void FileUtils::setSearchPaths(std::vector<std::string> paths)
{
    searchPaths_.clear();
    for (auto& path : paths) searchPaths_.push_back(withSlash(std::move(path)));
    cache_.clear();
}

void FileUtils::addResourceRoot(const std::string& path)
{
    std::string root = withSlash(path);
    // Adding a root again moves it to the front instead of listing it twice.
    roots_.erase(std::remove(roots_.begin(), roots_.end(), root), roots_.end());
    roots_.insert(roots_.begin(), root);
    cache_.clear();
}

void FileUtils::removeResourceRoot(const std::string& path)
{
    std::string root = withSlash(path);
    roots_.erase(std::remove(roots_.begin(), roots_.end(), root), roots_.end());
    cache_.clear();
}

std::string FileUtils::fullPathForFilename(const std::string& name) const
{
    if (name.empty()) return "";
    // Absolute names skip the roots and the cache.
    if (name.front() == '/') return isRegularFile(name) ? name : "";
    auto cached = cache_.find(name);
    if (cached != cache_.end()) return cached->second;
    std::string found;
    for (const auto& root : roots_) {
        // One root is finished before the next: with roots A/ and B/ and search path s/, the order
        // is A/s/name, A/name, B/s/name, B/name.
        for (const auto& search : searchPaths_) {
            std::string candidate = root + search + name;
            if (isRegularFile(candidate)) {
                found = candidate;
                break;
            }
        }
        if (!found.empty()) break;
        if (isRegularFile(root + name)) {
            found = root + name;
            break;
        }
    }
    // Names relative to the working directory (tools, tests) come last.
    if (found.empty() && isRegularFile(name)) found = name;
    // Misses are not remembered, so a file created later is still found.
    if (!found.empty()) cache_.emplace(name, found);
    return found;
}

bool FileUtils::isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& name, bool* ok) const
{
    // Set first so that every early return reports failure; an empty file also gives no bytes, and
    // only `ok` tells the two apart.
    if (ok) *ok = false;
    std::string path = fullPathForFilename(name);
    if (path.empty()) return {};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return {};
    if (ok) *ok = true;
    return bytes;
}

std::string FileUtils::getStringFromFile(const std::string& name, bool* ok) const
{
    std::vector<uint8_t> bytes = getDataFromFile(name, ok);
    // Built from the byte range, so zero bytes inside the file are kept.
    return std::string(bytes.begin(), bytes.end());
}

} // namespace ov
