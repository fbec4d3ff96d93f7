/*
 * Builds the options screen once and then refreshes it one row at a time. init takes one copy of
 * the stored options, lays the scenery and has addRow give each row its caption and arrows. An
 * arrow's press runs step, which changes that copy, applies the change, stores the whole copy and
 * lets showValue replace the row's label. The row's enum value ties these together: it picks the
 * caption, the height and the tag of the value label. The words follow the language read in init,
 * even after step has switched the stored one.
 */
#include "menus/OptionsScene.h"

#include "app/GameWords.h"
#include "app/SceneFlow.h"
#include "app/SingletonGameState.h"
#include "menus/MenuScenery.h"

#include "core/Format.h"
#include "platform/WindowControl.h"
#include "runtime/Director.h"
#include "scene/LabelBMFont.h"
#include "scene/Menu.h"
#include "scene/MenuFocus.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"

#include <algorithm>
#include <array>

namespace {

constexpr const char* kBackgroundFile = "stageBg.jpg";
constexpr int kBackgroundZ = -1;
constexpr int kSceneryZ = 0;
const ov::Vec2 kSunPosition{60, 280};
constexpr const char* kPanelFile = "popBgGreen.png";
constexpr float kTitleY = 262.0f;
constexpr const char* kLessFrame = "optLess.png";
constexpr const char* kLessPressedFrame = "optLess_down.png";
constexpr const char* kMoreFrame = "optMore.png";
constexpr const char* kMorePressedFrame = "optMore_down.png";
constexpr const char* kBackFrame = "back.png";
constexpr const char* kBackPressedFrame = "back_down.png";
// A scale belongs to a font, so code that picks the font must pick the scale by the same
// condition. showValue does this by the text it shows, the title and captions by the screen's
// language.
constexpr float kEnglishTitleScale = 0.9f;
constexpr float kEnglishScale = 0.55f;
constexpr float kChineseTitleScale = 1.8f;
constexpr float kChineseScale = 1.4f;

using app::Words;

constexpr Words kTitle{"OPTIONS", "设置"};
// Indexed by the value of Row, so the order here must match the enum's; kRowCount sizes the table.
constexpr std::array<Words, OptionsScene::kRowCount> kCaptions{{
    {"MUSIC", "音乐"},
    {"EFFECTS", "音效"},
    {"FULLSCREEN", "全屏"},
    {"PICTURE", "画面"},
    {"LANGUAGE", "语言"},
}};
constexpr Words kOn{"ON", "开"};
constexpr Words kOff{"OFF", "关"};
constexpr Words kStretched{"STRETCHED", "拉伸铺满"};
constexpr Words kKeepShape{"KEEP 3:2", "保持3:2"};
/// The languages by their own names, the system's in the screen's language.
constexpr std::array<Words, 3> kLanguages{{{"SYSTEM", "跟随系统"}, {"ENGLISH", "English"}, {"中文", "中文"}}};

// The number of choices step goes round. The value of GameLanguage is used as the index into
// kLanguages, so a new language needs an entry at its own place in that table.
constexpr int kLanguageCount = static_cast<int>(kLanguages.size());

// In UTF-8 every byte of a character beyond ASCII is 0x80 or higher, so one such byte settles it.
// The loop reads unsigned char because a signed char would make those bytes negative and the test
// would miss them. An empty text counts as ASCII.
bool isAscii(const std::string& text)
{
    for (unsigned char c : text) {
        if (c >= 0x80) return false;
    }
    return true;
}

} // namespace

ov::Scene* OptionsScene::scene()
{
    ov::Scene* scene = ov::Scene::create();
    OptionsScene* layer = create();
    if (!scene || !layer) return nullptr;
    scene->addChild(layer);
    return scene;
}

OptionsScene* OptionsScene::create() { return ov::createAutoreleased<OptionsScene>(); }

bool OptionsScene::init()
{
    if (!ov::Layer::init()) return false;
    setKeypadEnabled(true);
    // The language and the options must be set before the rows are built: addRow and showValue
    // read both to choose words, font and value.
    chinese_ = SingletonGameState::share()->isCN();
    options_ = GameOptions::load();
    // The window may have been switched by F11 since the option was stored.
    if (ov::WindowControl::hasWindow()) options_.fullscreen = ov::WindowControl::isFullscreen();

    const ov::Size screen = ov::Director::getInstance()->getVisibleSize();
    menus::addScreenPicture(this, kBackgroundFile, kBackgroundZ);
    menus::addWeather(this, kSceneryZ);
    menus::addSun(this, kSunPosition, kSceneryZ);
    if (ov::Sprite* panel = ov::Sprite::create(kPanelFile)) {
        panel->setPosition(screen.width / 2, screen.height / 2);
        addChild(panel, kSceneryZ);
    }
    if (ov::LabelBMFont* title = ov::LabelBMFont::create(kTitle.in(chinese_), app::textFont(chinese_))) {
        title->setPosition(screen.width / 2, kTitleY);
        title->setScale(chinese_ ? kChineseTitleScale : kEnglishTitleScale);
        addChild(title, kSceneryZ);
    }

    ov::Menu* menu = ov::Menu::create();
    if (!menu) return false;
    menu->setPosition(0, 0);
    addChild(menu, kSceneryZ);
    // Needs the menu from above, since addRow puts the arrows into it. The rows go in from top to
    // bottom, which the search for the first focus below relies on.
    for (int row = 0; row < kRowCount; ++row) addRow(static_cast<Row>(row), menu);
    ov::MenuItemSprite* back =
        menus::frameButton(kBackFrame, kBackPressedFrame, [this](ov::Ref* sender) { goMenu(sender); });
    if (back) {
        back->setPosition(kBackX, kBackY);
        menu->addChild(back);
    }
    // The focus starts on the first row's higher step.
    ov::Node* start = nullptr;
    // Finds the button by its place: addRow sets kMoreX itself, so the exact float comparison
    // holds. If the first row's button could not be made, the next row's is taken; if no row has
    // one, start stays nullptr and addFocus falls back to the first button.
    for (ov::Node* child : menu->getChildren()) {
        if (!start && child->getPositionX() == kMoreX) start = child;
    }
    menus::addFocus(this, start);
    return true;
}

