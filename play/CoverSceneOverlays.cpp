// The overlays over the play: the story of the very first level, the pause menu with the sound and
// music switches, restart, levels and back, and the bubble question after repeated losses. Each
// opens and closes through openOverlay / closeOverlay.

#include "play/CoverScene.h"

#include "app/SceneFlow.h"
#include "app/SingletonGameState.h"
#include "play/PlayConstants.h"
#include "store/TvSqlGame.h"

#include "action/Actions.h"
#include "core/Format.h"
#include "runtime/Director.h"
#include "scene/LabelBMFont.h"
#include "scene/Menu.h"
#include "scene/MenuItemImage.h"
#include "scene/Sprite.h"

#include <array>
#include <vector>

namespace {

/// The font of the story's lines and the bubble question's.
const char* const kStoryFont = "bitmapFontTest2.fnt";
const char* const kQuestionFont = "bitmapFontTest.fnt";

// A page's text, read only when isCN() is false. The page number is not stored: it is the entry's
// place in kStory plus one.
struct StoryPage {
    // Height of the first line inside the green sprite; each later line sits kStoryLineGap lower.
    float firstLineY;
    std::vector<const char*> lines;
};

// Sized by kStoryPages, which nextIntro also uses as the last page number, so text and count must
// change together: too many entries do not compile, and too few leave pages without lines. The
// four-line page starts at 230, the five-line ones at 240.
const std::array<StoryPage, kStoryPages> kStory = {{
    {230.0f,
     {"Two eggs, singing on the log.", "!:) ...... (:!", "Crows circled overhead, ", "looking for carrion......"}},
    {240.0f,
     {"Danger! Stay away!", "Crows infected the virus.", "It carries with poisonous eggs.", "eggs will be faced with a",
      "disaster soon."}},
    {240.0f,
     {"Your mission......", "Use your flexible brains,", "build a reasonable physical",
      "space for the eggs, to help them", "evade the poisonous eggs attack."}},
}};

struct QuestionLine {
    const char* text;
    float y;
};

// Unlike the story's lines, each of these carries its own height, here 25 apart, so a line added
// or removed means setting the others by hand.
const std::array<QuestionLine, 4> kQuestionLines = {{{"OH! NO! It's so miserable!", 220.0f},
                                                     {"You must take care of eggs", 195.0f},
                                                     {"Do you want to use", 170.0f},
                                                     {"antivirus bubble save them?", 145.0f}}};

// RotateBy is relative: each one-second turn starts from the angle the last one reached, so the
// spin runs on without a jump.
ov::RepeatForever* spinForever()
{
    return ov::RepeatForever::create(ov::RotateBy::create(1.0f, kSpinDegreesPerSecond));
}

} // namespace

// --- story introduction ----------------------------------------------------------------------------

void CoverScene::nextIntro(ov::Ref*)
{
    SingletonGameState::share()->playEffect("click.mp3");
    removeChildByTag(kOverlayTag, true);
    // overlayState holds the number of the page on show, 0 before the first. From 0 this opens
    // page 1; from kStoryPages there is no further page and the story closes.
    const int shown = overlayState;
    overlayState = shown + 1;
    if (shown >= kStoryPages) {
        closeOverlay();
        return;
    }
    const int page = shown + 1;
    // A page that cannot be shown ends the story: the play never waits for a button that is not there.
    if (!openOverlay(createIntroPage(page), {kOverlayTag, kZStoryPage, page, false, OverlayKind::StoryPage}))
        closeOverlay();
}

