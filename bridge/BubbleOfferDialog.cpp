/*
 * Builds a pop-up that offers a free bubble for a video, and animates the bubble when one is
 * granted. The pop-up is a single node tree: the backdrop is the root and holds the panel with its
 * heading, a menu with the video buttons and the close button, and captions laid over that menu.
 * Presses reach the caller through the callbacks it passed in; requesting the video and flying the
 * bubble are separate static calls left to the caller. Nothing is remembered between calls, and
 * the language is looked up each time a pop-up is built.
 */
#include "bridge/BubbleOfferDialog.h"

#include "app/SingletonGameState.h"
#include "bridge/__Platform.h"

#include "action/Actions.h"
#include "core/Log.h"
#include "scene/LabelBMFont.h"
#include "scene/Menu.h"
#include "scene/Sprite.h"

#include <array>

namespace {

/// The heading's font and scale (English).
const char* const kHeadingFont = "bitmapFontTest2.fnt";
constexpr float kHeadingScale = 0.55f;
/// The heading's lines, top to bottom, at these heights; they sit a little right of the middle.
constexpr std::array<const char*, 3> kHeadingLines = {"Do you want to save all the eggs?", "Antivirus bubble can help",
                                                      "you to stop virus."};
constexpr std::array<float, 3> kHeadingYs = {245.0f, 225.0f, 205.0f};
constexpr float kHeadingDx = 4.0f;
/// The Chinese heading picture's height.
constexpr float kChineseHeadingY = 230.0f;

/// The video buttons: their background frame, its vertical scale plain and pressed, and their
/// places (x from the middle of the screen).
const char* const kVideoButtonFrame = "buyBubbleBtnBg.png";
constexpr float kVideoButtonScaleY = 1.2f;
// Both states use one picture, so the taller stretch (1.3 against 1.2) is what shows the press.
constexpr float kVideoButtonPressedScaleY = 1.3f;
struct ButtonPlace {
    float dx, y;
};
// Two buttons side by side and one below, between them: on a screen 480 points wide they land at x
// 170, 310 and 240. The index also selects the entry of kVideoButtonTags, so the two lists must
// stay equally long.
constexpr std::array<ButtonPlace, 3> kVideoButtonPlaces = {{{-70.0f, 156.0f}, {70.0f, 156.0f}, {0.0f, 100.0f}}};
/// The caption on each video button: font, offset above the button's centre, texts.
const char* const kCaptionFont = "cn_font.fnt";
constexpr float kCaptionDy = 5.0f;
constexpr int kCaptionZ = 1;
const char* const kCaptionEnglish = "▶Watch Video\nFree Antivirus Bubble";
const char* const kCaptionChinese = "    ▶看视频\n免费防毒泡泡";
/// The close button.
const ov::Vec2 kClosePosition{349.0f, 70.0f};

/// The flying bubble: its z on the scene's layer and the scale it shrinks to.
constexpr int kFlightZ = 10;
constexpr float kFlightEndScale = 0.3f;

} // namespace

