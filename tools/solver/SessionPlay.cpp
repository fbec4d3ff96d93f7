#include "tools/solver/SessionPlay.h"

#include "app/SceneFlow.h"
#include "characters/RoleSprite.h"
#include "desktop/Script.h"
#include "physics/PhysicsDefs.h"
#include "physics/TvSprite.h"
#include "physics/b2Element.h"
#include "play/PlayConstants.h"
#include "play/session/LevelSession.h"
#include "tools/levelcheck/LevelRun.h"

#include "action/Actions.h"
#include "assets/SpriteFrameCache.h"
#include "core/Format.h"
#include "core/FrameTime.h"
#include "core/Random.h"
#include "core/RefVector.h"
#include "runtime/Director.h"
#include "runtime/Touch.h"
#include "runtime/TransitionFade.h"
#include "scene/Layer.h"
#include "scene/Menu.h"
#include "scene/MenuItemImage.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"

#include <memory>
#include <vector>

namespace {

/// A script command due at the host's frame time `now` (the host's own tolerance).
constexpr double kTimeEpsilon = 1e-6;
/// The one finger of a script.
constexpr int kTouchId = 0;

/// The level in play, as the play scene plays it, without its faces, sounds, HUD texts and weather.
/// Every timer and action the play scene starts that moves a piece or decides the level is started
/// here in the same order and at the same moment, so the frames run alike.
class TryLayer final : public ov::Layer, private LevelSession::Listener {
public:
    /// The game time of the frame being played, for what happens in it (as the trace stamps it).
    void setClock(const double* now) { now_ = now; }
    const PlayResult& result() const { return result_; }
    /// The level's end is decided (as a trace reader decides it), or nothing more can happen.
    bool decided() const { return decided_ || stalled_; }
    /// The play stopped for good: a tap opened the bubble offer, which stops the world.
    bool stalled() const { return stalled_; }

    bool init() override
    {
        if (!Layer::init()) return false;
        setTouchEnabled(true);
        winSize_ = ov::Director::getInstance()->getVisibleSize();
        session_ = std::make_unique<LevelSession>(box_, stage_, this);
        session_->setListener(this);
        createHud();
        offerCovers();
        if (box_ == 0 && stage_ == 1) nextIntro();
        schedule([this](float dt) { tick(dt); }, 0, "tick");
        return true;
    }

    static TryLayer* create(int box, int stage) { return ov::createAutoreleased<TryLayer>(box, stage); }

private:
    template <class T, class... Args> friend T* ov::createAutoreleased(Args&&...);
    TryLayer(int box, int stage) : box_(box), stage_(stage) {}
    ~TryLayer() override
    {
        currentCover_.reset();
        covers_.clear();
        session_.reset();
    }

    double now() const { return now_ ? *now_ : 0; }

    // --- the HUD's one button a cover tap can reach ----------------------------------------------

    void createHud()
    {
        // The bubble button, up at the right: with no bubble in store it opens the offer of one,
        // which stops the world until it is answered.
        ov::MenuItemImage* bubble = ov::MenuItemImage::createWithSpriteFrameNames(
            "popg_01.png", "face_ eyelook_02.png", [this](ov::Ref*) { stalled_ = true; });
        if (!bubble) return;
        bubble->setPosition(kBubbleX, kBubbleY);
        bubble->setScale(kBubbleScale);
        if (ov::Menu* menu = ov::Menu::create(bubble, nullptr)) {
            menu->setPosition(ov::Vec2::ZERO);
            addChild(menu, kZHudMenu, kTagHudMenu);
            hudMenu_ = menu;
        }
    }

    // --- the story of the very first level: three pages, each closed by its go-on button --------

    void nextIntro()
    {
        removeChildByTag(kOverlayTag, true);
        const int shown = overlayState_;
        overlayState_ = shown + 1;
        if (shown >= kStoryPages || !openPage()) closePage();
    }

    bool openPage()
    {
        ov::Sprite* panel = ov::Sprite::create("pop_bg.png");
        ov::MenuItemImage* goOn = ov::MenuItemImage::createWithSpriteFrameNames(
            "aBack.png", "aBack_down.png", [this](ov::Ref*) { nextIntro(); });
        ov::Menu* menu = goOn ? ov::Menu::create(goOn, nullptr) : nullptr;
        if (!panel || !menu) return false;
        goOn->setPosition(kStoryButtonX, kStoryButtonY);
        menu->setPosition(ov::Vec2::ZERO);
        panel->addChild(menu);
        panel->setPosition(winSize_.width / 2, winSize_.height / 2);
        removeChildByTag(kOverlayTag, true);
        if (hudMenu_) hudMenu_->setEnabled(false);
        setTouchEnabled(false);
        addChild(panel, kZStoryPage, kOverlayTag);
        return true;
    }

    void closePage()
    {
        removeChildByTag(kOverlayTag, true);
        if (hudMenu_) hudMenu_->setEnabled(true);
        setTouchEnabled(true);
        overlayState_ = 0;
    }

    // --- cover placement -------------------------------------------------------------------------

