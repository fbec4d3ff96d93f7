// The levels whose layouts are still to be made: until then each builds nothing.

#include "physics/b2Element.h"

// The level table takes this function's address, so it needs a definition even while empty. Its
// row is then non-null and counts as laid out: showLevel calls it and nothing is added to the
// world.
void b2Element::showLevel2() {}
void b2Element::showLevel4() {}
void b2Element::showLevel6() {}
void b2Element::showLevel7() {}
void b2Element::showLevel8() {}
void b2Element::showLevel9() {}
void b2Element::showLevel10() {}
void b2Element::showLevel11() {}
void b2Element::showLevel12() {}
void b2Element::showLevel13() {}
void b2Element::showLevel15() {}
void b2Element::showLevel16() {}
void b2Element::showLevel18() {}
void b2Element::showLevel19() {}
void b2Element::showLevel20() {}
// From here on the functions belong to box 1: level 21 is its stage 1, level 40 its stage 20.
void b2Element::showLevel21() {}
void b2Element::showLevel22() {}
void b2Element::showLevel24() {}
void b2Element::showLevel25() {}
void b2Element::showLevel26() {}
void b2Element::showLevel27() {}
void b2Element::showLevel30() {}
void b2Element::showLevel31() {}
void b2Element::showLevel33() {}
void b2Element::showLevel34() {}
void b2Element::showLevel35() {}
void b2Element::showLevel36() {}
void b2Element::showLevel37() {}
void b2Element::showLevel38() {}
void b2Element::showLevel39() {}
void b2Element::showLevel40() {}
