#pragma once
// A label in a system font (rendered by the backend's text rasteriser): font name ("" for the
// platform's default), size in points, fill colour and an optional outline. Anchored at its centre.

#include "assets/TextRasterizer.h"
#include "assets/Texture2D.h"
#include "core/RefPtr.h"
#include "scene/Node.h"

#include <string>

namespace ov {

class LabelTTF : public Node {
public:
    /// A label showing `text` in `fontName` ("" = default font) at `fontSize` points.
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    /// Font size in points.
    float getFontSize() const { return fontSize_; }
    void setFontSize(float size);
    void setFontFillColor(const Color3B& color);
    void setTextColor(const Color4B& color);
    /// Draws an outline `width` points wide around the glyphs.
    void enableOutline(const Color4B& color, int width);
    void disableOutline();
    void setAlignment(TextAlignment alignment);

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

    bool initWithFont(const std::string& text, const std::string& fontName, float fontSize);

protected:
    LabelTTF() = default;
    ~LabelTTF() override = default;
    template <class T, class... Args> friend T* createAutoreleased(Args&&...);

private:
    TextStyle styleInPixels() const;
    /// Re-measures the text and marks the picture stale.
    void refresh();

    std::string text_;
    std::string fontName_;
    float fontSize_ = 12;
    Color4B fill_{255, 255, 255, 255};
    Color4B outline_{0, 0, 0, 255};
    int outlineWidth_ = 0;
    TextAlignment alignment_ = TextAlignment::Center;
    RefPtr<Texture2D> texture_; ///< Rendered on the first drawn frame after a change.
    bool textureStale_ = true;
};

} // namespace ov
