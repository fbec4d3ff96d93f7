#pragma once
// Which painter draws which picture: every frame and image file name maps to one painter.

#include <cairo.h>

#include <functional>
#include <map>
#include <string>

namespace resgen {

/// Draws one picture of w × h points on a context scaled to points, origin top left, y down.
using Painter = std::function<void(cairo_t* cr, double w, double h)>;

class ArtRegistry final {
public:
    /// The registry holding every painter of the game's art.
    static const ArtRegistry& game();
    /// Registers `painter` for `name` (a later registration of the same name replaces it).
    void add(const std::string& name, Painter painter) { painters_[name] = std::move(painter); }
    /// The painter of `name`, or none.
    const Painter* find(const std::string& name) const;

private:
    std::map<std::string, Painter> painters_;
};

// Each art file fills the registry with its own pictures.
void registerCharacters(ArtRegistry& registry);
void registerPieces(ArtRegistry& registry);
void registerScenery(ArtRegistry& registry);
void registerUi(ArtRegistry& registry);
void registerScenes(ArtRegistry& registry);

} // namespace resgen
