#pragma once
// The play scene: one level in play. The layer owns the level's simulation (a LevelSession: the
// world, the builder, the step rules, the score and the outcome) and is its view: it shows the
// HUD, lets the player place the level's cover pieces one by one and drops each into the session,
// ticks the session every frame, shows the crow the session flies over the level, and turns what
// the session tells into faces, sounds and scene changes: a loss restarts the level, a win stores
// the score, opens the next stage and moves on. Over the play it shows its overlays: the story of
// the very first level, the pause menu, the question whether to use an antivirus bubble and the
// offer of one for a video.
// A new CoverScene is built for every start, restart and advance.
//
// Units: positions in design points (480 × 320, origin bottom left), 32 points per metre in the
// world, speeds in m/s, times in seconds.

#include "play/CoverSet.h"
#include "play/session/LevelSession.h"

#include "core/Math.h"
#include "core/RefPtr.h"
#include "core/RefVector.h"
#include "scene/Layer.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class b2Body;
class b2World;
class b2Element;
class RoleSprite;
class TvSprite;

namespace ov {
class DrawNode;
class EventListenerCustom;
class LabelBMFont;
class MenuFocus;
class Node;
class Scene;
class Sprite;
} // namespace ov

class CoverScene final : public ov::Layer, private LevelSession::Listener {
public:
    using Outcome = LevelSession::Outcome;
    /// `outcome` while the level is open.
    static constexpr Outcome kOutcomeOpen = Outcome::Open;
    /// `outcome` once the crow has left the screen of a level not lost.
    static constexpr Outcome kOutcomeLevelUp = Outcome::Won;
    /// `outcome` once the move to the next scene has been made.
    static constexpr Outcome kOutcomeAdvanced = Outcome::MovedOn;
    /// `outcome` once the level is lost; the step does nothing any more.
    static constexpr Outcome kOutcomeGameOver = Outcome::Lost;
    /// The debug line of every loss.
    static constexpr const char* kGameOverLine = "GameOver+++++++++++++";

    /// A new scene holding a new play layer for the game state's box and stage; none when the
    /// layer cannot be built.
    static ov::Scene* scene();
    /// A new play layer (autoreleased) for the game state's box and stage; none when it fails.
    static CoverScene* create();
    /// Registers the play scene with the scene flow, so every change into play builds a CoverScene.
    static void registerScene();

    /// Builds the whole level: world, scenery, HUD, level, covers and listeners; false when the layer fails.
    bool init() override;
    /// Builds the HUD labels, the level and the scenery that goes with it.
    void initGame();
    /// Builds the HUD menu: bubble picture and button, bubble count, reset and pause buttons.
    void createMenu();

    // --- cover placement ------------------------------------------------------------------------
    /// Lays the level's cover pieces out as a row of icons and offers the first after 0.7 s.
    void showCurrentLevelCover();
    /// Offers the front piece of the queue (`dt` is the timer's and unused).
    void addCurrentCover(float dt);
    /// After a placement: offers the next piece after 0.6 s, or sends the crow after the last.
    void removeCurCover();
    /// Moves the offered piece by `delta` points, keeping its lower edge on or above the line.
    void checkLocation(const ov::Vec2& delta);
    /// Takes every touch; the offered piece jumps to 30 points above the finger.
    bool onTouchBegan(ov::Touch* touch, ov::Event* event) override;
    /// The offered piece follows the finger.
    void onTouchMoved(ov::Touch* touch, ov::Event* event) override;
    /// Drops the offered piece into the world (once it has faded in far enough).
    void onTouchEnded(ov::Touch* touch, ov::Event* event) override;
    /// Draws the scene, then the guide lines of the offered piece into `guideNode`.
    void visit(ov::Renderer& renderer, const ov::AffineTransform& parentToWorld, bool parentDirty) override;
    /// Draws a dashed line of `dash`-point dashes and gaps from `from` to `to` on `drawNode`, at
    /// most as many dashes as a line across the screen holds.
    static void drawDashedLine(ov::DrawNode* drawNode, const ov::Vec2& from, const ov::Vec2& to, float dash);

    // --- the step -------------------------------------------------------------------------------
    /// One frame of play: the score countdown (while no overlay counts it out), then the
    /// session's tick of `dt` seconds: one world step, the body walk, the contact poll, the ropes
    /// and the bubbles.
    void tick(float dt);

    // --- crow and rain --------------------------------------------------------------------------
    /// Shows the crow at the upper left, beating its wings; the session flies it: it hovers,
    /// then flies and rains.
    void startCrow();

    // --- outcome --------------------------------------------------------------------------------
    /// The crow has left the screen: the level is won, its score and the next stage are stored.
    void levelWon();
    /// End of a winning egg's 2.5 s: the first moves on to the next stage (or the stage selection).
    void LevelUpCallBack(ov::Node* node);
    /// End of a hit egg's 2.5 s: the level is lost and starts again.
    void GameOverCallBack();
    /// Why a level was lost, in the line that says so.
    enum class LossReason { Poison = 0, Fallen = 1, Blast = 2 };
    /// The won level's ribbon: "LEVEL COMPLETE", the score and the best.
    void showWinBanner(int score, int best);
    /// The lost level's ribbon with its one line why (only the first loss says it).
    void showLossLine(LossReason reason);

