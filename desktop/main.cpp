// ovindo: the desktop host. Reads the command line and the script, then hands over to DesktopHost.

#include "desktop/CommandLine.h"
#include "desktop/DesktopHost.h"
#include "desktop/Echo.h"
#include "desktop/Script.h"
#include "entry/GameEntry.h"

#include <cstdio>

namespace {

// Hands back the exit status, so that main can report and leave in one statement.
int refuse(const std::string& message)
{
    std::fprintf(stderr, "ovindo: %s\n", message.c_str());
    return ov::CommandLine::kUsageError;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> arguments(argv + 1, argv + argc);
    ov::HostOptions options;
    std::string error;
    if (!ov::CommandLine::parse(arguments, options, error)) return refuse(error + " (see ovindo --help)");
    // Help is tested before version, so it wins when both are set.
    if (options.help) {
        std::fputs(ov::CommandLine::usage().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::fputs(ov::CommandLine::versionLine().c_str(), stdout);
        return 0;
    }

    std::vector<ov::ScriptCommand> script;
    if (!options.scriptFile.empty()) {
        // For messages only; the file is opened under the name as given.
        const std::string shownName = ov::echoed(options.scriptFile);
        std::string text;
        if (!ov::Script::readFile(options.scriptFile, text, error))
            return refuse("the script '" + shownName + "' " + error);
        auto parsed = ov::Script::parse(text, error);
        if (!parsed) return refuse("script '" + shownName + "' " + error);
        script = std::move(*parsed);
        // Script::parse never sees the options, so a shot without a folder is caught here, still
        // before the host exists.
        for (const ov::ScriptCommand& command : script) {
            if (command.kind == ov::ScriptCommand::Kind::Shot && options.shotsDir.empty()) {
                return refuse("script '" + shownName + "' line " + std::to_string(command.line)
                              + ": shot needs --shots DIR");
            }
        }
    }

    // Help, version and every refusal have returned by now, so none of them creates the game's
    // entry.
    std::unique_ptr<ov::GameEntry> entry = ov::createGameEntry();
    // Both are moved from here on, so any check that reads `options` or `script` belongs above
    // this line.
    ov::DesktopHost host(std::move(options), std::move(script));
    return host.run(std::move(entry));
}
