#pragma once
// The generator's inputs, all plain text under resources/: the list of every name (manifest.txt),
// the natural size of every picture (sizes.tsv) and every text the game shows (texts.tsv).

#include <map>
#include <string>
#include <vector>

namespace resgen {

/// One line of the manifest.
struct ManifestEntry {
    std::string kind;  ///< "atlas", "frame", "file", "font", "particle" or "sound".
    std::string name;  ///< The name exactly as the game uses it.
    std::string atlas; ///< For frames: the atlas that holds it.
};

/// One picture's natural size.
struct PictureSize {
    double width = 0, height = 0; ///< Content size in design points.
    std::string derivation;       ///< What the size was derived from.
};

/// One text the game shows in a bitmap font.
struct ShownText {
    std::string font; ///< Font file name, e.g. "cn_font.fnt".
    std::string text; ///< UTF-8 text, "\n" already turned into a line break.
};

class ResourceTables final {
public:
    /// Reads the three tables from `dir`; false with a reason in `error` when one is missing or bad.
    bool load(const std::string& dir, std::string* error);

    const std::vector<ManifestEntry>& manifest() const { return manifest_; }
    const std::vector<ShownText>& texts() const { return texts_; }
    /// Size of a frame or file picture, or none.
    const PictureSize* size(const std::string& kind, const std::string& name) const;
    /// Every entry of one kind, in manifest order.
    std::vector<ManifestEntry> ofKind(const std::string& kind) const;

private:
    std::vector<ManifestEntry> manifest_;
    std::map<std::string, PictureSize> sizes_;
    std::vector<ShownText> texts_;
};

/// Splits a tab-separated line into fields.
std::vector<std::string> splitTabs(const std::string& line);

} // namespace resgen
