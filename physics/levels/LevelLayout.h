#pragma once
// What the level functions share: the brick they are built of, runs of evenly spaced positions,
// and scenery pictures whose solid outline is worked out from the picture's content size.

#include "physics/b2Element.h"

#include "core/Math.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace levels {

/// The brick almost every level is built of: (long side, short side) in pixels.
constexpr ov::Size kBrick(22, 12);
/// Orientation of a brick lying flat.
constexpr int kFlat = 0;
/// Orientation of a brick standing upright.
constexpr int kUpright = 1;

/// `count` positions at height `y`, the first at `firstX`, each `stepX` pixels right of the last.
std::vector<ov::Vec2> row(float y, float firstX, float stepX, int count);
/// `count` positions at `x`, the first at height `firstY`, each `stepY` pixels above the last
/// (negative: below).
std::vector<ov::Vec2> column(float x, float firstY, float stepY, int count);

/// Points of an outline in pixels relative to a picture's centre, from its content size w × h.
using OutlinePoints = std::function<std::vector<ov::Vec2>(float w, float h)>;

/// Puts the scenery picture `frameName` on the layer at `position` (pixels) and gives it a static
/// outline through `points` with `density` and `friction`. Returns the picture's content size, or
/// nothing when the picture is missing (the frame cache logs it; nothing is built).
std::optional<ov::Size> addScenery(b2Element& level, const std::string& frameName, const ov::Vec2& position,
                                   float density, float friction, const OutlinePoints& points);
/// A further static outline at `position` without a picture, its points worked out from
/// `pictureSize` (the picture placed before it); nothing when that picture was missing.
void addOutline(b2Element& level, const std::optional<ov::Size>& pictureSize, const ov::Vec2& position, float density,
                float friction, const OutlinePoints& points);

} // namespace levels
