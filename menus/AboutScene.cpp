/*
 * Builds the credits layer from a background, scenery, one centred panel, a menu of up to two
 * buttons and a column of text lines. A panel, button or label that cannot be created is left out,
 * and the rest of the screen is still built. Both buttons and the Back key end in the two click
 * handlers, which play the click and hand over to SceneFlow. The back button is also passed on as
 * the place where the keyboard focus starts.
 */
#include "menus/AboutScene.h"

#include "app/SceneFlow.h"
#include "app/SingletonGameState.h"
#include "menus/MenuScenery.h"

#include "core/Format.h"
#include "runtime/Director.h"
#include "scene/LabelBMFont.h"
#include "scene/Menu.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"

namespace {

constexpr const char* kBackgroundFile = "stageBg.jpg";
constexpr int kBackgroundZ = -1;
constexpr int kSceneryZ = 0;
const ov::Vec2 kSunPosition{60, 280};
constexpr const char* kPanelFile = "popBgGreen.png";
constexpr const char* kHowToPlayFrame = "instructions.png";
constexpr float kHowToPlayScale = 0.5f;
constexpr const char* kBackFrame = "aBack.png";
constexpr float kBackDegrees = 180.0f;
/// A pressed button is drawn a little transparent.
constexpr uint8_t kPressedOpacity = 220;
constexpr const char* kCreditFont = "bitmapFontTest2.fnt";
constexpr float kCreditScale = 0.7f;

struct CreditLine {
    std::string text;
    float dx; ///< from the middle of the screen, in points
    float y;
    float scale;
};

} // namespace

ov::Scene* AboutScene::scene()
{
    ov::Scene* scene = ov::Scene::create();
    AboutScene* layer = create();
    if (!scene || !layer) return nullptr;
    scene->addChild(layer);
    return scene;
}

AboutScene* AboutScene::create() { return ov::createAutoreleased<AboutScene>(); }

namespace {

/// A button of one atlas frame, drawn a little transparent while pressed.
ov::MenuItemSprite* fadingButton(const char* frame, ov::MenuCallback callback)
{
    // Each state needs a sprite of its own, because the opacity is set on the pressed one alone.
    // Without the normal sprite there is no button, and init() then skips that entry.
    ov::Sprite* normal = ov::Sprite::createWithSpriteFrameName(frame);
    if (!normal) return nullptr;
    ov::Sprite* pressed = ov::Sprite::createWithSpriteFrameName(frame);
    if (pressed) pressed->setOpacity(kPressedOpacity);
    return ov::MenuItemSprite::create(normal, pressed, std::move(callback));
}

} // namespace

bool AboutScene::init()
{
    if (!ov::Layer::init()) return false;
    // Needed for onKeyReleased() to hear the Back key.
    setKeypadEnabled(true);
    const ov::Size screen = ov::Director::getInstance()->getVisibleSize();
    menus::addScreenPicture(this, kBackgroundFile, kBackgroundZ);
    menus::addWeather(this, kSceneryZ);
    menus::addSun(this, kSunPosition, kSceneryZ);
    if (ov::Sprite* panel = ov::Sprite::create(kPanelFile)) {
        panel->setPosition(screen.width / 2, screen.height / 2);
        addChild(panel, kSceneryZ);
    }
    // Collects the buttons that could be built, so a missing frame costs one button and not the
    // whole menu.
    std::vector<ov::MenuItem*> items;
    ov::MenuItem* backButton = nullptr;
    if (ov::MenuItemSprite* howToPlay = fadingButton(kHowToPlayFrame, [this](ov::Ref* sender) { howToplay(sender); })) {
        howToPlay->setScale(kHowToPlayScale);
        howToPlay->setPosition(kHowToPlayX, kHowToPlayY);
        items.push_back(howToPlay);
    }
    if (ov::MenuItemSprite* back = fadingButton(kBackFrame, [this](ov::Ref* sender) { keyTapBackClicked(sender); })) {
        // These are screen points, which holds because the menu itself is put at the origin below.
        back->setPosition(kBackX, kBackY);
        back->setRotation(kBackDegrees);
        items.push_back(back);
        backButton = back;
    }
    if (ov::Menu* menu = ov::Menu::createWithItems(items)) {
        menu->setPosition(0, 0);
        addChild(menu, kSceneryZ);
    }
    addCredits();
    // Comes after the menu is attached; backButton is still null here if its frame was missing.
    menus::addFocus(this, backButton);
    return true;
}

void AboutScene::addCredits()
{
    const float middle = ov::Director::getInstance()->getVisibleSize().width / 2;
    // The rows stand 30 points apart, from 260 down to 110. The dx is added to the middle of the
    // screen: at a width of 480, "ABOUT" stands at x 244 and "PHYSICAL BY BOX2D" at 240.
    const CreditLine lines[] = {
        {"ABOUT", 4, 260, 1.0f},
        {ov::format("PELMARA %s", ""), 0, 230, kCreditScale},
        {"DEVELOPED BY TAVEL", 0, 200, kCreditScale},
        {"POWERED BY OVINDO ENGINE", 0, 170, kCreditScale},
        {"PHYSICAL BY BOX2D", 0, 140, kCreditScale},
        {"THANK YOU FOR PLAYING", 4, 110, kCreditScale},
    };
    for (const CreditLine& line : lines) {
        ov::LabelBMFont* label = ov::LabelBMFont::create(line.text, kCreditFont);
        // A label that fails leaves its row empty; the others keep their places, since each line
        // carries its own y.
        if (!label) continue;
        label->setPosition(middle + line.dx, line.y);
        label->setScale(line.scale);
        addChild(label, kSceneryZ);
    }
}

void AboutScene::howToplay(ov::Ref*)
{
    SingletonGameState::share()->playEffect(menus::kClickEffect);
    SceneFlow::creditsToHowToPlay();
}

void AboutScene::keyTapBackClicked(ov::Ref*)
{
    SingletonGameState::share()->playEffect(menus::kClickEffect);
    SceneFlow::creditsToMainMenu();
}

void AboutScene::onKeyReleased(ov::KeyCode key, ov::Event*)
{
    // The handler ignores its sender, so null will do.
    if (key == ov::KeyCode::Back) keyTapBackClicked(nullptr);
}
