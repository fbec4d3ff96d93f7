/*
 * Keeps a row of pictures in boxSprites and moves them together, so that their spacing holds. A
 * picture's tag is its strip index plus one and the game state's box is the tag minus one, which
 * is how pictures, stored progress and the current box are matched. A touch is followed from its
 * start: each move shifts the strip, and the end either chooses a picture through clickStage() or
 * glides the nearest one to the middle. Keyboard focus uses the same choice and a quicker glide.
 * init() has to set winSize first and build the strip before it is centred or given focus targets.
 */
#include "menus/AllStageScene.h"

#include "app/SceneFlow.h"
#include "app/SingletonGameState.h"
#include "menus/MenuScenery.h"
#include "menus/StageProgress.h"
#include "store/TvSqlGame.h"

#include "action/Actions.h"
#include "core/Format.h"
#include "core/Log.h"
#include "runtime/Director.h"
#include "runtime/Touch.h"
#include "scene/LabelBMFont.h"
#include "scene/Menu.h"
#include "scene/MenuFocus.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "shape/GameShape.h"

#include <cmath>

namespace {

constexpr const char* kBackgroundFile = "stageBg.jpg";
constexpr int kBackgroundZ = -1;
constexpr int kSceneryZ = 0;
/// The back button stands over the left end of the total panel.
constexpr int kButtonsZ = 1;
const ov::Vec2 kSunPosition{93, 262};
/// The pictures: "kep_0.png" to "kep_3.png" for the four boxes, then the fifth.
constexpr const char* kBoxPicturePattern = "kep_%d.png";
constexpr const char* kMorePicture = "kep_more.png";
constexpr const char* kMorePictureChinese = "kep_more_cn.png";
/// The strip starts in the middle of the screen; its pictures stand this share of the screen's
/// width apart.
constexpr float kPictureSpacingDivisor = 2.2f;
constexpr int kPictureZ = 0;
/// The boxes of the game are the first pictures; the others are still to come.
constexpr int kBoxPictures = 4;
constexpr const char* kLockFrame = "lock.png";
/// Heights inside a picture, in points: the number and the score.
constexpr float kNumberY = 139.0f;
constexpr float kScoreY = 39.0f;
constexpr float kScoreScale = 0.7f;
constexpr int kLabelZ = 1;
constexpr const char* kScorePrefix = "score:";
/// In Chinese the prefix is blanks beside a caption picture that stands this far left of centre.
constexpr const char* kScorePrefixChinese = "      ";
constexpr const char* kScoreCaptionFrameChinese = "socre_cn.png";
constexpr float kScoreCaptionY = 40.0f;
constexpr float kChineseCaptionLeft = 30.0f;
constexpr const char* kComingSoon = "coming soon!";
/// A tap hits the central share of a picture.
constexpr float kHitShare = 0.8f;
/// Larger than any distance on the strip.
constexpr float kFarAway = 10000.0f;
constexpr const char* kCountLine = "上一个盒子已经过关数量：%d";
// The back button and the total panel.
constexpr const char* kBackFrame = "back.png";
constexpr const char* kBackPressedFrame = "back_down.png";
const ov::Vec2 kBackButtonPosition{36, 32};
constexpr const char* kTotalFile = "total.png";
const ov::Vec2 kTotalPosition{150, 35};
constexpr const char* kTotalPrefix = "total:";
constexpr const char* kTotalPrefixChinese = "     ";
constexpr const char* kTotalCaptionFrameChinese = "total_cn.png";
constexpr float kTotalTextY = 49.0f;
constexpr float kTotalScale = 0.7f;
// Pads the number with zeros to five digits: 1230 gives "score:01230". A longer number is printed
// in full.
constexpr const char* kScorePattern = "%s%05d";

/// The box a picture stands for.
int boxOf(int tag) { return tag - 1; }

/// Whether the picture with `tag` stands for a box the player may enter: the stage selection's
/// rule over the box before it, whose record count is logged (of every box for the first picture).
bool boxIsOpen(int tag)
{
    // Tag 1 gives -1 and so reads kAny; tag 2 gives 0, the first box, whose progress then decides
    // about boxOf(2), which is 1. The store is read anew on each call, so the answer follows the
    // records of the moment.
    const int previousBox = tag - 2 < 0 ? TvSqlGame::kAny : tag - 2;
    const menus::StageProgress previous = menus::StageProgress::read(previousBox);
    ov::log(kCountLine, previous.recordCount());
    return menus::StageProgress::boxIsOpen(boxOf(tag), previous);
}

} // namespace

