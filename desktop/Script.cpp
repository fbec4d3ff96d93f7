/*
 * Turns script text into a checked list of timed commands. readFile() fetches the text, and
 * parse() goes through it line by line, looking up the command word in kCommands, whose Arguments
 * value decides how the rest of the line is checked. The first bad line ends the parse with an
 * error that names it, and no partial list comes back. Times in the result do not go back, which
 * lets DesktopHost walk the list once from front to back.
 */
#include "desktop/Script.h"

#include "desktop/Echo.h"
#include "runtime/InputNames.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace ov {

namespace {

// In bytes, not counting the ".png" that the host adds.
constexpr size_t kMaxShotName = 128;
/// The latest time a script may name, in seconds of game time (a day): anything later is a typo
/// that would keep a headless run going for ever.
constexpr double kMaxScriptTime = 24.0 * 60 * 60;

/// What follows a command's word.
enum class Arguments {
    None,
    Point,   ///< X Y
    Integer, ///< a whole number
    Shot,    ///< a screenshot name
    Key,     ///< a key's name, which may hold spaces ("Keypad Enter")
    Button,  ///< a controller button's name
    Axis,    ///< a controller axis's name and a value from -1 to 1
};

// One row of the command table: the word as a script writes it, the kind it becomes, and the form
// of its arguments, which picks the case in parse().
struct CommandName {
    const char* word;
    ScriptCommand::Kind kind;
    Arguments arguments;
};

// A new command needs a row here and a case in DesktopHost::execute(); a new form of arguments
// also needs a case in parse().
constexpr CommandName kCommands[] = {
    {"tap", ScriptCommand::Kind::Tap, Arguments::Point},
    {"down", ScriptCommand::Kind::Down, Arguments::Point},
    {"move", ScriptCommand::Kind::Move, Arguments::Point},
    {"up", ScriptCommand::Kind::Up, Arguments::Point},
    {"back", ScriptCommand::Kind::Back, Arguments::None},
    {"key", ScriptCommand::Kind::Key, Arguments::Key},
    {"keydown", ScriptCommand::Kind::KeyDown, Arguments::Key},
    {"keyup", ScriptCommand::Kind::KeyUp, Arguments::Key},
    {"pad", ScriptCommand::Kind::Pad, Arguments::Button},
    {"paddown", ScriptCommand::Kind::PadDown, Arguments::Button},
    {"padup", ScriptCommand::Kind::PadUp, Arguments::Button},
    {"axis", ScriptCommand::Kind::Axis, Arguments::Axis},
    {"video", ScriptCommand::Kind::Video, Arguments::Integer},
    {"soundstatus", ScriptCommand::Kind::SoundStatus, Arguments::Integer},
    {"background", ScriptCommand::Kind::Background, Arguments::None},
    {"foreground", ScriptCommand::Kind::Foreground, Arguments::None},
    {"shot", ScriptCommand::Kind::Shot, Arguments::Shot},
    {"quit", ScriptCommand::Kind::Quit, Arguments::None},
};

// Writes `value` only on success, so a caller's default survives a failed parse.
bool parseNumber(const std::string& text, double& value)
{
    if (text.empty()) return false;
    char* end = nullptr;
    // An underflow (1e-310) is a number all the same; an overflow is caught as not finite.
    double parsed = std::strtod(text.c_str(), &end);
    // The whole text must be used up: "1.5s" stops at the 's' and is refused, and "1e999"
    // overflows to infinity and is refused too.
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
    // A lone sign has no digits, yet strtoll would turn it into 0.
    if (start == text.size()) return false;
    for (size_t i = start; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would
    // otherwise be taken for a new one.
    errno = 0;
    long long parsed = std::strtoll(text.c_str(), nullptr, 10);
    // 3000000000 fits a long long but not an int, so the limits are needed besides ERANGE.
    if (errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX) return false;
    value = static_cast<int>(parsed);
    return true;
}

} // namespace

// Takes "F11" and "f11". parse() lets this key through even if the game does not know it, because
// DesktopHost::execute() handles a press of it itself.
bool isFullscreenKey(const std::string& name)
{
    return name.size() == 3 && (name[0] == 'F' || name[0] == 'f') && name[1] == '1' && name[2] == '1';
}

bool Script::isSafeShotName(const std::string& name)
{
    // Refusing a leading '.' rules out "." and ".." as well as hidden files. As '/' is not among
    // the characters allowed below, a name cannot lead into another folder.
    if (name.empty() || name.size() > kMaxShotName || name[0] == '.') return false;
    for (char c : name) {
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) return false;
    }
    return true;
}

