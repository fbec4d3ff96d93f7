#pragma once
// Reading XML property lists (atlases, particle files) and the "{x,y}" / "{{x,y},{w,h}}" texts
// they store geometry in.

#include "assets/PlistValue.h"
#include "core/Math.h"

#include <cstddef>
#include <optional>
#include <string>

namespace ov {

/// Deepest nesting of arrays and dictionaries a property list may have.
constexpr int kPlistMaxDepth = 64;

/// Parses the XML property list in `data`; its top-level value (usually a dictionary), or nullopt
/// with a one-line reason in `error` when the text is not a well-formed property list.
std::optional<PlistValue> parsePlist(const char* data, size_t size, std::string* error);

/// Loads the property list `file` through the search paths; nullopt with one log line when the
/// file is missing or damaged.
std::optional<PlistValue> loadPlistFile(const std::string& file);

/// Parses "{x,y}"; false when the text is not a pair of numbers.
bool parsePlistPoint(const std::string& text, Vec2& out);
/// Parses "{w,h}".
bool parsePlistSize(const std::string& text, Size& out);
/// Parses "{{x,y},{w,h}}".
bool parsePlistRect(const std::string& text, Rect& out);

} // namespace ov
