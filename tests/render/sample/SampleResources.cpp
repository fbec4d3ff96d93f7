/*
 * Generates a small resource set on disk: three pictures painted from solid rectangles, and three
 * text files that describe an atlas, a font and a particle emitter. SampleResources::write()
 * paints and writes them one after another and gives up at the first failure. The pictures and the
 * texts are kept separately and must agree: a frame or glyph rectangle in a text has to match the
 * box painted for it in write(). The render tests compare exact colours and positions, so a change
 * to either side usually means changing their expectations too.
 */
#include "SampleResources.h"

#include "core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <vector>

namespace ov::sample {
namespace {

// A filled rectangle in picture pixels, measured from the top left with y down, like the
// rectangles in the atlas and font texts.
struct Box {
    int x, y, w, h;
    SDL_Color color;
};

// Red, green, blue, yellow and white must stay equal to the packed constants in RenderFixture.h,
// because the screenshot tests compare many of them without tolerance.
constexpr SDL_Color kRed{255, 0, 0, 255};
constexpr SDL_Color kGreen{0, 255, 0, 255};
constexpr SDL_Color kBlue{0, 0, 255, 255};
constexpr SDL_Color kYellow{255, 255, 0, 255};
constexpr SDL_Color kWhite{255, 255, 255, 255};
constexpr SDL_Color kOrange{255, 140, 0, 255};
constexpr SDL_Color kDarkOrange{170, 80, 0, 255};

// Paints the boxes in order onto a fully transparent surface and saves it as a PNG. SDL_FillRect
// overwrites instead of blending, so where boxes overlap the later one wins, and pixels outside
// them keep alpha 0. Returns false when the surface cannot be created or the file cannot be saved.
bool writePng(const std::string& path, int width, int height, const std::vector<Box>& boxes)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 0));
    for (const Box& b : boxes) {
        SDL_Rect r{b.x, b.y, b.w, b.h};
        SDL_FillRect(surface, &r, SDL_MapRGBA(surface->format, b.color.r, b.color.g, b.color.b, b.color.a));
    }
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

bool writeText(const std::string& path, const std::string& text)
{
    // Binary mode keeps the line ends as they stand in the literals on every platform. If the file
    // cannot be opened, the stream is in a failed state, the write does nothing and the result is
    // false.
    std::ofstream out(path, std::ios::binary);
    out << text;
    return bool(out);
}

// Sizes are in pixels, two to a design point. An offset runs from the centre of the untrimmed
// picture to the centre of the kept part, with y up, while sourceColorRect has y down. For
// trimmed.png the kept part is centred at (12 + 8, 18 + 4) = (20, 22) in a 32 × 32 picture centred
// at (16, 16), which gives {4,-6}. A rotated frame states its size as shown, 8 × 16, though it
// occupies 16 × 8 in the atlas. Frame names and textureFileName must match the constants in
// SampleResources.h.
const char* const kAtlasText = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <key>frames</key>
    <dict>
        <key>plain.png</key>
        <dict>
            <key>frame</key><string>{{0,0},{16,16}}</string>
            <key>offset</key><string>{0,0}</string>
            <key>rotated</key><false/>
            <key>sourceColorRect</key><string>{{0,0},{16,16}}</string>
            <key>sourceSize</key><string>{16,16}</string>
        </dict>
        <key>trimmed.png</key>
        <dict>
            <key>frame</key><string>{{16,0},{16,8}}</string>
            <key>offset</key><string>{4,-6}</string>
            <key>rotated</key><false/>
            <key>sourceColorRect</key><string>{{12,18},{16,8}}</string>
            <key>sourceSize</key><string>{32,32}</string>
        </dict>
        <key>rotated.png</key>
        <dict>
            <key>frame</key><string>{{32,0},{8,16}}</string>
            <key>offset</key><string>{0,0}</string>
            <key>rotated</key><true/>
            <key>sourceColorRect</key><string>{{0,0},{8,16}}</string>
            <key>sourceSize</key><string>{8,16}</string>
        </dict>
        <key>white.png</key>
        <dict>
            <key>frame</key><string>{{48,0},{16,16}}</string>
            <key>offset</key><string>{0,0}</string>
            <key>rotated</key><false/>
            <key>sourceColorRect</key><string>{{0,0},{16,16}}</string>
            <key>sourceSize</key><string>{16,16}</string>
        </dict>
        <key>button.png</key>
        <dict>
            <key>frame</key><string>{{0,16},{48,24}}</string>
            <key>offset</key><string>{0,0}</string>
            <key>rotated</key><false/>
            <key>sourceColorRect</key><string>{{0,0},{48,24}}</string>
            <key>sourceSize</key><string>{48,24}</string>
        </dict>
        <key>button_on.png</key>
        <dict>
            <key>frame</key><string>{{0,40},{48,24}}</string>
            <key>offset</key><string>{0,0}</string>
            <key>rotated</key><false/>
            <key>sourceColorRect</key><string>{{0,0},{48,24}}</string>
            <key>sourceSize</key><string>{48,24}</string>
        </dict>
    </dict>
    <key>metadata</key>
    <dict>
        <key>format</key><integer>2</integer>
        <key>size</key><string>{64,64}</string>
        <key>textureFileName</key><string>sample_atlas.png</string>
    </dict>
</dict>
</plist>
)";

