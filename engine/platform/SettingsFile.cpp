/*
 * Turns a settings map into text and back. Writing emits a header, one typed `key=value` line per
 * entry and a closing count; reading walks the same lines in order and gives up at the first one
 * that does not fit, so the caller gets the complete map or nothing. Both directions share the
 * type words and the escaping rules, which have to change together. Failures travel through one
 * helper that puts the line number before the reason.
 */
#include "platform/SettingsFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace ov {

namespace {

// These words are part of the file format: with one of them changed, files already written no
// longer parse.
constexpr const char* kTypeBool = "bool";
constexpr const char* kTypeInt = "int";
constexpr const char* kTypeString = "string";
constexpr const char* kEndWord = "end";
constexpr const char* kTrue = "true";
constexpr const char* kFalse = "false";
/// The byte-order mark an editor may put at the start of a UTF-8 file.
constexpr const char* kUtf8Bom = "\xEF\xBB\xBF";

/// Escapes backslash, newline and carriage return, and '=' too when `inKey`.
std::string escape(const std::string& text, bool inKey)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '=':
            // Only a key needs this, because the first unescaped '=' ends it. The value runs to
            // the end of the line, so `a=b` can stand there as it is.
            if (inKey) {
                out += "\\=";
            } else {
                out += c;
            }
            break;
        default: out += c;
        }
    }
    return out;
}

/// Reads an escaped text from `line` starting at `pos` up to an unescaped `stop` character
/// (or the end when `stop` is 0). Leaves `pos` on the stop character. False on a bad escape.
bool unescape(const std::string& line, size_t& pos, char stop, std::string& out)
{
    while (pos < line.size()) {
        char c = line[pos];
        // Tested before the backslash case, yet an escaped '=' never gets here: the escape branch
        // steps over both of its characters at once.
        if (stop != 0 && c == stop) return true;
        if (c == '\\') {
            // A backslash at the very end has nothing to escape, so the line is refused rather
            // than guessed at.
            if (pos + 1 >= line.size()) return false;
            char e = line[pos + 1];
            switch (e) {
            case '\\': out += '\\'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case '=': out += '='; break;
            default: return false;
            }
            pos += 2;
            continue;
        }
        out += c;
        ++pos;
    }
    // Running out of text is right for a value (`stop` 0) but means a missing '=' for a key.
    return stop == 0;
}

/// A whole decimal integer in the range of int, nothing else.
bool parseInt(const std::string& text, long long low, long long high, long long& value)
{
    // Twenty characters are enough for the longest long long, -9223372036854775808.
    if (text.empty() || text.size() > 20) return false;
    size_t start = (text[0] == '-') ? 1 : 0;
    if (start == text.size()) return false;
    // Checked by hand because strtoll() would also take leading blanks and a plus sign.
    for (size_t i = start; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
    }
    errno = 0;
    char* end = nullptr;
    long long parsed = std::strtoll(text.c_str(), &end, 10);
    // `value` is written only on success. With the limits of int, 2147483647 passes and 2147483648
    // is refused although it fits in a long long.
    if (errno == ERANGE || *end != '\0' || parsed < low || parsed > high) return false;
    value = parsed;
    return true;
}

// Returns false in every case, so that a caller can report and leave in one statement; `error` may
// be null.
bool fail(std::string* error, size_t lineNumber, const std::string& reason)
{
    if (error) *error = "line " + std::to_string(lineNumber) + ": " + reason;
    return false;
}

