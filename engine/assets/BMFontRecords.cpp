/*
 * Turns the bytes of a font file into a flat list of tagged records whose values are all strings.
 * readBMFontRecords looks at the first bytes and hands the input to one of three readers; the XML
 * and binary ones can refuse it, the plain text one cannot. The readers check structure only:
 * whether a value is a number in range is settled later, when number() or integer() is called on a
 * record. Records are appended as they are read, so after a binary failure the list may already
 * hold those before the damage.
 */
#include "assets/BMFontRecords.h"

#include "core/ParseNumber.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace ov {
namespace {

/// First bytes of a binary font and the one version of its layout we read.
constexpr char kBinaryMagic[] = "BMF";
constexpr size_t kBinaryMagicSize = 3;
constexpr uint8_t kBinaryVersion = 3;
/// A binary block's head: one type byte and a 32-bit little-endian size.
constexpr size_t kBlockHeadSize = 5;
enum BinaryBlock : uint8_t { kInfoBlock = 1, kCommonBlock = 2, kPagesBlock = 3, kCharsBlock = 4, kKerningBlock = 5 };
/// Bytes of the common block up to its page count, of one char entry and of one kerning pair.
constexpr size_t kCommonBytes = 10;
// Of these 20 bytes the reader uses the first 19; the last one is skipped.
constexpr size_t kCharBytes = 20;
constexpr size_t kKerningBytes = 10;

// '\n' is left out because lines are already split there; '\r' is in, so that a file with CRLF
// line ends does not carry it into the last value.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Reads [begin, end) as a tag followed by key=value fields. `page id=0 file="a b.png"` gives the
// tag "page", id "0" and file "a b.png": quotes keep blanks and are dropped. A blank line gives an
// empty tag.
BMFontRecord splitLine(const std::string& text, size_t begin, size_t end)
{
    BMFontRecord record;
    size_t i = begin;
    while (i < end && isSpace(text[i])) ++i;
    while (i < end && !isSpace(text[i])) record.tag += text[i++];
    // Each pass moves i forward, even for a stray '=' with no key before it, so the loop ends.
    while (true) {
        while (i < end && isSpace(text[i])) ++i;
        if (i >= end) break;
        std::string key;
        while (i < end && text[i] != '=' && !isSpace(text[i])) key += text[i++];
        std::string value;
        if (i < end && text[i] == '=') {
            ++i;
            if (i < end && text[i] == '"') {
                ++i;
                while (i < end && text[i] != '"') value += text[i++];
                // A quote that is never closed takes the rest of the line as its value, and then
                // there is no closing quote to step over.
                if (i < end) ++i;
            } else {
                while (i < end && !isSpace(text[i])) value += text[i++];
            }
        }
        // A key without '=' is kept with an empty value; when a key is repeated, the last value
        // wins.
        if (!key.empty()) record.values[key] = value;
    }
    return record;
}

void readText(const std::string& text, std::vector<BMFontRecord>& records)
{
    size_t start = 0;
    int lineNumber = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        ++lineNumber;
        BMFontRecord record = splitLine(text, start, end);
        // When the last line has no line break, this lands one past the size, which ends the loop.
        start = end + 1;
        // Blank lines give no record but have been counted, so `where` matches what an editor
        // shows.
        if (record.tag.empty()) continue;
        record.where = "line " + std::to_string(lineNumber);
        records.push_back(std::move(record));
    }
}

/// The line of byte `offset`, from the sorted offsets of the text's line breaks.
int lineAt(const std::vector<size_t>& breaks, ptrdiff_t offset)
{
    if (offset < 0) return 0;
    return int(std::upper_bound(breaks.begin(), breaks.end(), size_t(offset)) - breaks.begin()) + 1;
}