// Rows are laid out by index alone: Music (0) stands at 222, Language (4) at 222 - 4 * 35 = 82. A
// caption or button that cannot be made is left out and the rest of the row is still built.
void OptionsScene::addRow(Row row, ov::Menu* menu)
{
    const int index = static_cast<int>(row);
    const float y = kFirstRowY - kRowStep * static_cast<float>(index);
    const Words& caption = kCaptions[static_cast<size_t>(index)];
    if (ov::LabelBMFont* label = ov::LabelBMFont::create(caption.in(chinese_), app::textFont(chinese_))) {
        label->setPosition(kCaptionX, y);
        label->setScale(chinese_ ? kChineseScale : kEnglishScale);
        addChild(label, kSceneryZ);
    }
    for (int direction : {-1, 1}) {
        // The callback copies row and direction, because the loop's variables are gone by the time
        // the button is pressed.
        ov::MenuItemSprite* button = menus::frameButton(direction < 0 ? kLessFrame : kMoreFrame,
                                                        direction < 0 ? kLessPressedFrame : kMorePressedFrame,
                                                        [this, row, direction](ov::Ref*) { step(row, direction); });
        if (!button) continue;
        button->setPosition(direction < 0 ? kLessX : kMoreX, y);
        menu->addChild(button);
    }
    showValue(row);
}

std::string OptionsScene::valueText(Row row) const
{
    auto words = [this](const Words& w) { return std::string(w.in(chinese_)); };
    switch (row) {
    case Row::Music: return ov::format("%d%%", options_.musicVolume);
    case Row::Effects: return ov::format("%d%%", options_.effectVolume);
    case Row::Fullscreen: return words(options_.fullscreen ? kOn : kOff);
    case Row::Picture: return words(options_.keepShape ? kKeepShape : kStretched);
    // The language is an index here and is not checked, so it must lie within kLanguages; step
    // keeps it there by its modulo.
    case Row::Language: return words(kLanguages[static_cast<size_t>(options_.language)]);
    }
    return "";
}

// Makes a new label each time instead of changing the text, because the font can change with the
// value: on an English screen the language row goes from "ENGLISH" in the text font to "中文" in the
// Chinese one. The tag, 74 for that row, is how the next call finds the label to remove.
void OptionsScene::showValue(Row row)
{
    const int tag = kValueTag + static_cast<int>(row);
    removeChildByTag(tag, true);
    // On a Chinese screen chinese_ alone decides, so even a percentage is set in the Chinese font
    // and at its scale.
    const std::string text = valueText(row);
    // Numbers and English words in the game's text font; Chinese in the Chinese font.
    const bool chineseFont = chinese_ || !isAscii(text);
    ov::LabelBMFont* label = ov::LabelBMFont::create(text, app::textFont(chineseFont));
    if (!label) return;
    label->setPosition(kValueX, kFirstRowY - kRowStep * static_cast<float>(row));
    label->setScale(chineseFont ? kChineseScale : kEnglishScale);
    addChild(label, kSceneryZ, tag);
}

// The change is made in options_ first, because the calls that apply it, the store and the new
// label all read it from there.
void OptionsScene::step(Row row, int direction)
{
    SingletonGameState* state = SingletonGameState::share();
    auto volume = [direction](int value) {
        // At 100 a step up gives 110, which is cut back to 100. The press still stores, redraws
        // and clicks like any other.
        return std::clamp(value + direction * GameOptions::kVolumeStep, 0, GameOptions::kMaxVolume);
    };
    switch (row) {
    case Row::Music:
        options_.musicVolume = volume(options_.musicVolume);
        // Both volumes go in one call, so the unchanged one is passed along with the new one.
        state->setVolumes(options_.musicVolume, options_.effectVolume);
        break;
    case Row::Effects:
        options_.effectVolume = volume(options_.effectVolume);
        state->setVolumes(options_.musicVolume, options_.effectVolume);
        break;
    case Row::Fullscreen:
        // With two choices a step either way is the same flip, so direction plays no part here or
        // in the picture row.
        options_.fullscreen = !options_.fullscreen;
        ov::WindowControl::setFullscreen(options_.fullscreen);
        break;
    case Row::Picture:
        options_.keepShape = !options_.keepShape;
        ov::WindowControl::setKeepShape(options_.keepShape);
        break;
    case Row::Language:
        // The added count keeps the sum from going negative, since % would then give a negative
        // index: down from 0 is (0 - 1 + 3) % 3 = 2, and up from 2 is (2 + 1 + 3) % 3 = 0.
        options_.language = static_cast<GameLanguage>((static_cast<int>(options_.language) + direction + kLanguageCount)
                                                      % kLanguageCount);
        options_.applyLanguage();
        break;
    }
    options_.store();
    showValue(row);
    // After the change, so that the effects' new volume is the one heard.
    state->playEffect(menus::kClickEffect);
}

void OptionsScene::goMenu(ov::Ref*)
{
    SingletonGameState::share()->playEffect(menus::kClickEffect);
    SceneFlow::optionsToMainMenu();
}

void OptionsScene::onKeyReleased(ov::KeyCode key, ov::Event*)
{
    // goMenu ignores its sender, so nullptr will do for a key.
    if (key == ov::KeyCode::Back) goMenu(nullptr);
}
