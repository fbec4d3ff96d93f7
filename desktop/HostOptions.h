#pragma once
// What the command line of `ovindo` asks for.

#include "core/FrameTime.h"
#include "desktop/AdsMode.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ov {

struct HostOptions {
    /// Default window size, in screen pixels.
    static constexpr int kDefaultWindowWidth = 960;
    static constexpr int kDefaultWindowHeight = 640;
    /// The range of --hz.
    static constexpr int kMinHz = 1;
    static constexpr int kMaxHz = 1000;

    bool headless = false;          ///< no window, no audio device, virtual clock
    bool help = false;              ///< print the usage and exit
    bool version = false;           ///< print the version and exit
    std::string dataDir;            ///< "" = the default data directory
    std::string lang;               ///< "en", "zh" or "" (the locale decides)
    std::optional<uint32_t> seed;   ///< random seed
    int playBox = -1;               ///< --play BOX (0 or 1), -1 when not given
    int playStage = -1;             ///< --play STAGE (1 to 20)
    std::string scriptFile;         ///< "" = no script
    std::string traceFile;          ///< "" = no trace, "-" = standard output
    std::string dumpSettingsFile;   ///< "" = no dump at exit
    std::string shotsDir;           ///< "" = no screenshots
    std::optional<uint64_t> frames; ///< stop after this many frames of game time
    int hz = kFramesPerSecond;      ///< headless display frames a second of the virtual clock
    AdsMode ads = AdsMode::None;    ///< the stand-in ad host
    int windowWidth = kDefaultWindowWidth;
    int windowHeight = kDefaultWindowHeight;
    bool windowGiven = false; ///< --window named the size (else the remembered one is used)
    bool fullscreen = false;
    /// The window can be resized (the design area stretched to it) and is remembered from run to
    /// run; a browser page's canvas keeps the size given here, and the page fits it to the tab.
    bool resizableWindow = true;
    /// False where the host cannot end (a browser page): Back on the main menu does nothing.
    bool canQuit = true;
};

} // namespace ov
