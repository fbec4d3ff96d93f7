#pragma once
// One level built headless in a level session of its own and run frame by frame as the play
// scene runs it (the same world, boundary and step rules: one world step of 1/60 s a frame, the
// body walk, the contact poll, the ropes, then the actions), without a crow or covers, so its
// layout can be watched body by body: does it stand, does anything fall out?

#include "physics/b2Element.h"
#include "play/session/LevelSession.h"

#include "core/FrameTime.h"
#include "core/Math.h"
#include "core/RefPtr.h"

#include <box2d/box2d.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ov {
class Node;
} // namespace ov

class LevelRun final : private LevelSession::Listener {
public:
    /// Length of one frame, in seconds.
    static constexpr float kFrameTime = ov::kFrameDelta;

    /// What one body is doing.
    struct BodyState {
        /// Creation order in the level, from 0.
        int index = 0;
        /// Node tag of the body's sprite; TAG_NONE without a sprite or tag.
        int tag = -1;
        /// Whether the body has a sprite at all (pins and the lift's ground have none).
        bool hasSprite = false;
        /// Frame the sprite was made from, when known.
        std::string frameName;
        /// Box2D body type.
        b2BodyType type = b2_staticBody;
        /// Position when the level was built, in points.
        ov::Vec2 start;
        /// Position now, in points.
        ov::Vec2 position;
        /// Length of the linear velocity, in metres per second.
        float speed = 0;
        /// Angular velocity, in radians per second.
        float angularSpeed = 0;
        /// Half the larger side of the sprite's content size, in points (0 without a sprite).
        float halfExtent = 0;
        /// Whether a joint's motor drives it (a turning cross, a lift): such machines never rest.
        bool drivenByMotor = false;
        /// Whether the play scene would count it gone: an egg off the screen's sides or more than
        /// 150 points below it, any other piece more than half its size below the lower edge (or
        /// already taken away by the step).
        bool fellOut = false;
        /// Whether the step has taken it away (its position is where it was last seen).
        bool removed = false;
        /// Distance from the start, in points.
        float moved() const;
    };

    /// Whether a joint of `body` has a motor that turns or pushes it: such machines never rest.
    static bool drivenByMotor(const b2Body* body);

    /// Looks the game's files up under `resourceRoot` (the folder holding iPhoneHD/), at the
    /// pictures' content scale.
    static void useResources(const std::string& resourceRoot);
    /// Makes the sprite-frame atlases of the game known, from `resourceRoot` (the folder holding
    /// iPhoneHD/). False, after the loader's log line, when an atlas is missing.
    static bool loadAtlases(const std::string& resourceRoot);

    /// Stands in for the atlases with pictures of the sizes in `sizeTable` (the resources' size
    /// table: KIND, NAME, WIDTH, HEIGHT in points, derivation; tab separated, '#' comments): every
    /// "frame" row becomes a frame of that content size without pixels, so a layout can be tried
    /// before the pictures exist. Image files are still looked up among the resources. Returns the
    /// number of frames registered, or -1 (one log line) when the table cannot be read.
    static int registerFramesFromSizeTable(const std::string& sizeTable);

    /// Builds the level of `box` and `stage` (nothing for a box or stage without a level).
    LevelRun(int box, int stage);
    /// Builds whatever `build` makes with the builder.
    explicit LevelRun(const std::function<void(b2Element&)>& build);
    ~LevelRun() override;
    LevelRun(const LevelRun&) = delete;
    LevelRun& operator=(const LevelRun&) = delete;

    /// Runs the level for `seconds` (whole frames, rounded to the nearest).
    void run(float seconds);
    /// Seconds stepped so far.
    float elapsed() const { return float(frames_) * kFrameTime; }
    /// Every body, in creation order.
    std::vector<BodyState> bodies() const;
    /// The builder, with its eggs and ropes.
    b2Element& builder() { return session_->builder(); }
    /// The world.
    b2World& world() { return session_->world(); }
    /// The session the level runs in.
    LevelSession& session() { return *session_; }
    /// The layer every sprite of the level is on.
    ov::Node* layer() const { return session_->layer(); }

private:
    /// One body of the level as it was made; a righted egg's entry follows its upright
    /// replacement.
    struct Made {
        b2Body* body = nullptr;        ///< none once removed
        ov::RefPtr<ov::Sprite> sprite; ///< none for a body without a picture
        ov::Vec2 start;                ///< points
        ov::Vec2 lastSeen;             ///< points, once removed
        std::string frameName;
        b2BodyType type = b2_staticBody;
    };

    /// Notes every body the build made (the boundary left out) and listens to the session.
    void recordBodies();
    void eggRebuilt(RoleSprite* old, RoleSprite* fresh) override;
    void pieceRemoved(ov::Sprite* sprite) override;
    Made* madeWith(const ov::Sprite* sprite);

    std::unique_ptr<LevelSession> session_;
    /// Bodies in creation order, the boundary left out.
    std::vector<Made> made_;
    long frames_ = 0;
};
