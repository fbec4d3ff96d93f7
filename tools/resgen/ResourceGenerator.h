#pragma once
// Runs the whole generation: pictures and atlases, bitmap fonts, particle files, sounds and the
// application icons.

#include "ResourceTables.h"

#include <string>

namespace resgen {

class ResourceGenerator final {
public:
    /// What to produce.
    struct Options {
        std::string resourceDir; ///< Holds manifest.txt, sizes.tsv, texts.tsv.
        std::string outDir;      ///< Where the packaged files go (resources/iPhoneHD).
        std::string iconDir;     ///< Where the application icons go (resources/icons).
        std::string sheetDir;    ///< When set, only the contact sheets are written, here.
    };

    /// Generates everything; returns the number of problems (0 on success), each logged once.
    static int run(const Options& options);
};

} // namespace resgen
