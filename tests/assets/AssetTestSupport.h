#pragma once
// Helpers for the asset tests: a scratch directory registered as a resource root, and a log
// recorder to check that a refused file costs exactly one line.

#include "assets/FileUtils.h"
#include "core/Log.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace ov::test {

class ScratchRoot {
public:
    ScratchRoot()
    {
        char pattern[] = "/tmp/ovindo-assets-XXXXXX";
        const char* made = mkdtemp(pattern);
        dir_ = made ? std::string(made) + "/" : "/tmp/";
        FileUtils::getInstance()->addResourceRoot(dir_);
    }
    ~ScratchRoot()
    {
        FileUtils::getInstance()->removeResourceRoot(dir_);
        std::string command = "rm -rf '" + dir_ + "'";
        [[maybe_unused]] int rc = std::system(command.c_str());
    }
    ScratchRoot(const ScratchRoot&) = delete;
    ScratchRoot& operator=(const ScratchRoot&) = delete;

    /// Writes `bytes` to `name` inside the root; returns the full path.
    std::string write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(dir_ + name, std::ios::binary) << bytes;
        FileUtils::getInstance()->purgeCachedEntries();
        return dir_ + name;
    }
    const std::string& dir() const { return dir_; }

private:
    std::string dir_;
};

class LogRecorder {
public:
    LogRecorder()
    {
        previous_ = setLogSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~LogRecorder() { setLogSink(previous_); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    std::vector<std::string> lines;

private:
    LogSink previous_;
};

} // namespace ov::test
