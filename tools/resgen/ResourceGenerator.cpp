/*
 * Drives the whole build of the game's resources from the tables on disk. The tables and the text
 * painter are checked first; then frames are drawn and packed into atlases, single pictures are
 * drawn, and fonts are baked. After that the run splits: with a sheet directory set it writes
 * contact sheets and stops, otherwise it goes on to particles, icons and sounds. Later failures
 * are counted and the run continues, so one pass reports as many problems as it can.
 */
#include "ResourceGenerator.h"

#include "AppIcon.h"
#include "ArtRegistry.h"
#include "AtlasPacker.h"
#include "ContactSheet.h"
#include "FontBaker.h"
#include "ImageWriter.h"
#include "Mp3Encoder.h"
#include "ParticleWriter.h"
#include "SoundBank.h"
#include "TextPainter.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <sys/stat.h>

namespace resgen {

namespace {

/// Widths tried for an atlas texture, smallest first; the first whose height fits is used.
constexpr int kAtlasWidths[] = {1024, 2048};
// Largest height accepted for an atlas. It equals the last width tried, so the biggest texture is
// 2048 by 2048.
constexpr int kMaxAtlasSide = 2048;

// Pairs a name with a surface it does not own: the struct has no destructor that would release it.
struct Picture {
    std::string name;
    cairo_surface_t* surface = nullptr;
};

// Draws one picture into a new surface, which the caller owns and must destroy. The painter works
// in design points and never sees the pixel size.
cairo_surface_t* render(const Painter& painter, const PictureSize& size)
{
    const int pw = static_cast<int>(std::lround(size.width * kScale));
    const int ph = static_cast<int>(std::lround(size.height * kScale));
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
    cairo_t* cr = cairo_create(s);
    // The scale is taken from the rounded pixel size and not from kScale, so the drawing fills the
    // surface exactly to its edges. With a scale of 2, a width of 10.3 gives 20.6, rounded to 21
    // pixels, and a factor of 21 / 10.3. The table loader rejects sizes of zero or less, which
    // keeps the division valid.
    cairo_scale(cr, pw / size.width, ph / size.height);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
    painter(cr, size.width, size.height);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    return s;
}

// Cuts at the last dot only: "a.b.plist" gives "a.b", and a name without a dot comes back
// unchanged. It expects a bare file name, as a dot in a directory name would also count.
std::string stem(const std::string& name)
{
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// Describes the packed frames in pixels. Frames are stored whole and upright, hence the zero
// offset, the false rotation, and a source size equal to the frame size: a 30 by 40 frame placed
// at 10,20 gives {{10,20},{30,40}}. If the packer ever trims or rotates, these entries must change
// with it.
std::string atlasPlist(const std::vector<PackItem>& items, const std::string& texture, int w, int h)
{
    std::ostringstream o;
    o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         "<plist version=\"1.0\">\n<dict>\n\t<key>frames</key>\n\t<dict>\n";
    for (const auto& it : items) {
        o << "\t\t<key>" << it.name << "</key>\n\t\t<dict>\n"
          << "\t\t\t<key>frame</key>\n\t\t\t<string>{{" << it.x << "," << it.y << "},{" << it.width << "," << it.height
          << "}}</string>\n"
          << "\t\t\t<key>offset</key>\n\t\t\t<string>{0,0}</string>\n"
          << "\t\t\t<key>rotated</key>\n\t\t\t<false/>\n"
          << "\t\t\t<key>sourceColorRect</key>\n\t\t\t<string>{{0,0},{" << it.width << "," << it.height
          << "}}</string>\n"
          << "\t\t\t<key>sourceSize</key>\n\t\t\t<string>{" << it.width << "," << it.height << "}</string>\n"
          << "\t\t</dict>\n";
    }
    o << "\t</dict>\n\t<key>metadata</key>\n\t<dict>\n"
      << "\t\t<key>format</key>\n\t\t<integer>2</integer>\n"
      << "\t\t<key>size</key>\n\t\t<string>{" << w << "," << h << "}</string>\n"
      << "\t\t<key>textureFileName</key>\n\t\t<string>" << texture << "</string>\n"
      << "\t</dict>\n</dict>\n</plist>\n";
    return o.str();
}

bool saveText(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) std::fprintf(stderr, "resgen: cannot write %s\n", path.c_str());
    return static_cast<bool>(out);
}

// The second and third styles start as copies of the first, so a field not set again keeps its
// value: the second one inherits typeface and face name. Each file name plus ".fnt" must equal the
// font column of texts.tsv, or that font gets only the ASCII characters.
std::vector<BitmapFontStyle> fontStyles()
{
    BitmapFontStyle hud;
    hud.file = "bitmapFontTest";
    hud.typeface = kLatinFontPath;
    hud.faceName = "DejaVu Sans Bold";
    hud.pixelSize = 46;
    hud.outline = 4;
    hud.top = hex(0xfff6b0);
    hud.bottom = hex(0xffa820);
    hud.outlineColor = kInk;
    BitmapFontStyle text = hud;
    text.file = "bitmapFontTest2";
    text.pixelSize = 40;
    text.outline = 3;
    text.top = hex(0xffffff);
    text.bottom = hex(0xd8ecff);
    text.outlineColor = hex(0x24304a);
    BitmapFontStyle cn = hud;
    cn.file = "cn_font";
    cn.typeface = kCjkFontPath;
    cn.fallback = kLatinFontPath;
    cn.faceName = "WenQuanYi Micro Hei";
    cn.pixelSize = 20; // the video buttons' English second line fits their 120 points
    cn.outline = 2;
    cn.top = hex(0xffffff);
    cn.bottom = hex(0xfff0c0);
    cn.outlineColor = hex(0x5a1a10);
    return {hud, text, cn};
}

} // namespace

// The manifest kinds used here are atlas, frame, file and sound. Fonts come from the style list
// above and particles from their own writer, so adding a manifest line of those kinds produces
// nothing by itself.
int ResourceGenerator::run(const Options& opt)
{
    ResourceTables tables;
    std::string error;
    if (!tables.load(opt.resourceDir, &error)) {
        std::fprintf(stderr, "resgen: %s\n", error.c_str());
        return 1;
    }
    // Checked before any directory is created, so a run that cannot draw text leaves no output
    // behind.
    if (!TextPainter::shared().ok()) return 1;
    const bool sheets = !opt.sheetDir.empty();
    const std::string out = sheets ? opt.sheetDir : opt.outDir;
    // The result is ignored because the directory normally exists on a repeated run; if it is
    // really missing, the writes below fail and are counted. Only the last path component is
    // created, so the parent must exist.
    mkdir(out.c_str(), 0755);
    int problems = 0;
    const ArtRegistry& art = ArtRegistry::game();

    // Looks up size and painter, and counts a problem when one is missing. If both are missing,
    // only the size is reported. The returned surface belongs to the caller.
    auto picture = [&](const ManifestEntry& e) -> cairo_surface_t* {
        const PictureSize* size = tables.size(e.kind, e.name);
        const Painter* painter = art.find(e.name);
        if (size == nullptr || painter == nullptr) {
            std::fprintf(stderr, "resgen: no %s for the %s \"%s\"\n", size == nullptr ? "size" : "painter",
                         e.kind.c_str(), e.name.c_str());
            ++problems;
            return nullptr;
        }
        return render(*painter, *size);
    };

    // Frames, atlas by atlas.
    std::vector<std::pair<std::string, cairo_surface_t*>> frameSheet, fileSheet;
    for (const ManifestEntry& atlas : tables.ofKind("atlas")) {
        std::vector<PackItem> items;
        // Looked up by name when the texture is composed, so that step does not depend on the
        // order of the items after packing.
        std::map<std::string, cairo_surface_t*> surfaces;
        for (const ManifestEntry& e : tables.ofKind("frame")) {
            if (e.atlas != atlas.name) continue;
            cairo_surface_t* s = picture(e);
            if (s == nullptr) continue;
            surfaces[e.name] = s;
            items.push_back({e.name, cairo_image_surface_get_width(s), cairo_image_surface_get_height(s), 0, 0});
            // This list owns the frame surfaces in both modes. They are released near the end of
            // the run, so leaving this atlas early with continue loses none of them.
            frameSheet.emplace_back(e.name, s);
        }
        // Each try packs the same items again, and the positions left in them must belong to the
        // final width and height. If width 1024 needs a height of 2500 and width 2048 needs 1300,
        // the texture becomes 2048 by 1300.
        int width = 0, height = -1;
        for (int w : kAtlasWidths) {
            height = AtlasPacker::pack(items, w);
            width = w;
            if (height > 0 && height <= kMaxAtlasSide) break;
        }
        // Tested again because the loop also ends when no width fits, leaving the result of the
        // last try.
        if (height <= 0 || height > kMaxAtlasSide) {
            std::fprintf(stderr, "resgen: the frames of %s do not fit one texture\n", atlas.name.c_str());
            ++problems;
            continue;
        }
        // Sheet mode still packs, so frames that do not fit are reported there too.
        if (sheets) continue;
        cairo_surface_t* tex = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        cairo_t* cr = cairo_create(tex);
        for (const auto& it : items) {
            // Source pixels outside the frame's own surface are transparent, so painting without a
            // clip changes only the frame's rectangle. The new texture starts transparent, which
            // leaves the gaps between frames empty.
            cairo_set_source_surface(cr, surfaces[it.name], it.x, it.y);
            cairo_paint(cr);
        }
        cairo_destroy(cr);
        const std::string texture = stem(atlas.name) + ".png";
        if (!ImageWriter::png(tex, out + "/" + texture)) ++problems;
        if (!saveText(out + "/" + atlas.name, atlasPlist(items, texture, width, height))) ++problems;
        cairo_surface_destroy(tex);
    }

    // Image files.
    for (const ManifestEntry& e : tables.ofKind("file")) {
        cairo_surface_t* s = picture(e);
        if (s == nullptr) continue;
        if (sheets) {
            // Full-size copies as PNG, for a close look at the big pictures.
            mkdir((out + "/pictures").c_str(), 0755);
            // The original extension stays in the name: "x.jpg" becomes "x.jpg.png", so two
            // pictures differing only in extension do not overwrite each other.
            if (!ImageWriter::png(s, out + "/pictures/" + e.name + ".png")) ++problems;
            fileSheet.emplace_back(e.name, s);
        } else {
            if (!ImageWriter::write(s, out + "/" + e.name)) ++problems;
            cairo_surface_destroy(s);
        }
    }

    // Bitmap fonts: printable ASCII plus every character the game shows in that font.
    for (const BitmapFontStyle& style : fontStyles()) {
        // A set, so characters shared by the ASCII range and several texts are baked once.
        std::set<std::uint32_t> cps;
        for (std::uint32_t c = 32; c < 127; ++c) cps.insert(c);
        for (const ShownText& t : tables.texts()) {
            if (t.font == style.file + ".fnt") {
                const auto more = FontBaker::codepointsOf(t.text);
                cps.insert(more.begin(), more.end());
            }
        }
        cairo_surface_t* page = nullptr;
        // The page is requested only for sheets. It then joins fileSheet, which releases it after
        // the contact sheet is written.
        if (!FontBaker::bake(style, cps, out, sheets ? &page : nullptr)) ++problems;
        if (page != nullptr) fileSheet.emplace_back(style.file + ".png", page);
    }

    if (sheets) {
        if (!ContactSheet::write(frameSheet, out, "frames")) ++problems;
        if (!ContactSheet::write(fileSheet, out, "files")) ++problems;
        for (auto& p : frameSheet) cairo_surface_destroy(p.second);
        for (auto& p : fileSheet) cairo_surface_destroy(p.second);
        return problems;
    }
    for (auto& p : frameSheet) cairo_surface_destroy(p.second);

    if (!ParticleWriter::writeAll(out)) ++problems;
    mkdir(opt.iconDir.c_str(), 0755);
    if (!AppIcon::writeAll(opt.iconDir)) ++problems;

    for (const ManifestEntry& e : tables.ofKind("sound")) {
        auto synth = SoundBank::make(e.name);
        if (!synth) {
            std::fprintf(stderr, "resgen: no synthesis for the sound \"%s\"\n", e.name.c_str());
            ++problems;
            continue;
        }
        const std::string path = out + "/" + e.name;
        // The length test comes first because size() - 4 would wrap around for a shorter name and
        // compare would throw.
        const bool wav = e.name.size() > 4 && e.name.compare(e.name.size() - 4, 4, ".wav") == 0;
        const bool ok = wav ? Mp3Encoder::writeWav(synth->samples(), Synth::kRate, path)
                            : Mp3Encoder::writeMp3(synth->samples(), Synth::kRate, path);
        if (!ok) ++problems;
    }
    // Zero means success; the two early exits return 1, in keeping with a count of problems.
    return problems;
}

} // namespace resgen
