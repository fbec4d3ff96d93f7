/*
 * Turns the argument list into fields of HostOptions and holds the help and version texts. The
 * parser walks the list once, left to right, and a flag that takes a value also consumes the
 * argument after it. Helpers check numbers, window sizes and ad modes and write their output only
 * on success, so a field changes only once its new value has passed. The walk stops at the first
 * bad argument with a message for the user, and fields set by earlier flags stay set. The one rule
 * that joins two flags is checked after the walk.
 */
#include "desktop/CommandLine.h"

#include "desktop/Echo.h"
#include "shape/GameShape.h"

#include <cerrno>
#include <cstdlib>

#ifndef OVINDO_VERSION
#error "OVINDO_VERSION comes from the CMake project's version"
#endif

namespace ov {

namespace {

constexpr int kMaxWindowSide = 16384; ///< larger windows are a typo, not a wish
// The largest 64-bit number, 18446744073709551615, has 20 digits. Leading zeros count too, so 21
// zeros are refused although their value is 0.
constexpr size_t kMaxNumberLength = 20;

/// A whole unsigned decimal number no larger than `limit`.
bool parseUnsigned(const std::string& text, unsigned long long limit, unsigned long long& value)
{
    // An empty text has to be refused here: the digit loop would pass it and strtoull would turn
    // it into 0.
    if (text.empty() || text.size() > kMaxNumberLength) return false;
    for (char c : text) {
        // strtoull itself accepts leading blanks and a sign, and would wrap "-1" round to the
        // largest value. Letting only digits through rules that out, along with trailing text such
        // as "12a".
        if (c < '0' || c > '9') return false;
    }
    // strtoull sets errno on overflow but does not clear it on success, so a stale ERANGE would
    // make a good number fail. The length check alone is not enough: 18446744073709551616 has 20
    // digits and still overflows.
    errno = 0;
    unsigned long long parsed = std::strtoull(text.c_str(), nullptr, 10);
    if (errno == ERANGE || parsed > limit) return false;
    value = parsed;
    return true;
}

// Splits at the first lowercase 'x': "960x640" gives 960 and 640. "960x" fails on its empty second
// half, and "960x640x2" fails because "640x2" is not all digits. Width and height are written
// together or not at all.
bool parseWindow(const std::string& text, int& width, int& height)
{
    size_t x = text.find('x');
    if (x == std::string::npos) return false;
    unsigned long long w = 0;
    unsigned long long h = 0;
    if (!parseUnsigned(text.substr(0, x), kMaxWindowSide, w) || !parseUnsigned(text.substr(x + 1), kMaxWindowSide, h)) {
        return false;
    }
    // parseUnsigned checks only the upper limit, so a zero side has to be caught separately.
    if (w == 0 || h == 0) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool parseAds(const std::string& text, AdsMode& mode)
{
    struct Name {
        const char* name;
        AdsMode mode;
    };
    // Names match exactly, in lower case. A new mode also needs adding to the error text of --ads
    // and to the usage text, which list the names by hand.
    static constexpr Name kNames[] = {{"complete", AdsMode::Complete},
                                      {"fail", AdsMode::Fail},
                                      {"none", AdsMode::None},
                                      {"silent", AdsMode::Silent},
                                      {"absent", AdsMode::Absent}};
    for (const Name& n : kNames) {
        if (text == n.name) {
            mode = n.mode;
            return true;
        }
    }
    return false;
}

} // namespace

// Options not named on the command line keep what the caller put there. Flags may come in any
// order, and when one is repeated the last value wins.
bool CommandLine::parse(const std::vector<std::string>& arguments, HostOptions& options, std::string& error)
{
    size_t i = 0;
    // The next argument as the value of `flag`; false (error set) when there is none.
    auto value = [&](const std::string& flag, std::string& out) {
        if (i + 1 >= arguments.size()) {
            error = flag + " needs a value";
            return false;
        }
        // Leaves the index on the value, so the loop's own increment moves on to the next flag.
        // The value is taken whatever it looks like: "--script --trace" reads "--trace" as the
        // file name.
        out = arguments[++i];
        return true;
    };
    // Returns false every time, so a branch can set the message and leave parse in one statement.
    auto bad = [&](const std::string& flag, const std::string& given, const std::string& wanted) {
        error = flag + " takes " + wanted + ", not '" + echoed(given) + "'";
        return false;
    };

    bool hzGiven = false;
    for (; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        std::string text;
        if (flag == "--headless") {
            options.headless = true;
        } else if (flag == "--fullscreen") {
            options.fullscreen = true;
        } else if (flag == "--help" || flag == "-h") {
            options.help = true;
        } else if (flag == "--version") {
            options.version = true;
        } else if (flag == "--data-dir") {
            if (!value(flag, text)) return false;
            if (text.empty()) return bad(flag, text, "a directory");
            options.dataDir = text;
        } else if (flag == "--lang") {
            if (!value(flag, text)) return false;
            if (text != "en" && text != "zh") return bad(flag, text, "en or zh");
            options.lang = text;
        } else if (flag == "--seed") {
            if (!value(flag, text)) return false;
            unsigned long long seed = 0;
            if (!parseUnsigned(text, 0xFFFFFFFFull, seed))
                return bad(flag, text, "a whole number from 0 to 4294967295");
            // The limit above is the largest 32-bit value, so this cast loses nothing; 4294967296
            // has already been refused.
            options.seed = static_cast<uint32_t>(seed);
        } else if (flag == "--play") {
            std::string box;
            std::string stage;
            if (!value(flag, box)) return false;
            // This flag takes two values. The first goes through the helper, the second is fetched
            // here so that the message can name both.
            if (i + 1 >= arguments.size()) {
                error = "--play needs BOX and STAGE";
                return false;
            }
            stage = arguments[++i];
            unsigned long long b = 0;
            unsigned long long s = 0;
            // The limits come from the shape constants but the messages spell the ranges out, so a
            // change to the constants needs the texts changed too. Both numbers are checked before
            // either option is written.
            if (!parseUnsigned(box, shape::kBoxCount - 1, b)) return bad(flag, box, "a box 0 or 1");
            if (!parseUnsigned(stage, shape::kStagesPerBox, s) || s < shape::kFirstStage)
                return bad(flag, stage, "a stage from 1 to 20");
            options.playBox = static_cast<int>(b);
            options.playStage = static_cast<int>(s);
        } else if (flag == "--script") {
            if (!value(flag, text)) return false;
            if (text.empty()) return bad(flag, text, "a file");
            options.scriptFile = text;
        } else if (flag == "--trace") {
            if (!value(flag, text)) return false;
            // A lone "-" passes as a value here; it never reaches the unknown-option test below,
            // because the helper has already consumed it.
            if (text.empty()) return bad(flag, text, "a file or -");
            options.traceFile = text;
        } else if (flag == "--dump-settings") {
            if (!value(flag, text)) return false;
            if (text.empty()) return bad(flag, text, "a file");
            options.dumpSettingsFile = text;
        } else if (flag == "--shots") {
            if (!value(flag, text)) return false;
            if (text.empty()) return bad(flag, text, "a directory");
            options.shotsDir = text;
        } else if (flag == "--frames") {
            if (!value(flag, text)) return false;
            unsigned long long frames = 0;
            if (!parseUnsigned(text, UINT64_MAX, frames)) return bad(flag, text, "a whole number of frames");
            options.frames = frames;
        } else if (flag == "--hz") {
            if (!value(flag, text)) return false;
            unsigned long long hz = 0;
            // The helper enforces the maximum, the second test the minimum. The message is built
            // from the same constants and follows them.
            if (!parseUnsigned(text, HostOptions::kMaxHz, hz) || hz < HostOptions::kMinHz) {
                return bad(flag, text,
                           "a whole number of frames a second from " + std::to_string(HostOptions::kMinHz) + " to "
                               + std::to_string(HostOptions::kMaxHz));
            }
            options.hz = static_cast<int>(hz);
            hzGiven = true;
        } else if (flag == "--ads") {
            if (!value(flag, text)) return false;
            if (!parseAds(text, options.ads)) return bad(flag, text, "complete, fail, none, silent or absent");
        } else if (flag == "--window") {
            if (!value(flag, text)) return false;
            if (!parseWindow(text, options.windowWidth, options.windowHeight)) {
                return bad(flag, text, "WIDTHxHEIGHT in pixels, e.g. 960x640");
            }
            // Records that a size was asked for, even when it equals the default.
            options.windowGiven = true;
        } else if (!flag.empty() && flag[0] == '-') {
            // An empty argument fails this test and is reported as unexpected instead of as an
            // unknown option.
            error = "unknown option '" + echoed(flag) + "'";
            return false;
        } else {
            error = "unexpected argument '" + echoed(flag) + "'";
            return false;
        }
    }
    // Checked only after the loop because --headless may follow --hz: "--hz 30 --headless" is
    // accepted, "--hz 30" alone is refused.
    if (hzGiven && !options.headless) {
        error = "--hz sets the headless clock; a window runs at its display's rate (add --headless)";
        return false;
    }
    return true;
}

std::string CommandLine::versionLine() { return std::string("ovindo ") + OVINDO_VERSION + "\n"; }

std::string CommandLine::usage()
{
    // Adjacent literals join into one string. Defaults and ranges here are plain text, so they
    // must be kept in step by hand with the options and checks they describe.
    return "usage: ovindo [options]\n"
           "\n"
           "  --headless              no window and no sound device; a virtual clock, 1/60 s a frame\n"
           "  --hz N                  headless, a virtual clock of 1/N s a frame (default 60); the game\n"
           "                          steps 1/60 s at a time whatever the rate, so a run ends alike\n"
           "  --data-dir DIR          where the settings live (default $XDG_DATA_HOME/ovindo,\n"
           "                          else ~/.local/share/ovindo)\n"
           "  --lang en|zh            the game's language (default: from the locale)\n"
           "  --seed N                seed of the random source (headless default 1)\n"
           "  --play BOX STAGE        start in the play scene of box 0 or 1, stage 1 to 20\n"
           "  --script FILE           play the commands of FILE (see below)\n"
           "  --trace FILE|-          write every observable event to FILE or standard output\n"
           "  --dump-settings FILE    write every settings key as KEY=VALUE at exit, sorted\n"
           "  --shots DIR             where the script's shot command writes NAME.png\n"
           "  --frames N              stop after N frames of game time (N/60 s)\n"
           "  --ads MODE              stand-in ad host: complete (video watched, code 1 after 2 s),\n"
           "                          fail (code 0), none (code -1; the default), silent (no answer),\n"
           "                          absent (no ad host at all)\n"
           "  --window WxH            window size in pixels (default 960x640)\n"
           "  --fullscreen            start in fullscreen (F11 toggles)\n"
           "  --version               print the version\n"
           "  --help                  this text\n"
           "\n"
           "Script: one command a line, '#' starts a comment; times are seconds of game time\n"
           "since start, never decreasing; points are design coordinates (480 x 320, y up).\n"
           "  <t> tap X Y | down X Y | move X Y | up X Y\n"
           "  <t> back                 the Back key\n"
           "  <t> key NAME             a key pressed and released; keydown NAME, keyup NAME hold it\n"
           "                           (SDL's names: Return, Space, Escape, Backspace, Tab, Left,\n"
           "                           Right, Up, Down, P, R, F11, Left Shift, Right Shift)\n"
           "  <t> pad BUTTON           a controller button pressed and released; paddown, padup\n"
           "                           (a, b, x, y, back, start, dpup, dpdown, dpleft, dpright,\n"
           "                           leftshoulder, rightshoulder)\n"
           "  <t> axis AXIS V          a controller axis (leftx, lefty, rightx, righty, lefttrigger,\n"
           "                           righttrigger) stands at V: sticks -1 to 1 (right, down)\n"
           "  <t> video CODE           the host reports a rewarded-video result\n"
           "  <t> soundstatus S        1 resumes the game's audio, other values pause it\n"
           "  <t> background | foreground\n"
           "  <t> shot NAME            write NAME.png of the current frame into --shots\n"
           "  <t> quit\n"
           "Headless, the run stops one frame after the last command unless --frames is given.\n"
           "\n"
           "Trace lines: <t> scene NAME | effect FILE | music FILE | stopall | host METHOD [ARG]\n"
           "             | log TEXT | end\n";
}

} // namespace ov
