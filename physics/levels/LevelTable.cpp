// The dispatch from the current box and stage to the level function that builds it.

#include "physics/levels/LevelTable.h"

#include "physics/b2Element.h"

#include "app/SingletonGameState.h"

namespace levels {

int levelNumber(int box, int stage)
{
    if (box < 0 || box >= kBoxCount || stage < 1 || stage > kStagesPerBox) return 0;
    return box * kStagesPerBox + stage;
}

} // namespace levels

namespace {

using LevelFunction = void (b2Element::*)();

/// Level n is built by kLevelFunctions[n - 1].
constexpr LevelFunction kLevelFunctions[levels::kLevelCount] = {
    &b2Element::showLevel1,  &b2Element::showLevel2,  &b2Element::showLevel3,  &b2Element::showLevel4,
    &b2Element::showLevel5,  &b2Element::showLevel6,  &b2Element::showLevel7,  &b2Element::showLevel8,
    &b2Element::showLevel9,  &b2Element::showLevel10, &b2Element::showLevel11, &b2Element::showLevel12,
    &b2Element::showLevel13, &b2Element::showLevel14, &b2Element::showLevel15, &b2Element::showLevel16,
    &b2Element::showLevel17, &b2Element::showLevel18, &b2Element::showLevel19, &b2Element::showLevel20,
    &b2Element::showLevel21, &b2Element::showLevel22, &b2Element::showLevel23, &b2Element::showLevel24,
    &b2Element::showLevel25, &b2Element::showLevel26, &b2Element::showLevel27, &b2Element::showLevel28,
    &b2Element::showLevel29, &b2Element::showLevel30, &b2Element::showLevel31, &b2Element::showLevel32,
    &b2Element::showLevel33, &b2Element::showLevel34, &b2Element::showLevel35, &b2Element::showLevel36,
    &b2Element::showLevel37, &b2Element::showLevel38, &b2Element::showLevel39, &b2Element::showLevel40,
};

} // namespace

void b2Element::showLevel(int stage) { showLevel(SingletonGameState::share()->box, stage); }

void b2Element::showLevel(int box, int stage)
{
    const int level = levels::levelNumber(box, stage);
    if (level == 0) return;
    (this->*kLevelFunctions[level - 1])();
}
