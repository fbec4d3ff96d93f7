#pragma once
// The three forms a BMFont file comes in (text, XML and binary) read into one list of records,
// each a tag ("common", "page", "char", "kerning", ...) with its `key=value` fields, so that one
// reader checks and builds the font whatever form it came in. Internal to the assets module.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace ov {

/// One line of a text font, one element of an XML font, one entry of a binary font's block.
struct BMFontRecord {
    std::string tag;
    std::unordered_map<std::string, std::string> values;
    /// Where the record is in its file, for error messages ("line 4", "block 3").
    std::string where;

    /// The number `key` (whole or fractional); false when absent, not a number or beyond ±`limit`.
    bool number(const char* key, double limit, double& out) const;
    /// The whole number `key`; false when absent, fractional, not a number or beyond ±`limit`.
    bool integer(const char* key, int64_t limit, int64_t& out) const;
};

/// Splits the bytes of a .fnt file in any of its forms into records; false with a one-line
/// reason in `error` when the XML or the binary layout is damaged.
bool readBMFontRecords(const std::string& bytes, std::vector<BMFontRecord>& records, std::string& error);

} // namespace ov
