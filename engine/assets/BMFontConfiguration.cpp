/*
 * Builds a bitmap font from the records of a font file, caches it by full path and lays out text
 * with it. create() goes through createWithText() to parse(), which fills the page, glyph and
 * kerning tables that glyph(), kerning() and layout() then read without changing them. Checks that
 * need a single record run while the records are walked; those that need the whole font run after
 * the loop. layout() takes two passes, because a line cannot be aligned before the longest width
 * is known.
 */
#include "assets/BMFontConfiguration.h"

#include "assets/BMFontRecords.h"
#include "assets/FileUtils.h"
#include "assets/Utf8.h"
#include "core/Log.h"
#include "core/RefPtr.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

namespace ov {
namespace {

/// Most page pictures a font may have.
constexpr int kMaxPages = 64;
/// Largest coordinate, size or offset a font may give, pixels.
constexpr double kMaxMetric = 1 << 20;
/// Largest count a chars line may declare.
constexpr int64_t kMaxCount = int64_t(1) << 32;
/// Highest Unicode code point.
constexpr int64_t kMaxCodePoint = 0x10FFFF;

// A function-local static is built on the first call, so the map is ready however early another
// static asks for a font.
std::unordered_map<std::string, RefPtr<BMFontConfiguration>>& fontCache()
{
    static std::unordered_map<std::string, RefPtr<BMFontConfiguration>> cache;
    return cache;
}

// The order of the pair matters: (65, 86) gives 0x4100000056 and (86, 65) gives 0x5600000041.
uint64_t kerningKey(uint32_t first, uint32_t second) { return (uint64_t(first) << 32) | second; }

} // namespace

BMFontConfiguration* BMFontConfiguration::create(const std::string& fntFile)
{
    std::string path = FileUtils::getInstance()->fullPathForFilename(fntFile);
    if (path.empty()) {
        log("bitmap font: cannot find \"%s\"", fntFile.c_str());
        return nullptr;
    }
    auto& cache = fontCache();
    auto cached = cache.find(path);
    // The cache keeps its own reference, so a caller that holds the font across purgeCache() must
    // retain it.
    if (cached != cache.end()) return cached->second.get();
    bool ok = false;
    std::string text = FileUtils::getInstance()->getStringFromFile(path, &ok);
    if (!ok) {
        log("bitmap font: cannot read \"%s\"", fntFile.c_str());
        return nullptr;
    }
    std::string error;
    BMFontConfiguration* config = createWithText(text, FileUtils::directoryOf(path), &error);
    if (!config) {
        log("bitmap font: \"%s\" is damaged: %s", fntFile.c_str(), error.c_str());
        return nullptr;
    }
    // Only a font that parsed gets here; a failed file is read and logged again on the next call.
    cache.emplace(path, config);
    return config;
}

BMFontConfiguration* BMFontConfiguration::createWithText(const std::string& text, const std::string& directory,
                                                         std::string* error)
{
    // Built by hand rather than through createAutoreleased so that a refused font is freed at
    // once instead of waiting for the pool.
    auto* config = new BMFontConfiguration();
    // parse() writes its reason without testing the pointer, while the caller's `error` may be
    // null, so a local string stands between them.
    std::string reason;
    if (!config->parse(text, directory, &reason)) {
        if (error) *error = reason;
        config->release();
        return nullptr;
    }
    config->autorelease();
    return config;
}

// Drops the cache's references; the next create() of a path reads its file anew and gives a
// different object.
void BMFontConfiguration::purgeCache() { fontCache().clear(); }

// Fills the members as it goes and clears none first, so it must run once on a fresh object, and
// after a false the object must be thrown away, as createWithText() does. `error` must not be
// null.
bool BMFontConfiguration::parse(const std::string& text, const std::string& directory, std::string* error)
{
    std::vector<BMFontRecord> records;
    if (!readBMFontRecords(text, records, *error)) return false;
    auto fail = [&](const std::string& reason, const BMFontRecord& record) {
        *error = reason + " (" + record.where + ")";
        return false;
    };
    bool haveCommon = false;
    // -1 means that no count was declared, which switches off the matching check after the loop;
    // the same holds for declaredChars.
    int64_t pageCount = -1;
    int64_t declaredChars = -1;
    int64_t charLines = 0;
    // Runs parallel to pages_ and shows gaps: ids 0 and 2 give three slots with pageSeen[1] still
    // false.
    std::vector<bool> pageSeen;
    for (const BMFontRecord& line : records) {
        if (line.tag == "common") {
            double lineHeight = 0, base = 0, scaleW = 0, scaleH = 0;
            if (!line.number("lineHeight", kMaxMetric, lineHeight) || lineHeight <= 0) {
                return fail("common line without a positive lineHeight", line);
            }
            if (!line.number("base", kMaxMetric, base)) base = lineHeight;
            // An absent scaleW stays 0, which the char lines below take as an unknown page width;
            // a present one must be readable.
            if (line.values.count("scaleW") && (!line.number("scaleW", kMaxMetric, scaleW) || scaleW < 0))
                return fail("bad scaleW", line);
            if (line.values.count("scaleH") && (!line.number("scaleH", kMaxMetric, scaleH) || scaleH < 0))
                return fail("bad scaleH", line);
            if (line.values.count("pages")
                && (!line.integer("pages", kMaxPages, pageCount) || pageCount < 1 || pageCount > kMaxPages)) {
                return fail("bad page count", line);
            }
            lineHeight_ = float(lineHeight);
            base_ = float(base);
            scaleW_ = int(std::lround(scaleW));
            scaleH_ = int(std::lround(scaleH));
            haveCommon = true;
        } else if (line.tag == "page") {
            int64_t id = 0;
            auto file = line.values.find("file");
            // integer() accepts its limit itself, so id 64 passes it and is refused by the
            // comparison here; 63 is the highest id.
            if (!line.integer("id", kMaxPages, id) || id < 0 || id >= kMaxPages || file == line.values.end()
                || file->second.empty()) {
                return fail("bad page line", line);
            }
            // Page lines may come in any order, so the list grows to the highest id met so far.
            if (size_t(id) >= pages_.size()) {
                pages_.resize(size_t(id) + 1);
                pageSeen.resize(size_t(id) + 1, false);
            }
            // `directory` is joined without a separator and so has to end in its own slash unless
            // it is empty.
            pages_[size_t(id)] = file->second.front() == '/' ? file->second : directory + file->second;
            pageSeen[size_t(id)] = true;
        } else if (line.tag == "char") {
            int64_t id = 0, page = 0;
            double x, y, w, h, xo = 0, yo = 0, xa = 0;
            if (!line.integer("id", kMaxCodePoint, id) || !line.number("x", kMaxMetric, x)
                || !line.number("y", kMaxMetric, y) || !line.number("width", kMaxMetric, w)
                || !line.number("height", kMaxMetric, h)) {
                return fail("char line without id, x, y, width and height in range", line);
            }
            // The results are not checked: number() leaves its output alone on failure, so an
            // absent or unreadable metric stays 0.
            line.number("xoffset", kMaxMetric, xo);
            line.number("yoffset", kMaxMetric, yo);
            line.number("xadvance", kMaxMetric, xa);
            if (line.values.count("page") && !line.integer("page", kMaxPages, page))
                return fail("char page out of range", line);
            if (id < 0) return fail("char id out of range", line);
            // The picture's rectangle addresses pixels of its page: a fractional one is rounded.
            // The pen metrics stay fractional.
            const double left = std::round(x), top = std::round(y), width = std::round(w), height = std::round(h);
            // Tested after rounding: x = -0.4 becomes zero and passes, x = -0.5 becomes -1 and is
            // refused.
            if (left < 0 || top < 0 || width < 0 || height < 0) return fail("char metrics out of range", line);
            // The far edge is allowed: left 500 plus width 12 fits a page 512 wide. A scale of 0
            // skips its side.
            if ((scaleW_ > 0 && left + width > scaleW_) || (scaleH_ > 0 && top + height > scaleH_)) {
                return fail("char lies outside its page", line);
            }
            if (page < 0 || page >= kMaxPages) return fail("char page out of range", line);
            BMFontGlyph glyph;
            glyph.id = uint32_t(id);
            glyph.rect = Rect(float(left), float(top), float(width), float(height));
            glyph.xOffset = float(xo);
            glyph.yOffset = float(yo);
            glyph.xAdvance = float(xa);
            glyph.page = int(page);
            // A repeated id replaces the earlier glyph but still counts in charLines, which is
            // compared with the declared number of lines.
            glyphs_[glyph.id] = glyph;
            ++charLines;
        } else if (line.tag == "chars") {
            if (!line.integer("count", kMaxCount, declaredChars) || declaredChars < 0)
                return fail("bad chars line", line);
        } else if (line.tag == "kerning") {
            int64_t first, second;
            double amount;
            if (!line.integer("first", kMaxCodePoint, first) || !line.integer("second", kMaxCodePoint, second)
                || !line.number("amount", kMaxMetric, amount) || first < 0 || second < 0) {
                return fail("bad kerning line", line);
            }
            // Both ids are within 0 to kMaxCodePoint here, so the casts lose nothing; a repeated
            // pair keeps its last amount.
            kerning_[kerningKey(uint32_t(first), uint32_t(second))] = float(amount);
        }
        // info, kernings and unknown tags carry nothing we need.
    }
    if (!haveCommon) {
        *error = "no common line";
        return false;
    }
    if (pages_.empty()) {
        *error = "no page";
        return false;
    }
    for (size_t i = 0; i < pageSeen.size(); ++i) {
        if (!pageSeen[i]) {
            *error = "page " + std::to_string(i) + " is missing";
            return false;
        }
    }
    // With the gaps ruled out above, the size of pages_ is the true number of pages.
    if (pageCount > 0 && size_t(pageCount) != pages_.size()) {
        *error = "page count does not match the page lines";
        return false;
    }
    // Has to wait for the end of the loop, since a page line may come after the chars that use it.
    for (const auto& entry : glyphs_) {
        if (size_t(entry.second.page) >= pages_.size()) {
            *error = "char " + std::to_string(entry.first) + " on a missing page";
            return false;
        }
    }
    // Only a shortage is refused: 90 lines of a declared 95 fail, while 96 pass.
    if (declaredChars > charLines) {
        *error = "cut short: " + std::to_string(charLines) + " of " + std::to_string(declaredChars) + " glyphs";
        return false;
    }
    if (glyphs_.empty()) {
        *error = "no glyphs";
        return false;
    }
    return true;
}

// The pointer goes into glyphs_, which does not change after parse(), so it stays valid for the
// font's lifetime. A BMFontLayout carries such pointers and must not outlive the font.
const BMFontGlyph* BMFontConfiguration::glyph(uint32_t codePoint) const
{
    auto found = glyphs_.find(codePoint);
    return found == glyphs_.end() ? nullptr : &found->second;
}

float BMFontConfiguration::kerning(uint32_t first, uint32_t second) const
{
    if (kerning_.empty()) return 0;
    auto found = kerning_.find(kerningKey(first, second));
    return found == kerning_.end() ? 0 : found->second;
}

BMFontLayout BMFontConfiguration::layout(const std::string& text, TextAlignment alignment) const
{
    BMFontLayout result;
    // Empty text gives no line at all, whereas a lone '\n' gives two lines of width 0.
    if (text.empty()) return result;
    std::vector<uint32_t> codePoints = decodeUtf8(text);

    // Pass 1: pen positions on each line, measured from the line's left and top.
    struct Pending {
        const BMFontGlyph* glyph;
        float x;   // picture left, pixels from the line's left
        float top; // picture top, pixels down from the text's top
        size_t line;
    };
    std::vector<Pending> pending;
    pending.reserve(codePoints.size());
    // The set answers whether a code point was reported before; the vector in the result keeps the
    // order of first appearance.
    std::unordered_set<uint32_t> missing;
    size_t line = 0;
    float pen = 0;
    float lineWidth = 0;
    // 0 stands for no glyph before this one, so a line's first glyph gets no kerning.
    uint32_t previous = 0;
    for (uint32_t cp : codePoints) {
        if (cp == '\n') {
            result.lineWidths.push_back(lineWidth);
            ++line;
            pen = 0;
            lineWidth = 0;
            previous = 0;
            continue;
        }
        // Skipped without touching the pen or `previous`, so "\r\n" breaks a line just as '\n'
        // does.
        if (cp == '\r') continue;
        const BMFontGlyph* g = glyph(cp);
        if (!g) {
            // A missing glyph takes no room and leaves `previous` as it was, so its two neighbours
            // are kerned against each other.
            if (missing.insert(cp).second) result.missing.push_back(cp);
            continue;
        }
        // Kerning moves the pen itself, so the rest of the line shifts with this glyph.
        if (previous) pen += kerning(previous, cp);
        float left = pen + g->xOffset;
        // A glyph without a picture, as a space often is, still advances the pen below but is not
        // placed.
        if (g->rect.size.width > 0 && g->rect.size.height > 0) {
            pending.push_back({g, left, float(line) * lineHeight_ + g->yOffset, line});
        }
        pen += g->xAdvance;
        lineWidth = std::max({lineWidth, pen, left + g->rect.size.width});
        previous = cp;
    }
    // The last line has no '\n' to close it. This push also keeps lineWidths from being empty,
    // which max_element below relies on.
    result.lineWidths.push_back(lineWidth);

    float longest = *std::max_element(result.lineWidths.begin(), result.lineWidths.end());
    float height = float(result.lineWidths.size()) * lineHeight_;
    result.size = Size(longest, height);
    result.glyphs.reserve(pending.size());
    for (const Pending& p : pending) {
        // With a longest line of 100, a line of 60 moves by 20 when centred and by 40 when aligned
        // right.
        float shift = 0;
        float width = result.lineWidths[p.line];
        if (alignment == TextAlignment::Center)
            shift = (longest - width) / 2;
        else if (alignment == TextAlignment::Right)
            shift = longest - width;
        // Turns y from down to up: in a box 40 high, a picture 10 high whose top is 22 down gets
        // its bottom at 8.
        result.glyphs.push_back({p.glyph, Vec2(p.x + shift, height - p.top - p.glyph->rect.size.height)});
    }
    return result;
}

} // namespace ov
