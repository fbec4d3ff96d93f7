// Level 6: two hooks roof the eggs from either side and leave a gap over the middle, just too
// narrow for the tyre to drop through; lips at their tips keep a tyre on a hook's top from the gap.

#include "physics/b2Element.h"

void b2Element::showLevel6()
{
    addBattenBlown(ov::Vec2(240, 95), ov::Size(200, 10), false, b2_staticBody);
    // A bump in the middle of the floor throws drops to the sides.
    addBattenBlown(ov::Vec2(240, 105), ov::Size(20, 10), false, b2_staticBody);
    // Ledges under the hooks' tips carry what lands on them.
    addBattenBlown(ov::Vec2(214, 150), ov::Size(12, 10), false, b2_staticBody);
    addBattenBlown(ov::Vec2(266, 150), ov::Size(12, 10), false, b2_staticBody);

    add7Type(ov::Vec2(190, 135), "left", false);
    add7Type(ov::Vec2(290, 135), "right", false);
    // Lips at the hooks' tips: a tyre rolling along a hook's top stops short of the gap.
    addBattenBlown(ov::Vec2(215, 176), ov::Size(10, 10), false, b2_staticBody);
    addBattenBlown(ov::Vec2(265, 176), ov::Size(10, 10), false, b2_staticBody);

    addOrange(ov::Vec2(205, 113.5f), kEggDiameter, false, EGG_COLOR_PLAIN);
    addOrange(ov::Vec2(275, 113.5f), kEggDiameter, false, EGG_COLOR_GREEN);
}