// Glyphs are solid white boxes: 'O', 'V', 'I', 'N', 'D' 16 px wide advancing 18, ' ' advancing
// 10, '▶' and '中' 24 px wide advancing 26; line height 32.
const char* const kFontText =
    R"(info face="Sample" size=32 bold=0 italic=0 charset="" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=1,1
common lineHeight=32 base=26 scaleW=256 scaleH=32 pages=1 packed=0
page id=0 file="sample_font.png"
chars count=8
char id=79 x=0 y=0 width=16 height=24 xoffset=1 yoffset=4 xadvance=18 page=0 chnl=15
char id=86 x=20 y=0 width=16 height=24 xoffset=1 yoffset=4 xadvance=18 page=0 chnl=15
char id=73 x=40 y=0 width=16 height=24 xoffset=1 yoffset=4 xadvance=18 page=0 chnl=15
char id=78 x=60 y=0 width=16 height=24 xoffset=1 yoffset=4 xadvance=18 page=0 chnl=15
char id=68 x=80 y=0 width=16 height=24 xoffset=1 yoffset=4 xadvance=18 page=0 chnl=15
char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=26 xadvance=10 page=0 chnl=15
char id=9654 x=100 y=0 width=24 height=24 xoffset=1 yoffset=4 xadvance=26 page=0 chnl=15
char id=20013 x=130 y=0 width=24 height=28 xoffset=1 yoffset=2 xadvance=26 page=0 chnl=15
)";

// The particle tests make variants by searching this text for exact fragments, such as the
// maxParticles entry or the two blend entries with the line break and four spaces between them.
// Changing the spacing, order or values of those entries makes the search fail, and
// std::string::replace then throws. The horizontal position variance of 240 spreads particles over
// x 0..480 when the emitter stands at x 240.
const char* const kParticleText = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
    <key>emitterType</key><integer>0</integer>
    <key>maxParticles</key><integer>60</integer>
    <key>duration</key><real>-1</real>
    <key>particleLifespan</key><real>3</real>
    <key>particleLifespanVariance</key><real>0.5</real>
    <key>angle</key><real>270</real>
    <key>angleVariance</key><real>15</real>
    <key>speed</key><real>40</real>
    <key>speedVariance</key><real>10</real>
    <key>gravityx</key><real>0</real>
    <key>gravityy</key><real>-20</real>
    <key>sourcePositionVariancex</key><real>240</real>
    <key>sourcePositionVariancey</key><real>0</real>
    <key>radialAcceleration</key><real>0</real>
    <key>tangentialAcceleration</key><real>0</real>
    <key>startParticleSize</key><real>6</real>
    <key>startParticleSizeVariance</key><real>2</real>
    <key>finishParticleSize</key><real>3</real>
    <key>startColorRed</key><real>1</real>
    <key>startColorGreen</key><real>1</real>
    <key>startColorBlue</key><real>1</real>
    <key>startColorAlpha</key><real>0.9</real>
    <key>finishColorRed</key><real>0.8</real>
    <key>finishColorGreen</key><real>0.9</real>
    <key>finishColorBlue</key><real>1</real>
    <key>finishColorAlpha</key><real>0</real>
    <key>blendFuncSource</key><integer>770</integer>
    <key>blendFuncDestination</key><integer>771</integer>
    <key>textureFileName</key><string>sample_particle.png</string>
</dict>
</plist>
)";

} // namespace

// Each step runs only while ok is still true, so the first failure skips the remaining files and
// leads to a single log line. Files written before it stay in the directory.
bool SampleResources::write(const std::string& directory)
{
    std::string dir = directory;
    // An empty directory is left empty, so that the files go to the current directory instead of
    // the file system's root.
    if (!dir.empty() && dir.back() != '/') dir += '/';
    // The rotated frame is stored turned 90° clockwise: its shown top half (blue) is the stored
    // right half.
    bool ok = writePng(dir + kAtlasPicture, 64, 64,
                       {{0, 0, 16, 16, kRed},
                        {16, 0, 16, 8, kGreen},
                        {32, 0, 8, 8, kYellow},
                        {40, 0, 8, 8, kBlue},
                        {48, 0, 16, 16, kWhite},
                        {0, 16, 48, 24, kOrange},
                        {0, 40, 48, 24, kDarkOrange}});
    // One box for each visible glyph, at the x, y, width and height its char line gives in
    // kFontText. The space has size 0 × 0 there and needs no box.
    ok = ok
         && writePng(dir + kFontPage, 256, 32,
                     {{0, 0, 16, 24, kWhite},
                      {20, 0, 16, 24, kWhite},
                      {40, 0, 16, 24, kWhite},
                      {60, 0, 16, 24, kWhite},
                      {80, 0, 16, 24, kWhite},
                      {100, 0, 24, 24, kWhite},
                      {130, 0, 24, 28, kWhite}});
    // Two crossing bars leave the four 2 × 2 corners transparent, which makes a roughly round dot
    // of 48 white pixels.
    ok = ok && writePng(dir + kParticlePicture, 8, 8, {{2, 0, 4, 8, kWhite}, {0, 2, 8, 4, kWhite}});
    ok = ok && writeText(dir + kAtlasPlist, kAtlasText);
    ok = ok && writeText(dir + kFont, kFontText);
    ok = ok && writeText(dir + kParticles, kParticleText);
    if (!ok) log("sample: cannot write the sample resources into \"%s\"", directory.c_str());
    return ok;
}

} // namespace ov::sample