bool Script::readFile(const std::string& path, std::string& text, std::string& error)
{
    struct stat info {};
    // Asked before opening, because opening a directory for reading can succeed on Linux and fail
    // only at the read. When stat itself fails, the open below reports the problem.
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
    buffer << in.rdbuf();
    // Only `in` is asked. An empty file sets the fail bit on `buffer`, which is no error here: the
    // text is then simply empty.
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
        // Without a '#', find() gives npos and substr() keeps the whole line. A '#' starts a
        // comment wherever it stands, so no argument can contain one.
        std::string line = raw.substr(0, raw.find('#'));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::vector<std::string> tokens;
        for (std::string word; words >> word;) tokens.push_back(word);
        // Blank and comment lines are skipped after being counted, so the numbers in messages
        // match the file.
        if (tokens.empty()) continue;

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
        // Equal times are allowed, and such commands keep their order in the file.
        if (command.time < previousTime) return fail("the time goes back");
        if (command.time > kMaxScriptTime) return fail("the time is later than a day");
        if (tokens.size() < 2) return fail("no command");

        const CommandName* found = nullptr;
        // Words are compared exactly, so `Tap` is not `tap`.
        for (const CommandName& c : kCommands) {
            if (tokens[1] == c.word) found = &c;
        }
        if (!found) return fail("unknown command '" + echoed(tokens[1]) + "'");
        command.kind = found->kind;
        // The time and the command word do not count: `5 tap 100 200` gives 2, with X in tokens[2]
        // and Y in tokens[3].
        const size_t given = tokens.size() - 2;
        const std::string word = found->word;
        switch (found->arguments) {
        case Arguments::None:
            if (given != 0) return fail(word + " takes nothing more");
            break;
        case Arguments::Point: {
            if (given != 2) return fail(word + " needs X and Y");
            double x = 0;
            double y = 0;
            if (!parseNumber(tokens[2], x) || !parseNumber(tokens[3], y)) return fail("X and Y must be numbers");
            // 1e39 is fine as a double but becomes infinity as a float, which the test below
            // refuses.
            command.x = static_cast<float>(x);
            command.y = static_cast<float>(y);
            // A point is kept to the screen's edge, but one beyond what a float holds is no point.
            if (!std::isfinite(command.x) || !std::isfinite(command.y)) return fail("X and Y must be numbers");
            break;
        }
        case Arguments::Integer:
            if (given != 1) return fail(word + " needs one value");
            if (!parseInteger(tokens[2], command.value)) return fail(word + " needs a whole number");
            break;
        case Arguments::Shot:
            if (given != 1) return fail(word + " needs one value");
            if (!isSafeShotName(tokens[2])) {
                return fail("a shot name is letters, digits, '_', '-' and '.', not starting with '.'");
            }
            command.name = tokens[2];
            break;
        case Arguments::Key: {
            if (given == 0) return fail(word + " needs a key's name");
            std::string name = tokens[2];
            // Rejoins a name that was split at its spaces, with one space between the words
            // however many the script had.
            for (size_t t = 3; t < tokens.size(); ++t) name += " " + tokens[t];
            if (keyCodeForName(name) == KeyCode::None && !isFullscreenKey(name))
                return fail("no key the game knows is called '" + echoed(name) + "'");
            command.name = name;
            break;
        }
        case Arguments::Button:
            if (given != 1) return fail(word + " needs a button's name");
            // Checked while parsing, so a misspelt name stops the run before it starts, not when
            // its time comes.
            if (!padButtonForName(tokens[2])) return fail("no controller button is called '" + echoed(tokens[2]) + "'");
            command.name = tokens[2];
            break;
        case Arguments::Axis: {
            if (given != 2) return fail(word + " needs an axis and a value");
            if (!padAxisForName(tokens[2])) return fail("no controller axis is called '" + echoed(tokens[2]) + "'");
            double value = 0;
            if (!parseNumber(tokens[3], value) || value < -1 || value > 1)
                return fail("an axis value is a number from -1 to 1");
            command.name = tokens[2];
            command.axisValue = static_cast<float>(value);
            break;
        }
        }
        previousTime = command.time;
        commands.push_back(command);
    }
    // A script with no commands gives an empty list, not nullopt.
    return commands;
}

} // namespace ov
