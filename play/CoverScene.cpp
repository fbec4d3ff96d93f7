// The play scene's set-up: the world and its boundary, the scenery, the HUD and the level; its
// destruction; the reset button and the one pair that opens and closes an overlay.

#include "play/CoverScene.h"

#include "app/GameAtlases.h"
#include "app/SceneFlow.h"
#include "app/SingletonGameState.h"
#include "bridge/LInApp_Android.h"
#include "bridge/VideoResult.h"
#include "physics/PhysicsDefs.h"
#include "physics/TvSprite.h"
#include "play/PlayConstants.h"
#include "shape/GameShape.h"
#include "store/TvSqlGame.h"

#include "action/Actions.h"
#include "core/Format.h"
#include "core/Log.h"
#include "core/Random.h"
#include "runtime/Director.h"
#include "runtime/EventDispatcher.h"
#include "runtime/EventListener.h"
#include "scene/DrawNode.h"
#include "scene/LabelBMFont.h"
#include "scene/Menu.h"
#include "scene/MenuItemImage.h"
#include "scene/ParticleSystem.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"

#include <cstdio>

namespace {

/// The HUD font.
const char* const kHudFont = "bitmapFontTest2.fnt";
/// The bubble count font.
const char* const kCountFont = "bitmapFontTest.fnt";
/// What stands before the numbers of the HUD in Chinese: blanks beside a caption picture.
const char* const kChineseBlank = "     ";
/// Probability of weather, and the share of it that is snow (a draw modulo 10 above this).
constexpr double kWeatherDraw = 0.5;
constexpr uint32_t kWeatherKinds = 10;
// Draws of 0 to 4 give rain and 5 to 9 snow, so the two are equally likely once there is weather
// at all.
constexpr uint32_t kRainAtMost = 4;
/// Probability that the sun stands at the right.
constexpr double kSunRightDraw = 0.5;

// Builds a new action on each call, because a running action belongs to one node. One turn step
// lasts a second, so the constant is the speed itself.
ov::RepeatForever* spinForever()
{
    return ov::RepeatForever::create(ov::RotateBy::create(1.0f, kSpinDegreesPerSecond));
}

} // namespace

// The scene holds the layer once it is added; a layer whose init fails gives no scene at all
// rather than an empty one.
ov::Scene* CoverScene::scene()
{
    ov::Scene* scene = ov::Scene::create();
    CoverScene* layer = create();
    if (!scene || !layer) return nullptr;
    scene->addChild(layer);
    return scene;
}

CoverScene* CoverScene::create() { return ov::createAutoreleased<CoverScene>(); }

void CoverScene::registerScene()
{
    // The lambda runs at each change into play, so the new layer reads the box and stage that the
    // game state holds at that moment.
    SceneFlow::registerScene(SceneId::Play, [] { return CoverScene::scene(); });
}

bool CoverScene::init()
{
    if (!Layer::init()) return false;
    SingletonGameState* state = SingletonGameState::share();

    // The first screen loads the atlases; a level opened straight away (the desktop
    // host's --play) loads them here.
    app::loadGameAtlases();

    // Listeners, all bound to this layer so that they go with it.
    setKeypadEnabled(true);
    ov::EventListenerCustom* video = ov::EventListenerCustom::create(
        VideoResult::kEventName, [this](ov::EventCustom* event) { onVideoClosed(event); });
    if (video) {
        videoListener_ = video;
        ov::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(video, this);
    }

    state->playSceneEntries += 1;
    if (state->playSceneEntries % kPlayScenesPerAd == 0) LInApp_Android::showChartBoostAd(kChartBoostAnyLocation);

    setTouchEnabled(true);
    setAccelerometerEnabled(false);
    winSize = ov::Director::getInstance()->getVisibleSize();

    createScenery();

    initGame();
    showCurrentLevelCover();
    coverCount_ = static_cast<int>(covers.size()); // none is offered yet: the first comes after 0.7 s
    createMenu();
    overlayState = 0;
    // The very first level opens with its story; any other after repeated losses (eggs killed
    // since the last win) with the question whether to use a bubble.
    if (state->box == 0 && state->stage == shape::kFirstStage)
        nextIntro(nullptr);
    else if (state->failCount > 1)
        showBubbleQuestion();

    schedule([this](float dt) { tick(dt); }, 0, "tick");

    guideNode = ov::DrawNode::create(kGuideLineWidth);
    if (guideNode) addChild(guideNode, kZWeather);
    addKeyFocus();
    updateKeyFocus(nullptr); // the story page may be open already
    return true;
}

