#include "app/StartLayer.h"

#include "app/GameAtlases.h"
#include "app/GameInfo.h"
#include "app/SceneFlow.h"
#include "app/SingletonGameState.h"
#include "core/Log.h"
#include "core/Value.h"
#include "runtime/Director.h"
#include "scene/Menu.h"
#include "scene/MenuItem.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "shape/GameShape.h"
#include "store/TvSqlGame.h"

namespace {

/// The menu background picture, stretched over the width of the screen.
const char* const kBackgroundFile = "menuBg.jpg";
/// The title picture: the Chinese one on a Chinese device, else the plain one.
const char* const kTitleFile = "ovindoBg.png";
const char* const kTitleFileChinese = "ovindoTile_cn.png";
/// Height of the title's centre, in design points.
constexpr float kTitleY = 250.0f;
/// The play button's frame (normal and pressed; pressed is drawn a little larger).
const char* const kPlayFrame = "play.png";
constexpr float kPlayPressedScale = 1.03f;
/// The sound of a pressed button.
const char* const kClickEffect = "click.mp3";
/// Z-orders: the background behind everything, the pictures, then the menu.
constexpr int kBackgroundZ = -1;
constexpr int kPicturesZ = 0;
constexpr int kMenuZ = 0;

} // namespace

ov::Scene* StartLayer::scene()
{
    ov::Scene* scene = ov::Scene::create();
    StartLayer* layer = create();
    if (!scene || !layer) return nullptr;
    scene->addChild(layer);
    return scene;
}

StartLayer* StartLayer::create() { return ov::createAutoreleased<StartLayer>(); }

bool StartLayer::init()
{
    if (!ov::Layer::init()) return false;
    loadGameAtlases();
    restoreGameInfo();
    addPictures();
    addMenu();
    setKeypadEnabled(true);
    return true;
}

void StartLayer::addPictures()
{
    const ov::Size visible = ov::Director::getInstance()->getVisibleSize();
    if (ov::Sprite* background = ov::Sprite::create(kBackgroundFile)) {
        background->setPosition(visible.width / 2, visible.height / 2);
        const float width = background->getContentSize().width;
        if (width > 0) background->setScale(visible.width / width);
        addChild(background, kBackgroundZ, kBackgroundTag);
    }
    const char* titleFile = SingletonGameState::share()->isCN() ? kTitleFileChinese : kTitleFile;
    if (ov::Sprite* title = ov::Sprite::create(titleFile)) {
        title->setPosition(visible.width / 2, kTitleY);
        addChild(title, kPicturesZ, kTitleTag);
    }
}

void StartLayer::addMenu()
{
    ov::Sprite* normal = ov::Sprite::createWithSpriteFrameName(kPlayFrame);
    if (!normal) return;
    ov::Sprite* pressed = ov::Sprite::createWithSpriteFrameName(kPlayFrame);
    if (!pressed) return;
    pressed->setScale(kPlayPressedScale);
    ov::MenuItemSprite* button = ov::MenuItemSprite::create(normal, pressed, [this](ov::Ref* sender) { play(sender); });
    if (!button) return;
    button->setPosition(ov::Director::getInstance()->getVisibleSize().width / 2, kPlayButtonY);
    ov::Menu* menu = ov::Menu::createWithItems({button});
    if (!menu) return;
    menu->setPosition(0, 0);
    addChild(menu, kMenuZ, kMenuTag);
}

void StartLayer::play(ov::Ref*)
{
    SingletonGameState::share()->playEffect(kClickEffect);
    SceneFlow::toPlay();
}

void StartLayer::onKeyReleased(ov::KeyCode key, ov::Event*)
{
    if (key == ov::KeyCode::Back) ov::Director::getInstance()->end();
}
