// Level 22: an egg in a slot between two fixed barrels at each end of a strip of turf, a mound in
// the middle; a triangle on each inner barrel leans over the slot, and on each outer barrel a bomb
// waits under a little roof. A cover dropped over an egg tips off the inner triangle, shoulders the
// bomb off its barrel and wedges in the slot above the egg: the slot is just wide enough to catch
// a cover dropped anywhere over it.

#include "physics/TvSprite.h"
#include "physics/b2Element.h"
#include "physics/levels/LevelLayout.h"

using namespace levels;

void b2Element::showLevel22()
{
    addSod(ov::Vec2(240, -60), 400, "sod_0.png");

    // The mound is only a picture, behind two triangles set on it.
    if (TvSprite* mound = TvSprite::create("trapezia.png")) place(mound, Z_PIECE, TAG_NONE, ov::Vec2(240, 65.5f));
    addTriangle(ov::Vec2(215, 114.5f), "triangle_yellow.png", false, b2_staticBody);
    addTriangle(ov::Vec2(265, 114.5f), "triangle_yellow.png", false, b2_staticBody);

    for (float x : {70.0f, 142.0f, 338.0f, 410.0f})
        addBarrelByName(ov::Vec2(x, 57), false, TAG_FIXED_BARREL, "Barrel_2.png");
    addTriangle(ov::Vec2(142, 97.5f), "triangle_yellow.png", false, b2_staticBody);
    addTriangle(ov::Vec2(338, 97.5f), "triangle_yellow.png", false, b2_staticBody);

    addRightAngledTriangle(ov::Vec2(66, 119), "tripod_left.png", false, b2_staticBody, TAG_TRIPOD_LEFT);
    addRightAngledTriangle(ov::Vec2(414, 119), "tripod_right.png", false, b2_staticBody, TAG_TRIPOD_RIGHT);
    addbomb(ov::Vec2(66, 88.5f), kBombDiameter, false);
    addbomb(ov::Vec2(414, 88.5f), kBombDiameter, false);

    addOrange(ov::Vec2(109, 49), kEggDiameter, false, EGG_COLOR_PLAIN);
    addOrange(ov::Vec2(371, 49), kEggDiameter, false, EGG_COLOR_GREEN);
}
