/*
 * Plays one level without drawing code of its own and reports where each physics body ended up.
 * Frames must be registered first, from the real atlases or from a size table, so that sprites can
 * be looked up while a level is built. A constructor then builds the session and records its
 * bodies in `made_`; `run` steps the session, while the listener callbacks keep `made_` in step
 * with bodies that are replaced or removed. `bodies` turns those records into a snapshot. The
 * order of `made_` is fixed at construction, so an index means the same body throughout.
 */
#include "tools/levelcheck/LevelRun.h"

#include "characters/RoleSprite.h"
#include "physics/BodySprite.h"
#include "physics/PhysicsDefs.h"
#include "physics/TvSprite.h"
#include "play/session/SessionConstants.h"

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

/// The game's two sprite-frame atlases.
constexpr const char* kAtlases[] = {"tex-img.plist", "img-box2.plist"};
/// The sub-folder of the resource root the game's files are in.
constexpr const char* kSearchPath = "iPhoneHD";

} // namespace

// Looks at each joint attached to the body, whichever end it is on. A motor counts only if it is
// enabled, has a nonzero speed and has torque or force to apply; a motor holding at speed 0
// doesn't count.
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

// Straight-line distance from the start, not the path travelled: a body that swings out and comes
// back reads 0.
float LevelRun::BodyState::moved() const { return position.distance(start); }

void LevelRun::useResources(const std::string& resourceRoot)
{
    ov::setContentScaleFactor(ov::kDefaultContentScale);
    ov::FileUtils* files = ov::FileUtils::getInstance();
    files->addResourceRoot(resourceRoot);
    files->setSearchPaths({kSearchPath, ""});
}

// Atlases already in the cache are not read again, so repeated calls are cheap. One failure
// doesn't stop the loop; the other atlas is still tried and the result is false.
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

// Stands in for the atlases with blank textures of the right size. Returns the number of frames
// registered, or -1 when the table can't be opened; 0 means it was read but held no usable row.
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
        // Rows are tab-separated: kind, name, width, height. Further columns are ignored, and
        // short rows or other kinds are skipped without a log line.
        if (!std::getline(fields, kind, '\t') || !std::getline(fields, name, '\t') || !std::getline(fields, width, '\t')
            || !std::getline(fields, height, '\t') || kind != "frame")
            continue;
        char* end = nullptr;
        const float w = std::strtof(width.c_str(), &end);
        // Saved now because the next `strtof` overwrites `end`.
        const bool wOk = *end == '\0';
        const float h = std::strtof(height.c_str(), &end);
        // Written as `!(w > 0)` so that NaN is refused along with zero and negative sizes.
        if (!wOk || *end != '\0' || !(w > 0) || !(h > 0)) {
            ov::log("levelcheck: size table line \"%s\" has no usable size", line.c_str());
            continue;
        }
        // Table sizes are multiplied up to whole pixels: at a scale of 2, a width of 10.5 gives
        // 21.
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

LevelRun::LevelRun(int box, int stage) : session_(std::make_unique<LevelSession>(box, stage))
{
    recordBodies();
}

LevelRun::LevelRun(const std::function<void(b2Element&)>& build)
    : session_(std::make_unique<LevelSession>(LevelSession::Layout(build)))
{
    recordBodies();
}

// Takes the starting state before any frame runs; the session's boundary body is left out.
void LevelRun::recordBodies()
{
    session_->setListener(this);
    // The world lists the newest body first.
    for (b2Body* body = world().GetBodyList(); body; body = body->GetNext()) {
        if (body == session_->boundary()) continue;
        Made made;
        made.body = body;
        made.start = ov::Vec2(body->GetPosition().x * PTM_RATIO, body->GetPosition().y * PTM_RATIO);
        made.type = body->GetType();
        if (ov::Sprite* sprite = physics::bodySprite(body)) {
            made.sprite = sprite;
            if (auto* piece = dynamic_cast<TvSprite*>(sprite)) made.frameName = piece->frameName;
        }
        made_.push_back(made);
    }
    // Turns the list into creation order: bodies made A, B, C are listed C, B, A and stored A, B,
    // C.
    std::reverse(made_.begin(), made_.end());
    ov::AutoreleasePool::instance().drain();
}

LevelRun::~LevelRun()
{
    // The session goes first, while `made_` is still whole for any callback during teardown; the
    // pool is drained once both have let go.
    session_.reset();
    made_.clear();
    ov::AutoreleasePool::instance().drain();
}

// Entries whose body is gone never match, even though they still hold their sprite. Null when
// nothing matches.
LevelRun::Made* LevelRun::madeWith(const ov::Sprite* sprite)
{
    for (Made& made : made_) {
        if (made.body && made.sprite.get() == sprite) return &made;
    }
    return nullptr;
}

void LevelRun::eggRebuilt(RoleSprite* old, RoleSprite* fresh)
{
    Made* made = madeWith(old);
    if (!made) return;
    // The upright egg's body is the newest in the world.
    b2Body* body = world().GetBodyList();
    // The entry is reused, so the egg keeps its index and its original start, and `moved` spans
    // the rebuild.
    made->sprite = fresh;
    made->lastSeen = fresh->getPosition();
    // If the newest body doesn't carry the new sprite, the entry is left without a body and reads
    // as removed.
    made->body = body && physics::bodySprite(body) == fresh ? body : nullptr;
}

void LevelRun::pieceRemoved(ov::Sprite* sprite)
{
    if (Made* made = madeWith(sprite)) {
        // The position is kept for later snapshots, since the body can't be asked once its pointer
        // is cleared.
        made->lastSeen = sprite->getPosition();
        made->body = nullptr;
    }
}

void LevelRun::run(float seconds)
{
    // Rounded to whole frames: with a frame of 1/60, 0.99 seconds is 59.4 and runs 59.
    const long frames = std::lround(seconds / kFrameTime);
    for (long i = 0; i < frames; ++i) {
        session_->runFrame(kFrameTime);
        ++frames_;
    }
}

std::vector<LevelRun::BodyState> LevelRun::bodies() const
{
    const float screenWidth = session_->screen().width;
    std::vector<BodyState> states;
    states.reserve(made_.size());
    for (const Made& made : made_) {
        BodyState state;
        state.index = int(states.size());
        state.type = made.type;
        state.start = made.start;
        state.frameName = made.frameName;
        if (made.sprite) {
            state.hasSprite = true;
            state.tag = made.sprite->getTag();
            const ov::Size size = made.sprite->getContentSize();
            state.halfExtent = std::max(size.width, size.height) / 2;
        }
        // A removed body counts as fallen out, and the loop moves on before the null pointer is
        // used.
        if (!made.body) {
            state.removed = true;
            state.fellOut = true;
            state.position = made.lastSeen;
            states.push_back(state);
            continue;
        }
        const b2Body* body = made.body;
        state.position = ov::Vec2(body->GetPosition().x * PTM_RATIO, body->GetPosition().y * PTM_RATIO);
        state.speed = body->GetLinearVelocity().Length();
        state.angularSpeed = body->GetAngularVelocity();
        state.drivenByMotor = drivenByMotor(body);
        // The egg is out once its centre passes a side of the screen or drops below `kFallOutY`.
        // Other sprites must be wholly below the bottom edge by their longer side: a 40 by 60
        // piece is out under y = -30, and leaving sideways doesn't count.
        if (state.tag == TAG_EGG)
            state.fellOut = state.position.x < 0 || state.position.x > screenWidth || state.position.y < kFallOutY;
        else if (state.hasSprite)
            state.fellOut = state.position.y < -state.halfExtent;
        states.push_back(state);
    }
    return states;
}
