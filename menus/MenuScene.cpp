/*
 * Builds the main menu in numbered steps and answers its buttons and the Back key. On the first
 * visit in a process a loading bar counts from 0 to 100 and gameInit runs the step for each count;
 * later visits run just the four working steps inside init. Both ways keep one order: atlases,
 * game record, title scene, menu, because the last two look sprites up by frame name and read the
 * shared game state. Most buttons hand over to SceneFlow, while the bubble button opens a dialog
 * on this layer.
 */
#include "menus/MenuScene.h"

#include "app/GameAtlases.h"
#include "app/GameInfo.h"
#include "app/SceneFlow.h"
#include "app/SingletonGameState.h"
#include "bridge/BubbleOfferDialog.h"
#include "bridge/VideoResult.h"
#include "menus/MenuScenery.h"
#include "store/TvSqlGame.h"

#include "action/Actions.h"
#include "action/Ease.h"
#include "core/Format.h"
#include "core/Log.h"
#include "runtime/Director.h"
#include "runtime/EventDispatcher.h"
#include "runtime/EventListener.h"
#include "scene/LabelBMFont.h"
#include "scene/Menu.h"
#include "scene/MenuItem.h"
#include "scene/ProgressTimer.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"

namespace {

/// The loading bar has run in this process.
bool menuLoaded = false;

// The loading picture and its bar.
constexpr const char* kLoadingFile = "loadingBg.jpg";
constexpr const char* kBarFile = "process.png";
// Above the title scene's z of 0, so the title built at step 90 stays covered until step 100
// removes the picture.
constexpr int kLoadingZ = 10;
/// The bar's left end stands a little right of the middle, low on the picture.
constexpr float kBarOffsetX = 3.0f;
constexpr float kBarY = 34.0f;

// The title scene.
constexpr int kTitleZ = 0;
const ov::Vec2 kShinePosition{60, 280};
constexpr const char* kCloudFrame = "cloud.png";
const ov::Vec2 kCloudPosition{400, 290};
constexpr const char* kTitleFile = "ovindoBg.png";
constexpr const char* kTitleFileChinese = "ovindoTile_cn.png";
constexpr float kTitleY = 250.0f;
constexpr const char* kEggFile = "egg.png";
constexpr float kEggScale = 0.6f;
/// The two characters rock to ± kRockDegrees, growing to kRockScale, kRockSeconds a move.
constexpr const char* kLeftCharacterFrame = "mfrog1.png";
const ov::Vec2 kLeftCharacterPosition{116, 63};
constexpr const char* kRightCharacterFrame = "mfrog2.png";
const ov::Vec2 kRightCharacterPosition{384, 58};
constexpr float kRockDegrees = 2.0f;
constexpr float kRockScale = 1.02f;
constexpr float kRockSeconds = 1.5f;

// The egg's dance: two skews with a shake, a jump while it squashes, and back home.
constexpr float kDanceSkewDegrees = 6.0f;
constexpr float kDanceSkewSeconds = 0.3f;
constexpr float kShakeStepSeconds = 0.1f;
/// The shake's five moves along x, in points.
constexpr float kShakeSteps[] = {1.0f, -1.5f, 1.5f, -1.0f, 1.0f};
constexpr float kJumpHeight = 20.0f;
constexpr float kJumpSeconds = 0.5f;
constexpr float kSquashSeconds = 0.2f;
constexpr float kSquashScaleY = 0.8f;
constexpr float kSettleSeconds = 0.4f;
constexpr float kSettleScaleY = 0.7f;
constexpr float kHomeSeconds = 0.3f;

// The menu.
constexpr const char* kBackgroundFile = "menuBg.jpg";
// Below the title scene, which is already in place when the background is added at the last step.
constexpr int kBackgroundZ = -1;
constexpr const char* kScoreCaptionFrameChinese = "myScore_cn.png";
constexpr const char* kScoreCaption = "score";
const ov::Vec2 kScoreCaptionPosition{432, 21};
constexpr float kScoreCaptionScale = 0.65f;
constexpr const char* kMenuMusic = "menuBg.mp3";
const ov::Vec2 kBubbleCountPosition{45, 8};
constexpr float kBubbleCountScale = 0.5f;
constexpr int kBubbleCountZ = 12;
constexpr const char* kBubbleFrame = "Bubble.png";
const ov::Vec2 kBubblePosition{45, 30};
constexpr const char* kBubbleButtonFrame = "popg_01.png";
constexpr const char* kBubbleButtonPressedFrame = "face_ eyelook_02.png";
constexpr int kMarksZ = 1;
constexpr const char* kPlayFrame = "play.png";
constexpr float kPlayPressedScale = 1.03f;
/// The play button grows to kPulseScale and back, kPulseSeconds each way.
constexpr float kPulseScale = 1.05f;
constexpr float kPulseSeconds = 0.5f;
constexpr const char* kAboutFrame = "about.png";
constexpr const char* kAboutPressedFrame = "about_down.png";
constexpr const char* kOptionsFrame = "options.png";
constexpr const char* kOptionsPressedFrame = "options_down.png";
constexpr float kAboutScale = 0.5f;
/// The total score of every box, five digits.
constexpr const char* kTotalScorePattern = "%05d";
const ov::Vec2 kTotalScorePosition{433, 46};
constexpr float kTotalScoreScale = 0.7f;
constexpr const char* kOffFrame = "x.png";
const ov::Vec2 kSoundOffPosition{434, 305};
const ov::Vec2 kMusicOffPosition{400, 305};
constexpr int kMenuZ = 0;

/// The later visits run the steps that do something at once (the atlases are in the frame cache
/// already, and loading them again is skipped).
constexpr int kQuickSteps[] = {MenuScene::kAtlasStep, MenuScene::kGameInfoStep, MenuScene::kTitleStep,
                               MenuScene::kMenuStep};

// The five moves add up to +1 point (1 - 1.5 + 1.5 - 1 + 1), not zero, so a shake leaves the egg
// slightly right of where it began. The dance relies on its closing move to bring it home.
ov::FiniteTimeAction* shake()
{
    std::vector<ov::FiniteTimeAction*> moves;
    for (float dx : kShakeSteps) moves.push_back(ov::MoveBy::create(kShakeStepSeconds, ov::Vec2(dx, 0)));
    return ov::EaseSineInOut::create(ov::Sequence::create(moves));
}

ov::FiniteTimeAction* skewWithShake(float degrees)
{
    // The skew takes 0.3 s and the shake 5 × 0.1 = 0.5 s. A spawn lasts as long as its longest
    // part, so the egg holds its slant for the last 0.2 s.
    return ov::Spawn::create(ov::EaseSineInOut::create(ov::SkewTo::create(kDanceSkewSeconds, degrees, 0)), shake());
}

/// One cycle of the egg's dance (1.9 s), ending at `home`.
ov::ActionInterval* eggDance(const ov::Vec2& home)
{
    // The two scalings (0.2 + 0.4 = 0.6 s) outlast the 0.5 s jump, so this part takes 0.6 s and
    // the cycle 0.5 + 0.5 + 0.6 + 0.3 = 1.9 s. The x scale stays at 0.6 while y goes to 0.8 and
    // then 0.7.
    ov::FiniteTimeAction* jump =
        ov::Spawn::create(ov::EaseSineOut::create(ov::JumpBy::create(kJumpSeconds, ov::Vec2(0, 0), kJumpHeight, 1)),
                          ov::Sequence::create(ov::ScaleTo::create(kSquashSeconds, kEggScale, kSquashScaleY),
                                               ov::ScaleTo::create(kSettleSeconds, kEggScale, kSettleScaleY)));
    // Ends the skew and cancels the 2 points of drift from the two shakes, so that repeated cycles
    // do not creep to the right. The scale is not restored: the first cycle starts with y at 0.6,
    // the following ones at 0.7.
    ov::FiniteTimeAction* backHome = ov::Spawn::create(ov::EaseBackOut::create(ov::SkewTo::create(kHomeSeconds, 0, 0)),
                                                       ov::EaseBackOut::create(ov::MoveTo::create(kHomeSeconds, home)));
    return ov::Sequence::create(skewWithShake(kDanceSkewDegrees), skewWithShake(-kDanceSkewDegrees), jump, backHome);
}

/// Rocks a character forever: to `firstDegrees` while growing, to the other side while shrinking
/// back, then upright.
void rockForever(ov::Node* character, float firstDegrees)
{
    // Three moves of 1.5 s make a 4.5 s cycle. The last one only rotates, as the scale is back at
    // 1 by then, so the next cycle starts upright and at normal size.
    character->runAction(ov::RepeatForever::create(ov::Sequence::create(
        ov::Spawn::create(ov::RotateTo::create(kRockSeconds, firstDegrees),
                          ov::ScaleTo::create(kRockSeconds, kRockScale)),
        ov::Spawn::create(ov::RotateTo::create(kRockSeconds, -firstDegrees), ov::ScaleTo::create(kRockSeconds, 1.0f)),
        ov::RotateTo::create(kRockSeconds, 0))));
}

} // namespace

