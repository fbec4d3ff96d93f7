#pragma once
// One level built headless in a bare world of its own and stepped the way the play scene steps
// it (gravity (0, -10), no sleeping, no continuous collision, one Step(1/60 s, 8, 1) a frame), so
// its layout can be watched body by body: does it stand, does anything fall out?

#include "physics/b2Element.h"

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

class LevelRun final {
public:
    /// Length of one frame, in seconds.
    static constexpr float kFrameTime = ov::kFrameDelta;
    /// Velocity and position iterations of the play scene's step.
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 1;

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
        /// 150 points below it, any other piece more than half its size below the lower edge.
        bool fellOut = false;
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
    ~LevelRun();
    LevelRun(const LevelRun&) = delete;
    LevelRun& operator=(const LevelRun&) = delete;

    /// Steps the world for `seconds` (whole frames, rounded to the nearest).
    void run(float seconds);
    /// Seconds stepped so far.
    float elapsed() const { return float(frames_) * kFrameTime; }
    /// Every body, in creation order.
    std::vector<BodyState> bodies() const;
    /// The builder, with its eggs and ropes.
    b2Element& builder() { return *builder_; }
    /// The world.
    b2World& world() { return *world_; }
    /// The layer every sprite of the level is on.
    ov::Node* layer() const { return layer_.get(); }

private:
    std::unique_ptr<b2World> world_;
    ov::RefPtr<ov::Node> layer_;
    ov::RefPtr<b2Element> builder_;
    /// Bodies in creation order with where each started.
    std::vector<std::pair<b2Body*, ov::Vec2>> created_;
    long frames_ = 0;
};
