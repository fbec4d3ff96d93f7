#pragma once
// Renders system-font text with SDL_ttf: the named font when FileUtils or the system has it,
// else the platform's default (WenQuanYi Micro Hei for CJK and Latin, then DejaVu Sans).

#include "assets/TextRasterizer.h"

#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace ov {

class SdlTextRasterizer final : public TextRasterizer {
public:
    SdlTextRasterizer();
    ~SdlTextRasterizer() override;
    SdlTextRasterizer(const SdlTextRasterizer&) = delete;
    SdlTextRasterizer& operator=(const SdlTextRasterizer&) = delete;

    bool measure(const std::string& text, const TextStyle& style, int& width, int& height) override;
    bool render(const std::string& text, const TextStyle& style, TextBitmap& out) override;

    /// The font file used for `fontName` ("" when none can be found).
    static std::string resolveFont(const std::string& fontName);

private:
    TTF_Font* font(const std::string& fontName, int pixelSize, int outline);

    bool ready_ = false;
    std::map<std::pair<std::string, std::pair<int, int>>, TTF_Font*> fonts_;
};

} // namespace ov