ov::Scene* AllStageScene::scene()
{
    ov::Scene* scene = ov::Scene::create();
    AllStageScene* layer = create();
    if (!scene || !layer) return nullptr;
    scene->addChild(layer);
    return scene;
}

AllStageScene* AllStageScene::create() { return ov::createAutoreleased<AllStageScene>(); }

bool AllStageScene::init()
{
    if (!ov::Layer::init()) return false;
    setKeypadEnabled(true);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    // Set before the strip is built, since the layout, the centring and the glides all measure
    // from it.
    winSize = ov::Director::getInstance()->getVisibleSize();
    menus::addScreenPicture(this, kBackgroundFile, kBackgroundZ);
    menus::addWeather(this, kSceneryZ);
    menus::addSun(this, kSunPosition, kSceneryZ);
    // Fills boxSprites, which moveToCurbox() and addFocus() below depend on.
    intAllState();
    if (ov::MenuItemSprite* back =
            menus::frameButton(kBackFrame, kBackPressedFrame, [this](ov::Ref* sender) { goMenu(sender); })) {
        back->setPosition(kBackButtonPosition);
        if (ov::Menu* menu = ov::Menu::createWithItems({back})) {
            menu->setPosition(0, 0);
            addChild(menu, kButtonsZ);
        }
    }
    moveToCurbox();
    addTotalPanel();
    addFocus();
    return true;
}

void AllStageScene::addFocus()
{
    // The box counts from 0 and the tags from 1. If that picture is not on the strip, start stays
    // null.
    const int current = SingletonGameState::share()->box + 1;
    ov::Node* start = nullptr;
    for (ov::Sprite* picture : boxSprites) {
        if (picture->getTag() == current) start = picture;
    }
    ov::MenuFocus* focus = menus::addFocus(this, start);
    if (!focus) return;
    for (ov::Sprite* picture : boxSprites) {
        // Enter chooses the picture as a tap on its middle does.
        focus->addTarget(picture, [this, picture] { clickStage(picture->getPosition()); });
    }
    // This is also told about nodes off the strip, such as the back button, which glideToMiddle()
    // has to sort out.
    focus->setOnFocus([this](ov::Node* node) { glideToMiddle(node); });
}

void AllStageScene::glideToMiddle(ov::Node* focused)
{
    // Compares pointers before focused is used, so null or a node off the strip returns without
    // moving anything.
    bool onStrip = false;
    for (ov::Sprite* picture : boxSprites) onStrip = onStrip || picture == focused;
    if (!onStrip) return;
    const float shift = winSize.width * 0.5f - focused->getPositionX();
    for (ov::Sprite* picture : boxSprites) {
        // The old glide has to end first, or two moves would set the same position. Every picture
        // gets the same shift and duration, which keeps the spacing even when a glide is cut
        // short.
        picture->stopAllActions();
        picture->runAction(ov::MoveTo::create(kFocusGlideSeconds, picture->getPosition() + ov::Vec2(shift, 0)));
    }
}

