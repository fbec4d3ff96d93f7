/*
 * Shows text as textured quads cut from the page pictures of a bitmap font. Initialisation loads
 * the font description and its pages; after that, a change of text or alignment rebuilds the
 * cached glyph quads and the content size together. Drawing only reads that cache, transforms the
 * quads to world space and hands them to the renderer page by page. The layout comes in pixels and
 * the cache holds points, so the content scale is divided out once, during the rebuild.
 */
#include "scene/LabelBMFont.h"

#include "assets/ContentScale.h"
#include "assets/FileUtils.h"
#include "assets/TextureCache.h"
#include "core/Log.h"
#include "scene/Renderer.h"

#include <algorithm>

namespace ov {
namespace {

constexpr Vec2 kLabelAnchor{0.5f, 0.5f};
/// Glyphs per draw call: four vertices each must fit 16-bit indices.
constexpr size_t kGlyphsPerCall = 65536 / 4;

} // namespace

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile)
{
    LabelBMFont* label = createAutoreleased<LabelBMFont>();
    if (!label || !label->initWithFont(text, fntFile)) return nullptr; // the pool frees it
    return label;
}

bool LabelBMFont::initWithFont(const std::string& text, const std::string& fntFile)
{
    if (!Node::init()) return false;
    BMFontConfiguration* config = BMFontConfiguration::create(fntFile); // logs when missing or damaged
    if (!config) return false;
    // Pages collect in a local list, so a font with a bad page leaves the members untouched. The
    // order must stay that of getPages(), because glyphs refer to their page by index.
    std::vector<RefPtr<Texture2D>> pages;
    for (const std::string& page : config->getPages()) {
        if (!FileUtils::getInstance()->isFileExist(page)) {
            log("bitmap font: \"%s\" lacks its page \"%s\"", fntFile.c_str(), page.c_str());
            return false;
        }
        Texture2D* texture = TextureCache::getInstance()->addImage(page); // logs a damaged page
        if (!texture) return false;
        pages.emplace_back(texture);
    }
    config_ = config;
    pages_ = std::move(pages);
    setAnchorPoint(kLabelAnchor);
    text_ = text;
    relayout();
    return true;
}

void LabelBMFont::setString(const std::string& text)
{
    if (text == text_) return;
    text_ = text;
    relayout();
}

void LabelBMFont::setAlignment(TextAlignment alignment)
{
    if (alignment == alignment_) return;
    alignment_ = alignment;
    relayout();
}

void LabelBMFont::relayout()
{
    glyphs_.clear();
    // Without a font the text and alignment are only stored; initWithFont sets config_ before it
    // calls this.
    if (!config_) return;
    BMFontLayout layout = config_->layout(text_, alignment_);
    if (!layout.missing.empty()) {
        log("bitmap font: %zu character(s) of \"%s\" not in the font (first U+%04X)", layout.missing.size(),
            text_.c_str(), unsigned(layout.missing.front()));
    }
    float scale = contentScaleFactor();
    glyphs_.reserve(layout.glyphs.size());
    for (const PlacedGlyph& placed : layout.glyphs) {
        const BMFontGlyph& g = *placed.glyph;
        const Texture2D& page = *pages_[size_t(g.page)];
        float pageW = float(page.getPixelsWide());
        float pageH = float(page.getPixelsHigh());
        Glyph glyph;
        // Pixels to points: at a content scale of 2, a glyph 32 pixels wide gets a quad 16 points
        // wide.
        glyph.quad = Rect(placed.origin / scale, g.rect.size / scale);
        // Texture coordinates are fractions of the page in pixels, so the scale stays out of them:
        // x 64 and width 32 on a 256-pixel page give u0 = 0.25 and u1 = 0.375.
        glyph.u0 = g.rect.origin.x / pageW;
        glyph.u1 = (g.rect.origin.x + g.rect.size.width) / pageW;
        glyph.v0 = g.rect.origin.y / pageH;
        glyph.v1 = (g.rect.origin.y + g.rect.size.height) / pageH;
        glyph.page = g.page;
        glyphs_.push_back(glyph);
    }
    setContentSize(layout.size / scale);
}

void LabelBMFont::draw(Renderer& renderer, const AffineTransform& nodeToWorld)
{
    if (glyphs_.empty() || !renderer.isDrawing()) return;
    const Color3B& color = getDisplayedColor();
    Color4B tint{color.r, color.g, color.b, getDisplayedOpacity()};
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    // A draw call takes one texture, so the glyphs are batched by page, at the price of one pass
    // over the list per page.
    for (size_t page = 0; page < pages_.size(); ++page) {
        vertices.clear();
        indices.clear();
        auto flush = [&] {
            if (!vertices.empty()) {
                renderer.drawTriangles(pages_[page].get(), vertices.data(), vertices.size(), indices.data(),
                                       indices.size());
            }
            vertices.clear();
            indices.clear();
        };
        for (const Glyph& g : glyphs_) {
            if (size_t(g.page) != page) continue;
            // At 16384 glyphs the vertices number 65536 and the highest index is 65535; one more
            // glyph would wrap the 16-bit base to 0.
            if (vertices.size() / 4 == kGlyphsPerCall) flush();
            auto base = uint16_t(vertices.size());
            const Rect& q = g.quad;
            // The quad's minY edge takes v1, the larger v, because v grows down the picture while
            // y grows up in node space.
            vertices.push_back({nodeToWorld.apply(Vec2(q.minX(), q.minY())), tint, g.u0, g.v1});
            vertices.push_back({nodeToWorld.apply(Vec2(q.maxX(), q.minY())), tint, g.u1, g.v1});
            vertices.push_back({nodeToWorld.apply(Vec2(q.minX(), q.maxY())), tint, g.u0, g.v0});
            vertices.push_back({nodeToWorld.apply(Vec2(q.maxX(), q.maxY())), tint, g.u1, g.v0});
            for (uint16_t i : {0, 1, 2, 2, 1, 3}) indices.push_back(uint16_t(base + i));
        }
        flush();
    }
}

} // namespace ov
