/*
 * Checks how FileUtils turns a short file name into a full path, and which root folders a program
 * starts with. Lookups run against temporary ScratchRoot folders; the default roots are computed
 * from path strings alone. FileUtils is a shared instance, so the fixture saves its search paths
 * before a test and puts them back afterwards.
 */
#include "AssetTestSupport.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace ov {
namespace {

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override { saved_ = FileUtils::getInstance()->getSearchPaths(); }
    void TearDown() override { FileUtils::getInstance()->setSearchPaths(saved_); }
    std::vector<std::string> saved_;
};

TEST_F(FileUtilsTest, SearchPathsComeBeforeTheRootAndNewerRootsFirst)
{
    // Creation order matters: the root made second is the one searched first.
    test::ScratchRoot older;
    test::ScratchRoot newer;
    ::mkdir((older.dir() + "iPhoneHD").c_str(), 0755);
    ::mkdir((newer.dir() + "iPhoneHD").c_str(), 0755);
    older.write("iPhoneHD/a.png", "older hd");
    older.write("a.png", "older top");
    older.write("b.png", "older top b");
    newer.write("b.png", "newer top b");
    newer.write("iPhoneHD/c.png", "newer hd c");
    FileUtils* files = FileUtils::getInstance();
    // The search path is given without a closing slash, yet the expected results have one between
    // folder and file.
    files->setSearchPaths({"iPhoneHD"});

    struct Case {
        const char* name;
        std::string expected;
    };
    // a.png exists twice in the older root, and the copy in the search path wins over the top one.
    // b.png lies at the top of both roots, so the newer root decides. A name found nowhere gives
    // an empty path.
    for (const Case& c : {Case{"a.png", older.dir() + "iPhoneHD/a.png"}, Case{"b.png", newer.dir() + "b.png"},
                          Case{"c.png", newer.dir() + "iPhoneHD/c.png"}, Case{"none.png", ""}}) {
        EXPECT_EQ(files->fullPathForFilename(c.name), c.expected) << c.name;
    }
    bool ok = false;
    EXPECT_EQ(files->getStringFromFile("a.png", &ok), "older hd");
    EXPECT_TRUE(ok);
    EXPECT_TRUE(files->getDataFromFile("none.png", &ok).empty());
    EXPECT_FALSE(ok);
    EXPECT_FALSE(files->isFileExist(""));
}

TEST(FileUtilsRoots, BuildTreeProgramsReadTheSourceTreeAndInstalledOnesTheirPrefix)
{
    const std::string build = "/src/ovindo/build";
    const std::string source = "/src/ovindo/resources";
    struct Case {
        const char* name;
        std::string exeDir;
        std::vector<std::string> roots;
    };
    // The host inside the build directory falls back to the source resources. Elsewhere the
    // relative share path is resolved against the program's folder: /usr/bin/ with ../share/ovindo
    // becomes /usr/share/ovindo/. With no program folder, the source tree is the sole root.
    const Case cases[] = {
        {"the build tree's host", build + "/desktop/", {build + "/desktop/resources/", source + "/"}},
        {"an installed program", "/usr/bin/", {"/usr/bin/resources/", "/usr/share/ovindo/"}},
        // A sibling folder whose name starts like the build directory is not inside it.
        {"a look-alike folder",
         "/src/ovindo/build-copy/bin/",
         {"/src/ovindo/build-copy/bin/resources/", "/src/ovindo/build-copy/share/ovindo/"}},
        {"no executable path", "", {source + "/"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileUtils::defaultRoots(c.exeDir, build, source, "../share/ovindo"), c.roots) << c.name;
    }
}

TEST_F(FileUtilsTest, DirectoryOfKeepsTheSlash)
{
    EXPECT_EQ(FileUtils::directoryOf("/a/b/c.plist"), "/a/b/");
    EXPECT_EQ(FileUtils::directoryOf("c.plist"), "");
    EXPECT_FALSE(FileUtils::executableDirectory().empty());
}

} // namespace
} // namespace ov
