#pragma once
// A text the game's own screens show in both its languages, and the bitmap fonts they are drawn in:
// English in the lettering font, Chinese in the font of the Chinese glyphs.

namespace app {

/// One text in English and in Chinese.
struct Words {
    const char* english;
    const char* chinese;

    /// The text in Chinese when `chinese` holds, else in English.
    constexpr const char* in(bool chinese) const { return chinese ? this->chinese : english; }
};

/// The bitmap font a text in Chinese (`chinese`) or in English is drawn in.
constexpr const char* textFont(bool chinese) { return chinese ? "cn_font.fnt" : "bitmapFontTest2.fnt"; }

} // namespace app