    /// The explosion has ended: `node` leaves the scene.
    void bombForceFinish(ov::Node* node);

    // --- overlays -------------------------------------------------------------------------------
    /// What an overlay is, so that an answer meant for one (a video result for the offer dialog)
    /// leaves the others alone.
    enum class OverlayKind { None, StoryPage, PauseMenu, BubbleQuestion, OfferDialog };
    /// How an overlay sits over the play (a story page, the pause menu, the bubble question, the
    /// offer dialog).
    struct Overlay {
        /// Node tag of the overlay's root on this layer.
        int tag = kOverlayTag;
        /// Its z-order on this layer.
        int z = 0;
        /// `overlayState` while it is open (the score counts down only at 0 or less).
        int state = 0;
        /// Whether the world stops while it is open (the director pauses: no step, no actions).
        bool stopsWorld = false;
        /// Which overlay it is.
        OverlayKind kind = OverlayKind::None;
    };
    /// Node tag of the overlay's root unless an overlay names another (the pause menu does).
    static constexpr int kOverlayTag = 99999;

    /// Opens `root` over the play as `how` says: any overlay under the same tag goes first, the
    /// HUD menu is disabled, the scene's touches (cover placement, the Back key) are switched off,
    /// `overlayState` is set and the director paused when the world stops. Without a root (its
    /// picture is missing) nothing changes and false is returned, so the play is never locked.
    bool openOverlay(ov::Node* root, const Overlay& how);
    /// Closes the overlay under `tag`: its root is removed with clean-up, the scene's touches and
    /// the HUD menu come back, `overlayState` is 0 and the director resumes. Safe when none is open.
    void closeOverlay(int tag = kOverlayTag);
    /// The kind of the overlay open now (None in play).
    OverlayKind openOverlayKind() const { return openKind_; }

    // --- story introduction ---------------------------------------------------------------------
    /// Shows the next page of the story of the very first level (`overlayState` 1 to 3), or ends
    /// it after the third and gives the play its touches back.
    void nextIntro(ov::Ref* sender);

    // --- pause menu -----------------------------------------------------------------------------
    /// The HUD pause button: the world stops and the pause menu opens.
    void goToPauseMenu(ov::Ref* sender);
    /// In play an arrow nudges the offered piece (kKeyStep points, finer with Shift) and, held,
    /// moves it on; Return or Space drops it as a released drag does.
    void onKeyPressed(ov::KeyCode key, ov::Event* event) override;
    /// In play Back, P and Pause open the pause menu and R restarts; over an overlay Back closes
    /// the dialog that is open (P and Pause close the pause menu too), a story page waits.
    void onKeyReleased(ov::KeyCode key, ov::Event* event) override;
    /// The left stick moves the offered piece at up to 200 points a second.
    void onPadAxis(ov::PadAxis axis, float value, ov::Event* event) override;
    /// Builds the pause menu (tag 3) with a cross over each switch that is off.
    void createPauseMenu();
    /// Switches the sound effects and stores the switch.
    void sound(ov::Ref* sender);
    /// Switches the music (on: the track of the stage's half) and stores the switch.
    void music(ov::Ref* sender);
    /// Starts the level again through a 0.8 s white fade (also the HUD reset button).
    void reset(ov::Ref* sender);
    /// Stores box and stage and goes to the stage selection.
    void goToLevel(ov::Ref* sender);
    /// Closes the pause menu; everything goes on where it stopped.
    void goToBack(ov::Ref* sender);
    /// The pause menu's hint: it closes, and a ghost of the next offered piece shows for
    /// kHintSeconds where the level's committed solution drops it.
    void showHint(ov::Ref* sender);
    /// Where the committed solution of this level drops the piece `index` of its queue (from 0),
    /// in points; none when the solution is missing or has no such piece.
    std::optional<ov::Vec2> solutionDrop(int index) const;

    // --- antivirus bubble -------------------------------------------------------------------------
    /// The question after repeated losses: use a bubble in this level?
    void showBubbleQuestion();
    /// The question's yes: it closes and a bubble is used (or offered).
    void useBubble(ov::Ref* sender);
    /// The question's no: it closes.
    void notUseBubble(ov::Ref* sender);
    /// Uses a bubble now: without bubbles the offer dialog opens; with the eggs already shielded or
    /// one lost nothing is used; otherwise every egg is wrapped and one bubble is spent.
    void checkBubble(ov::Ref* sender);
    /// Wraps `egg` in a turning bubble that grows from nothing and follows it.
    void addBubble(RoleSprite* egg);
    /// Opens the bubble offer dialog; the world stops under it.
    void showBuyDialog(ov::Ref* sender);
    /// A video button of the dialog: asks the host for a rewarded video.
    void buyBubble(ov::Ref* sender);
    /// The dialog's close button: it closes and the play resumes.
    void closeBuyBubble(ov::Ref* sender);
    /// One bubble granted: it is used at once when the level allows it, and flies to the counter.
    void buyCallBack();
    /// The flying bubble has landed: the HUD counter shows the count (`dt` unused).
    void delayChangeBubbleCount(float dt);

