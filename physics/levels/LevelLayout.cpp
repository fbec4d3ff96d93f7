/*
 * Turns a start, a step and a count into brick positions, and a picture's pixel size into static
 * outlines. The size that addScenery returns is handed on to addOutline, which gives the same
 * picture further outlines.
 */
#include "physics/levels/LevelLayout.h"

#include "physics/TvSprite.h"

namespace levels {

std::vector<ov::Vec2> row(float y, float firstX, float stepX, int count)
{
    std::vector<ov::Vec2> positions;
    // `count` must not be negative: as a size_t it would become huge and reserve would throw.
    positions.reserve(size_t(count));
    // Multiplying keeps rounding from adding up along the row: row(35, 174, 22, 7) runs from x =
    // 174 to 174 + 6 * 22 = 306.
    for (int i = 0; i < count; ++i) positions.emplace_back(firstX + float(i) * stepX, y);
    return positions;
}

std::vector<ov::Vec2> column(float x, float firstY, float stepY, int count)
{
    std::vector<ov::Vec2> positions;
    positions.reserve(size_t(count));
    for (int i = 0; i < count; ++i) positions.emplace_back(x, firstY + float(i) * stepY);
    return positions;
}

std::optional<ov::Size> addScenery(b2Element& level, const std::string& frameName, const ov::Vec2& position,
                                   float density, float friction, const OutlinePoints& points)
{
    TvSprite* picture = TvSprite::createWithSpriteFrameName(frameName);
    if (!picture) return std::nullopt;
    const ov::Size size = picture->getContentSize();
    level.addBodyByPixelPoints(position, density, friction, points(size.width, size.height), picture);
    return size;
}

void addOutline(b2Element& level, const std::optional<ov::Size>& pictureSize, const ov::Vec2& position, float density,
                float friction, const OutlinePoints& points)
{
    if (!pictureSize) return;
    level.addBodyByPixelPoints(position, density, friction, points(pictureSize->width, pictureSize->height), nullptr);
}

} // namespace levels
