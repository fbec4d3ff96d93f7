// Level 40: two eggs under a roof of turf. The green egg sits under an upright brick that shelters
// only its crown, with a pocket either side between the brick and a bank; rain falling into either
// pocket reaches the egg's shoulder, so both must be filled. A tyre dropped into the left pocket
// rolls against the brick and rests on the bank's corner; the box dropped into the right one tips
// and wedges corner-down between the brick and the bank. The plain egg lies deeper, under a narrow
// gap between that bank and the last one, which the second tyre plugs. The box that is left over
// goes anywhere outside the banks. The scoop turns slowly round its pin far to the right: what it
// catches pours out where there is nothing to hit, and a piece dropped into its sweep is carried off.

#include "physics/b2Element.h"
#include "physics/levels/LevelLayout.h"

using namespace levels;

void b2Element::showLevel40()
{
    // The green egg on its bed, the brick over it, and the banks at the outer side of its pockets.
    addSod(ov::Vec2(140, 68.5f), 30, "sod_0.png");
    addOrange(ov::Vec2(140, 85), kEggDiameter, false, EGG_COLOR_GREEN);
    addBlock(ov::Vec2(140, 110), false, kBrick, kUpright);
    addSod(ov::Vec2(79, 109), 34, "sod_0.png");
    addSod(ov::Vec2(204, 107.5f), 40, "sod_0.png");

    // The plain egg on its bed under the gap between the right pocket's bank and the last bank.
    addSod(ov::Vec2(233, 71), 30, "sod_0.png");
    addOrange(ov::Vec2(233, 87.5f), kEggDiameter, false, EGG_COLOR_PLAIN);
    addSod(ov::Vec2(259, 109), 34, "sod_0.png");

    addMoveJoint(ov::Vec2(430, 175), true);
}
