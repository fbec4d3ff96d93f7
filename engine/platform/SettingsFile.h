#pragma once
// The on-disk form of the settings store: a small line-oriented text file.
//
//     ovindo-settings 1
//     bool FirstInitGame=true
//     int AntivirusBubbleCount=2
//     string Greeting=two\nlines
//     end 3
//
// Keys and texts escape backslash, newline, carriage return and (in keys) '='. The closing
// `end N` line carries the number of entries, so a file cut short anywhere is recognised as
// damaged rather than read as a smaller store.

#include "platform/SettingsValue.h"

#include <map>
#include <optional>
#include <string>

namespace ov {

class SettingsFile final {
public:
    /// Every key with its value, sorted by key.
    using Entries = std::map<std::string, SettingsValue>;

    /// First line of every settings file.
    static constexpr const char* kHeader = "ovindo-settings 1";

    /// Reads `text`; on failure returns nothing and, when `error` is given, writes a short
    /// reason naming the line ("line 4: unknown type 'float'").
    static std::optional<Entries> parse(const std::string& text, std::string* error = nullptr);
    /// Writes `entries` in the form parse() reads back unchanged.
    static std::string serialize(const Entries& entries);
    /// The value as `--dump-settings` shows it: booleans true/false, integers in decimal, texts raw.
    static std::string displayValue(const SettingsValue& value);
};

} // namespace ov
