// Level 5: two tall posts with ledges; each egg stands on a loose upright batten.

#include "physics/b2Element.h"

// Everything but the eggs mirrors about x = 240, so a piece moved on one side needs its twin at
// 480 minus its x.
void b2Element::showLevel5()
{
    const ov::Size post(10, 224);
    addBattenBlown(ov::Vec2(100, 136), post, false, b2_staticBody);
    addBattenBlown(ov::Vec2(380, 136), post, false, b2_staticBody);

    // Half a post plus half a ledge is 5 + 14 = 19, so ledges at 119 and 361 meet the posts' inner
    // faces.
    const ov::Size ledge(28, 10);
    for (const ov::Vec2& p : {ov::Vec2(119, 243), ov::Vec2(361, 243), ov::Vec2(119, 175), ov::Vec2(361, 175),
                              ov::Vec2(142, 133), ov::Vec2(338, 133)})
        addBattenBlown(p, ledge, false, b2_staticBody);

    const ov::Size foot(14, 10);
    addBattenBlown(ov::Vec2(198, 99), foot, false, b2_staticBody);
    addBattenBlown(ov::Vec2(282, 99), foot, false, b2_staticBody);

    const ov::Size stilt(10, 56);
    addBatten(ov::Vec2(200, 130), stilt, false, b2_dynamicBody);
    addBatten(ov::Vec2(280, 130), stilt, false, b2_dynamicBody);

    // Both eggs stand one point left of their battens' centres, not mirrored.
    addOrange(ov::Vec2(199, 172.5f), kEggDiameter, false, EGG_COLOR_PLAIN);
    addOrange(ov::Vec2(279, 172.5f), kEggDiameter, false, EGG_COLOR_GREEN);
}