ov::Scene* MenuScene::scene()
{
    ov::Scene* scene = ov::Scene::create();
    // Creating the layer runs init, so on a later visit the whole menu is built and its music
    // requested before the scene is returned.
    MenuScene* layer = create();
    if (!scene || !layer) return nullptr;
    scene->addChild(layer);
    return scene;
}

MenuScene* MenuScene::create() { return ov::createAutoreleased<MenuScene>(); }

bool MenuScene::isMenuLoaded() { return menuLoaded; }

// Only the flag changes: nothing is unloaded, and the next layer goes through the loading bar
// again.
void MenuScene::forgetMenuLoaded() { menuLoaded = false; }

bool MenuScene::init()
{
    if (!ov::Layer::init()) return false;
    setKeypadEnabled(true);
    // Taken before any build step, since the steps place the bar, the title and the play button
    // from it.
    winSize = ov::Director::getInstance()->getVisibleSize();
    // The callback captures this layer, and the listener is registered against the same layer. If
    // no listener can be made, the menu is still built, but video results do not reach it.
    if (ov::EventListenerCustom* video = ov::EventListenerCustom::create(
            VideoResult::kEventName, [this](ov::EventCustom* event) { onVideoClosed(event); })) {
        videoListener_ = video;
        ov::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(video, this);
    }
    if (menuLoaded) {
        // A working step added to gameInit must also go into kQuickSteps, or later visits will
        // skip it.
        for (int step : kQuickSteps) gameInit(step);
    } else {
        loading();
        // Set as soon as the bar starts, not when it is full. A menu made while the first is still
        // loading takes the quick way, which is complete in itself because it includes the atlas
        // and game record steps.
        menuLoaded = true;
    }
    return true;
}