    // --- state ----------------------------------------------------------------------------------
    /// The level's simulation, its pieces on this layer.
    LevelSession& session() { return *session_; }
    /// How the level stands.
    Outcome outcome() const { return session_->outcome(); }
    /// The visible size at init, in points.
    ov::Size winSize;
    /// Icons of the cover pieces still to be offered, front first.
    ov::RefVector<TvSprite> covers;
    /// The kinds of those pieces, in the same order.
    std::vector<CoverSet::Piece> coverKinds;
    /// The piece now offered or dragged, or none.
    ov::RefPtr<TvSprite> currentCover;
    /// The kind of the offered piece.
    CoverSet::Piece currentKind = CoverSet::Piece::WoodBox;
    /// The last touch point, in points.
    ov::Vec2 lastTouch;
    /// Receives the guide lines every frame (a child of this layer).
    ov::DrawNode* guideNode = nullptr;
    /// The HUD score text (a child of this layer; none when its font is missing).
    ov::LabelBMFont* scoreLabel = nullptr;
    /// 0 in play; 1 to 3 a story page; 9 a bubble dialog. The score counts down only at 0 or less.
    int overlayState = 0;
    /// Seconds the crow hovers (its fade-in) before the rain.
    float crowFadeTime = 0;

private:
    CoverScene() = default;
    template <class T, class... Args> friend T* ov::createAutoreleased(Args&&...);

    /// The background, the weather and the music.
    void createScenery();
    /// The sun, the bottom strip and the boundary line.
    void createDecor();
    /// A HUD label in the small font at z 21, or none when the font is missing.
    ov::LabelBMFont* addHudLabel(const std::string& text, const ov::Vec2& position, float scale, int tag);
    /// A Chinese caption picture `frame` at `offset` from `label`.
    void addCaption(const char* frame, const ov::Node* label, const ov::Vec2& offset);
    /// Shows `score` in the score label.
    void showScore();
    /// The boundary line (tag 41), or none.
    ov::Node* boundaryLine() const;
    /// Handles the result of a rewarded video.
    void onVideoClosed(ov::EventCustom* event);

    // What the session tells, turned into faces, sounds, the trace and scene changes.
    void coverPlaced(levels::CoverPiece kind, const ov::Vec2& at) override;
    void eggHit(RoleSprite* egg) override;
    void eggFallen(RoleSprite* egg) override;
    void eggWins(RoleSprite* egg) override;
    void eggRebuilt(RoleSprite* old, RoleSprite* fresh) override;
    void eggLooks(RoleSprite* egg, float speed) override;
    void rainStarts() override;
    void crowStepped(ov::Node* crow) override;
    void crowPassing(ov::Node* crow) override;
    void blast(const ov::Vec2& at) override;
    void impact(ov::Sprite* sprite, int tag, float speed, float vx) override;
    void dropSpent(ov::Sprite* drop) override;
    void won() override;
    void lost() override;

    /// A story page (1 to 3) as the overlay's root, or none when its panel is missing.
    ov::Node* createIntroPage(int page);
    /// The bubble question's panel as a menu, or none when its pictures are missing.
    ov::Node* createBubbleQuestion();
    /// Adds the cross "x.png" over a switch of the pause menu at `at`, under `tag`.
    void addCross(const ov::Vec2& at, int tag);

    /// Cover pieces of the level, placed or not (its queue's length at the start).
    int coverCount_ = 0;
    /// The keyboard focus over the overlays' buttons, above everything; idle in play.
    void addKeyFocus();
    /// After an overlay opened or closed: the focus works only over one, starting on `start`
    /// (else the overlay's first button); arrows held so far stop moving the piece.
    void updateKeyFocus(ov::Node* start);
    /// Moves the offered piece by `delta` points as a drag would (it stops gliding into place).
    void nudgeCover(const ov::Vec2& delta);
    /// Drops the offered piece where it stands, as a released drag does.
    void dropCover();
    /// Every frame: held arrows and the stick move the offered piece on.
    void moveByHeldKeys(float dt);

    /// The kind of the overlay open now.
    OverlayKind openKind_ = OverlayKind::None;
    /// An arrow held down, and for how long, in seconds.
    struct HeldArrow {
        ov::KeyCode key;
        float seconds;
    };
    std::vector<HeldArrow> heldArrows_;
    bool shiftHeld_ = false;
    /// Where the stick stands on its two axes (-1 to 1, y downwards).
    ov::Vec2 stick_;
    /// A child of this layer; not owned here.
    ov::MenuFocus* keyFocus_ = nullptr;
    /// The video-result listener (retained while registered).
    ov::RefPtr<ov::EventListenerCustom> videoListener_;
    /// The level's simulation; made in init, gone with the scene. Declared last, so it goes first,
    /// with its builder, ropes, world, bodies and joints; the sprites stay with the layer, which
    /// releases them (and removes the listeners bound to it) after the members are gone.
    std::unique_ptr<LevelSession> session_;
};
