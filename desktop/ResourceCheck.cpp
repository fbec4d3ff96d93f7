#include "desktop/ResourceCheck.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace ov {

namespace {

/// What is wrong with `path` as a resource, or "" when it can be read.
std::string problemWith(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return errno == ENOENT || errno == ENOTDIR ? "is missing"
                                                   : std::string("cannot be read: ") + std::strerror(errno);
    }
    if (!S_ISREG(info.st_mode)) return "is not a file";
    std::ifstream in(path, std::ios::binary);
    char byte = 0;
    // Reading one byte shows a file that exists but may not be opened (permissions) or is empty.
    if (!in.is_open() || !in.read(&byte, 1)) return "cannot be read";
    return "";
}

} // namespace

std::string ResourceCheck::findPackage(const std::vector<std::string>& roots, const std::vector<std::string>& required,
                                       std::string& error)
{
    error.clear();
    if (required.empty()) return roots.empty() ? std::string() : roots.front();
    std::string report;
    for (const std::string& root : roots) {
        std::string problem;
        for (const std::string& name : required) {
            problem = problemWith(root + name);
            if (!problem.empty()) {
                problem = name + " " + problem;
                break;
            }
        }
        if (problem.empty()) return root;
        report += "\n  " + root + ": " + problem;
    }
    error = "the game's resources are missing or unreadable; looked in" + (report.empty() ? " no folder" : report);
    return "";
}

} // namespace ov