void CoverScene::createScenery()
{
    SingletonGameState* state = SingletonGameState::share();
    const ov::Vec2 centre(winSize.width / 2, winSize.height / 2);
    if (ov::Sprite* background = ov::Sprite::create(ov::format("gameBg_%d.jpg", state->box))) {
        background->setPosition(centre);
        addChild(background, kZBackground);
    }
    // Two separate draws: the first decides whether there is weather, the second which kind. About
    // a quarter of the levels get rain, a quarter snow and half neither.
    if (ov::Random::unit() > kWeatherDraw) {
        const char* file = ov::Random::below(kWeatherKinds) > kRainAtMost ? "snow.plist" : "rain.plist";
        if (ov::ParticleSystem* weather = ov::ParticleSystem::create(file)) {
            weather->setPosition(winSize.width / 2, kWeatherY);
            addChild(weather, kZWeather);
        }
    }
    // The box number is padded to two digits: box 0 plays bg_00.mp3, box 1 bg_01.mp3.
    state->playBackSound(ov::format("bg_%02d.mp3", state->box).c_str());
}

// The returned pointer does not own the label; the layer does. It is null when the font cannot be
// loaded, which addCaption and showScore allow for.
ov::LabelBMFont* CoverScene::addHudLabel(const std::string& text, const ov::Vec2& position, float scale, int tag)
{
    ov::LabelBMFont* label = ov::LabelBMFont::create(text, kHudFont);
    if (!label) return nullptr;
    label->setPosition(position);
    label->setScale(scale);
    addChild(label, kZHudLabel, tag);
    return label;
}

void CoverScene::addCaption(const char* frame, const ov::Node* label, const ov::Vec2& offset)
{
    if (!label) return;
    if (ov::Sprite* caption = ov::Sprite::createWithSpriteFrameName(frame)) {
        // The caption is a child of the layer, not of the label, so it keeps its own scale and
        // does not follow the label if that is moved later.
        caption->setPosition(label->getPosition() + offset);
        addChild(caption, kZHudLabel);
    }
}

void CoverScene::initGame()
{
    SingletonGameState* state = SingletonGameState::share();
    const bool chinese = state->isCN();

    scoreLabel = addHudLabel(ov::format("%s%d", chinese ? kChineseBlank : "SCORE:", kStartScore),
                             ov::Vec2(kScoreLabelX, kScoreLabelY), kHudLabelScale, kTagScoreLabel);
    if (chinese) addCaption("curScore_cn.png", scoreLabel, ov::Vec2(kScoreCaptionDx, kScoreCaptionDy));

    crowFadeTime = kCrowFadeTime;
    session_ = std::make_unique<LevelSession>(state->box, state->stage, this);
    session_->setListener(this);

    const int best = TvSqlGame::sharedManager()->getBestScore(state->box, state->stage);
    ov::LabelBMFont* bestLabel =
        addHudLabel(ov::format("%s%03d", chinese ? kChineseBlank : "BEST:", best),
                    ov::Vec2(winSize.width - kScoreLabelX, kScoreLabelY), kHudLabelScale, kTagBestLabel);
    if (chinese) addCaption("bestScore_cn.png", bestLabel, ov::Vec2(kScoreCaptionDx, kScoreCaptionDy));

    ov::LabelBMFont* levelLabel = addHudLabel(ov::format("%s%d", chinese ? kChineseBlank : "LEVEL ", state->stage),
                                              ov::Vec2(winSize.width / 2, kLevelLabelY), 1.0f, ov::Node::kInvalidTag);
    if (chinese) addCaption("level_cn.png", levelLabel, ov::Vec2(kLevelCaptionDx, kLevelCaptionDy));

    createDecor();
}

void CoverScene::createDecor()
{
    // Drawn once and used for both pictures, so the shine stays behind or around its sun on
    // whichever side it lands.
    const float sunX = ov::Random::unit() > kSunRightDraw ? winSize.width - kSunInset : kSunInset;
    if (ov::Sprite* shine = ov::Sprite::create("shine.png")) {
        shine->setPosition(sunX, kSunY);
        shine->setOpacity(kSunOpacity);
        shine->runAction(spinForever());
        addChild(shine, kZSun);
    }
    if (ov::Sprite* sun = ov::Sprite::createWithSpriteFrameName("sun.png")) {
        sun->setPosition(sunX, kSunY);
        sun->setOpacity(kSunOpacity);
        addChild(sun, kZSun);
    }
    if (ov::Sprite* bottom = ov::Sprite::create("bottom.png")) {
        bottom->setPosition(winSize.width / 2, bottom->getContentSize().height / 2);
        addChild(bottom, kZHudMenu);
    }
    if (ov::Sprite* line = ov::Sprite::create("line.png")) {
        line->setPosition(winSize.width / 2, kBoundaryY);
        // Starts fully transparent; code that wants to show it gets it through boundaryLine(),
        // which finds it by its tag.
        line->setOpacity(0);
        addChild(line, kZWeather, kTagBoundaryLine);
    }
}

