#pragma once
// A label in a bitmap font (.fnt): UTF-8 text, lines split at '\n', centred by default, anchored
// at its centre. Colour and opacity tint the glyph pictures.

#include "assets/BMFontConfiguration.h"
#include "assets/Texture2D.h"
#include "core/RefPtr.h"
#include "scene/Node.h"

#include <string>
#include <vector>

namespace ov {

class LabelBMFont : public Node {
public:
    /// A label showing `text` in font `fntFile`; nullptr (one log line) when the font or one of its
    /// pages is missing or damaged.
    static LabelBMFont* create(const std::string& text, const std::string& fntFile);

    /// Changes the text (lays it out again; glyphs the font lacks are skipped with one log line).
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setAlignment(TextAlignment alignment);
    TextAlignment getAlignment() const { return alignment_; }
    /// The font in use.
    const BMFontConfiguration* getConfiguration() const { return config_.get(); }
    /// Number of glyph pictures drawn for the current text.
    size_t getGlyphCount() const { return glyphs_.size(); }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

    bool initWithFont(const std::string& text, const std::string& fntFile);

protected:
    LabelBMFont() = default;
    ~LabelBMFont() override = default;
    template <class T, class... Args> friend T* createAutoreleased(Args&&...);

private:
    struct Glyph {
        Rect quad; ///< Node space, points.
        float u0, v0, u1, v1;
        int page;
    };
    void relayout();

    RefPtr<BMFontConfiguration> config_;
    std::vector<RefPtr<Texture2D>> pages_;
    std::string text_;
    TextAlignment alignment_ = TextAlignment::Center;
    std::vector<Glyph> glyphs_;
};

} // namespace ov
