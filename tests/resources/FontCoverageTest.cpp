/*
 * Checks the bitmap fonts against the table of shown texts and against their page pictures. The
 * tests share one ResourceFiles object, loaded on first use, and compare code points and
 * rectangles with what it parsed.
 */
#include "ResourceFiles.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

using namespace restest;

namespace {
const ResourceFiles& files()
{
    static const ResourceFiles f;
    return f;
}
} // namespace

TEST(Fonts, EachFontCoversEveryTextShownInIt)
{
    // With no texts the loop below would pass without having checked a glyph.
    ASSERT_FALSE(files().texts.empty());
    for (const auto& [font, text] : files().texts) {
        auto f = files().fonts.find(font);
        ASSERT_NE(f, files().fonts.end()) << "no font " << font;
        for (unsigned cp : codepoints(text)) {
            if (cp == '\n') continue;
            EXPECT_TRUE(f->second.chars.count(cp)) << font << " lacks U+" << std::hex << cp << " of \"" << text << "\"";
        }
    }
}

TEST(Fonts, GlyphsLieInsideTheirPage)
{
    for (const auto& [name, font] : files().fonts) {
        SDL_Surface* page = IMG_Load((packagedDir() + "/" + font.page).c_str());
        ASSERT_NE(page, nullptr) << font.page;
        EXPECT_EQ(page->w, font.scaleW) << name;
        EXPECT_EQ(page->h, font.scaleH) << name;
        // The glyph checks need just the declared scaleW and scaleH, so the picture can go once
        // its size is compared.
        SDL_FreeSurface(page);
        EXPECT_GT(font.lineHeight, 0) << name;
        for (const auto& [cp, r] : font.chars) {
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.w >= 0 && r.h >= 0 && r.x + r.w <= font.scaleW
                        && r.y + r.h <= font.scaleH)
                << name << " U+" << std::hex << cp;
        }
    }
}