ov::Node* BubbleOfferDialog::create(const ov::Size& winSize, ov::MenuCallback buy, ov::MenuCallback close)
{
    const bool chinese = SingletonGameState::share()->isCN();
    ov::MenuItemImage* closeButton =
        chinese ? ov::MenuItemImage::createWithSpriteFrameNames("close_cn.png", "close_sel_cn.png", std::move(close))
                : ov::MenuItemImage::createWithSpriteFrameNames("close_en.png", "close_en_sel.png", std::move(close));
    ov::Sprite* root = ov::Sprite::create("pop_bg.png");
    if (!root || !closeButton) {
        ov::log("the bubble offer cannot be shown (its picture is missing)");
        return nullptr;
    }
    root->setPosition(winSize.width / 2, winSize.height / 2);
    const ov::Size rootSize = root->getContentSize();

    // The panel and its heading are optional: without their pictures the dialog still comes up
    // with its buttons.
    if (ov::Sprite* panel = ov::Sprite::create("popBgGreen.png")) {
        panel->setPosition(rootSize.width / 2, rootSize.height / 2);
        root->addChild(panel);
        if (chinese) {
            if (ov::Sprite* heading = ov::Sprite::create("buybubbleTitle_cn.png")) {
                // The x comes from the screen's width but is applied in the panel's own space,
                // which assumes a panel picture as wide as the screen. The English lines below
                // rely on the same.
                heading->setPosition(winSize.width / 2, kChineseHeadingY);
                panel->addChild(heading);
            }
        } else {
            for (size_t i = 0; i < kHeadingLines.size(); ++i) {
                if (ov::LabelBMFont* line = ov::LabelBMFont::create(kHeadingLines[i], kHeadingFont)) {
                    line->setScale(kHeadingScale);
                    line->setPosition(winSize.width / 2 + kHeadingDx, kHeadingYs[i]);
                    panel->addChild(line);
                }
            }
        }
    }

    ov::Menu* menu = ov::Menu::create();
    if (!menu) return nullptr;
    for (size_t i = 0; i < kVideoButtonPlaces.size(); ++i) {
        ov::Sprite* normal = ov::Sprite::createWithSpriteFrameName(kVideoButtonFrame);
        ov::Sprite* pressed = ov::Sprite::createWithSpriteFrameName(kVideoButtonFrame);
        // A button without pictures is left out together with its caption; the others keep their
        // place and tag, since both come from the index.
        if (!normal || !pressed) continue;
        normal->setScaleY(kVideoButtonScaleY);
        pressed->setScaleY(kVideoButtonPressedScaleY);
        // `buy` is passed without a move because the next turn of the loop needs it again.
        ov::MenuItemSprite* button = ov::MenuItemSprite::create(normal, pressed, buy);
        if (!button) continue;
        const ov::Vec2 at(winSize.width / 2 + kVideoButtonPlaces[i].dx, kVideoButtonPlaces[i].y);
        button->setPosition(at);
        button->setTag(kVideoButtonTags[i]);
        menu->addChild(button);
        if (ov::LabelBMFont* caption =
                ov::LabelBMFont::create(chinese ? kCaptionChinese : kCaptionEnglish, kCaptionFont)) {
            caption->setAlignment(ov::TextAlignment::Center);
            caption->setPosition(at.x, at.y + kCaptionDy);
            // The caption hangs on the root, above the menu, and not on the button, so the
            // button's vertical stretch does not distort it. It can use the button's coordinates
            // because the menu is put at the root's origin below.
            root->addChild(caption, kCaptionZ);
        }
    }
    closeButton->setPosition(kClosePosition);
    menu->addChild(closeButton);
    menu->setPosition(ov::Vec2::ZERO);
    root->addChild(menu);
    return root;
}

void BubbleOfferDialog::requestVideo() { __Platform::showVideoAd(); }

void BubbleOfferDialog::flyBubble(ov::Node* layer, const ov::Size& winSize, const ov::Vec2& target,
                                  std::function<void()> landed)
{
    // A null layer is treated like a missing picture: `landed` then runs before this call returns,
    // so a caller must have its own state ready beforehand.
    ov::Sprite* bubble = layer ? ov::Sprite::createWithSpriteFrameName("Bubble.png") : nullptr;
    if (!bubble) {
        if (landed) landed();
        return;
    }
    bubble->setPosition(winSize.width / 2, winSize.height / 2);
    layer->addChild(bubble, kFlightZ);
    // Moving and shrinking run side by side for the same half second; the callback step follows
    // once both are over.
    bubble->runAction(
        ov::Sequence::create(ov::Spawn::create(ov::MoveTo::create(kFlightTime, target),
                                               ov::ScaleTo::create(kFlightTime, kFlightEndScale), nullptr),
                             ov::CallFuncN::create([landed = std::move(landed)](ov::Node* node) {
                                 // The bubble leaves the layer first, so `landed` already finds
                                 // the layer without it.
                                 node->removeFromParent(true);
                                 SingletonGameState::share()->playEffect("orangeJump.mp3");
                                 if (landed) landed();
                             }),
                             nullptr));
}