void CoverScene::createMenu()
{
    if (ov::Sprite* bubble = ov::Sprite::createWithSpriteFrameName("Bubble.png")) {
        bubble->setPosition(kBubbleX, kBubbleY);
        bubble->setScale(kBubbleScale);
        // The turning picture and the button at the same spot are separate nodes, so the button
        // itself stays still.
        bubble->runAction(spinForever());
        addChild(bubble, kZHudLabel);
    }
    ov::MenuItemImage* bubbleButton = ov::MenuItemImage::createWithSpriteFrameNames(
        "popg_01.png", "face_ eyelook_02.png", [this](ov::Ref* sender) { checkBubble(sender); });
    if (bubbleButton) {
        bubbleButton->setPosition(kBubbleX, kBubbleY);
        bubbleButton->setScale(kBubbleScale);
    }
    // The count is read once here. Whoever changes bubbleCount later has to find this label by its
    // tag and set the text again.
    if (ov::LabelBMFont* count =
            ov::LabelBMFont::create(ov::format("%d", SingletonGameState::share()->bubbleCount), kCountFont)) {
        count->setPosition(kBubbleX, kBubbleCountY);
        count->setScale(kBubbleCountScale);
        addChild(count, kZHudLabel, kTagBubbleCount);
    }
    const float buttonY = winSize.height - kButtonTopOffset;
    ov::MenuItemImage* resetButton = ov::MenuItemImage::createWithSpriteFrameNames(
        "reset.png", "reset_down.png", [this](ov::Ref* sender) { reset(sender); });
    if (resetButton) resetButton->setPosition(kResetX, buttonY);
    ov::MenuItemImage* pauseButton = ov::MenuItemImage::createWithSpriteFrameNames(
        "pause.png", "pause_down.png", [this](ov::Ref* sender) { goToPauseMenu(sender); });
    if (pauseButton) pauseButton->setPosition(kPauseX, buttonY);
    // The list of items ends at nullptr. With the menu at the origin, the item positions set above
    // are layer positions, and the tag is how openOverlay and closeOverlay find the menu.
    if (ov::Menu* menu = ov::Menu::create(resetButton, pauseButton, bubbleButton, nullptr)) {
        menu->setPosition(ov::Vec2::ZERO);
        addChild(menu, kZHudMenu, kTagHudMenu);
    }
}

void CoverScene::showScore()
{
    if (scoreLabel)
        scoreLabel->setString(
            ov::format("%s%03d", SingletonGameState::share()->isCN() ? kChineseBlank : "SCORE:", session_->score()));
}

ov::Node* CoverScene::boundaryLine() const { return getChildByTag(kTagBoundaryLine); }

void CoverScene::reset(ov::Ref*)
{
    ov::RefPtr<CoverScene> keep(this); // the layer leaves its scene below; stay alive to the end
    SingletonGameState::share()->playEffect("click.mp3");
    // The new level is built before this one goes: one that cannot be built (logged) leaves this
    // level on the screen as it was, its pause menu or its play still answering.
    if (!SceneFlow::toPlay()) return;
    ov::Director::getInstance()->resume();
    removeFromParent(true);
}

bool CoverScene::openOverlay(ov::Node* root, const Overlay& how)
{
    if (!root) {
        ov::log("the overlay cannot be shown (its picture is missing); the play goes on");
        return false;
    }
    removeChildByTag(how.tag, true);
    if (auto* menu = dynamic_cast<ov::Menu*>(getChildByTag(kTagHudMenu))) menu->setEnabled(false);
    setTouchEnabled(false);
    overlayState = how.state;
    openKind_ = how.kind;
    if (how.stopsWorld) ov::Director::getInstance()->pause();
    addChild(root, how.z, how.tag);
    updateKeyFocus(nullptr);
    return true;
}

void CoverScene::closeOverlay(int tag)
{
    removeChildByTag(tag, true);
    if (auto* menu = dynamic_cast<ov::Menu*>(getChildByTag(kTagHudMenu))) menu->setEnabled(true);
    setTouchEnabled(true);
    overlayState = 0;
    openKind_ = OverlayKind::None;
    ov::Director::getInstance()->resume();
    updateKeyFocus(nullptr);
}