    void offerCovers()
    {
        for (levels::CoverPiece piece : session_->coversLeft()) {
            if (TvSprite* icon = session_->builder().addCover(piece, ov::Vec2(0, 0), true)) {
                covers_.pushBack(icon);
                coverKinds_.push_back(piece);
            }
        }
        if (covers_.empty()) {
            startCrow();
            return;
        }
        scheduleOnce([this](float) { addCurrentCover(); }, kFirstOfferDelay, "addCurrentCover");
    }

    void addCurrentCover()
    {
        if (covers_.empty()) return;
        ov::RefPtr<TvSprite> front(covers_.front());
        TvSprite* offer = TvSprite::createWithSpriteFrameName(front->frameName);
        if (offer) {
            currentCover_ = offer;
            currentKind_ = coverKinds_.front();
            offer->setOpacity(0);
            addChild(offer, kZCurrentCover, front->getTag());
            offer->setPosition(front->getPosition());
            offer->runAction(ov::FadeTo::create(kOfferFadeTime, static_cast<uint8_t>(kOfferOpacity)));
        }
        covers_.erase(0);
        coverKinds_.erase(coverKinds_.begin());
        front->removeFromParent(true);
        if (!offer) removeCurCover();
    }

    void removeCurCover()
    {
        if (!covers_.empty())
            scheduleOnce([this](float) { addCurrentCover(); }, kNextOfferDelay, "addCurrentCover");
        else
            startCrow();
    }

    /// The play scene's own arithmetic, so that a piece lands on the same float as in the game.
    void checkLocation(const ov::Vec2& delta)
    {
        if (!currentCover_) return;
        ov::Vec2 position = currentCover_->getPosition() + delta;
        const float lowest = kBoundaryY + currentCover_->getContentSize().height / 2;
        if (position.y < lowest) position.y = lowest;
        currentCover_->setOpacity(255);
        currentCover_->setPosition(position);
    }

    bool onTouchBegan(ov::Touch* touch, ov::Event*) override
    {
        const ov::Vec2 at = touch->getLocation();
        lastTouch_ = at;
        if (currentCover_) {
            currentCover_->stopAllActions();
            currentCover_->setScale(1.0f);
            currentCover_->setPosition(at.x, at.y + kTouchLift);
            const ov::Vec2 piece = currentCover_->getPosition();
            checkLocation(ov::Vec2(at.x - piece.x, at.y - piece.y + kTouchHold));
        }
        return true;
    }

    void onTouchMoved(ov::Touch* touch, ov::Event*) override
    {
        if (!currentCover_) return;
        const ov::Vec2 at = touch->getLocation();
        if (currentCover_->getOpacity() != 255) {
            currentCover_->stopAllActions();
            currentCover_->setScale(1.0f);
            currentCover_->setPosition(at.x, at.y + kTouchLift);
            currentCover_->setOpacity(255);
        } else {
            checkLocation(at - lastTouch_);
        }
        lastTouch_ = at;
    }

    void onTouchEnded(ov::Touch* touch, ov::Event*) override
    {
        if (!currentCover_ || currentCover_->getOpacity() < kOfferOpacity) return;
        checkLocation(touch->getLocation() - lastTouch_);
        ov::RefPtr<TvSprite> placed = currentCover_;
        currentCover_.reset();
        session_->dropCover(currentKind_, placed->getPosition());
        placed->removeFromParent(true);
        removeCurCover();
    }

    // --- the step, the crow and its rain ---------------------------------------------------------

    void tick(float dt)
    {
        if (session_->outcome() == LevelSession::Outcome::Lost) return;
        if (overlayState_ <= 0) session_->countDown();
        session_->tick(dt);
    }

    /// The crow, flown by the session as in the play scene (no picture to show: the session's
    /// own node of the crow's size).
    void startCrow() { session_->flyCrow(nullptr, kCrowFadeTime); }

    void rainStarts() override
    {
        if (result_.rainTime < 0) result_.rainTime = now();
    }

    // --- what the session tells ------------------------------------------------------------------

    void coverPlaced(levels::CoverPiece, const ov::Vec2&) override { result_.coversPlaced += 1; }

    void eggHit(RoleSprite* egg) override
    {
        result_.eggsHit.push_back(now());
        egg->runAction(ov::FadeTo::create(kOutcomeDelay, static_cast<uint8_t>(kOutcomeFadeOpacity)));
        runAction(ov::Sequence::create(ov::DelayTime::create(kOutcomeDelay),
                                       ov::CallFunc::create([this] { session_->lose(); }), nullptr));
    }

    void eggFallen(RoleSprite*) override { result_.eggsFallen.push_back(now()); }

    void eggWins(RoleSprite*) override
    {
        runAction(ov::Sequence::create(ov::FadeTo::create(kOutcomeDelay, static_cast<uint8_t>(kOutcomeFadeOpacity)),
                                       ov::CallFuncN::create([this](ov::Node*) { moveOn(); }), nullptr));
    }