// Builds page 1 to kStoryPages, and a number outside that range would index past kStory. Returns
// null when the panel or its button cannot be made, which nextIntro takes as the end of the story.
// The green sprite and all it carries are optional: without them the page still shows its button.
ov::Node* CoverScene::createIntroPage(int page)
{
    ov::Sprite* panel = ov::Sprite::create("pop_bg.png");
    ov::MenuItemImage* goOn = ov::MenuItemImage::createWithSpriteFrameNames(
        "aBack.png", "aBack_down.png", [this](ov::Ref* sender) { nextIntro(sender); });
    ov::Menu* menu = goOn ? ov::Menu::create(goOn, nullptr) : nullptr;
    if (!panel || !menu) return nullptr;
    const ov::Size size = panel->getContentSize();
    if (ov::Sprite* green = ov::Sprite::create("popBgGreen.png")) {
        green->setPosition(size.width / 2 + kStoryPanelDx, size.height / 2);
        panel->addChild(green);
        // The Chinese page is one picture with its text drawn in, named by page number: page 1
        // loads intro_01_cn.png.
        if (SingletonGameState::share()->isCN()) {
            if (ov::Sprite* picture = ov::Sprite::create(ov::format("intro_%02d_cn.png", page))) {
                picture->setPosition(winSize.width / 2 + kStoryPictureDx, kStoryPictureY);
                green->addChild(picture);
            }
        } else {
            const StoryPage& text = kStory[static_cast<size_t>(page - 1)];
            float y = text.firstLineY;
            for (const char* line : text.lines) {
                if (ov::LabelBMFont* label = ov::LabelBMFont::create(line, kStoryFont)) {
                    label->setScale(kStoryTextScale);
                    // The label is a child of the green sprite, so this point counts from that
                    // sprite's corner although x comes from the window's width. Moving the green
                    // sprite moves the text with it.
                    label->setPosition(winSize.width / 2 + kStoryTextDx, y);
                    green->addChild(label);
                }
                // Stepping down outside the check keeps the rows in place: a label that cannot be
                // made leaves a gap and the lines below do not move up.
                y -= kStoryLineGap;
            }
        }
    }
    // goOn needs no check of its own here, since a menu exists only if the button does.
    goOn->setPosition(kStoryButtonX, kStoryButtonY);
    menu->setPosition(ov::Vec2::ZERO);
    panel->addChild(menu);
    panel->setPosition(winSize.width / 2, winSize.height / 2);
    return panel;
}

// --- pause menu ----------------------------------------------------------------------------------

void CoverScene::goToPauseMenu(ov::Ref*)
{
    createPauseMenu();
    SingletonGameState::share()->playEffect("click.mp3");
}

// Builds the menu, opens it through openOverlay and only then marks the switches that are off. The
// order matters because the crosses are children of the layer, not of the menu: added before a
// failed opening, they would be left lying over the play.
void CoverScene::createPauseMenu()
{
    // Makes one button that calls the given member function on this scene. The result is null if
    // the images give no button, so callers must allow for that.
    auto item = [this](const char* normal, const char* pressed, float x, float y,
                       void (CoverScene::*action)(ov::Ref*)) {
        ov::MenuItemImage* button = ov::MenuItemImage::createWithSpriteFrameNames(
            normal, pressed, [this, action](ov::Ref* sender) { (this->*action)(sender); });
        if (button) button->setPosition(x, y);
        return button;
    };
    ov::MenuItemSprite* panel = nullptr;
    if (ov::Sprite* picture = ov::Sprite::create("gameMenuBg.png")) {
        panel = ov::MenuItemSprite::create(picture, nullptr, nullptr);
        if (panel) {
            panel->setEnabled(false); // takes the touches that miss the buttons
            panel->setPosition(winSize.width / 2, winSize.height / 2);
        }
    }
    ov::MenuItemImage* back = item("gback.png", "gback_down.png", kPauseBackX, kPauseBackY, &CoverScene::goToBack);
    // Without its back button the menu could never be closed: then it does not open at all.
    ov::Menu* menu =
        back ? ov::Menu::create(
            panel, item("gSound.png", "gSound_down.png", kPauseSoundX, kPauseSoundY, &CoverScene::sound),
            item("gMusic.png", "gMusic_down.png", kPauseMusicX, kPauseMusicY, &CoverScene::music),
            item("pReset.png", "pReset_down.png", kPauseRestartX, kPauseRestartY, &CoverScene::reset),
            item("level.png", "level_down.png", kPauseLevelsX, kPauseLevelsY, &CoverScene::goToLevel),
            item("gHint.png", "gHint_down.png", kPauseHintX, kPauseHintY, &CoverScene::showHint), back, nullptr)
             : nullptr;
    // With the menu at the origin, a button's position is also its place on the screen, which lets
    // sound and music hand that position straight to addCross.
    if (menu) menu->setPosition(ov::Vec2::ZERO);
    if (!openOverlay(menu, {kTagPauseMenu, kZPauseMenu, overlayState, true, OverlayKind::PauseMenu})) return;
    updateKeyFocus(back); // Return on the pause menu goes back to the play
    SingletonGameState* state = SingletonGameState::share();
    if (!state->soundOn) addCross({kPauseSoundX, kPauseSoundY}, kTagSoundCross);
    if (!state->musicOn) addCross({kPauseMusicX, kPauseMusicY}, kTagMusicCross);
}

