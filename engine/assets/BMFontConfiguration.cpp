#include "assets/BMFontConfiguration.h"

#include "assets/FileUtils.h"
#include "assets/Utf8.h"
#include "core/Log.h"
#include "core/RefPtr.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <unordered_map>
#include <unordered_set>

namespace ov {
namespace {

/// Most page pictures a font may have.
constexpr int kMaxPages = 64;
/// Largest coordinate, size or offset a font may give, pixels.
constexpr int64_t kMaxMetric = 1 << 20;
/// Highest Unicode code point.
constexpr int64_t kMaxCodePoint = 0x10FFFF;

std::unordered_map<std::string, RefPtr<BMFontConfiguration>>& fontCache()
{
    static std::unordered_map<std::string, RefPtr<BMFontConfiguration>> cache;
    return cache;
}

/// The `key=value` pairs of one line after its tag; values may be quoted.
struct Line {
    std::string tag;
    std::unordered_map<std::string, std::string> values;

    bool integer(const char* key, int64_t& out) const
    {
        auto found = values.find(key);
        if (found == values.end()) return false;
        const std::string& text = found->second;
        auto result = std::from_chars(text.data(), text.data() + text.size(), out);
        return result.ec == std::errc() && result.ptr == text.data() + text.size() && out >= -kMaxMetric - kMaxCodePoint
               && out <= kMaxMetric + kMaxCodePoint;
    }
};

Line splitLine(const std::string& text)
{
    Line line;
    size_t i = 0, n = text.size();
    auto skipSpace = [&] {
        while (i < n && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r')) ++i;
    };
    skipSpace();
    while (i < n && text[i] != ' ' && text[i] != '\t' && text[i] != '\r') line.tag += text[i++];
    while (true) {
        skipSpace();
        if (i >= n) break;
        std::string key;
        while (i < n && text[i] != '=' && text[i] != ' ' && text[i] != '\t' && text[i] != '\r') key += text[i++];
        std::string value;
        if (i < n && text[i] == '=') {
            ++i;
            if (i < n && text[i] == '"') {
                ++i;
                while (i < n && text[i] != '"') value += text[i++];
                if (i < n) ++i;
            } else {
                while (i < n && text[i] != ' ' && text[i] != '\t' && text[i] != '\r') value += text[i++];
            }
        }
        if (!key.empty()) line.values[key] = value;
    }
    return line;
}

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
    cache.emplace(path, config);
    return config;
}

BMFontConfiguration* BMFontConfiguration::createWithText(const std::string& text, const std::string& directory,
                                                         std::string* error)
{
    // Built by hand rather than through createAutoreleased so that a refused font is freed at
    // once instead of waiting for the pool.
    auto* config = new BMFontConfiguration();
    std::string reason;
    if (!config->parse(text, directory, &reason)) {
        if (error) *error = reason;
        config->release();
        return nullptr;
    }
    config->autorelease();
    return config;
}

void BMFontConfiguration::purgeCache() { fontCache().clear(); }

bool BMFontConfiguration::parse(const std::string& text, const std::string& directory, std::string* error)
{
    auto fail = [&](const std::string& reason, int lineNumber) {
        *error = reason + " (line " + std::to_string(lineNumber) + ")";
        return false;
    };
    if (text.compare(0, 3, "BMF") == 0) {
        *error = "binary .fnt files are not supported";
        return false;
    }
    bool haveCommon = false;
    int64_t pageCount = -1;
    int64_t declaredChars = -1;
    int64_t charLines = 0;
    std::vector<bool> pageSeen;
    size_t start = 0;
    int lineNumber = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        ++lineNumber;
        Line line = splitLine(text.substr(start, end - start));
        start = end + 1;
        if (line.tag == "common") {
            int64_t lineHeight = 0, base = 0, scaleW = 0, scaleH = 0;
            if (!line.integer("lineHeight", lineHeight) || lineHeight <= 0 || lineHeight > kMaxMetric) {
                return fail("common line without a positive lineHeight", lineNumber);
            }
            if (!line.integer("base", base)) base = lineHeight;
            if (line.integer("scaleW", scaleW) && (scaleW < 0 || scaleW > kMaxMetric))
                return fail("bad scaleW", lineNumber);
            if (line.integer("scaleH", scaleH) && (scaleH < 0 || scaleH > kMaxMetric))
                return fail("bad scaleH", lineNumber);
            if (line.integer("pages", pageCount) && (pageCount < 1 || pageCount > kMaxPages)) {
                return fail("bad page count", lineNumber);
            }
            lineHeight_ = int(lineHeight);
            base_ = int(std::clamp<int64_t>(base, -kMaxMetric, kMaxMetric));
            scaleW_ = int(scaleW);
            scaleH_ = int(scaleH);
            haveCommon = true;
        } else if (line.tag == "page") {
            int64_t id = 0;
            auto file = line.values.find("file");
            if (!line.integer("id", id) || id < 0 || id >= kMaxPages || file == line.values.end()
                || file->second.empty()) {
                return fail("bad page line", lineNumber);
            }
            if (size_t(id) >= pages_.size()) {
                pages_.resize(size_t(id) + 1);
                pageSeen.resize(size_t(id) + 1, false);
            }
            pages_[size_t(id)] = file->second.front() == '/' ? file->second : directory + file->second;
            pageSeen[size_t(id)] = true;
        } else if (line.tag == "char") {
            int64_t id, x, y, w, h, xo = 0, yo = 0, xa = 0, page = 0;
            if (!line.integer("id", id) || !line.integer("x", x) || !line.integer("y", y) || !line.integer("width", w)
                || !line.integer("height", h)) {
                return fail("char line without id, x, y, width and height", lineNumber);
            }
            line.integer("xoffset", xo);
            line.integer("yoffset", yo);
            line.integer("xadvance", xa);
            line.integer("page", page);
            if (id < 0 || id > kMaxCodePoint) return fail("char id out of range", lineNumber);
            if (x < 0 || y < 0 || w < 0 || h < 0 || x > kMaxMetric || y > kMaxMetric || w > kMaxMetric || h > kMaxMetric
                || std::abs(xo) > kMaxMetric || std::abs(yo) > kMaxMetric || std::abs(xa) > kMaxMetric) {
                return fail("char metrics out of range", lineNumber);
            }
            if ((scaleW_ > 0 && x + w > scaleW_) || (scaleH_ > 0 && y + h > scaleH_)) {
                return fail("char lies outside its page", lineNumber);
            }
            if (page < 0 || page >= kMaxPages) return fail("char page out of range", lineNumber);
            BMFontGlyph glyph;
            glyph.id = uint32_t(id);
            glyph.rect = Rect(float(x), float(y), float(w), float(h));
            glyph.xOffset = int(xo);
            glyph.yOffset = int(yo);
            glyph.xAdvance = int(xa);
            glyph.page = int(page);
            glyphs_[glyph.id] = glyph;
            ++charLines;
        } else if (line.tag == "chars") {
            if (!line.integer("count", declaredChars) || declaredChars < 0) return fail("bad chars line", lineNumber);
        } else if (line.tag == "kerning") {
            int64_t first, second, amount;
            if (!line.integer("first", first) || !line.integer("second", second) || !line.integer("amount", amount)
                || first < 0 || first > kMaxCodePoint || second < 0 || second > kMaxCodePoint
                || std::abs(amount) > kMaxMetric) {
                return fail("bad kerning line", lineNumber);
            }
            kerning_[kerningKey(uint32_t(first), uint32_t(second))] = int(amount);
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
    if (pageCount > 0 && size_t(pageCount) != pages_.size()) {
        *error = "page count does not match the page lines";
        return false;
    }
    for (const auto& entry : glyphs_) {
        if (size_t(entry.second.page) >= pages_.size()) {
            *error = "char " + std::to_string(entry.first) + " on a missing page";
            return false;
        }
    }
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

const BMFontGlyph* BMFontConfiguration::glyph(uint32_t codePoint) const
{
    auto found = glyphs_.find(codePoint);
    return found == glyphs_.end() ? nullptr : &found->second;
}

int BMFontConfiguration::kerning(uint32_t first, uint32_t second) const
{
    if (kerning_.empty()) return 0;
    auto found = kerning_.find(kerningKey(first, second));
    return found == kerning_.end() ? 0 : found->second;
}

BMFontLayout BMFontConfiguration::layout(const std::string& text, TextAlignment alignment) const
{
    BMFontLayout result;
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
    std::unordered_set<uint32_t> missing;
    size_t line = 0;
    float pen = 0;
    float lineWidth = 0;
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
        if (cp == '\r') continue;
        const BMFontGlyph* g = glyph(cp);
        if (!g) {
            if (missing.insert(cp).second) result.missing.push_back(cp);
            continue;
        }
        if (previous) pen += float(kerning(previous, cp));
        float left = pen + float(g->xOffset);
        if (g->rect.size.width > 0 && g->rect.size.height > 0) {
            pending.push_back({g, left, float(line) * float(lineHeight_) + float(g->yOffset), line});
        }
        pen += float(g->xAdvance);
        lineWidth = std::max({lineWidth, pen, left + g->rect.size.width});
        previous = cp;
    }
    result.lineWidths.push_back(lineWidth);

    float longest = *std::max_element(result.lineWidths.begin(), result.lineWidths.end());
    float height = float(result.lineWidths.size()) * float(lineHeight_);
    result.size = Size(longest, height);
    result.glyphs.reserve(pending.size());
    for (const Pending& p : pending) {
        float shift = 0;
        float width = result.lineWidths[p.line];
        if (alignment == TextAlignment::Center)
            shift = (longest - width) / 2;
        else if (alignment == TextAlignment::Right)
            shift = longest - width;
        result.glyphs.push_back({p.glyph, Vec2(p.x + shift, height - p.top - p.glyph->rect.size.height)});
    }
    return result;
}

} // namespace ov
