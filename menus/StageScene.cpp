/*
 * Lays out the stage buttons of the current box and sends a press on to the right screen.
 * createMenu reads the box's progress once and writes each stage's state into its button: the
 * order in the menu says open or locked, the tag holds the stage number. selLevel needs nothing
 * but these two and the shared game state, into which it puts the chosen stage before the scene
 * changes.
 */
#include "menus/StageScene.h"

#include "app/SceneFlow.h"
#include "app/SingletonGameState.h"
#include "menus/MenuScenery.h"
#include "menus/StageProgress.h"

#include "core/Format.h"
#include "core/Log.h"
#include "runtime/Director.h"
#include "scene/LabelBMFont.h"
#include "scene/Menu.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "shape/GameShape.h"

namespace {

constexpr const char* kBackgroundFile = "stageBg.jpg";
constexpr int kBackgroundZ = -1;
constexpr int kSceneryZ = 0;
const ov::Vec2 kSunPosition{93, 262};
/// The shine and the sun are a little transparent here.
constexpr uint8_t kSunOpacity = 200;
constexpr const char* kOpenFrame = "lockBg.png";
constexpr const char* kLockedFrame = "lock.png";
/// The score stands this far below the button's centre, the number this far above.
constexpr float kScoreBelow = 29.333334f - 14.0f;
constexpr float kScoreScale = 0.5f;
constexpr float kNumberAbove = 5.0f;
constexpr int kScoreZ = 0;
constexpr int kNumberZ = 1;
/// An open stage without a record of its own (stage 1 before its first win).
constexpr const char* kNoScore = "0000";
constexpr const char* kBackFrame = "back.png";
constexpr const char* kBackPressedFrame = "back_down.png";
const ov::Vec2 kBackButtonPosition{36, 32};

} // namespace

ov::Scene* StageScene::scene()
{
    ov::Scene* scene = ov::Scene::create();
    StageScene* layer = create();
    if (!scene || !layer) return nullptr;
    scene->addChild(layer);
    return scene;
}

StageScene* StageScene::create() { return ov::createAutoreleased<StageScene>(); }

bool StageScene::init()
{
    if (!ov::Layer::init()) return false;
    setKeypadEnabled(true);
    winSize = ov::Director::getInstance()->getVisibleSize();
    menus::addScreenPicture(this, kBackgroundFile, kBackgroundZ);
    menus::addWeather(this, kSceneryZ);
    menus::addSun(this, kSunPosition, kSceneryZ, kSunOpacity);
    createMenu();
    return true;
}

void StageScene::createMenu()
{
    SingletonGameState* state = SingletonGameState::share();
    // The corrected box is written back to the game state, so that selLevel and the level that
    // follows work with the same box as the grid shown here.
    if (state->box < 0 || state->box >= shape::kBoxCount) {
        ov::log("stage selection: box %d is not in the game; showing box 0", state->box);
        state->box = 0;
    }
    const menus::StageProgress progress = menus::StageProgress::read(state->box);
    ov::Menu* menu = ov::Menu::create();
    if (!menu) return;
    menu->setPosition(0, 0);
    addChild(menu, kSceneryZ, kMenuTag);

    float x = kFirstColumnX;
    float y = kFirstRowY;
    // Ends up as the open button with the highest stage number, where the focus starts; it stays
    // nullptr if no open button could be made.
    ov::Node* lastOpen = nullptr;
    for (int stage = shape::kFirstStage; stage < shape::kFirstStage + shape::kStagesPerBox; ++stage) {
        const bool open = progress.isOpen(stage);
        if (open) {
            // A stage can be open through the number of records alone, so the score is asked for
            // only when the stage has one of its own; a stored 0 shows as "0", not as kNoScore.
            const std::string score = progress.hasRecord(stage) ? ov::format("%d", progress.score(stage)) : kNoScore;
            if (ov::LabelBMFont* label = ov::LabelBMFont::create(score, menus::kNumberFont)) {
                label->setPosition(x, y - kScoreBelow);
                label->setScale(kScoreScale);
                addChild(label, kScoreZ, kScoreTag);
            }
            if (ov::LabelBMFont* number = ov::LabelBMFont::create(ov::format("%d", stage), menus::kNumberFont)) {
                number->setPosition(x, y + kNumberAbove);
                addChild(number, kNumberZ);
            }
        }
        if (ov::MenuItemSprite* button = menus::frameButton(open ? kOpenFrame : kLockedFrame, "",
                                                            [this](ov::Ref* sender) { selLevel(sender); })) {
            button->setPosition(x, y);
            // selLevel reads both values back: the order decides whether the press is accepted,
            // the tag becomes the stage. Changing either here changes what a press does.
            menu->addChild(button, open ? kOpenOrder : kLockedOrder, stage);
            if (open) lastOpen = button;
        }
        // Stage numbers start at 1, so a multiple of five ends a row: after stage 5 the place goes
        // back to x 65 and down to about 280 - 65.2 = 214.8, and stage 7 stands at x 65 + 88 = 153
        // in that row.
        if (stage % kColumns == 0) {
            y -= kRowStep;
            x = kFirstColumnX;
        } else {
            x += kColumnStep;
        }
    }
    if (ov::MenuItemSprite* back =
            menus::frameButton(kBackFrame, kBackPressedFrame, [this](ov::Ref* sender) { goMenu(sender); })) {
        back->setPosition(kBackButtonPosition);
        menu->addChild(back);
    }
    menus::addFocus(this, lastOpen);
}

void StageScene::selLevel(ov::Ref* sender)
{
    auto* button = dynamic_cast<ov::Node*>(sender);
    SingletonGameState* state = SingletonGameState::share();
    // A sender that is not a node is refused just like a locked stage, before the game state is
    // touched.
    if (!button || button->getLocalZOrder() != kOpenOrder) {
        state->playEffect(menus::kRefusalEffect);
        return;
    }
    state->stage = button->getTag();
    // Only stage 1 of box 0 takes this way; stage 1 of a later box goes straight to play. The flag
    // is set before the scene change, so that it already holds when the next screen is built.
    if (state->stage == shape::kFirstStage && state->box == 0) {
        state->introBeforePlay = true;
        SceneFlow::toHowToPlay();
        return;
    }
    SceneFlow::toPlay();
    state->playEffect(menus::kLevelOpensEffect);
}

void StageScene::goMenu(ov::Ref*)
{
    SingletonGameState::share()->playEffect(menus::kClickEffect);
    SceneFlow::toBoxSelection();
}

void StageScene::onKeyReleased(ov::KeyCode key, ov::Event*)
{
    if (key == ov::KeyCode::Back) goMenu(nullptr);
}
