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

extern char** environ;

namespace {

std::set<std::string> listing(const std::string& dir)
{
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
    for (const std::string& n : listing(dir)) std::remove((dir + "/" + n).c_str());
    rmdir(dir.c_str());
}

} // namespace

TEST(Regeneration, GeneratorReproducesTheCommittedBytes)
{
#ifndef OVINDO_RESGEN
    GTEST_SKIP() << "the resource generator is not built (OVINDO_TOOLS is off)";
#else
    char tmpl[] = "/tmp/ovindo-resgen-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::string out = tmpl;
    const std::string root = restest::resourceRoot();
    const char* argv[] = {OVINDO_RESGEN, root.c_str(), out.c_str(), nullptr};
    pid_t pid = 0;
    int status = 0;
    ASSERT_EQ(posix_spawn(&pid, OVINDO_RESGEN, nullptr, nullptr, const_cast<char* const*>(argv), environ), 0);
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const auto fresh = listing(out), committed = listing(restest::packagedDir());
    EXPECT_EQ(fresh, committed);
    for (const std::string& n : fresh) {
        if (!committed.count(n)) continue;
        EXPECT_TRUE(restest::readFile(out + "/" + n) == restest::readFile(restest::packagedDir() + "/" + n))
            << n << " differs from the committed file: run resgen " << root;
    }
    removeAll(out);
#endif
}