bool readXml(const std::string& text, std::vector<BMFontRecord>& records, std::string& error)
{
    std::vector<size_t> breaks;
    for (size_t i = text.find('\n'); i != std::string::npos; i = text.find('\n', i + 1)) breaks.push_back(i);
    pugi::xml_document doc;
    // The input counts as UTF-8 whatever its XML declaration says. load_buffer parses a copy, so
    // `text` stays intact and the offsets match `breaks`.
    pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        error = std::string("not well-formed XML: ") + parsed.description() + " (line "
                + std::to_string(lineAt(breaks, parsed.offset)) + ")";
        return false;
    }
    pugi::xml_node font = doc.child("font");
    if (!font) {
        error = "XML without a <font> element";
        return false;
    }
    // Copies names and values into strings, since pugixml's pointers die with `doc` at the end of
    // this function.
    auto add = [&](const pugi::xml_node& element) {
        BMFontRecord record;
        record.tag = element.name();
        for (pugi::xml_attribute attribute : element.attributes()) record.values[attribute.name()] = attribute.value();
        record.where = "line " + std::to_string(lineAt(breaks, element.offset_debug()));
        records.push_back(std::move(record));
    };
    // <info/>, <common/>, then <pages>, <chars> and <kernings> holding one element per entry; the
    // holders' own attributes (the counts) become records of their own, as in the text form.
    for (pugi::xml_node section : font.children()) {
        // Text between elements also shows up as children; only elements become records.
        if (section.type() != pugi::node_element) continue;
        add(section);
        for (pugi::xml_node entry : section.children()) {
            if (entry.type() == pugi::node_element) add(entry);
        }
    }
    return true;
}

// Builds the value from the highest byte down, so the host's own byte order does not matter: bytes
// 34 12 (hex) give 0x1234. `bytes` is at most 4, the width of the result.
uint32_t littleEndian(const unsigned char* p, size_t bytes)
{
    uint32_t value = 0;
    for (size_t i = bytes; i-- > 0;) value = (value << 8) | p[i];
    return value;
}

// Offsets, advances and kerning can be negative: bytes FE FF (hex) read as 65534 and become -2.
int16_t signed16(const unsigned char* p) { return int16_t(uint16_t(littleEndian(p, 2))); }

// Walks the blocks after the four header bytes, checking each length before reading its contents.
// Numbers are written out as decimal strings, under the keys the text form uses, so later checks
// are the same for each form.
bool readBinary(const std::string& text, std::vector<BMFontRecord>& records, std::string& error)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const size_t size = text.size();
    if (size < kBinaryMagicSize + 1) {
        error = "binary font cut short in its header";
        return false;
    }
    if (bytes[kBinaryMagicSize] != kBinaryVersion) {
        error = "binary font version " + std::to_string(bytes[kBinaryMagicSize]) + " (only version "
                + std::to_string(kBinaryVersion) + " is read)";
        return false;
    }
    size_t at = kBinaryMagicSize + 1;
    int blockNumber = 0;
    while (at < size) {
        ++blockNumber;
        const std::string where = "block " + std::to_string(blockNumber);
        if (size - at < kBlockHeadSize) {
            error = "binary font cut short (" + where + ")";
            return false;
        }
        const uint8_t type = bytes[at];
        const size_t length = littleEndian(bytes + at + 1, 4);
        at += kBlockHeadSize;
        // Compared with the bytes left rather than as `at + length`, which could wrap around where
        // size_t has 32 bits.
        if (length > size - at) {
            error = "binary block runs past the end of the file (" + where + ")";
            return false;
        }
        const unsigned char* block = bytes + at;
        // Moves past the block before it is read, so a case may leave out bytes or the whole block
        // without losing the start of the next one.
        at += length;
        // The returned reference points into `records` and may dangle after the next call, so each
        // record is filled before another is started.
        auto record = [&](const char* tag) -> BMFontRecord& {
            records.push_back(BMFontRecord{tag, {}, where});
            return records.back();
        };
        switch (type) {
        case kInfoBlock: break; // how the font was made: nothing we draw with
        case kCommonBlock: {
            // A longer block is accepted; the bytes after the page count are not read.
            if (length < kCommonBytes) {
                error = "binary common block too short (" + where + ")";
                return false;
            }
            BMFontRecord& common = record("common");
            common.values["lineHeight"] = std::to_string(littleEndian(block, 2));
            common.values["base"] = std::to_string(littleEndian(block + 2, 2));
            common.values["scaleW"] = std::to_string(littleEndian(block + 4, 2));
            common.values["scaleH"] = std::to_string(littleEndian(block + 6, 2));
            common.values["pages"] = std::to_string(littleEndian(block + 8, 2));
            break;
        }
        case kPagesBlock: {
            // File names one after the other, each ending in a zero byte.
            size_t begin = 0;
            // The names carry no number in the file, so their order gives the id: the bytes "a",
            // 0, "b", 0 become page 0 "a" and page 1 "b".
            int id = 0;
            for (size_t i = 0; i < length; ++i) {
                if (block[i] != 0) continue;
                BMFontRecord& page = record("page");
                page.values["id"] = std::to_string(id++);
                page.values["file"] = std::string(reinterpret_cast<const char*>(block + begin), i - begin);
                begin = i + 1;
            }
            // `begin` is just past the last zero byte, so anything left over is a name without its
            // end. An empty block passes with no pages.
            if (begin != length) {
                error = "binary page name without its end (" + where + ")";
                return false;
            }
            break;
        }
        case kCharsBlock: {
            if (length % kCharBytes != 0) {
                error = "binary chars block of a partial glyph (" + where + ")";
                return false;
            }
            // Stands in for the count the text and XML forms write themselves; here it is worked
            // out from the block size, 60 bytes being 3 glyphs.
            record("chars").values["count"] = std::to_string(length / kCharBytes);
            for (const unsigned char* c = block; c < block + length; c += kCharBytes) {
                BMFontRecord& glyph = record("char");
                glyph.values["id"] = std::to_string(littleEndian(c, 4));
                glyph.values["x"] = std::to_string(littleEndian(c + 4, 2));
                glyph.values["y"] = std::to_string(littleEndian(c + 6, 2));
                glyph.values["width"] = std::to_string(littleEndian(c + 8, 2));
                glyph.values["height"] = std::to_string(littleEndian(c + 10, 2));
                glyph.values["xoffset"] = std::to_string(signed16(c + 12));
                glyph.values["yoffset"] = std::to_string(signed16(c + 14));
                glyph.values["xadvance"] = std::to_string(signed16(c + 16));
                glyph.values["page"] = std::to_string(c[18]);
            }
            break;
        }
        case kKerningBlock: {
            if (length % kKerningBytes != 0) {
                error = "binary kerning block of a partial pair (" + where + ")";
                return false;
            }
            for (const unsigned char* k = block; k < block + length; k += kKerningBytes) {
                BMFontRecord& pair = record("kerning");
                pair.values["first"] = std::to_string(littleEndian(k, 4));
                pair.values["second"] = std::to_string(littleEndian(k + 4, 4));
                pair.values["amount"] = std::to_string(signed16(k + 8));
            }
            break;
        }
        // An unknown type refuses the whole font, though its length would allow skipping it.
        default: error = "unknown binary block type " + std::to_string(type) + " (" + where + ")"; return false;
        }
    }
    return true;
}

} // namespace

