// The committed resources are exactly what the generator makes now: this catches both a
// generator that is not deterministic and committed files that are out of date.

#include "ResourceFiles.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <set>

// POSIX leaves this declaration to the program; posix_spawn needs it to hand on the environment.
extern char** environ;

namespace {

std::set<std::string> listing(const std::string& dir)
{
    // The set makes the order of readdir irrelevant. A folder that cannot be opened gives an empty
    // set.
    std::set<std::string> out;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            const std::string n = e->d_name;
            if (n != "." && n != "..") out.insert(n);
        }
        closedir(d);
    }
    return out;
}

void removeAll(const std::string& dir)
{
    // Handles flat folders: rmdir succeeds only once the folder is empty.
    for (const std::string& n : listing(dir)) std::remove((dir + "/" + n).c_str());
    rmdir(dir.c_str());
}

} // namespace

TEST(Regeneration, GeneratorReproducesTheCommittedBytes)
{
#ifndef OVINDO_RESGEN
    GTEST_SKIP() << "the resource generator is not built (OVINDO_TOOLS is off)";
#else
    // mkdtemp replaces the X's in place, so these must be writable arrays, and the paths are
    // copied only after both calls.
    char packagedTemplate[] = "/tmp/ovindo-resgen-XXXXXX";
    char iconTemplate[] = "/tmp/ovindo-resgen-icons-XXXXXX";
    ASSERT_NE(mkdtemp(packagedTemplate), nullptr);
    ASSERT_NE(mkdtemp(iconTemplate), nullptr);
    const std::string out = packagedTemplate, icons = iconTemplate;
    const std::string root = restest::resourceRoot();
    const char* argv[] = {OVINDO_RESGEN, root.c_str(), out.c_str(), icons.c_str(), nullptr};
    pid_t pid = 0;
    int status = 0;
    ASSERT_EQ(posix_spawn(&pid, OVINDO_RESGEN, nullptr, nullptr, const_cast<char* const*>(argv), environ), 0);
    // The generator must have ended before its output is listed and read.
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The packaged files and, beside them, the application icons.
    for (const auto& [fresh, committed] : {std::pair{out, restest::packagedDir()}, std::pair{icons, root + "/icons"}}) {
        const auto freshNames = listing(fresh), committedNames = listing(committed);
        EXPECT_EQ(freshNames, committedNames) << committed;
        for (const std::string& n : freshNames) {
            // Names without a committed counterpart were already reported by the set comparison.
            if (!committedNames.count(n)) continue;
            // Comparing inside EXPECT_TRUE keeps a mismatch from printing the contents of binary
            // files.
            EXPECT_TRUE(restest::readFile(fresh + "/" + n) == restest::readFile(committed + "/" + n))
                << committed << "/" << n << " differs from the committed file: run resgen " << root;
        }
    }
    removeAll(out);
    removeAll(icons);
#endif
}
