#pragma once
// Reads `ovindo`'s flags. Every error names the flag or value that is wrong.

#include "desktop/HostOptions.h"

#include <string>
#include <vector>

namespace ov {

class CommandLine final {
public:
    /// Exit code of a run refused for a bad flag, value or script line.
    static constexpr int kUsageError = 2;

    /// Parses the arguments after the program name; false with `error` set on a bad one.
    static bool parse(const std::vector<std::string>& arguments, HostOptions& options, std::string& error);
    /// The text `--help` prints.
    static std::string usage();
    /// The line `--version` prints: "ovindo" and the project's version.
    static std::string versionLine();

private:
    CommandLine() = delete;
};

} // namespace ov