    void moveOn()
    {
        if (session_->outcome() != LevelSession::Outcome::Won) return;
        session_->moveOn();
        // The game moves on to the next scene: a win, unless a loss came first.
        if (!decided_ && result_.winTime >= 0) decide(PlayResult::End::Won);
    }

    void blast(const ov::Vec2& at) override
    {
        if (RoleSprite* explosion = RoleSprite::createWithSpriteFrameName("bomb_fuse_00.png")) {
            explosion->setPosition(at);
            addChild(explosion, kZExplosion, TAG_BOMB);
            explosion->bombBoom(this, [](ov::Node* done) { done->removeFromParent(true); });
        }
    }

    void won() override
    {
        if (result_.winTime < 0) result_.winTime = now();
    }

    void lost() override
    {
        if (!decided_) decide(PlayResult::End::Lost);
    }

    void decide(PlayResult::End end)
    {
        decided_ = true;
        result_.end = end;
        result_.endTime = now();
    }

    static constexpr int kOverlayTag = 99999;

    const int box_;
    const int stage_;
    const double* now_ = nullptr;
    ov::Size winSize_;
    std::unique_ptr<LevelSession> session_;
    ov::RefVector<TvSprite> covers_;
    std::vector<levels::CoverPiece> coverKinds_;
    ov::RefPtr<TvSprite> currentCover_;
    levels::CoverPiece currentKind_{};
    ov::Vec2 lastTouch_;
    ov::Menu* hudMenu_ = nullptr;
    int overlayState_ = 0;
    PlayResult result_;
    bool decided_ = false;
    bool stalled_ = false;
};

/// What the script asks that this play follows: the finger and the quit.
bool followable(const ov::ScriptCommand& command)
{
    using Kind = ov::ScriptCommand::Kind;
    switch (command.kind) {
    case Kind::Tap:
    case Kind::Down:
    case Kind::Move:
    case Kind::Up:
    case Kind::Quit: return true;
    default: return false;
    }
}

/// Delivers one command as the host does; false at a quit.
bool deliver(const ov::ScriptCommand& command)
{
    using Kind = ov::ScriptCommand::Kind;
    ov::Director* director = ov::Director::getInstance();
    const ov::Vec2 at(command.x, command.y);
    switch (command.kind) {
    case Kind::Tap:
        director->touchBegan(kTouchId, at);
        director->touchEnded(kTouchId, at);
        return true;
    case Kind::Down: director->touchBegan(kTouchId, at); return true;
    case Kind::Move: director->touchMoved(kTouchId, at); return true;
    case Kind::Up: director->touchEnded(kTouchId, at); return true;
    default: return false;
    }
}

} // namespace

bool prepareSessionPlay(const std::string& resourceRoot) { return LevelRun::loadAtlases(resourceRoot); }

PlayResult playInSession(const PlayRequest& request, std::string* error)
{
    PlayResult failed;
    std::string reason;
    const std::optional<std::vector<ov::ScriptCommand>> parsed = ov::Script::parse(request.script, reason);
    if (!parsed) {
        if (error) *error = reason;
        return failed;
    }
    for (const ov::ScriptCommand& command : *parsed) {
        if (!followable(command)) {
            if (error) *error = ov::format("line %d: only touches and a quit are played in the solver", command.line);
            return failed;
        }
    }
    const std::vector<ov::ScriptCommand>& script = *parsed;

    ov::Director* director = ov::Director::getInstance();
    director->reset();
    director->resume();
    ov::Random::seed(request.seed);
    double now = 0;
    ov::RefPtr<ov::Scene> scene(ov::Scene::create());
    ov::RefPtr<TryLayer> layer(TryLayer::create(request.box, request.stage));
    if (!scene || !layer) {
        if (error) *error = "the level could not be built";
        return failed;
    }
    layer->setClock(&now);
    scene->addChild(layer.get());
    director->runWithScene(ov::TransitionFade::create(SceneFlow::kFadeSeconds, scene.get(), SceneFlow::kFadeColor));

    // The host's headless frame: the commands that are due, then the clock's step, then the
    // game's frame; without a frame limit the run ends one frame after the script's last command.
    size_t next = 0;
    long frames = 0;
    long framesSinceLastCommand = 0;
    for (;;) {
        bool quit = false;
        while (next < script.size() && script[next].time <= now + kTimeEpsilon) {
            framesSinceLastCommand = 0;
            if (!deliver(script[next++])) {
                quit = true;
                break;
            }
        }
        if (quit || layer->decided()) break;
        if (request.frameLimit > 0 && frames >= request.frameLimit) break;
        if (request.frameLimit <= 0 && next == script.size() && framesSinceLastCommand >= 1) break;
        ++frames;
        now = static_cast<double>(frames) * ov::kFrameInterval;
        ++framesSinceLastCommand;
        director->drawFrame(ov::kFrameDelta);
        if (layer->decided()) break;
    }

    PlayResult result = layer->result();
    if (!layer->decided() || layer->stalled()) result.end = PlayResult::End::Undecided;
    director->reset();
    ov::AutoreleasePool::instance().drain();
    return result;
}
