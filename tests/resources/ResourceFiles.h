#pragma once
// Reads the packaged resources the way a test needs them: the manifest, the size table, the
// shown texts, atlas frames from the XML property lists and glyphs from the BMFont text files.

#include <map>
#include <set>
#include <string>
#include <vector>

namespace restest {

/// Root of the resource tables (manifest.txt, sizes.tsv, texts.tsv).
std::string resourceRoot();
/// The packaged folder, resources/iPhoneHD.
std::string packagedDir();

struct Entry {
    std::string kind, name, atlas;
};

/// A rectangle in texture pixels.
struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

/// One atlas: its texture file, its declared size and its frames.
struct Atlas {
    std::string texture;
    int width = 0, height = 0;
    std::map<std::string, Rect> frames;
    std::map<std::string, std::string> sourceSizes; ///< Frame name → "{w,h}".
};

/// One bitmap font: page file, page size and the glyph rectangles by code point.
struct BitmapFont {
    std::string page;
    int scaleW = 0, scaleH = 0, lineHeight = 0;
    std::map<unsigned, Rect> chars;
};

/// The kinds of entry the manifest lists: frames of an atlas and the packaged files by kind.
constexpr const char* kListedKinds[] = {"frame", "file", "font", "particle", "sound", "atlas"};

class ResourceFiles final {
public:
    /// Loads the tables under `root` and every atlas and font named by its manifest (failures are
    /// kept in `problems`, among them a manifest that names no entry of one of kListedKinds).
    explicit ResourceFiles(const std::string& root = resourceRoot());

    std::vector<Entry> entries;
    /// "kind:name" → (width, height) in points.
    std::map<std::string, std::pair<double, double>> sizes;
    /// (font, text) pairs.
    std::vector<std::pair<std::string, std::string>> texts;
    std::map<std::string, Atlas> atlases;
    std::map<std::string, BitmapFont> fonts;
    std::vector<std::string> problems;

    std::vector<Entry> ofKind(const std::string& kind) const;
};

/// True when the file exists.
bool exists(const std::string& path);
/// The whole file, or empty.
std::string readFile(const std::string& path);
/// Code points of a UTF-8 text.
std::vector<unsigned> codepoints(const std::string& utf8);

} // namespace restest
