// assetcheck: reads each atlas, bitmap font or particle file through the engine's own readers, as
// the game would, and prints one line per file:
//
//   assetcheck FILE...
//
//   FILE: ok atlas frames=N
//   FILE: ok font glyphs=N lineHeight=H kernings=K pages=P
//   FILE: ok particles max=N texture=embedded|FILE blend=SRC,DST
//   FILE: refused REASON
//
// Pictures are decoded as the game decodes them. What the engine logs about a file it takes (a
// particle count lowered to the limit, atlas frames skipped) goes to stderr. The exit status is 0
// when every file is ok, 1 when one is refused, 2 without files.

#include "tools/assetcheck/AssetCheck.h"

#include "assets/FileUtils.h"
#include "assets/TextureCache.h"
#include "backend/sdl/SdlTextureLoader.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr int kExitRefused = 1;
constexpr int kExitUsage = 2;

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: assetcheck FILE...  (atlas or particle .plist, bitmap font .fnt)\n");
        return kExitUsage;
    }
    // Names are the artist's paths: no packaged resource folder may stand in for a missing file.
    ov::FileUtils* files = ov::FileUtils::getInstance();
    const std::vector<std::string> roots = files->getResourceRoots();
    for (const std::string& root : roots) files->removeResourceRoot(root);
    files->setSearchPaths({});
    ov::TextureCache::getInstance()->setLoader(std::make_unique<ov::SdlTextureLoader>());

    int status = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string file = argv[i];
        ov::assetcheck::Verdict verdict = ov::assetcheck::check(file);
        std::printf("%s: %s\n", file.c_str(), verdict.line.c_str());
        if (!verdict.notes.empty()) std::fprintf(stderr, "%s: note: %s\n", file.c_str(), verdict.notes.c_str());
        if (!verdict.ok) status = kExitRefused;
    }
    ov::TextureCache::getInstance()->setLoader(nullptr);
    return status;
}