// A cross means its switch is off. It needs its own tag because the switch and goToBack each find
// it by that tag to remove it.
void CoverScene::addCross(const ov::Vec2& at, int tag)
{
    if (ov::Sprite* cross = ov::Sprite::createWithSpriteFrameName("x.png")) {
        cross->setPosition(at);
        addChild(cross, kZPauseMenu, tag);
    }
}

// Flips the switch, brings the cross into line with it, then stores the new value. The cross is
// placed from the sender, so a call without a button changes the setting but draws no mark.
void CoverScene::sound(ov::Ref* sender)
{
    SingletonGameState* state = SingletonGameState::share();
    state->soundOn = !state->soundOn;
    if (state->soundOn) {
        removeChildByTag(kTagSoundCross, true);
    } else if (auto* button = dynamic_cast<ov::Node*>(sender)) {
        addCross(button->getPosition(), kTagSoundCross);
    }
    TvSqlGame::sharedManager()->upGameInfo(state->box, -1, state->soundOn ? 1 : 0, -1);
    state->playEffect("click.mp3"); // heard only when the sound has just come on
}

// The click comes before the flip and does not depend on it, as the effects follow soundOn and not
// musicOn.
void CoverScene::music(ov::Ref* sender)
{
    SingletonGameState* state = SingletonGameState::share();
    state->playEffect("click.mp3");
    state->musicOn = !state->musicOn;
    if (state->musicOn) {
        removeChildByTag(kTagMusicCross, true);
        // Whole-number division gives each run of kStagesPerTrack stages one track, counting from
        // zero: stage 1 gives (1 - 1) / kStagesPerTrack = 0, so bg_00.mp3.
        state->playBackSound(ov::format("bg_%02d.mp3", (state->stage - 1) / kStagesPerTrack).c_str());
    } else {
        if (auto* button = dynamic_cast<ov::Node*>(sender)) addCross(button->getPosition(), kTagMusicCross);
        state->stopBackSound();
    }
    TvSqlGame::sharedManager()->upGameInfo(state->box, -1, -1, state->musicOn ? 1 : 0);
}

void CoverScene::goToLevel(ov::Ref*)
{
    SingletonGameState* state = SingletonGameState::share();
    state->playEffect("click.mp3");
    // Here the stage is handed to the store and the two switches get -1, the reverse of the calls
    // in sound and music.
    TvSqlGame::sharedManager()->upGameInfo(state->box, state->stage, -1, -1);
    // The stage selection is built before the level runs on: one that cannot be built (logged)
    // leaves the level held under its pause menu, which still answers.
    if (!SceneFlow::toStageSelection()) return;
    ov::Director::getInstance()->resume();
}

// Also reached from the Back and pause keys, with a null sender, and from showHint, which closes
// the menu this way before it places the ghost. The crosses must be removed one by one, since
// closing the menu does not take the layer's other children with it; either may be absent, as a
// switch that is on has none.
void CoverScene::goToBack(ov::Ref*)
{
    removeChildByTag(kTagMusicCross, true);
    removeChildByTag(kTagSoundCross, true);
    closeOverlay(kTagPauseMenu);
    SingletonGameState::share()->playEffect("click.mp3");
}

// --- bubble question -----------------------------------------------------------------------------

void CoverScene::showBubbleQuestion()
{
    openOverlay(createBubbleQuestion(),
                {kOverlayTag, kZBubbleQuestion, kOverlayStateBubble, false, OverlayKind::BubbleQuestion});
}

