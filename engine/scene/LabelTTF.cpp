/*
 * Shows text in a system font by having the installed rasteriser paint it into one texture.
 * Changes that can affect the size measure the text at once, so the content size is right before
 * anything is drawn; changes of colour or alignment only mark the texture stale. The next draw
 * that finds the flag set renders the texture again, and later frames reuse it. Sizes are kept in
 * points and converted to pixels for the rasteriser.
 */
#include "scene/LabelTTF.h"

#include "assets/ContentScale.h"
#include "assets/TextureCache.h"
#include "core/Log.h"
#include "scene/Renderer.h"

#include <cmath>

namespace ov {
namespace {

constexpr Vec2 kLabelAnchor{0.5f, 0.5f};
constexpr uint16_t kQuadIndices[6] = {0, 1, 2, 2, 1, 3};

// The flag is static and so shared by all labels: the message appears once per run, not once per
// label or change.
void logNoRasterizerOnce()
{
    static bool logged = false;
    if (!logged) log("system-font label: no text rasteriser installed; labels stay empty");
    logged = true;
}

} // namespace

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize)
{
    LabelTTF* label = createAutoreleased<LabelTTF>();
    if (!label || !label->initWithFont(text, fontName, fontSize)) return nullptr;
    return label;
}

bool LabelTTF::initWithFont(const std::string& text, const std::string& fontName, float fontSize)
{
    if (!Node::init()) return false;
    setAnchorPoint(kLabelAnchor);
    text_ = text;
    fontName_ = fontName;
    // A size of zero or less keeps the size the label already has, 12 points for a new one.
    fontSize_ = fontSize > 0 ? fontSize : fontSize_;
    refresh();
    return true;
}

TextStyle LabelTTF::styleInPixels() const
{
    float scale = contentScaleFactor();
    TextStyle style;
    style.fontName = fontName_;
    style.fontSizePixels = fontSize_ * scale;
    style.fill = fill_;
    style.outline = outline_;
    // The width becomes a whole number of pixels: 1 point at a scale of 1.5 is 1.5 pixels and
    // rounds to 2.
    style.outlineWidthPixels = int(std::lround(float(outlineWidth_) * scale));
    style.alignment = alignment_;
    return style;
}

void LabelTTF::refresh()
{
    textureStale_ = true;
    TextRasterizer* rasterizer = TextRasterizer::getInstance();
    // These stay 0 for empty text or without a rasteriser, which gives the label an empty content
    // size.
    int width = 0, height = 0;
    if (!rasterizer) {
        logNoRasterizerOnce();
    } else if (!text_.empty() && !rasterizer->measure(text_, styleInPixels(), width, height)) {
        log("system-font label: no font for \"%s\"", fontName_.c_str());
    }
    setContentSize(Size(float(width), float(height)) / contentScaleFactor());
}

void LabelTTF::setString(const std::string& text)
{
    if (text == text_) return;
    text_ = text;
    refresh();
}

void LabelTTF::setFontSize(float size)
{
    if (size <= 0 || size == fontSize_) return;
    fontSize_ = size;
    refresh();
}

void LabelTTF::setFontFillColor(const Color3B& color)
{
    // Only red, green and blue change; the fill keeps its alpha. setTextColor replaces all four.
    fill_ = Color4B{color.r, color.g, color.b, fill_.a};
    textureStale_ = true;
}

void LabelTTF::setTextColor(const Color4B& color)
{
    fill_ = color;
    textureStale_ = true;
}

void LabelTTF::enableOutline(const Color4B& color, int width)
{
    outline_ = color;
    // A negative width counts as no outline. The width is part of the measured style, hence the
    // full refresh.
    outlineWidth_ = width > 0 ? width : 0;
    refresh();
}

void LabelTTF::disableOutline()
{
    outlineWidth_ = 0;
    refresh();
}

void LabelTTF::setAlignment(TextAlignment alignment)
{
    alignment_ = alignment;
    textureStale_ = true;
}

void LabelTTF::draw(Renderer& renderer, const AffineTransform& nodeToWorld)
{
    if (text_.empty() || !renderer.isDrawing()) return;
    // The flag is cleared before the attempt, so a failed render is not repeated every frame but
    // waits for the next change. Dropping the old texture first means a failure shows nothing
    // instead of outdated text.
    if (textureStale_) {
        // Rendered only for frames that are shown, so headless runs never rasterise text.
        textureStale_ = false;
        texture_.reset();
        TextRasterizer* rasterizer = TextRasterizer::getInstance();
        TextBitmap bitmap;
        if (rasterizer && rasterizer->render(text_, styleInPixels(), bitmap) && bitmap.width > 0 && bitmap.height > 0) {
            texture_ = TextureCache::getInstance()->createTexture(bitmap.rgba.data(), bitmap.width, bitmap.height);
        }
    }
    if (!texture_) return;
    // The quad takes its size from the texture, not from the measured content size, so the bitmap
    // is not stretched if the two differ.
    Size size = texture_->getContentSize();
    // The fill colour went to the rasteriser with the style; the node's own colour and opacity
    // travel in the vertices, so changing them needs no new texture.
    const Color3B& color = getDisplayedColor();
    Color4B tint{color.r, color.g, color.b, getDisplayedOpacity()};
    Vertex quad[4] = {
        {nodeToWorld.apply(Vec2(0, 0)), tint, 0, 1},
        {nodeToWorld.apply(Vec2(size.width, 0)), tint, 1, 1},
        {nodeToWorld.apply(Vec2(0, size.height)), tint, 0, 0},
        {nodeToWorld.apply(Vec2(size.width, size.height)), tint, 1, 0},
    };
    renderer.drawTriangles(texture_.get(), quad, 4, kQuadIndices, 6);
}

} // namespace ov
