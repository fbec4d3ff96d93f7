#include "tools/levelcheck/LevelRun.h"

#include "physics/BodySprite.h"
#include "physics/PhysicsDefs.h"
#include "physics/TvSprite.h"

#include "assets/ContentScale.h"
#include "assets/FileUtils.h"
#include "assets/SpriteFrameCache.h"
#include "assets/Texture2D.h"
#include "core/Log.h"
#include "core/Ref.h"
#include "scene/Node.h"
#include "scene/Sprite.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace {

/// Gravity of the play scene's world, in m/s².
constexpr float kGravity = -10.0f;
/// Width of the screen, in points: an egg beyond either side has fallen out.
constexpr float kScreenWidth = 480.0f;
/// An egg this far below the screen (points) has fallen out.
constexpr float kEggFallDepth = -150.0f;
/// The game's two sprite-frame atlases.
constexpr const char* kAtlases[] = {"tex-img.plist", "img-box2.plist"};
/// The sub-folder of the resource root the game's files are in.
constexpr const char* kSearchPath = "iPhoneHD";

} // namespace

bool LevelRun::drivenByMotor(const b2Body* body)
{
    for (const b2JointEdge* edge = body->GetJointList(); edge; edge = edge->next) {
        const b2Joint* joint = edge->joint;
        if (joint->GetType() == e_revoluteJoint) {
            const auto* revolute = static_cast<const b2RevoluteJoint*>(joint);
            if (revolute->IsMotorEnabled() && revolute->GetMotorSpeed() != 0 && revolute->GetMaxMotorTorque() > 0)
                return true;
        } else if (joint->GetType() == e_prismaticJoint) {
            const auto* prismatic = static_cast<const b2PrismaticJoint*>(joint);
            if (prismatic->IsMotorEnabled() && prismatic->GetMotorSpeed() != 0 && prismatic->GetMaxMotorForce() > 0)
                return true;
        }
    }
    return false;
}

float LevelRun::BodyState::moved() const { return position.distance(start); }

void LevelRun::useResources(const std::string& resourceRoot)
{
    ov::setContentScaleFactor(ov::kDefaultContentScale);
    ov::FileUtils* files = ov::FileUtils::getInstance();
    files->addResourceRoot(resourceRoot);
    files->setSearchPaths({kSearchPath, ""});
}

bool LevelRun::loadAtlases(const std::string& resourceRoot)
{
    useResources(resourceRoot);
    bool ok = true;
    for (const char* atlas : kAtlases) {
        ov::SpriteFrameCache* cache = ov::SpriteFrameCache::getInstance();
        if (!cache->isSpriteFramesWithFileLoaded(atlas) && !cache->addSpriteFramesWithFile(atlas)) ok = false;
    }
    // The cache keeps what it loaded; what the loader left to the pool goes now, as at a frame's end,
    // so a run that builds no level leaves nothing behind.
    ov::AutoreleasePool::instance().drain();
    return ok;
}

int LevelRun::registerFramesFromSizeTable(const std::string& sizeTable)
{
    std::ifstream in(sizeTable);
    if (!in) {
        ov::log("levelcheck: cannot read the size table %s", sizeTable.c_str());
        return -1;
    }
    const float scale = ov::contentScaleFactor();
    int registered = 0;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string kind, name, width, height;
        if (!std::getline(fields, kind, '\t') || !std::getline(fields, name, '\t') || !std::getline(fields, width, '\t')
            || !std::getline(fields, height, '\t') || kind != "frame")
            continue;
        char* end = nullptr;
        const float w = std::strtof(width.c_str(), &end);
        const bool wOk = *end == '\0';
        const float h = std::strtof(height.c_str(), &end);
        if (!wOk || *end != '\0' || !(w > 0) || !(h > 0)) {
            ov::log("levelcheck: size table line \"%s\" has no usable size", line.c_str());
            continue;
        }
        const int pixelsWide = int(std::lround(w * scale));
        const int pixelsHigh = int(std::lround(h * scale));
        ov::Texture2D* texture = ov::Texture2D::create(pixelsWide, pixelsHigh);
        ov::SpriteFrame* frame =
            ov::SpriteFrame::createWithTexture(texture, ov::Rect(0, 0, float(pixelsWide), float(pixelsHigh)));
        if (!frame) continue;
        ov::SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
        ++registered;
    }
    ov::AutoreleasePool::instance().drain();
    return registered;
}

LevelRun::LevelRun(int box, int stage) : LevelRun([box, stage](b2Element& level) { level.showLevel(box, stage); }) {}

LevelRun::LevelRun(const std::function<void(b2Element&)>& build)
    : world_(std::make_unique<b2World>(b2Vec2(0, kGravity))), layer_(ov::Node::create())
{
    world_->SetAllowSleeping(false);
    world_->SetContinuousPhysics(false);
    builder_ = b2Element::initWithWorld(world_.get(), layer_.get());
    build(*builder_);

    // The world lists the newest body first.
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext())
        created_.emplace_back(body, ov::Vec2(body->GetPosition().x * PTM_RATIO, body->GetPosition().y * PTM_RATIO));
    std::reverse(created_.begin(), created_.end());
    ov::AutoreleasePool::instance().drain();
}

LevelRun::~LevelRun()
{
    builder_ = nullptr;
    world_.reset();
    layer_ = nullptr;
    ov::AutoreleasePool::instance().drain();
}

void LevelRun::run(float seconds)
{
    const long frames = std::lround(seconds / kFrameTime);
    for (long i = 0; i < frames; ++i) {
        world_->Step(kFrameTime, kVelocityIterations, kPositionIterations);
        builder_->upRopephysics(kFrameTime);
        ++frames_;
    }
}

std::vector<LevelRun::BodyState> LevelRun::bodies() const
{
    std::vector<BodyState> states;
    states.reserve(created_.size());
    for (const auto& [body, start] : created_) {
        BodyState state;
        state.index = int(states.size());
        state.type = body->GetType();
        state.start = start;
        state.position = ov::Vec2(body->GetPosition().x * PTM_RATIO, body->GetPosition().y * PTM_RATIO);
        state.speed = body->GetLinearVelocity().Length();
        state.angularSpeed = body->GetAngularVelocity();
        state.drivenByMotor = drivenByMotor(body);
        if (ov::Sprite* sprite = physics::bodySprite(body)) {
            state.hasSprite = true;
            state.tag = sprite->getTag();
            if (auto* piece = dynamic_cast<TvSprite*>(sprite)) state.frameName = piece->frameName;
            const ov::Size size = sprite->getContentSize();
            state.halfExtent = std::max(size.width, size.height) / 2;
        }
        if (state.tag == TAG_EGG)
            state.fellOut = state.position.x < 0 || state.position.x > kScreenWidth || state.position.y < kEggFallDepth;
        else if (state.hasSprite)
            state.fellOut = state.position.y < -state.halfExtent;
        states.push_back(state);
    }
    return states;
}
