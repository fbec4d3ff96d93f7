#pragma once
// One level's simulation, apart from any view of it: the Box2D world with its boundary, the level
// builder with the level's pieces, the step rules of every frame (one world step, every sprite
// moved onto its body, tipped eggs turned upright, spent drops and blasts and fallen pieces taken
// away, the machines nudged, the contact poll), the crow's flight with the drops it releases, the
// drop of a cover piece of a given kind, the score and the outcome. What happens is told to a listener as it
// happens (a cover placed, an egg hit or fallen, a bomb lit, a blast, an impact with its speed,
// the level won or lost); the play scene turns that into faces, sounds, overlays and scene
// changes, and the tools read the same session without any scene.
//
// A session needs no running director or scene: the pieces' sprites go onto the layer it is
// given, or onto a node of its own. Its timed rules (the crow's hover and steps, a drop's
// lifetime, a blast's, a bomb's fuse, an egg's righting) are actions on those nodes, so whoever
// drives a session without a scene runs its frames with `runFrame`, which steps the engine's
// actions after the tick, as a frame of the play scene does.
//
// Units: positions in design points (480 × 320, origin bottom left), 32 points per metre in the
// world, speeds in m/s, times in seconds.

#include "physics/levels/LevelTable.h"

#include "core/Math.h"
#include "core/RefPtr.h"

#include <functional>
#include <memory>
#include <vector>

class b2Body;
class b2World;
class b2Element;
class RoleSprite;

namespace ov {
class Node;
class Sprite;
} // namespace ov

class LevelSession final {
public:
    /// How the level stands.
    enum class Outcome {
        Open,    ///< in play
        Won,     ///< the crow has left the screen of a level not lost; the eggs start their win
        MovedOn, ///< the first winning egg has moved the game on; later wins do nothing
        Lost,    ///< lost; the step does nothing any more
    };

    /// What the session tells as it happens, always from inside the call that caused it (the
    /// tick, a drop, the rain), so the listener sees the world as it is at that moment. Every
    /// method does nothing unless the listener gives it something to do.
    class Listener {
    public:
        virtual ~Listener() = default;
        /// A cover piece of `kind` went into the world at `at`.
        virtual void coverPlaced(levels::CoverPiece kind, const ov::Vec2& at);
        /// `egg` was hit by a drop (its tag is now TAG_EGG_HIT, the score 0) or killed by a lethal
        /// blast (tag TAG_NONE); the level is lost once the view has shown it (`lose`).
        virtual void eggHit(RoleSprite* egg);
        /// `egg` has left the scene; the level is lost right after this.
        virtual void eggFallen(RoleSprite* egg);
        /// `egg` takes part in the win (its tag is now TAG_NONE).
        virtual void eggWins(RoleSprite* egg);
        /// The righted egg `old` was replaced by `fresh`, an upright one of the same colour and
        /// bubble (`old` is off the layer and its body gone).
        virtual void eggRebuilt(RoleSprite* old, RoleSprite* fresh);
        /// `egg` moves at `speed` while the level is open and no crow is out (its idle faces).
        virtual void eggLooks(RoleSprite* egg, float speed);
        /// `bomb`'s fuse was lit; it blows up when the fuse has burnt down.
        virtual void bombLit(RoleSprite* bomb);
        /// A bomb blew up at `at`; its blast is thrown in the same call.
        virtual void blast(const ov::Vec2& at);
        /// `sprite` (of `tag`) was hit at `speed` m/s, its own velocity along x being `vx`;
        /// told once per sound cooldown of the sprite.
        virtual void impact(ov::Sprite* sprite, int tag, float speed, float vx);
        /// `sprite`'s body is about to go: a spent drop or blast, a fallen piece, or an egg whose
        /// upright replacement could not be made.
        virtual void pieceRemoved(ov::Sprite* sprite);
        /// A spent drop's body is gone; by default its sprite goes too, a view may splash it first
        /// and take it away itself.
        virtual void dropSpent(ov::Sprite* drop);
        /// The crow has faded in and the rain begins.
        virtual void rainStarts();
        /// A step of the crow's flight has begun at `crow`'s position, its two drops released.
        virtual void crowStepped(ov::Node* crow);
        /// A step has ended with the crow still over the screen; the next follows at once.
        virtual void crowPassing(ov::Node* crow);
        /// The level is won (the crow has left).
        virtual void won();
        /// The level is lost.
        virtual void lost();
    };

    /// Builds the level of `box` (0 or 1) and `stage` (1 to 20) in a new world, its sprites on
    /// `layer` (not owned; it must outlive the session), or on a node of the session's own when
    /// none is given. A box or stage without a level gives an empty world with its boundary.
    LevelSession(int box, int stage, ov::Node* layer = nullptr);
    /// Builds whatever `layout` makes with the builder instead of a level of the table (stage 0,
    /// no covers), for trying a layout out.
    using Layout = std::function<void(b2Element&)>;
    explicit LevelSession(const Layout& layout, ov::Node* layer = nullptr);
    ~LevelSession();
    LevelSession(const LevelSession&) = delete;
    LevelSession& operator=(const LevelSession&) = delete;

    /// Tells `listener` (not owned; none to stop) what happens from now on.
    void setListener(Listener* listener) { listener_ = listener ? listener : &silent_; }

