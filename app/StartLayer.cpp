#include "app/StartLayer.h"

#include "app/SingletonGameState.h"
#include "core/Log.h"
#include "core/Value.h"
#include "runtime/Director.h"
#include "scene/LabelTTF.h"
#include "scene/Scene.h"
#include "store/TvSqlGame.h"

namespace {

const char* const kTitle = "Ovindo";
constexpr float kTitleFontSize = 40.0f;
/// Title position as shares of the visible size.
constexpr float kTitleXShare = 0.5f;
constexpr float kTitleYShare = 0.6f;

/// queryGameInfo lists box, stage, sound and music, in this order.
enum GameInfoField { kInfoBox, kInfoStage, kInfoSound, kInfoMusic, kInfoFieldCount };

constexpr int kBoxCount = 2;
constexpr int kFirstStage = 1;
constexpr int kStagesPerBox = 20;

int fieldOf(const ov::Array* info, GameInfoField field)
{
    return static_cast<const ov::String*>(info->objectAt(field))->intValue();
}

} // namespace

ov::Scene* StartLayer::scene()
{
    ov::Scene* scene = ov::Scene::create();
    StartLayer* layer = create();
    if (!scene || !layer)
        return nullptr;
    scene->addChild(layer);
    return scene;
}

StartLayer* StartLayer::create() { return ov::createAutoreleased<StartLayer>(); }

bool StartLayer::init()
{
    if (!ov::Layer::init())
        return false;
    SingletonGameState* state = SingletonGameState::share();
    const ov::Array* info = TvSqlGame::sharedManager()->queryGameInfo();
    if (info->count() == kInfoFieldCount) {
        const int box = fieldOf(info, kInfoBox);
        const int stage = fieldOf(info, kInfoStage);
        // A hand-edited position outside the game keeps the state's own (box 0, stage 1).
        if (box >= 0 && box < kBoxCount && stage >= kFirstStage && stage <= kStagesPerBox) {
            state->box = box;
            state->stage = stage;
        } else {
            ov::log("stored position box %d stage %d is not in the game; using box %d stage %d", box, stage,
                    state->box, state->stage);
        }
        state->soundOn = fieldOf(info, kInfoSound) != 0;
        state->musicOn = fieldOf(info, kInfoMusic) != 0;
    }
    const ov::Size visible = ov::Director::getInstance()->getVisibleSize();
    if (ov::LabelTTF* title = ov::LabelTTF::create(kTitle, "", kTitleFontSize)) {
        title->setPosition(kTitleXShare * visible.width, kTitleYShare * visible.height);
        addChild(title);
    }
    setKeypadEnabled(true);
    return true;
}

void StartLayer::onKeyReleased(ov::KeyCode key, ov::Event*)
{
    if (key == ov::KeyCode::Back)
        ov::Director::getInstance()->end();
}