void MenuScene::loading()
{
    // Picture and bar both start with tag 0. The bar gives that tag up at once, when loadingMove
    // sets it to 1, so the removal by kLoadingTag in the menu step takes the picture and not the
    // bar.
    menus::addScreenPicture(this, kLoadingFile, kLoadingZ, kLoadingTag);
    ov::ProgressTimer* bar = ov::ProgressTimer::create(ov::Sprite::create(kBarFile));
    if (!bar) {
        // Without its bar the screen still gets built, at once.
        ov::log("main menu: no loading bar (%s); building the menu at once", kBarFile);
        // The idle numbers cost nothing here, and step 100 also removes the loading picture added
        // above.
        for (int step = 0; step <= kLastStep; ++step) gameInit(step);
        return;
    }
    bar->setType(ov::ProgressTimer::Type::Bar);
    // With the midpoint at the left and a change rate along x only, the bar grows from left to
    // right at full height.
    bar->setMidpoint(ov::Vec2(0, 0));
    bar->setBarChangeRate(ov::Vec2(1, 0));
    bar->setPercentage(0);
    bar->setPosition(winSize.width / 2 + kBarOffsetX, kBarY);
    addChild(bar, kLoadingZ, kLoadingTag);
    // Runs step 0 right away and moves the tag to 1, the step that the sequence's first call
    // expects. The bar must already carry its starting tag here.
    loadingMove(bar);
    runLoadingBar(bar);
}