    /// One frame of the world: one step of `dt` seconds, the body walk, the contact poll, the
    /// ropes and the bubbles. Does nothing once the level is lost.
    void tick(float dt);
    /// Polls the world's contacts: drops near eggs, bombs lit, lethal blasts, impacts.
    void manageB2Contact();
    /// A bomb's fuse has burnt down: it is spent, blows up and throws its blast.
    void bombFinish(ov::Node* bomb);
    /// One frame of the score's countdown (while the play is not covered by an overlay): one point
    /// every kScoreFramesPerPoint frames until the rain begins, never below 0. True when the score
    /// changed.
    bool countDown();
    /// One frame of `dt` seconds without a director, in the order of the play scene's frame: the
    /// frame opens for the engine's actions, the score counts down, the session ticks, the actions
    /// step (drops and blasts age, fuses burn, eggs turn upright) and the autorelease pool drains.
    /// For drivers without a scene (the level runner, a solver); never while a director runs frames.
    void runFrame(float dt);

    /// Drops a cover piece of `kind` at `at`: a kind the level has no piece of left is ignored
    /// (false); a point off the screen's sides lands on the nearest side. True when it was dropped.
    bool dropCover(levels::CoverPiece kind, ov::Vec2 at);
    /// The level's cover pieces not yet dropped, front of the queue first.
    const std::vector<levels::CoverPiece>& coversLeft() const { return coversLeft_; }

    /// Sends the crow: `crow` (the view's picture, or none for a node of the session's own of the
    /// picture's size) shows up just outside the left edge, its top kCrowTopGap below the top,
    /// hovers `hoverSeconds` fading in (the eggs stop their idle faces), then flies kCrowStep
    /// points every kCrowStepTime seconds, releasing two drops at each step, until it has left the
    /// screen (it goes and the level is won) or the level is lost (the flight stops at the end of
    /// its step). False, and no crow, when none is given and its picture "cloud_00.png" is missing.
    bool flyCrow(ov::Node* crow, float hoverSeconds);
    /// The crow on its way, or none.
    ov::Node* crow() const { return crow_.get(); }
    /// The rain begins (the score stops, eggs rebuilt from now on pray); the crow's flight starts
    /// it when the crow has faded in.
    void startRain();
    /// Whether a crow `crowWidth` points wide at x `crowX` has left the screen on the right.
    bool crowHasLeft(float crowX, float crowWidth) const;
    /// The crow has left: the level is won (once, and only while it is open).
    void win();
    /// The level is lost (once): true the first time.
    bool lose();
    /// The first winning egg has moved the game on.
    void moveOn();

    /// Shields the eggs against drops (a lethal blast still kills).
    void shieldEggs() { bubbleActive_ = true; }
    /// Sets the score, as if the countdown had come to `score`.
    void setScore(int score) { score_ = score; }

    Outcome outcome() const { return outcome_; }
    int score() const { return score_; }
    bool rainStarted() const { return rainStarted_; }
    bool bubbleActive() const { return bubbleActive_; }
    /// An egg was hit or killed in this level.
    bool eggLost() const { return eggLost_; }
    int box() const { return box_; }
    int stage() const { return stage_; }
    /// The screen the level is laid out on, in points.
    const ov::Size& screen() const { return screen_; }
    /// The boundary box's body (no sprite), made before the level.
    const b2Body* boundary() const { return boundary_; }
    b2World& world() { return *world_; }
    const b2World& world() const { return *world_; }
    /// The builder, with the level's eggs and ropes.
    b2Element& builder() { return *builder_; }
    /// The node every piece's sprite is on.
    ov::Node* layer() const { return layer_; }

private:
    void build(const Layout& layout);
    void createBoundary();
    void stepBody(b2Body* body, ov::Sprite* sprite);
    void rebuildEgg(b2Body* body, RoleSprite* egg);
    void startRighting(RoleSprite* egg);
    void removePiece(b2Body* body, ov::Sprite* sprite);
    void stepEgg(b2Body* body, RoleSprite* egg);
    void killEgg(RoleSprite* egg, int newTag);
    void handleContactSide(ov::Sprite* sprite, b2Body* body, float speed, ov::Sprite* spriteA, ov::Sprite* spriteB,
                           bool* skipContact);
    void impact(ov::Sprite* sprite, b2Body* body, int tag, float speed);
    /// End of the crow's fade-in: the first step, and the rain begins.
    void CloudFadeInCallBack(ov::Node* crow);
    /// One step of the flight: kCrowStep points in kCrowStepTime seconds, two drops.
    void rain();
    /// End of a step: the crow leaves (the level is won) or goes on.
    void rainCallBack(ov::Node* crow);

    int box_;
    int stage_;
    ov::Size screen_;
    /// A node of the session's own when no layer was given.
    ov::RefPtr<ov::Node> ownLayer_;
    ov::Node* layer_ = nullptr;
    /// Declared before the builder, so the builder (with its ropes) goes first.
    std::unique_ptr<b2World> world_;
    ov::RefPtr<b2Element> builder_;
    b2Body* boundary_ = nullptr;
    /// The crow from its arrival until it has left.
    ov::RefPtr<ov::Node> crow_;
    std::vector<levels::CoverPiece> coversLeft_;

    Outcome outcome_ = Outcome::Open;
    int score_;
    int scoreTicks_ = 0;
    bool rainStarted_ = false;
    bool bubbleActive_ = false;
    bool eggLost_ = false;

    Listener silent_;
    Listener* listener_ = &silent_;
};