void AllStageScene::intAllState()
{
    const bool chinese = SingletonGameState::share()->isCN();
    TvSqlGame* store = TvSqlGame::sharedManager();
    // Picture i ends up at half the width plus i times the width over 2.2: on a screen 480 wide,
    // about 240, 458, 676, 895 and 1113.
    float x = winSize.width * 0.5f;
    for (int i = 0; i < kPictureCount; ++i) {
        const int tag = i + 1;
        const std::string file =
            i < kBoxPictures ? ov::format(kBoxPicturePattern, i) : (chinese ? kMorePictureChinese : kMorePicture);
        ov::Sprite* picture = ov::Sprite::create(file);
        if (!picture) {
            // The strip keeps its spacing without the picture.
            x += winSize.width / kPictureSpacingDivisor;
            continue;
        }
        const ov::Size size = picture->getContentSize();
        if (i < kBoxPictures) {
            // The lock is just a picture of the state at this moment; clickStage() asks
            // boxIsOpen() again and does not look for it.
            if (!boxIsOpen(tag)) {
                if (ov::Sprite* lock = ov::Sprite::createWithSpriteFrameName(kLockFrame)) {
                    // Measured inside the picture, like the labels below, so lock and labels
                    // travel with it along the strip.
                    lock->setPosition(size.width * 0.5f, size.height * 0.5f);
                    picture->addChild(lock, 0, kLockTag);
                }
            }
        }
        picture->setPosition(x, winSize.height * 0.5f);
        // The tag is what moveToCurbox(), addFocus() and clickStage() use to tell which box this
        // is.
        addChild(picture, kPictureZ, tag);
        boxSprites.pushBack(picture);
        if (ov::LabelBMFont* number = ov::LabelBMFont::create(ov::format("%d", tag), menus::kNumberFont)) {
            number->setPosition(size.width * 0.5f, kNumberY);
            picture->addChild(number, kLabelZ);
        }
        if (i < kBoxPictures) {
            std::string text = kComingSoon;
            // Pictures beyond the game's own boxes keep the "coming soon!" text and ask the store
            // for no score.
            if (tag <= shape::kBoxCount) {
                text = ov::format(kScorePattern, chinese ? kScorePrefixChinese : kScorePrefix, store->getTotalScore(i));
                if (chinese) {
                    if (ov::Sprite* caption = ov::Sprite::createWithSpriteFrameName(kScoreCaptionFrameChinese)) {
                        caption->setPosition(size.width * 0.5f - kChineseCaptionLeft, kScoreCaptionY);
                        picture->addChild(caption, kLabelZ);
                    }
                }
            }
            if (ov::LabelBMFont* score = ov::LabelBMFont::create(text, menus::kNumberFont)) {
                score->setPosition(size.width * 0.5f, kScoreY);
                score->setScale(kScoreScale);
                picture->addChild(score, kLabelZ);
            }
        }
        x += winSize.width / kPictureSpacingDivisor;
    }
}

void AllStageScene::moveToCurbox()
{
    // The tag search covers all children of the layer, so the result must also be a strip picture.
    // Otherwise the strip stays as built, with its first place in the middle.
    auto* current = dynamic_cast<ov::Sprite*>(getChildByTag(SingletonGameState::share()->box + 1));
    if (!current || !boxSprites.contains(current)) return;
    // For box 1 on a screen 480 wide, the picture at about 458 gives dx of about -218, which
    // leaves the first picture at about 22.
    const float dx = winSize.width * 0.5f - current->getPositionX();
    moveStagePos(dx);
}

void AllStageScene::moveStagePos(float dx)
{
    for (ov::Sprite* picture : boxSprites) {
        // A running glide would overwrite the new position on its next step, so the finger takes
        // over from it.
        picture->stopAllActions();
        picture->setPosition(picture->getPositionX() + dx, picture->getPositionY());
    }
}

void AllStageScene::moveStageToPos()
{
    // Holds the signed distance with the smallest size so far. On a screen 480 wide, pictures at
    // 140 and 358 are 100 and -118 from the middle, so the strip moves by 100. On a tie the
    // earlier picture wins.
    float shift = kFarAway;
    for (ov::Sprite* picture : boxSprites) {
        const float toMiddle = winSize.width * 0.5f - picture->getPositionX();
        if (std::fabs(toMiddle) < std::fabs(shift)) shift = toMiddle;
    }
    // With no pictures, shift would still be kFarAway.
    if (boxSprites.size() == 0) return;
    for (ov::Sprite* picture : boxSprites) {
        picture->stopAllActions();
        picture->runAction(ov::MoveTo::create(kGlideSeconds, picture->getPosition() + ov::Vec2(shift, 0)));
    }
}