void MenuScene::loadingMove(ov::ProgressTimer* progressBar)
{
    // The bar's tag is the only record of the current step, so nothing else may change it while
    // the bar runs. It passes through values such as kMenuTag, but the children with those tags
    // are added only at step 100.
    const int step = progressBar->getTag();
    gameInit(step);
    if (step >= kLastStep) {
        // Step 100 has just built the menu. The bar is removed from within its own last callback,
        // so the method returns without touching it again.
        progressBar->removeFromParent(true);
        return;
    }
    progressBar->setTag(step + 1);
}

void MenuScene::runLoadingBar(ov::ProgressTimer* progressBar)
{
    // One sequence for the whole run, so that each step's time carries over into the next and
    // the last step comes kLastStep × kStepSeconds after the first.
    std::vector<ov::FiniteTimeAction*> steps;
    // Step 0 was run by loading(), so this starts at 1. At 0.05 s a step the atlases load after
    // about 1.5 s, the game record after 3 s, the title scene is built after 4.5 s and the menu
    // after 5 s.
    for (int step = 1; step <= kLastStep; ++step) {
        steps.push_back(ov::ProgressTo::create(kStepSeconds, static_cast<float>(step)));
        steps.push_back(ov::CallFunc::create([this, progressBar] { loadingMove(progressBar); }));
    }
    // The sequence runs on the bar, a child of this layer, so the callbacks that hold both
    // pointers stop when the bar is removed with cleanup.
    progressBar->runAction(ov::Sequence::create(steps));
}

void MenuScene::gameInit(int step)
{
    // Steps match by exact value, and the other 97 of the numbers 0 to 100 just move the bar. The
    // bar would not reach a step constant above kLastStep.
    switch (step) {
    case kAtlasStep: app::loadGameAtlases(); break;
    case kGameInfoStep: app::restoreGameInfo(); break;
    case kTitleStep: addTitleScene(); break;
    case kMenuStep: addMenu(); break;
    default: break;
    }
}

void MenuScene::addTitleScene()
{
    // Everything here shares one z and is stacked in the order of adding, with the weather at the
    // back and the characters in front. A sprite that cannot be made is left out and the rest
    // still appears.
    SingletonGameState* state = SingletonGameState::share();
    const bool chinese = state->isCN();
    menus::addWeather(this, kTitleZ);
    menus::addSun(this, kShinePosition, kTitleZ);
    if (ov::Sprite* cloud = ov::Sprite::createWithSpriteFrameName(kCloudFrame)) {
        cloud->setPosition(kCloudPosition);
        addChild(cloud, kTitleZ);
    }
    if (ov::Sprite* title = ov::Sprite::create(chinese ? kTitleFileChinese : kTitleFile)) {
        title->setPosition(winSize.width / 2, kTitleY);
        addChild(title, kTitleZ);
    }
    addEgg(ov::Vec2(chinese ? kEggHomeXChinese : kEggHomeX, kEggHomeY));
    if (ov::Sprite* left = ov::Sprite::createWithSpriteFrameName(kLeftCharacterFrame)) {
        left->setPosition(kLeftCharacterPosition);
        // The left character leans to +2° first and the right one to -2°, so the two rock as
        // mirror images.
        rockForever(left, kRockDegrees);
        addChild(left, kTitleZ);
    }
    if (ov::Sprite* right = ov::Sprite::createWithSpriteFrameName(kRightCharacterFrame)) {
        right->setPosition(kRightCharacterPosition);
        rockForever(right, -kRockDegrees);
        addChild(right, kTitleZ);
    }
}

