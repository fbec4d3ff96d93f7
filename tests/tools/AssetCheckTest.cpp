/*
 * Runs the assetcheck program as a child process and compares its printed lines and exit code with
 * what is expected. The first test builds a scratch directory of sample resources, derives altered
 * and damaged files from them, and checks one run where everything is accepted, one with refusals
 * and one with no files. The second test lists a packaged resource directory and expects each
 * .plist and .fnt file there to be accepted. Both go through the same helper, which changes into
 * the directory first, so files are passed and reported by bare name.
 */
#include "AssetTestSupport.h"
#include "PackedPicture.h"
#include "SampleResources.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <dirent.h>
#include <fstream>
#include <iterator>

namespace ov {
namespace {

struct ToolRun {
    std::string out;
    int status = -1;
};

/// Runs assetcheck in `directory` over `files` (names as an artist types them); stderr dropped.
ToolRun assetcheck(const std::string& directory, const std::vector<std::string>& files)
{
    std::string command = "cd '" + directory + "' && '" OVINDO_ASSETCHECK "'";
    for (const std::string& file : files) command += " '" + file + "'";
    command += " 2>/dev/null";
    ToolRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    // Reading goes on until end of file before pclose waits for the child; otherwise a child with
    // much output could block on a full pipe.
    char buffer[512];
    while (size_t got = fread(buffer, 1, sizeof buffer, pipe)) run.out.append(buffer, got);
    int status = pclose(pipe);
    // A child ended by a signal gives -1, which can't be mistaken for the exit codes 0, 1 and 2
    // the tests expect.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string readFile(const std::string& path)
{
    // A file that can't be opened yields an empty string, not an error.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Changes the first occurrence only. `from` must be present: otherwise find gives npos and replace
// throws std::out_of_range, so a changed sample fails the test instead of passing unaltered.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    text.replace(text.find(from), from.size(), to);
    return text;
}

TEST(AssetCheck, PrintsWhatItReadOfEveryFile)
{
    test::ScratchRoot root;
    ASSERT_TRUE(sample::SampleResources::write(root.dir()));
    const std::string particles = readFile(root.dir() + sample::kParticles);
    // As a particle editor saves an additive effect: picture embedded, more particles than kept.
    auto editorFile = [&](const std::string& embedded) {
        std::string text = replaced(particles, "<integer>60</integer>", "<integer>11200</integer>");
        text = replaced(text, "<key>blendFuncDestination</key><integer>771</integer>",
                        "<key>blendFuncDestination</key><integer>1</integer>");
        return replaced(text, "<string>sample_particle.png</string>",
                        "<string>fire.png</string><key>textureImageData</key><string>"
                            + test::base64(test::gzip(embedded)) + "</string>");
    };
    root.write("fire.plist", editorFile(readFile(root.dir() + sample::kParticlePicture)));
    // 17 MiB of one repeated byte gzips to very little, so the file is small and only unpacking
    // reveals the excess.
    root.write("bomb.plist", editorFile(std::string(size_t(17) << 20, 'x')));
    root.write("cut.fnt", readFile(root.dir() + sample::kFont).substr(0, 80));
    root.write("notes.txt", "a text file");
    root.write("settings.plist", "<plist><dict><key>volume</key><integer>3</integer></dict></plist>");

    ToolRun all = assetcheck(root.dir(), {sample::kAtlasPlist, sample::kFont, sample::kParticles, "fire.plist"});
    EXPECT_EQ(all.status, 0);
    EXPECT_EQ(all.out, "sample_atlas.plist: ok atlas frames=6\n"
                       "sample.fnt: ok font glyphs=8 lineHeight=32 kernings=0 pages=1\n"
                       "sample_particles.plist: ok particles max=60 texture=sample_particle.png blend=770,771\n"
                       "fire.plist: ok particles max=10000 texture=embedded blend=770,1\n");

    // A good file comes last to show that earlier refusals don't stop the run, though the exit
    // code is still 1.
    ToolRun bad =
        assetcheck(root.dir(), {"absent.plist", "cut.fnt", "bomb.plist", "notes.txt", "settings.plist", sample::kFont});
    EXPECT_EQ(bad.status, 1);
    std::vector<std::string> lines;
    // Only text ended by a newline counts as a line: "a\nb\n" gives "a" and "b", then the search
    // from 4 finds nothing and the loop stops.
    for (size_t start = 0, end; (end = bad.out.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(bad.out.substr(start, end - start));
    ASSERT_EQ(lines.size(), 6u) << bad.out;
    const std::vector<std::string> starts = {
        "absent.plist: refused plist: cannot find or read \"absent.plist\"",
        "cut.fnt: refused bitmap font: \"cut.fnt\" is damaged: ",
        "bomb.plist: refused particles: \"bomb.plist\" has a damaged embedded picture: embedded picture unpacks to "
        "more than",
        "notes.txt: refused not an atlas, font or particle file (.plist or .fnt)",
        "settings.plist: refused neither an atlas (no \"frames\") nor a particle file (no \"maxParticles\")",
        "sample.fnt: ok font",
    };
    // rfind from position 0 can match only at the start, so this is a prefix test that leaves the
    // rest of each message free.
    for (size_t i = 0; i < starts.size(); ++i) EXPECT_EQ(lines[i].rfind(starts[i], 0), 0u) << lines[i];

    EXPECT_EQ(assetcheck(root.dir(), {}).status, 2);
}

TEST(AssetCheck, TakesEveryPackagedAtlasFontAndParticleFile)
{
    const std::string dir = std::string(OVINDO_RESOURCE_ROOT) + "/iPhoneHD";
    std::vector<std::string> files;
    // If the directory can't be opened, the list stays empty and the count check below fails, so
    // the test can't pass without checking anything.
    if (DIR* listing = opendir(dir.c_str())) {
        while (dirent* entry = readdir(listing)) {
            std::string name = entry->d_name;
            auto endsWith = [&](const std::string& end) {
                // The size comparison comes first so that the unsigned subtraction can't wrap for
                // names shorter than the ending.
                return name.size() > end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
            };
            if (endsWith(".plist") || endsWith(".fnt")) files.push_back(name);
        }
        closedir(listing);
    }
    ASSERT_GE(files.size(), 7u); // two atlases, three fonts, two particle files
    ToolRun run = assetcheck(dir, files);
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out.find("refused"), std::string::npos) << run.out;
}

} // namespace
} // namespace ov
