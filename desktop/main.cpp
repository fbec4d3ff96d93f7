// ovindo: the desktop host. Reads the command line and the script, then hands over to DesktopHost.

#include "desktop/CommandLine.h"
#include "desktop/DesktopHost.h"
#include "desktop/Script.h"
#include "entry/GameEntry.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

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
    if (options.help) {
        std::fputs(ov::CommandLine::usage().c_str(), stdout);
        return 0;
    }

    std::vector<ov::ScriptCommand> script;
    if (!options.scriptFile.empty()) {
        std::ifstream in(options.scriptFile, std::ios::binary);
        std::stringstream text;
        if (in.is_open()) text << in.rdbuf();
        if (!in.is_open() || in.bad()) return refuse("cannot read the script '" + options.scriptFile + "'");
        auto parsed = ov::Script::parse(text.str(), error);
        if (!parsed) return refuse("script '" + options.scriptFile + "' " + error);
        script = std::move(*parsed);
        for (const ov::ScriptCommand& command : script) {
            if (command.kind == ov::ScriptCommand::Kind::Shot && options.shotsDir.empty()) {
                return refuse("script '" + options.scriptFile + "' line " + std::to_string(command.line)
                              + ": shot needs --shots DIR");
            }
        }
    }

    std::unique_ptr<ov::GameEntry> entry = ov::createGameEntry();
    ov::DesktopHost host(std::move(options), std::move(script));
    return host.run(std::move(entry));
}