// The whole value has to be used up by the parse, so "12px" is refused. On false `out` is
// untouched, and a default set there by the caller stays.
bool BMFontRecord::number(const char* key, double limit, double& out) const
{
    auto found = values.find(key);
    if (found == values.end()) return false;
    const std::string& text = found->second;
    double value = 0;
    const char* end = parseDouble(text.data(), text.data() + text.size(), value);
    // NaN needs its own test, because comparing it with `limit` is false and would let it through.
    if (end != text.data() + text.size() || !std::isfinite(value)
        || std::abs(value) > limit) {
        return false;
    }
    out = value;
    return true;
}

// Goes through a double, which holds any 32-bit number of a binary font exactly. 12.76 differs
// from its truncated 12 and is refused.
bool BMFontRecord::integer(const char* key, int64_t limit, int64_t& out) const
{
    double value = 0;
    if (!number(key, double(limit), value) || value != std::trunc(value)) return false;
    out = int64_t(value);
    return true;
}

bool readBMFontRecords(const std::string& bytes, std::vector<BMFontRecord>& records, std::string& error)
{
    // Input shorter than the three bytes compares unequal and goes on to the other forms.
    if (bytes.compare(0, kBinaryMagicSize, kBinaryMagic) == 0) return readBinary(bytes, records, error);
    size_t first = bytes.find_first_not_of(" \t\r\n");
    // A UTF-8 byte-order mark may come before the XML declaration.
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) first = bytes.find_first_not_of(" \t\r\n", 3);
    // Empty or blank input has no first character and goes to the text reader, which returns true
    // with no records.
    if (first != std::string::npos && bytes[first] == '<') return readXml(bytes, records, error);
    readText(bytes, records);
    return true;
}

} // namespace ov
