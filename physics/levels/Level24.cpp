// Level 24: an egg on a table against a wall that rises from the table's right end; a cross
// turns for ever over the turf on the left, its arms sweeping just past the table's left end, and
// a loose one waits on the right. A cover dropped straight onto the egg rolls off it; the way in is
// from the left, a tyre or the drum batted onto the table by the turning cross, so the drum comes to
// lean from the table (or a tyre on it) against the wall and roofs the egg.

#include "physics/b2Element.h"
#include "physics/levels/LevelLayout.h"

using namespace levels;

namespace {
/// Friction of the table.
constexpr float kTableFriction = 0.3f;
} // namespace

void b2Element::showLevel24()
{
    addSod(ov::Vec2(130, -20), 220, "sod_0.png");
    addSod(ov::Vec2(350, -20), 220, "sod_0.png");

    // The table: up the outside of the left leg, across the board, down the right leg and back
    // along the board's underside.
    addScenery(*this, "shelf.png", ov::Vec2(240, 65.5f), 1.0f, kTableFriction, [](float w, float h) {
        return std::vector<ov::Vec2>{
            {-w / 2, -h / 2},          {-w / 2, h / 2},       {w / 2, h / 2},
            {w / 2, -h / 2},           {w / 2 - 10, -h / 2},  {w / 2 - 10, h / 2 - 12},
            {-w / 2 + 10, h / 2 - 12}, {-w / 2 + 10, -h / 2}, {-w / 2, -h / 2},
        };
    });
    addBattenBlown(ov::Vec2(295, 165.5f), ov::Size(10, 120), false, b2_staticBody);

    addRoodJoint(ov::Vec2(135, 200), true);
    addRoodJoint(ov::Vec2(400, 120), false);

    addOrange(ov::Vec2(276.5f, 119), kEggDiameter, false, EGG_COLOR_PLAIN);
}
