/*
 * Turns XML property-list text into a tree of PlistValue and reads the brace-delimited geometry
 * texts stored in such lists. loadPlistFile fetches the bytes and hands them to parsePlist, which
 * lets pugixml build a document and then walks it with convert. convert and convertDictionary call
 * each other, passing the depth down and the first error text up, so one bad element refuses the
 * whole list. The geometry readers are separate from that walk: they work on a string already
 * taken from a value and share parsePair.
 */
#include "assets/Plist.h"

#include "assets/FileUtils.h"
#include "core/Log.h"
#include "core/ParseNumber.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <cstring>

namespace ov {
namespace {

// Declared ahead because convertDictionary and convert are mutually recursive.
bool convert(const pugi::xml_node& node, int depth, PlistValue& out, std::string& error);

// Accepts a whole decimal integer with optional surrounding whitespace. from_chars takes neither
// leading blanks nor a '+', so both are stepped over first.
bool parseInteger(const char* text, int64_t& out)
{
    while (*text == ' ' || *text == '\t' || *text == '\n' || *text == '\r') ++text;
    if (*text == '+') ++text;
    const char* end = text + std::strlen(text);
    while (end > text && (end[-1] == ' ' || end[-1] == '\t' || end[-1] == '\n' || end[-1] == '\r')) --end;
    auto result = std::from_chars(text, end, out);
    // Both tests matter: "12.5" parses as 12 but stops at the '.', and a number beyond 64 bits
    // sets ec. Either one returns false, which sends convert on to parseReal.
    return result.ec == std::errc() && result.ptr == end;
}

// Same trimming as parseInteger, but the number must end exactly at the trimmed end and be finite,
// so infinities and NaN never enter the tree from here.
bool parseReal(const char* text, double& out)
{
    while (*text == ' ' || *text == '\t' || *text == '\n' || *text == '\r') ++text;
    if (*text == '+') ++text;
    const char* end = text + std::strlen(text);
    while (end > text && (end[-1] == ' ' || end[-1] == '\t' || end[-1] == '\n' || end[-1] == '\r')) --end;
    return parseDouble(text, end, out) == end && std::isfinite(out);
}

// Reads the children as alternating key and value elements, skipping comments and text between
// them. Repeated keys are all kept in file order; PlistValue::find decides which one counts.
bool convertDictionary(const pugi::xml_node& node, int depth, PlistValue& out, std::string& error)
{
    PlistValue::Members members;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        if (std::strcmp(child.name(), "key") != 0) {
            error = std::string("<") + child.name() + "> where a <key> was expected";
            return false;
        }
        std::string key = child.child_value();
        // Two keys in a row make the second one the value here, and convert then refuses it as an
        // unknown element.
        pugi::xml_node valueNode = child.next_sibling();
        while (valueNode && valueNode.type() != pugi::node_element) valueNode = valueNode.next_sibling();
        if (!valueNode) {
            error = "key \"" + key + "\" has no value";
            return false;
        }
        PlistValue value;
        if (!convert(valueNode, depth + 1, value, error)) return false;
        members.emplace_back(std::move(key), std::move(value));
        // Moves the loop onto the value, so its next step lands after the pair. Without this the
        // value would be examined as the next key.
        child = valueNode;
    }
    out = PlistValue::makeDictionary(std::move(members));
    return true;
}

// Chooses the PlistValue kind from the element name. `out` is assigned only on success; on failure
// `error` holds the reason from the innermost element that failed.
bool convert(const pugi::xml_node& node, int depth, PlistValue& out, std::string& error)
{
    // Bounds the recursion, and with it the stack used by a deeply nested file. The top value has
    // depth 0, so depth 64 still passes and 65 is refused.
    if (depth > kPlistMaxDepth) {
        error = "nested deeper than " + std::to_string(kPlistMaxDepth) + " levels";
        return false;
    }
    const char* name = node.name();
    if (std::strcmp(name, "dict") == 0) return convertDictionary(node, depth, out, error);
    if (std::strcmp(name, "array") == 0) {
        std::vector<PlistValue> items;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            PlistValue item;
            if (!convert(child, depth + 1, item, error)) return false;
            items.push_back(std::move(item));
        }
        out = PlistValue::makeArray(std::move(items));
        return true;
    }
    // Dates and data stay as raw text; base64 is not decoded here, and a reader that needs the
    // bytes has to do that itself.
    if (std::strcmp(name, "string") == 0 || std::strcmp(name, "date") == 0 || std::strcmp(name, "data") == 0) {
        out = PlistValue::makeString(node.child_value());
        return true;
    }
    if (std::strcmp(name, "integer") == 0) {
        int64_t value = 0;
        if (!parseInteger(node.child_value(), value)) {
            // Some writers put reals in <integer>; accept them rather than refuse the file.
            double real = 0;
            if (!parseReal(node.child_value(), real)) {
                error = std::string("bad <integer> \"") + node.child_value() + "\"";
                return false;
            }
            out = PlistValue::makeReal(real);
            return true;
        }
        out = PlistValue::makeInteger(value);
        return true;
    }
    if (std::strcmp(name, "real") == 0) {
        double value = 0;
        if (!parseReal(node.child_value(), value)) {
            error = std::string("bad <real> \"") + node.child_value() + "\"";
            return false;
        }
        out = PlistValue::makeReal(value);
        return true;
    }
    if (std::strcmp(name, "true") == 0) {
        out = PlistValue::makeBoolean(true);
        return true;
    }
    if (std::strcmp(name, "false") == 0) {
        out = PlistValue::makeBoolean(false);
        return true;
    }
    error = std::string("unknown element <") + name + ">";
    return false;
}