void MenuScene::addEgg(const ov::Vec2& home)
{
    ov::Sprite* egg = ov::Sprite::create(kEggFile);
    if (!egg) return;
    egg->setScale(kEggScale);
    egg->setPosition(home);
    // Two actions run on the egg side by side: the endless dance and a single 10 s timer. The
    // timer fires in the sixth cycle, which begins at 5 × 1.9 = 9.5 s, so it cuts the dance off
    // midway and has to set the position itself.
    egg->runAction(ov::RepeatForever::create(eggDance(home)));
    // Once, after a while, the dance starts over from home (the squash of the last cycle stays).
    egg->runAction(
        ov::Sequence::create(ov::DelayTime::create(kEggResetSeconds), ov::CallFuncN::create([home](ov::Node* node) {
                                 // The callback works on the node it is handed and on its own copy
                                 // of home, as the reference given to addEgg may be gone by then.
                                 // An egg without a parent is not started again.
                                 if (!node->getParent()) return;
                                 // Without this the old dance would go on beside the new one, and
                                 // both would move and skew the same egg.
                                 node->stopAllActions();
                                 node->setPosition(home);
                                 node->runAction(ov::RepeatForever::create(eggDance(home)));
                             })));
    addChild(egg, kTitleZ);
}

void MenuScene::addMenu()
{
    // On a later visit there is no loading picture to remove.
    removeChildByTag(kLoadingTag, true);
    menus::addScreenPicture(this, kBackgroundFile, kBackgroundZ);
    // The Chinese caption is a ready-made picture at its own size; the other is text in the number
    // font, scaled to 0.65. The menu is still built if the caption cannot be made.
    if (SingletonGameState::share()->isCN()) {
        if (ov::Sprite* caption = ov::Sprite::createWithSpriteFrameName(kScoreCaptionFrameChinese)) {
            caption->setPosition(kScoreCaptionPosition);
            // In front with the title scene, as the English caption: behind it, with the
            // background, the right-hand character would hide its first glyph.
            addChild(caption, kTitleZ);
        }
    } else if (ov::LabelBMFont* caption = ov::LabelBMFont::create(kScoreCaption, menus::kNumberFont)) {
        caption->setPosition(kScoreCaptionPosition);
        caption->setScale(kScoreCaptionScale);
        addChild(caption, kTitleZ);
    }
    createMenu();
    // Requested last, so on the first visit this layer starts no music while the bar runs.
    SingletonGameState::share()->playBackSound(kMenuMusic);
}

void MenuScene::createMenu()
{
    SingletonGameState* state = SingletonGameState::share();
    // The pointer stays null if the label cannot be made, and the bubble methods check for that
    // before using it.
    bubbleCountLabel = ov::LabelBMFont::create(ov::format("%d", state->bubbleCount), menus::kNumberFont);
    if (bubbleCountLabel) {
        bubbleCountLabel->setPosition(kBubbleCountPosition);
        bubbleCountLabel->setScale(kBubbleCountScale);
        addChild(bubbleCountLabel, kBubbleCountZ, kBubbleCountTag);
    }
    if (ov::Sprite* bubble = ov::Sprite::createWithSpriteFrameName(kBubbleFrame)) {
        bubble->setPosition(kBubblePosition);
        menus::turnForever(bubble);
        addChild(bubble, kMarksZ);
    }
    // The total is padded with zeros to five digits, so 730 shows as 00730. A longer one is not
    // cut: 123456 keeps its six digits.
    const int total = TvSqlGame::sharedManager()->getTotalScore(TvSqlGame::kAny);
    if (ov::LabelBMFont* score = ov::LabelBMFont::create(ov::format(kTotalScorePattern, total), menus::kNumberFont)) {
        score->setPosition(kTotalScorePosition);
        score->setScale(kTotalScoreScale);
        addChild(score, kMarksZ);
    }
    // One row per switch, holding the switch's negation. With sound off and music on, just the
    // first row draws a cross, at (434, 305) with tag 6.
    const struct {
        bool off;
        ov::Vec2 position;
        int tag;
    } crosses[] = {{!state->soundOn, kSoundOffPosition, kSoundOffTag},
                   {!state->musicOn, kMusicOffPosition, kMusicOffTag}};
    for (const auto& cross : crosses) {
        if (!cross.off) continue;
        if (ov::Sprite* mark = ov::Sprite::createWithSpriteFrameName(kOffFrame)) {
            mark->setPosition(cross.position);
            addChild(mark, kMarksZ, cross.tag);
        }
    }
    if (ov::Menu* menu = ov::Menu::createWithItems(createMenuItems())) {
        // With the menu at the origin, item positions are layer points and agree with the marks
        // placed outside the menu, such as the bubble at kBubblePosition.
        menu->setPosition(0, 0);
        addChild(menu, kMenuZ, kMenuTag);
    }
    // Must come after createMenuItems, which sets playButton_; earlier, the focus would be given a
    // null start.
    menus::addFocus(this, playButton_);
}

