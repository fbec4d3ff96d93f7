// The game in a browser page: the desktop host's per-frame step driven by the browser's main loop.
//
// The page (shell.html) hands over its query parameters as the program's arguments, each
// "NAME=VALUE", after it has fetched the script a `script=` parameter names and mounted the
// data directory (IndexedDB behind it unless data=memfs). The browser owns the loop: every frame
// is one call of DesktopHost::frame() from a timer or an animation frame, never a loop here.

#include "desktop/DesktopHost.h"
#include "desktop/Echo.h"
#include "desktop/Script.h"
#include "entry/GameEntry.h"
#include "platform/SettingsStore.h"
#include "platform/WindowControl.h"
#include "web/PageQuery.h"
#include "web/PageServices.h"

#include <emscripten/emscripten.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

/// The main loop runs on the browser's animation frames (a hidden tab stops them, and the game
/// pauses as a minimised window does).
constexpr int kAnimationFrames = 0;

/// The run, alive from main() until the browser closes the page (main() returns at once).
std::unique_ptr<ov::DesktopHost> host;

void notice(const std::string& line)
{
    std::fprintf(stderr, "ovindo: %s\n", line.c_str());
    ovindo_page_notice(line.c_str());
}

void endRun()
{
    emscripten_cancel_main_loop();
    const int code = host->finish();
    ovindo_page_run_ended(code);
}

void step()
{
    const double started = emscripten_get_now();
    const bool goesOn = host->frame();
    ovindo_page_frame_done(host->now(), emscripten_get_now() - started);
    if (!goesOn) endRun();
}

/// The commands of the page's script file, or none (with a notice) when it is not a script.
std::vector<ov::ScriptCommand> readScript(const std::string& path)
{
    std::string text;
    std::string error;
    if (!ov::Script::readFile(path, text, error)) {
        notice("the script " + error + "; the game starts without it");
        return {};
    }
    auto parsed = ov::Script::parse(text, error);
    if (!parsed) {
        notice("the script: " + error + "; the game starts without it");
        return {};
    }
    return std::move(*parsed);
}

} // namespace

int main(int argc, char** argv)
{
    ov::PageQuery query = ov::readPageQuery(std::vector<std::string>(argv + 1, argv + argc));
    for (const std::string& line : query.notices) notice(line);
    ov::HostOptions& options = query.options;
    // A page cannot close its tab, and its canvas keeps the game's shape (the page fits it).
    options.canQuit = false;
    options.resizableWindow = false;

    // A script plays as in the desktop's window: game time goes in whole frames of 1/60 s whatever
    // the display's rate, so it ends as the headless run does.
    std::vector<ov::ScriptCommand> script;
    if (!options.scriptFile.empty()) script = readScript(options.scriptFile);
    if (script.empty()) options.scriptFile.clear();

    // Every flush of the settings is copied into the browser's lasting storage.
    ov::SettingsStore::getInstance()->setFlushedListener([] { ovindo_page_settings_flushed(); });

    host = std::make_unique<ov::DesktopHost>(std::move(options), std::move(script));
    if (!host->start(ov::createGameEntry())) {
        endRun();
        return 0;
    }
    // The options screen's fullscreen switch is the page's (the browser's whole screen, the
    // picture still fitted with bars); the page always keeps the picture's shape.
    ov::WindowControl::install({[](bool on) { ovindo_page_set_fullscreen(on ? 1 : 0); },
                                [] { return ovindo_page_is_fullscreen() != 0; }, [](bool) {}});
    emscripten_set_main_loop(step, kAnimationFrames, 0);
    return 0;
}