/// Reads the numbers of "{a,b}" starting at `pos`; advances past the closing brace.
bool parsePair(const std::string& text, size_t& pos, float& a, float& b)
{
    auto skipSpace = [&] {
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    };
    // Reads one number at `pos` and moves `pos` past it and any blanks, so the caller can test for
    // ',' or '}' directly. On failure `pos` stays at the number.
    auto number = [&](float& out) {
        skipSpace();
        if (pos < text.size() && text[pos] == '+') ++pos;
        double value = 0;
        const char* end = parseDouble(text.data() + pos, text.data() + text.size(), value);
        if (!end || !std::isfinite(value)) return false;
        pos = size_t(end - text.data());
        out = float(value);
        skipSpace();
        return true;
    };
    skipSpace();
    if (pos >= text.size() || text[pos] != '{') return false;
    ++pos;
    if (!number(a)) return false;
    if (pos >= text.size() || text[pos] != ',') return false;
    ++pos;
    if (!number(b)) return false;
    if (pos >= text.size() || text[pos] != '}') return false;
    ++pos;
    // Trailing blanks are consumed too, which lets callers compare `pos` with the text size or
    // look for the next ',' at once. For "{3, 4}" `pos` ends at 6.
    skipSpace();
    return true;
}

} // namespace

std::optional<PlistValue> parsePlist(const char* data, size_t size, std::string* error)
{
    // convert needs a string to write to even when the caller passed a null `error`.
    std::string reason;
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(data, size, pugi::parse_default, pugi::encoding_auto);
    if (!parsed) {
        if (error)
            *error = std::string("not XML: ") + parsed.description() + " at byte " + std::to_string(parsed.offset);
        return std::nullopt;
    }
    pugi::xml_node plist = doc.child("plist");
    if (!plist) {
        if (error) *error = "no <plist> element";
        return std::nullopt;
    }
    // The first element under <plist> is the value; elements after it are not looked at.
    pugi::xml_node top = plist.first_child();
    while (top && top.type() != pugi::node_element) top = top.next_sibling();
    if (!top) {
        if (error) *error = "empty <plist>";
        return std::nullopt;
    }
    PlistValue value;
    if (!convert(top, 0, value, reason)) {
        if (error) *error = reason;
        return std::nullopt;
    }
    return value;
}

std::optional<PlistValue> loadPlistFile(const std::string& file)
{
    // `ok` separates a file that could not be read from an empty one; the empty one goes on to
    // parsePlist and is reported as damaged.
    bool ok = false;
    std::vector<uint8_t> bytes = FileUtils::getInstance()->getDataFromFile(file, &ok);
    if (!ok) {
        log("plist: cannot find or read \"%s\"", file.c_str());
        return std::nullopt;
    }
    std::string error;
    auto value = parsePlist(reinterpret_cast<const char*>(bytes.data()), bytes.size(), &error);
    if (!value) log("plist: \"%s\" is damaged: %s", file.c_str(), error.c_str());
    return value;
}

// The whole text must be the pair, so "{1,2}x" fails. `out` is written only after that check and
// keeps its old value on failure.
bool parsePlistPoint(const std::string& text, Vec2& out)
{
    size_t pos = 0;
    float x = 0, y = 0;
    if (!parsePair(text, pos, x, y) || pos != text.size()) return false;
    out = {x, y};
    return true;
}

bool parsePlistSize(const std::string& text, Size& out)
{
    Vec2 p;
    if (!parsePlistPoint(text, p)) return false;
    out = {p.x, p.y};
    return true;
}

// Peels off the outer braces and reads two pairs with a shared `pos`. In "{{1,2},{3,4}}" the first
// pair leaves `pos` at 6, the separating comma, and the second at 12, the outer closing brace.
bool parsePlistRect(const std::string& text, Rect& out)
{
    size_t pos = 0;
    auto skipSpace = [&] {
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    };
    skipSpace();
    if (pos >= text.size() || text[pos] != '{') return false;
    ++pos;
    float x = 0, y = 0, w = 0, h = 0;
    if (!parsePair(text, pos, x, y)) return false;
    if (pos >= text.size() || text[pos] != ',') return false;
    ++pos;
    if (!parsePair(text, pos, w, h)) return false;
    if (pos >= text.size() || text[pos] != '}') return false;
    ++pos;
    skipSpace();
    if (pos != text.size()) return false;
    out = Rect(x, y, w, h);
    return true;
}

} // namespace ov
