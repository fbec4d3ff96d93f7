#pragma once
// The page's query parameters (`ovindo.html?seed=7&play=1,3`) as the host's options. Each
// parameter mirrors one of the desktop host's flags; one that is out of range or unreadable is
// left out with a notice, and the game starts as it would without it.

#include "desktop/HostOptions.h"

#include <string>
#include <vector>

namespace ov {

struct PageQuery {
    /// Where the page keeps the settings (IndexedDB behind it, or memory alone with data=memfs).
    static constexpr const char* kDataDirectory = "/ovindo";
    /// Where dump=1 has the settings written when the run ends; the page shows that file.
    static constexpr const char* kDumpFile = "/tmp/settings-dump.txt";
    /// Where a script's shot commands write their pictures; the page shows them when the run ends.
    static constexpr const char* kShotsDirectory = "/shots";

    HostOptions options;
    /// One line for each parameter left out, saying which and why.
    std::vector<std::string> notices;
};

/// Reads `parameters`, each "NAME=VALUE" as the page's address gives them (already decoded):
/// seed=N, lang=en|zh, play=BOX,STAGE, ads=MODE, trace=1, dump=1, and script=FILE, the page's
/// copy of the fetched script. The page itself handles data=memfs before the game starts.
PageQuery readPageQuery(const std::vector<std::string>& parameters);

} // namespace ov