// Splits the line at its first space, then at the first unescaped '='. For `string a\=b=c=d` the
// type is `string`, the key `a=b` and the value `c=d`. The entry is added last, so a refused line
// leaves `entries` unchanged.
bool parseEntry(const std::string& line, size_t lineNumber, SettingsFile::Entries& entries, std::string* error)
{
    size_t space = line.find(' ');
    if (space == std::string::npos) return fail(error, lineNumber, "no type");
    std::string type = line.substr(0, space);
    size_t pos = space + 1;
    std::string key;
    if (!unescape(line, pos, '=', key)) return fail(error, lineNumber, "bad key");
    if (key.empty()) return fail(error, lineNumber, "empty key");
    ++pos; // the '='
    std::string raw;
    if (!unescape(line, pos, 0, raw)) return fail(error, lineNumber, "bad escape in value");

    SettingsValue value;
    if (type == kTypeBool) {
        if (raw == kTrue) {
            value = true;
        } else if (raw == kFalse) {
            value = false;
        } else {
            return fail(error, lineNumber, "bad boolean '" + raw + "'");
        }
    } else if (type == kTypeInt) {
        long long number = 0;
        if (!parseInt(raw, INT_MIN, INT_MAX, number)) return fail(error, lineNumber, "bad integer '" + raw + "'");
        value = static_cast<int>(number);
    } else if (type == kTypeString) {
        value = raw;
    } else {
        return fail(error, lineNumber, "unknown type '" + type + "'");
    }
    // emplace() does not replace an existing entry, so a repeated key is an error instead of the
    // last one winning.
    if (!entries.emplace(key, std::move(value)).second) return fail(error, lineNumber, "key '" + key + "' twice");
    return true;
}

} // namespace

std::optional<SettingsFile::Entries> SettingsFile::parse(const std::string& text, std::string* error)
{
    Entries entries;
    size_t lineNumber = 0;
    // A file saved by an editor may start with a byte-order mark and end its lines with CR LF;
    // the store writes neither (a carriage return inside a text is always escaped).
    size_t pos = text.compare(0, 3, kUtf8Bom) == 0 ? 3 : 0;
    bool ended = false;
    while (pos < text.size()) {
        size_t newline = text.find('\n', pos);
        // Each line the store writes ends in a newline, so a last line without one was cut. The
        // number is one higher because this line has not been counted yet.
        if (newline == std::string::npos) {
            fail(error, lineNumber + 1, "cut short (no line end)");
            return std::nullopt;
        }
        std::string line = text.substr(pos, newline - pos);
        pos = newline + 1;
        ++lineNumber;
        // Drops the CR of a CR LF ending. A carriage return belonging to a text is stored as `\r`
        // in two characters, so no content is lost.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (ended) {
            // Blank lines after the end line are harmless; anything else means a mix of files.
            if (line.find_first_not_of(" \t") == std::string::npos) continue;
            fail(error, lineNumber, "text after the end line");
            return std::nullopt;
        }
        if (lineNumber == 1) {
            if (line != kHeader) {
                fail(error, lineNumber, "not a settings file");
                return std::nullopt;
            }
            continue;
        }
        // Has to come before parseEntry(), which would refuse `end` as an unknown type.
        if (line.compare(0, 4, std::string(kEndWord) + " ") == 0) {
            long long count = 0;
            // The count covers entries only, not the header: a header, three entries and `end 3`
            // make five lines. A file that lost a whole line in the middle fails here.
            if (!parseInt(line.substr(4), 0, LLONG_MAX / 2, count) || static_cast<size_t>(count) != entries.size()) {
                fail(error, lineNumber, "entry count does not match");
                return std::nullopt;
            }
            ended = true;
            continue;
        }
        if (!parseEntry(line, lineNumber, entries, error)) return std::nullopt;
    }
    if (lineNumber == 0) {
        fail(error, 1, "empty file");
        return std::nullopt;
    }
    // Catches a file cut exactly at a line break, where every remaining line is well formed.
    if (!ended) {
        fail(error, lineNumber, "cut short (no end line)");
        return std::nullopt;
    }
    return entries;
}

// The map is sorted, so equal entries give equal text. An empty map still gets its header and `end
// 0`, which parse() accepts.
std::string SettingsFile::serialize(const Entries& entries)
{
    std::string out = std::string(kHeader) + "\n";
    for (const auto& [key, value] : entries) {
        if (std::holds_alternative<bool>(value)) {
            out += kTypeBool;
        } else if (std::holds_alternative<int>(value)) {
            out += kTypeInt;
        } else {
            out += kTypeString;
        }
        out += ' ';
        out += escape(key, true);
        out += '=';
        // displayValue() returns texts raw, so they are escaped here; a line break left in would
        // split the entry in two.
        out += escape(displayValue(value), false);
        out += '\n';
    }
    out += std::string(kEndWord) + " " + std::to_string(entries.size()) + "\n";
    return out;
}

std::string SettingsFile::displayValue(const SettingsValue& value)
{
    if (const bool* b = std::get_if<bool>(&value)) return *b ? kTrue : kFalse;
    if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
    return std::get<std::string>(value);
}

} // namespace ov