std::vector<ov::MenuItem*> MenuScene::createMenuItems()
{
    std::vector<ov::MenuItem*> items;
    // The bubble button sits on the turning bubble and opens the offer of bubbles for a video.
    if (ov::MenuItemSprite* bubble = menus::frameButton(kBubbleButtonFrame, kBubbleButtonPressedFrame,
                                                        [this](ov::Ref* sender) { showBuyDialog(sender); })) {
        bubble->setPosition(kBubblePosition);
        items.push_back(bubble);
    }
    // The two states are separate sprites of one frame, told apart by the pressed one's scale of
    // 1.03.
    ov::Sprite* playNormal = ov::Sprite::createWithSpriteFrameName(kPlayFrame);
    ov::Sprite* playPressed = ov::Sprite::createWithSpriteFrameName(kPlayFrame);
    if (playPressed) playPressed->setScale(kPlayPressedScale);
    // Inside this initializer `play` already names the local item, so the handler is called
    // through `this->`. The same holds for about and options below.
    if (ov::MenuItemSprite* play =
            ov::MenuItemSprite::create(playNormal, playPressed, [this](ov::Ref* sender) { this->play(sender); })) {
        play->setPosition(winSize.width / 2, kPlayButtonY);
        // The pulse scales the whole item in a 1 s cycle, so a pressed button at the peak stands
        // at 1.05 × 1.03, about 1.08 times its size.
        play->runAction(ov::RepeatForever::create(
            ov::Sequence::create(ov::EaseBounceIn::create(ov::ScaleTo::create(kPulseSeconds, kPulseScale)),
                                 ov::ScaleTo::create(kPulseSeconds, 1.0f))));
        items.push_back(play);
        playButton_ = play;
    }
    if (ov::MenuItemSprite* about =
            menus::frameButton(kAboutFrame, kAboutPressedFrame, [this](ov::Ref* sender) { this->about(sender); })) {
        about->setScale(kAboutScale);
        about->setPosition(kAboutButtonX, kAboutButtonY);
        items.push_back(about);
    }
    if (ov::MenuItemSprite* options = menus::frameButton(kOptionsFrame, kOptionsPressedFrame,
                                                         [this](ov::Ref* sender) { this->options(sender); })) {
        // The options button shares the about button's scale, so changing kAboutScale resizes
        // both.
        options->setScale(kAboutScale);
        options->setPosition(kOptionsButtonX, kOptionsButtonY);
        items.push_back(options);
    }
    return items;
}

void MenuScene::play(ov::Ref*)
{
    SingletonGameState::share()->playEffect(menus::kClickEffect);
    SceneFlow::toBoxSelection();
}

void MenuScene::about(ov::Ref*)
{
    SingletonGameState::share()->playEffect(menus::kClickEffect);
    SceneFlow::toCredits();
}

void MenuScene::options(ov::Ref*)
{
    SingletonGameState::share()->playEffect(menus::kClickEffect);
    SceneFlow::toOptions();
}

void MenuScene::onKeyReleased(ov::KeyCode key, ov::Event*)
{
    if (key != ov::KeyCode::Back) return;
    // On a desktop Back closes the dialog that is open; only the bare menu ends the game, and
    // only where the host can end (a browser page cannot close its tab).
    if (getChildByTag(BubbleOfferDialog::kTag)) {
        // Goes the same way as the offer's close button, so the buttons are enabled again and the
        // counter is refreshed. The sender is not read, so nullptr will do. The return keeps this
        // key release from also ending the game.
        closeBuyBubble(nullptr);
        return;
    }
    if (SceneFlow::backQuits()) ov::Director::getInstance()->end();
}