// Returns a menu whose first item is the panel itself, with the two answers beside it, or null if
// the panel, an answer or the panel's item cannot be made. The yellow sprite, its text and the
// bubble are decoration and may be absent.
ov::Node* CoverScene::createBubbleQuestion()
{
    const bool chinese = SingletonGameState::share()->isCN();
    ov::Sprite* panel = ov::Sprite::create("pop_bg.png");
    ov::MenuItemImage* yes = chinese ? ov::MenuItemImage::createWithSpriteFrameNames(
                                 "yes_cn.png", "yes_down_cn.png", [this](ov::Ref* sender) { useBubble(sender); })
                                     : ov::MenuItemImage::createWithSpriteFrameNames(
                                         "ok.png", "ok_down.png", [this](ov::Ref* sender) { useBubble(sender); });
    ov::MenuItemImage* no = chinese ? ov::MenuItemImage::createWithSpriteFrameNames(
                                "no_cn.png", "no_down_cn.png", [this](ov::Ref* sender) { notUseBubble(sender); })
                                    : ov::MenuItemImage::createWithSpriteFrameNames(
                                        "no.png", "no_down.png", [this](ov::Ref* sender) { notUseBubble(sender); });
    // Without both answers the question could not be left: then it is not asked.
    if (!panel || !yes || !no) return nullptr;
    const ov::Size size = panel->getContentSize();
    if (ov::Sprite* yellow = ov::Sprite::create("popBgYellow.png")) {
        yellow->setPosition(size.width / 2, size.height / 2);
        panel->addChild(yellow);
        // Used for children of the yellow sprite, so it counts from that sprite's corner and not
        // from the screen's.
        const float x = winSize.width / 2;
        if (chinese) {
            if (ov::Sprite* picture = ov::Sprite::create("askUseBullbe_cn.png")) {
                picture->setPosition(x, kQuestionPictureY);
                yellow->addChild(picture);
            }
        } else {
            for (const QuestionLine& line : kQuestionLines) {
                if (ov::LabelBMFont* label = ov::LabelBMFont::create(line.text, kQuestionFont)) {
                    label->setScale(kQuestionTextScale);
                    label->setPosition(x, line.y);
                    yellow->addChild(label);
                }
            }
        }
        if (ov::Sprite* bubble = ov::Sprite::createWithSpriteFrameName("Bubble.png")) {
            bubble->setPosition(x, kQuestionBubbleY);
            bubble->setScale(kBubbleScale);
            bubble->runAction(spinForever());
            yellow->addChild(bubble);
        }
    }
    ov::MenuItemSprite* panelItem = ov::MenuItemSprite::create(panel, nullptr, nullptr);
    if (!panelItem) return nullptr;
    panelItem->setEnabled(false); // the touches on the panel go nowhere
    const ov::Vec2 middle(winSize.width / 2, winSize.height / 2);
    panelItem->setPosition(middle);
    // Unlike the text, the answers are items of the menu, not children of the panel, so they are
    // placed from the middle of the window: yes to the lower right, no to the lower left, each the
    // same distance across and down.
    yes->setPosition(middle.x + kQuestionButtonOffset, middle.y - kQuestionButtonOffset);
    no->setPosition(middle.x - kQuestionButtonOffset, middle.y - kQuestionButtonOffset);
    ov::Menu* menu = ov::Menu::create(panelItem, yes, no, nullptr);
    if (menu) menu->setPosition(ov::Vec2::ZERO);
    return menu;
}

// The question closes first because checkBubble may open an overlay of its own: with a bubbleCount
// of 0 it goes on to the offer dialog, and closing afterwards could take that dialog's state down.
// With 1 or more it goes on to wrap the eggs.
void CoverScene::useBubble(ov::Ref* sender)
{
    closeOverlay();
    checkBubble(sender);
}

// Declining leaves the bubble stock as it is. The Back key comes here too, with a null sender, so
// the sender must stay unused.
void CoverScene::notUseBubble(ov::Ref*)
{
    SingletonGameState::share()->playEffect("drop_01.mp3");
    closeOverlay();
}
