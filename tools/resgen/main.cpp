// resgen: generates every packaged resource of the game from source.
//
//   resgen RESOURCE_DIR [OUT_DIR [ICON_DIR]]  write everything into OUT_DIR (default RESOURCE_DIR/iPhoneHD)
//                                             and the application icons into ICON_DIR (default
//                                             RESOURCE_DIR/icons)
//   resgen --contact-sheet DIR RESOURCE_DIR   write review sheets of every frame and every image file
//                                             (and full-size PNG copies of the image files in DIR/pictures)

#include "ResourceGenerator.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    resgen::ResourceGenerator::Options opt;
    int i = 1;
    if (i < argc && std::string(argv[i]) == "--contact-sheet") {
        if (i + 1 >= argc) {
            std::fprintf(stderr, "resgen: --contact-sheet needs a directory\n");
            return 2;
        }
        opt.sheetDir = argv[i + 1];
        i += 2;
    }
    if (i >= argc) {
        std::fprintf(stderr, "usage: resgen [--contact-sheet DIR] RESOURCE_DIR [OUT_DIR [ICON_DIR]]\n");
        return 2;
    }
    opt.resourceDir = argv[i];
    opt.outDir = i + 1 < argc ? argv[i + 1] : opt.resourceDir + "/iPhoneHD";
    opt.iconDir = i + 2 < argc ? argv[i + 2] : opt.resourceDir + "/icons";
    IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
    const int problems = resgen::ResourceGenerator::run(opt);
    IMG_Quit();
    if (problems > 0) {
        std::fprintf(stderr, "resgen: %d problem(s)\n", problems);
        return 1;
    }
    return 0;
}
