#include "web/PageQuery.h"

#include "desktop/CommandLine.h"
#include "desktop/Echo.h"

namespace ov {

namespace {

/// The flags a parameter stands for, or false when it is not one of the page's parameters or its
/// value has no flag form.
bool flagsFor(const std::string& name, const std::string& value, std::vector<std::string>& flags,
              std::string& error)
{
    if (name == "seed" || name == "lang" || name == "ads") {
        flags = {"--" + name, value};
    } else if (name == "play") {
        const size_t comma = value.find(',');
        if (comma == std::string::npos) {
            error = "play takes BOX,STAGE, e.g. play=0,3";
            return false;
        }
        flags = {"--play", value.substr(0, comma), value.substr(comma + 1)};
    } else if (name == "script") {
        flags = {"--script", value};
    } else if (name == "trace" || name == "dump") {
        if (value == "0") return true;
        if (value != "1") {
            error = name + " takes 1 or 0";
            return false;
        }
        flags = name == "trace" ? std::vector<std::string>{"--trace", "-"}
                                : std::vector<std::string>{"--dump-settings", PageQuery::kDumpFile};
    } else if (name == "data") {
        return true; // the page's own (data=memfs)
    } else {
        error = "no such parameter";
        return false;
    }
    return true;
}

} // namespace

PageQuery readPageQuery(const std::vector<std::string>& parameters)
{
    PageQuery query;
    HostOptions& options = query.options;
    options.dataDir = PageQuery::kDataDirectory;
    options.shotsDir = PageQuery::kShotsDirectory;
    for (const std::string& parameter : parameters) {
        const size_t equals = parameter.find('=');
        const std::string name = parameter.substr(0, equals);
        const std::string value = equals == std::string::npos ? "" : parameter.substr(equals + 1);
        std::vector<std::string> flags;
        std::string error;
        // Parsed on a copy, so that a refused parameter leaves nothing half set.
        HostOptions parsed = options;
        if (flagsFor(name, value, flags, error) && (flags.empty() || CommandLine::parse(flags, parsed, error))) {
            options = parsed;
            continue;
        }
        query.notices.push_back("the page's parameter '" + echoed(parameter) + "' is left out: " + error);
    }
    return query;
}

} // namespace ov
