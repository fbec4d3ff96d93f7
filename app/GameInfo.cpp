#include "app/GameInfo.h"

#include "app/SingletonGameState.h"
#include "core/Log.h"
#include "core/Value.h"
#include "shape/GameShape.h"
#include "store/TvSqlGame.h"

namespace {

/// queryGameInfo lists box, stage, sound and music, in this order.
enum GameInfoField { kInfoBox, kInfoStage, kInfoSound, kInfoMusic, kInfoFieldCount };

int fieldOf(const ov::Array* info, GameInfoField field)
{
    return static_cast<const ov::String*>(info->objectAt(field))->intValue();
}

/// The stored record, or none when it does not have its four fields.
const ov::Array* storedInfo()
{
    const ov::Array* info = TvSqlGame::sharedManager()->queryGameInfo();
    return info && info->count() == kInfoFieldCount ? info : nullptr;
}

void restoreSwitches(const ov::Array& info)
{
    SingletonGameState* state = SingletonGameState::share();
    state->soundOn = fieldOf(&info, kInfoSound) != 0;
    state->musicOn = fieldOf(&info, kInfoMusic) != 0;
}

} // namespace

void restoreGameInfo()
{
    const ov::Array* info = storedInfo();
    if (!info) return;
    SingletonGameState* state = SingletonGameState::share();
    const int box = fieldOf(info, kInfoBox);
    const int stage = fieldOf(info, kInfoStage);
    // A hand-edited position outside the game keeps the state's own (box 0, stage 1).
    if (shape::isStage(box, stage)) {
        state->box = box;
        state->stage = stage;
    } else {
        ov::log("stored position box %d stage %d is not in the game; using box %d stage %d", box, stage, state->box,
                state->stage);
    }
    restoreSwitches(*info);
}

void restoreSoundSwitches()
{
    if (const ov::Array* info = storedInfo()) restoreSwitches(*info);
}