void AllStageScene::clickStage(const ov::Vec2& point)
{
    SingletonGameState* state = SingletonGameState::share();
    for (ov::Sprite* picture : boxSprites) {
        const ov::Size size = picture->getContentSize();
        const ov::Vec2 at = picture->getPosition();
        // The reach is 0.4 of the size on either side of the centre: a picture 200 wide is hit
        // less than 80 points away, and exactly 80 is a miss.
        if (std::fabs(point.x - at.x) >= size.width * kHitShare * 0.5f
            || std::fabs(point.y - at.y) >= size.height * kHitShare * 0.5f)
            continue;
        const int tag = picture->getTag();
        // The last picture stands for no box, so it is refused before boxIsOpen() is asked.
        if (tag > kBoxPictures) {
            state->playEffect(menus::kRefusalEffect);
            continue;
        }
        if (!boxIsOpen(tag)) {
            state->playEffect(menus::kRefusalEffect);
            return;
        }
        // Stored before the scene changes; this screen reads it again when it is next built, to
        // centre the strip and place the focus.
        state->box = boxOf(tag);
        state->playEffect(menus::kClickEffect);
        SceneFlow::toStageSelection();
        return;
    }
}

void AllStageScene::addTotalPanel()
{
    ov::Sprite* panel = ov::Sprite::create(kTotalFile);
    if (!panel) return;
    const bool chinese = SingletonGameState::share()->isCN();
    const float middle = panel->getContentSize().width * 0.5f;
    // With kAny the store gives the total over the boxes, where the strip asks for one box at a
    // time.
    const int total = TvSqlGame::sharedManager()->getTotalScore(TvSqlGame::kAny);
    if (ov::LabelBMFont* label = ov::LabelBMFont::create(
            ov::format(kScorePattern, chinese ? kTotalPrefixChinese : kTotalPrefix, total), menus::kNumberFont)) {
        label->setPosition(middle, kTotalTextY);
        label->setScale(kTotalScale);
        panel->addChild(label, kLabelZ);
    }
    // The blanks in the Chinese prefix leave room for this caption, 30 points left of the panel's
    // middle.
    if (chinese) {
        if (ov::Sprite* caption = ov::Sprite::createWithSpriteFrameName(kTotalCaptionFrameChinese)) {
            caption->setPosition(middle - kChineseCaptionLeft, kTotalTextY);
            panel->addChild(caption);
        }
    }
    panel->setPosition(kTotalPosition);
    addChild(panel, kSceneryZ, kTotalTag);
}

bool AllStageScene::onTouchBegan(ov::Touch* touch, ov::Event*)
{
    touchStartX = touch->getLocation().x;
    // Starting both values at the same x makes the first move count from where the finger came
    // down.
    lastTouchX = touchStartX;
    return true;
}

void AllStageScene::onTouchMoved(ov::Touch* touch, ov::Event*)
{
    const float x = touch->getLocation().x;
    // The step since the last event, because moveStagePos() adds to the current positions. A
    // finger at 100, 110 and 130 moves the strip by 10 and then 20, 30 in all.
    const float dx = x - lastTouchX;
    lastTouchX = x;
    moveStagePos(dx);
}

void AllStageScene::onTouchEnded(ov::Touch* touch, ov::Event*)
{
    const ov::Vec2 at = touch->getLocation();
    lastTouchX = at.x;
    // Compares start and end along x: 4 points apart is a tap, 5 is a drag. The path between them
    // and movement along y do not count.
    if (std::fabs(touchStartX - at.x) < kTapAtMost)
        clickStage(at);
    else
        moveStageToPos();
}

void AllStageScene::goMenu(ov::Ref*) { SceneFlow::toMainMenu(); }

void AllStageScene::onKeyReleased(ov::KeyCode key, ov::Event*)
{
    if (key == ov::KeyCode::Back) goMenu(nullptr);
}
