#include "app/StartLayer.h"

#include "app/SingletonGameState.h"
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
        state->box = fieldOf(info, kInfoBox);
        state->stage = fieldOf(info, kInfoStage);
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
