// The host's look for the game's resources before it opens a window.

#include "desktop/ResourceCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Builds small resource folders on disk and asks `ResourceCheck` which of them holds everything
// required.
class ResourceCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/ovindo-resources-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    /// A root folder (ending with '/') holding `files` with the given contents.
    std::string root(const std::string& name, const std::vector<std::pair<std::string, std::string>>& files)
    {
        const fs::path path = dir_ / name;
        fs::create_directories(path);
        for (const auto& [file, text] : files) {
            // File names may contain folders, as "iPhoneHD/a.png/inside" does, so the parents are
            // created first.
            fs::create_directories((path / file).parent_path());
            // The stream is a temporary that closes at the end of the statement, so the file is
            // complete before the check looks at it.
            std::ofstream(path / file, std::ios::binary) << text;
        }
        // The check returns a root exactly as it was given, and the tests compare the strings in
        // full, so the final '/' matters.
        return path.string() + "/";
    }

    fs::path dir_;
    // The order counts: for each refused root the message gives one problem, the first one met in
    // this order.
    const std::vector<std::string> required_{"iPhoneHD/a.plist", "iPhoneHD/a.png"};
};

TEST_F(ResourceCheckTest, TheFirstCompleteRootIsThePackage)
{
    // This root comes first but lacks the png. It must be passed over, and its fault must not be
    // left in `error` once the next root is found complete.
    const std::string partial = root("partial", {{"iPhoneHD/a.plist", "x"}});
    const std::string complete = root("complete", {{"iPhoneHD/a.plist", "x"}, {"iPhoneHD/a.png", "y"}});
    std::string error;
    EXPECT_EQ(ov::ResourceCheck::findPackage({partial, complete}, required_, error), complete);
    EXPECT_EQ(error, "");
}

TEST_F(ResourceCheckTest, WithoutAPackageEveryRootIsNamedWithWhatItLacks)
{
    // This folder is never created. Both files are missing from it, yet the message names just the
    // first.
    const std::string gone = (dir_ / "gone").string() + "/";
    const std::string empty = root("empty", {{"iPhoneHD/a.plist", ""}, {"iPhoneHD/a.png", "y"}});
    // The file "inside" turns a.png into a directory, so the path exists but is not a file. The
    // plist is fine, which shows that the check goes on past the first required name.
    const std::string folder = root("folder", {{"iPhoneHD/a.plist", "x"}, {"iPhoneHD/a.png/inside", "y"}});
    std::string error;
    EXPECT_EQ(ov::ResourceCheck::findPackage({gone, empty, folder}, required_, error), "");
    EXPECT_EQ(error, "the game's resources are missing or unreadable; looked in\n  " + gone
                         + ": iPhoneHD/a.plist is missing\n  " + empty + ": iPhoneHD/a.plist cannot be read\n  "
                         + folder + ": iPhoneHD/a.png is not a file");
}

TEST_F(ResourceCheckTest, NothingRequiredNeedsNoPackage)
{
    std::string error;
    EXPECT_EQ(ov::ResourceCheck::findPackage({}, {}, error), "");
    EXPECT_EQ(error, "");
}

} // namespace
