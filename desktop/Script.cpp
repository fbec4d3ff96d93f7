/*
 * Turns script text into a checked list of timed commands. readFile loads the bytes; parse then
 * takes them line by line, dropping the comment, splitting at white space, checking the time,
 * looking the word up in a table and converting the arguments that the table calls for. The first
 * bad line ends the parse without any commands, so a caller gets the whole script or an error
 * text.
 */
#include "desktop/Script.h"

#include "desktop/Echo.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace ov {

namespace {

constexpr size_t kMaxShotName = 128;
/// The latest time a script may name, in seconds of game time (a day): anything later is a typo
/// that would keep a headless run going for ever.
constexpr double kMaxScriptTime = 24.0 * 60 * 60;

// `arguments` also indexes kWanted in parse, so a new count needs a text there.
struct CommandName {
    const char* word;
    ScriptCommand::Kind kind;
    int arguments; ///< 2 = a point, 1 = an integer or a name, 0 = none
};

constexpr CommandName kCommands[] = {
    {"tap", ScriptCommand::Kind::Tap, 2},
    {"down", ScriptCommand::Kind::Down, 2},
    {"move", ScriptCommand::Kind::Move, 2},
    {"up", ScriptCommand::Kind::Up, 2},
    {"back", ScriptCommand::Kind::Back, 0},
    {"video", ScriptCommand::Kind::Video, 1},
    {"soundstatus", ScriptCommand::Kind::SoundStatus, 1},
    {"background", ScriptCommand::Kind::Background, 0},
    {"foreground", ScriptCommand::Kind::Foreground, 0},
    {"shot", ScriptCommand::Kind::Shot, 1},
    {"quit", ScriptCommand::Kind::Quit, 0},
};

// Accepts the text only when strtod consumes all of it; `value` is untouched on failure. "1.5e2"
// gives 150, "1.5s" stops at the 's', and "0x10" converts to 16 but is then refused for its 'x'.
bool parseNumber(const std::string& text, double& value)
{
    if (text.empty()) return false;
    char* end = nullptr;
    // An underflow (1e-310) is a number all the same; an overflow is caught as not finite.
    double parsed = std::strtod(text.c_str(), &end);
    if (*end != '\0' || !std::isfinite(parsed)) return false;
    // strtod also takes hexadecimal and "inf"/"nan" spellings; a script uses plain decimals.
    for (char c : text) {
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' || c == 'e'
              || c == 'E')) {
            return false;
        }
    }
    value = parsed;
    return true;
}

bool parseInteger(const std::string& text, int& value)
{
    if (text.empty()) return false;
    size_t start = (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (start == text.size()) return false;
    // Digits are checked first because strtoll would accept leading blanks and stop quietly at a
    // stray character.
    for (size_t i = start; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    // strtoll reports overflow through errno but never clears it, so an old ERANGE would refuse a
    // good number. The int limits catch what still fits a long long, such as 3000000000.
    errno = 0;
    long long parsed = std::strtoll(text.c_str(), nullptr, 10);
    if (errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX) return false;
    value = static_cast<int>(parsed);
    return true;
}

} // namespace

bool Script::isSafeShotName(const std::string& name)
{
    if (name.empty() || name.size() > kMaxShotName || name[0] == '.') return false;
    for (char c : name) {
        // The cast keeps bytes above 127 from reaching isalnum as negative values, which is
        // undefined.
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) return false;
    }
    return true;
}

bool Script::readFile(const std::string& path, std::string& text, std::string& error)
{
    struct stat info {};
    // Opening a directory can succeed on some systems, so it is caught here. A failed stat falls
    // through to the open below, which reports it.
    if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        error = "is a directory";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        error = "cannot be read";
        return false;
    }
    std::stringstream buffer;
    // An empty file inserts nothing, which sets failbit on `buffer` alone, so it still yields
    // empty text and true.
    buffer << in.rdbuf();
    if (in.bad()) {
        error = "cannot be read";
        return false;
    }
    text = buffer.str();
    return true;
}

std::optional<std::vector<ScriptCommand>> Script::parse(const std::string& text, std::string& error)
{
    std::vector<ScriptCommand> commands;
    std::istringstream in(text);
    std::string raw;
    int lineNumber = 0;
    double previousTime = 0;
    while (std::getline(in, raw)) {
        ++lineNumber;
        // A '#' starts a comment even inside a word: "1 shot a#b" leaves "1 shot a". Without one,
        // find gives npos and the whole line stays.
        std::string line = raw.substr(0, raw.find('#'));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::vector<std::string> tokens;
        for (std::string word; words >> word;) tokens.push_back(word);
        if (tokens.empty()) continue;

        // Returns nullopt so that each check can end the parse with `return fail(...)`; the quoted
        // line has lost its comment and outer blanks.
        auto fail = [&](const std::string& reason) {
            std::string shown = line;
            while (!shown.empty() && std::isspace(static_cast<unsigned char>(shown.back()))) shown.pop_back();
            size_t first = shown.find_first_not_of(" \t");
            shown = first == std::string::npos ? "" : shown.substr(first);
            error = "line " + std::to_string(lineNumber) + ": " + reason + ": '" + echoed(shown) + "'";
            return std::nullopt;
        };

        ScriptCommand command;
        command.line = lineNumber;
        if (!parseNumber(tokens[0], command.time) || command.time < 0)
            return fail("the time is not a number of seconds");
        // Equal times pass, so several commands can share one moment and keep their file order.
        if (command.time < previousTime) return fail("the time goes back");
        if (command.time > kMaxScriptTime) return fail("the time is later than a day");
        if (tokens.size() < 2) return fail("no command");

        const CommandName* found = nullptr;
        for (const CommandName& c : kCommands) {
            if (tokens[1] == c.word) found = &c;
        }
        if (!found) return fail("unknown command '" + echoed(tokens[1]) + "'");
        command.kind = found->kind;
        // Time and word are the first two tokens: "2 tap 10 20" has four, so two are given. The
        // size check above keeps this from wrapping below zero.
        const size_t given = tokens.size() - 2;
        if (given != static_cast<size_t>(found->arguments)) {
            static const char* const kWanted[] = {"takes nothing more", "needs one value", "needs X and Y"};
            return fail(std::string(found->word) + " " + kWanted[found->arguments]);
        }
        if (found->arguments == 2) {
            double x = 0;
            double y = 0;
            if (!parseNumber(tokens[2], x) || !parseNumber(tokens[3], y)) return fail("X and Y must be numbers");
            command.x = static_cast<float>(x);
            command.y = static_cast<float>(y);
        } else if (command.kind == ScriptCommand::Kind::Shot) {
            // A shot also has one argument, so it must be handled before the integer branch, which
            // would refuse its name.
            if (!isSafeShotName(tokens[2])) {
                return fail("a shot name is letters, digits, '_', '-' and '.', not starting with '.'");
            }
            command.name = tokens[2];
        } else if (found->arguments == 1) {
            if (!parseInteger(tokens[2], command.value))
                return fail(std::string(found->word) + " needs a whole number");
        }
        previousTime = command.time;
        commands.push_back(command);
    }
    // Text with only blank or comment lines gives an empty list, not an error.
    return commands;
}

} // namespace ov
