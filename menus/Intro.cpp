/*
 * Shows one picture in two roles, chosen by the game state's introBeforePlay while init() runs.
 * Before a level, an enter button leads into play; otherwise a touch, Enter or Space leads to the
 * main menu. init() copies the flag to beforePlay_ and then clears the shared one, so the role
 * lasts as long as this layer. Whether the touch listener is enabled also decides if Enter and
 * Space act here or are left to the button's focus.
 */
#include "menus/Intro.h"

#include "app/SceneFlow.h"
#include "app/SingletonGameState.h"
#include "menus/MenuScenery.h"

#include "action/Actions.h"
#include "runtime/Director.h"
#include "runtime/EventDispatcher.h"
#include "runtime/EventListener.h"
#include "scene/Menu.h"
#include "scene/Scene.h"

namespace {

constexpr const char* kPictureFile = "intro.jpg";
constexpr int kPictureZ = -1;
constexpr int kSceneryZ = 0;
constexpr const char* kEnterFrame = "back.png";
constexpr const char* kEnterPressedFrame = "back_down.png";
constexpr float kEnterDegrees = 180.0f;

} // namespace

ov::Scene* Intro::scene()
{
    ov::Scene* scene = ov::Scene::create();
    Intro* layer = create();
    if (!scene || !layer) return nullptr;
    scene->addChild(layer);
    return scene;
}

Intro* Intro::create() { return ov::createAutoreleased<Intro>(); }

bool Intro::init()
{
    if (!ov::Layer::init()) return false;
    menus::addScreenPicture(this, kPictureFile, kPictureZ);
    // Kept in a member because init() may switch it off below and acceptsTouches() asks it later.
    touchListener_ = ov::EventListenerTouchAllAtOnce::create();
    if (touchListener_) {
        touchListener_->onTouchesEnded = [this](const std::vector<ov::Touch*>& touches, ov::Event* event) {
            onTouchesEnded(touches, event);
        };
        ov::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_.get(),
                                                                                                  this);
    }
    menus::addWeather(this, kSceneryZ);

    setKeypadEnabled(true);
    SingletonGameState* state = SingletonGameState::share();
    // Copied before the flag is cleared below; Back needs it later to choose between the stage
    // selection and the credits.
    beforePlay_ = state->introBeforePlay;
    if (state->introBeforePlay) {
        if (ov::MenuItemSprite* enter = menus::frameButton(kEnterFrame, kEnterPressedFrame,
                                                           [this](ov::Ref* sender) { goCoverScene(sender); })) {
            enter->setPosition(kEnterX, kEnterY);
            // Turns the back arrow half round as the screen opens, so that it ends up pointing
            // onwards.
            enter->runAction(ov::RotateTo::create(kEnterTurnSeconds, kEnterDegrees));
            if (ov::Menu* menu = ov::Menu::createWithItems({enter})) {
                menu->setPosition(0, 0);
                addChild(menu, kSceneryZ, kEnterMenuTag);
            }
        }
        // Only the button leads on; without it (its frame missing) a touch enters the level.
        if (getChildByTag(kEnterMenuTag)) {
            // Left on, a touch beside the button would reach onTouchesEnded() and go to the main
            // menu instead of the level.
            if (touchListener_) touchListener_->setEnabled(false);
        } else {
            enterOnTouch_ = true;
        }
        // Used up here, so the next intro is the plain picture unless the flag is set again.
        state->introBeforePlay = false;
    }
    auto* enterMenu = getChildByTag(kEnterMenuTag);
    // The menu's first child is the enter button. In the plain role there is no menu, and the
    // focus gets null.
    menus::addFocus(this, enterMenu && !enterMenu->getChildren().empty() ? enterMenu->getChildren().at(0) : nullptr);
    return true;
}

void Intro::onKeyPressed(ov::KeyCode key, ov::Event*)
{
    // Remembers that the press happened on this screen. A key held down since the previous screen
    // and let go here must not skip the picture.
    if (key == ov::KeyCode::Enter || key == ov::KeyCode::Space) goOnPressed_ = true;
}

void Intro::onKeyReleased(ov::KeyCode key, ov::Event*)
{
    if (key == ov::KeyCode::Back) {
        SingletonGameState::share()->playEffect(menus::kClickEffect);
        if (beforePlay_)
            SceneFlow::toStageSelection();
        else
            SceneFlow::toCredits();
        return;
    }
    if ((key != ov::KeyCode::Enter && key != ov::KeyCode::Space) || !goOnPressed_) return;
    goOnPressed_ = false;
    // The enter button is the focus's to press; the plain picture goes on as a touch does.
    if (acceptsTouches()) onTouchesEnded({}, nullptr);
}

// False when the enter button has taken over, and also when the listener could not be created.
bool Intro::acceptsTouches() const { return touchListener_ && touchListener_->isEnabled(); }

void Intro::onTouchesEnded(const std::vector<ov::Touch*>&, ov::Event*)
{
    // Set when the level was to follow but its button could not be built, so the touch does the
    // button's work.
    if (enterOnTouch_) {
        goCoverScene(nullptr);
        return;
    }
    SingletonGameState::share()->playEffect(menus::kClickEffect);
    SceneFlow::toMainMenu();
}

void Intro::goCoverScene(ov::Ref*)
{
    SceneFlow::toPlay();
    SingletonGameState::share()->playEffect(menus::kLevelOpensEffect);
}
