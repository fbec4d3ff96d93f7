/*
 * Copies the saved game record into the shared game state. Both entry points query the store
 * afresh on each call, and when there is no record they leave the state as it was. Box and stage
 * are checked and taken as a pair.
 */
#include "app/GameInfo.h"

#include "app/SingletonGameState.h"
#include "core/Log.h"
#include "shape/GameShape.h"
#include "store/TvSqlGame.h"

namespace {

void restoreSwitches(const GameRecord& record)
{
    SingletonGameState* state = SingletonGameState::share();
    state->soundOn = record.soundOn;
    state->musicOn = record.musicOn;
}

} // namespace

void app::restoreGameInfo()
{
    const std::optional<GameRecord> record = TvSqlGame::sharedManager()->queryGameInfo();
    if (!record) return;
    SingletonGameState* state = SingletonGameState::share();
    // A hand-edited position outside the game keeps the state's own (box 0, stage 1).
    if (shape::isStage(record->box, record->stage)) {
        state->box = record->box;
        state->stage = record->stage;
    } else {
        ov::log("stored position box %d stage %d is not in the game; using box %d stage %d", record->box,
                record->stage, state->box, state->stage);
    }
    // Outside the position check on purpose: a refused position must not cost the player the
    // stored switches.
    restoreSwitches(*record);
}

void app::restoreSoundSwitches()
{
    if (const std::optional<GameRecord> record = TvSqlGame::sharedManager()->queryGameInfo()) restoreSwitches(*record);
}
