#pragma once
// The level builder: puts the pieces of a level into the play scene's world and onto its layer.
//
// Every solid thing is a sprite on the play layer with a Box2D body behind it. The builder makes
// the sprite (a TvSprite, or a RoleSprite for eggs, bombs, balls and blast particles), adds it to
// the layer with the piece's z-order and tag (physics/PhysicsDefs.h), places it, and unless only
// the picture is wanted creates the body at the sprite's position (pixels / PTM_RATIO) with the
// sprite as body user data (see physics/BodySprite.h) and the piece's fixtures. The world owns
// bodies and joints, the layer owns the sprites; the builder keeps only the eggs, the last lift
// joint and the ropes.
//
// Units: positions and sizes in design pixels (480 x 320, origin bottom left), angles of bodies in
// radians unless an argument says degrees, densities in kg/m², forces in newtons. Box half-extents
// and radii are pixel sizes × 0.5 / 32 worked out in double precision.
//
// Ownership: `initWithWorld` hands back the only reference; the play scene keeps that RefPtr for
// the level and drops it with the scene, which frees the builder and its ropes (their segment
// sprites stay with the layer). The builder never touches the world when it goes, so it may be
// released before or after the world.
//
// Bad input: a frame missing from the sprite-frame cache makes the sprite factories return none
// (the cache writes the log line); every builder that needs that sprite then makes nothing.
//
// Writing a level
// ---------------
// A level is code: one member function per level, declared in the "levels" section below and
// defined in its own file physics/levels/LevelN.cpp (physics/CMakeLists.txt picks every file of
// physics/levels/ up). It is a fixed list of builder calls with literal pixel positions, eggs
// always 27 pixels across, for example
//
//     #include "physics/b2Element.h"
//
//     void b2Element::showLevel3()
//     {
//         addGearWheel(ov::Vec2(240, 80), 28, false, b2_staticBody);
//         addGearWheel(ov::Vec2(203, 80), 28, false, b2_staticBody);
//         addOrange(ov::Vec2(221.5f, 100), kEggDiameter, false, EGG_COLOR_PLAIN);
//     }
//
// Scenery outlines are made from the picture's content size: make the picture with
// TvSprite::createWithSpriteFrameName, compute the points in pixels relative to its centre and
// call addBodyByPixelPoints (or addBodyByPoint with metres). `showLevel(box, stage)` picks the level
// of that box and stage from the table of levels (physics/levels/LevelTable), whose row names
// the level function once it is defined.

#include "physics/PhysicsDefs.h"
#include "physics/levels/LevelTable.h"
#include "shape/Outlines.h"

#include "core/Math.h"
#include "core/Ref.h"
#include "core/RefPtr.h"
#include "core/RefVector.h"

#include <box2d/box2d.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ov {
class Node;
class Sprite;
} // namespace ov

class RoleSprite;
class TvSprite;
class VRope;

class b2Element : public ov::Ref {
public:
    /// Diameter of every egg the levels place, in pixels.
    static constexpr float kEggDiameter = 27.0f;
    /// Diameter of every bomb the levels place, in pixels.
    static constexpr float kBombDiameter = 20.0f;
    /// An egg this close to a blast particle's birthplace (or closer) is killed by it, in pixels.
    static constexpr float kBlastLethalRadius = 35.0f;
    /// Diameter of a blast particle's body, in pixels.
    static constexpr float kBlastDiameter = 15.0f;
    /// Diameter of a cover tyre in box 0, in pixels.
    static constexpr float kCoverTyreDiameter = 60.0f;
    /// Width a kind-34 rope end (a ball) is drawn at, in pixels.
    static constexpr float kRopeBallDiameter = 30.0f;
    /// Below this share of its length a rope is slack enough to go without its joint.
    static constexpr float kRopeSlackShare = 0.5f;
    /// Seconds a drop stays lethal before it turns spent.
    static constexpr float kDropLifetime = 3.2f;
    /// Seconds a blast particle lives before it turns spent.
    static constexpr float kBlastLifetime = 0.01f;
    /// Seconds of the bomb's fade-in, during which its fuse cannot be lit.
    static constexpr float kBombFadeInTime = 1.5f;

    /// A builder for `world` and `layer` (neither owned; both must outlive every builder call).
    /// The returned RefPtr holds the only reference: keep it for the level.
    static ov::RefPtr<b2Element> initWithWorld(b2World* world, ov::Node* layer);

    // --- generic body builders (return the new body) -----------------------------------------
    /// A box body of half-extents width/2 × (height - 1)/2 pixels at the sprite's position.
    b2Body* addBoxB2Body(ov::Sprite* sprite, float width, float height, float density, float friction,
                         float restitution, b2BodyType bodyType);
    /// A box body of the full size width × height pixels turned to `angle` radians.
    b2Body* addBoxB2BodyByAngle(ov::Sprite* sprite, float width, float height, float angle, float density,
                                float friction, float restitution, b2BodyType bodyType);
    /// A circle body of `diameter` pixels; a bullet when the sprite is a tyre, blast or egg.
    b2Body* addRoundB2Body(ov::Sprite* sprite, float diameter, float density, float friction, float restitution,
                           b2BodyType bodyType);
    /// A static open chain of edges at `position` (pixels) through `count` points in metres relative
    /// to the body; with a sprite, the sprite is added to the layer (z 0) and placed there first.
    b2Body* addBodyByPoint(const ov::Vec2& position, float density, float friction, const b2Vec2* points, int count,
                           ov::Sprite* sprite);
    /// addBodyByPoint with the points given in pixels relative to the body (divided by PTM_RATIO).
    b2Body* addBodyByPixelPoints(const ov::Vec2& position, float density, float friction,
                                 const std::vector<ov::Vec2>& pixelPoints, ov::Sprite* sprite);

    // --- bricks and battens (return the sprite when spriteOnly, else none) --------------------
    /// A brick of `size` (long side, short side) lying flat (orientation 0) or upright (1); static.
    TvSprite* addBlock(const ov::Vec2& position, bool spriteOnly, const ov::Size& size, int orientation);
    /// A static brick as addBlock whose body is turned to `angle` radians (full-size box).
    void addBlockByAngle(const ov::Vec2& position, const ov::Size& size, int orientation, float angle);
    /// A row of `count` flat bricks centred on position.x.
    void addAnyCountBlock(const ov::Vec2& position, int count, const ov::Size& size, bool spriteOnly);
    /// A column of `count` flat bricks going down from position.y; brick i has a body while
    /// i < firstPictureOnly - 1.
    void addAnyCountBlockV(const ov::Vec2& position, int count, const ov::Size& size, int firstPictureOnly);
    /// A yellow batten drawn at `size`.
    TvSprite* addBatten(const ov::Vec2& position, const ov::Size& size, bool spriteOnly, b2BodyType bodyType);
    /// A brown batten drawn at `size`.
    TvSprite* addBattenBlown(const ov::Vec2& position, const ov::Size& size, bool spriteOnly, b2BodyType bodyType);
    /// A batten of the natural size of `frameName`.
    void addBattenByName(const ov::Vec2& position, const std::string& frameName, b2BodyType bodyType);
    /// A batten of the natural size of `frameName` with every parameter given.
    TvSprite* addBattenForAll(const ov::Vec2& position, const std::string& frameName, bool spriteOnly,
                              b2BodyType bodyType, int tag, float density, float friction, float restitution);
    /// A static turf strip scaled to `width` pixels (a negative width keeps the natural size).
    void addSod(const ov::Vec2& position, float width, const std::string& frameName);

    // --- boxes, barrels and drums ---------------------------------------------------------------
    /// The wooden box of box 0.
    TvSprite* addWoodBox(const ov::Vec2& position, bool spriteOnly);
    /// A wooden box from `frameName`.
    TvSprite* addWoodBoxByName(const std::string& frameName, const ov::Vec2& position, bool spriteOnly);
    /// A barrel (kind 18), drum (19) or fixed barrel (30, static).
    TvSprite* addBarrel(const ov::Vec2& position, bool spriteOnly, int kind);
    /// A barrel of `kind` from `frameName`.
    TvSprite* addBarrelByName(const ov::Vec2& position, bool spriteOnly, int kind, const std::string& frameName);

    // --- circular pieces ------------------------------------------------------------------------
    /// An egg of `colour` (39 plain, any other green); appended to `eggs` even when spriteOnly.
    /// Returns the egg (none when its frame is missing).
    RoleSprite* addOrange(const ov::Vec2& position, float diameter, bool spriteOnly, int colour);
    /// A gear wheel scaled to `diameter` pixels.
    TvSprite* addGearWheel(const ov::Vec2& position, float diameter, bool spriteOnly, b2BodyType bodyType);
    /// A tyre scaled to `diameter` pixels; dynamic, bullet.
    TvSprite* addTyre(const ov::Vec2& position, float diameter, bool spriteOnly);
    /// A tyre of the natural size of `frameName`; dynamic, bullet.
    TvSprite* addTyreByName(const ov::Vec2& position, bool spriteOnly, const std::string& frameName);
    /// A ball from `frameName` scaled to `diameter` pixels.
    RoleSprite* addBall(const ov::Vec2& position, float diameter, bool spriteOnly, b2BodyType bodyType,
                        const std::string& frameName);
    /// The bomb: fades in over 1.5 s (busy meanwhile) and blinks.
    RoleSprite* addbomb(const ov::Vec2& position, float diameter, bool spriteOnly);
    /// A poison drop of `diameter` pixels; lethal for 3.2 s, then spent. Returns the drop.
    TvSprite* addRain(const ov::Vec2& position, float diameter);
    /// Marks a drop spent (tag 11): it no longer kills and the next step removes it.
    static void rainCallBack(ov::Node* node);
    /// One invisible blast particle at `position`, pushed by `force` (newtons) in the next step;
    /// lethal when an egg is within 35 pixels. Returns the particle.
    RoleSprite* addBombForce(const ov::Vec2& position, const b2Vec2& force);
    /// Marks a blast particle spent (tag 12): the next step removes it.
    static void BombForceFinish(ov::Node* node);
    /// Ends a bomb's fade-in: its fuse may be lit from now on.
    static void fadeinFinish(ov::Node* node);

    // --- polygon pieces and outline props -------------------------------------------------------
    /// A triangle, apex up, of the natural size of `frameName`.
    TvSprite* addTriangle(const ov::Vec2& position, const std::string& frameName, bool spriteOnly, b2BodyType bodyType);
    /// A right-angled triangle: right angle top right for corner 31, else top left.
    TvSprite* addRightAngledTriangle(const ov::Vec2& position, const std::string& frameName, bool spriteOnly,
                                     b2BodyType bodyType, int corner);
    /// A 7-shaped piece; side "left" shows "7_R.png" with its upright bar on the left.
    TvSprite* add7Type(const ov::Vec2& position, const std::string& side, bool spriteOnly);
    /// The ledge prop "img-8L.png" (side 31) or "img-8R.png" (any other side).
    void addImg_8L_8R(const ov::Vec2& position, int side);
    /// The ramp prop "img-9.png"; the second argument is ignored.
    void addImg_9(const ov::Vec2& position, int ignored);
    /// The notched shelf prop "img-22.png".
    void addImg_22(const ov::Vec2& position);
    /// The hook-shaped prop "img-24.png".
    void addImg_24(const ov::Vec2& position);
    /// The house prop "house.png".
    void addHouse(const ov::Vec2& position);

    // --- cover pieces ---------------------------------------------------------------------------
    /// A cover piece of `kind` at `position`: only its picture (an icon of the queue) when
    /// spriteOnly, else the piece with its body, dropped by the player. Returns the sprite when
    /// spriteOnly, else none; a kind the table of levels does not know makes nothing.
    TvSprite* addCover(levels::CoverPiece kind, const ov::Vec2& position, bool spriteOnly);

    // --- joint machines -------------------------------------------------------------------------
    /// A cross turning on a pin; with `motor` it turns at π/3 rad/s.
    void addRoodJoint(const ov::Vec2& position, bool motor);
    /// A bar turning on a pin; with `motor` it turns at π/3 rad/s.
    void addRotaJoint(const ov::Vec2& position, bool motor);
    /// A scoop hanging from a pin at the top of its stem; with `motor` it turns at π/18 rad/s.
    void addMoveJoint(const ov::Vec2& position, bool motor);
    /// A post with a plate standing on a pin at its foot; it tips over under load.
    void addSinkerJoint(const ov::Vec2& position);
    /// An arm of `frameName` turned to `angleDegrees`, free to turn on a nail 5 pixels in from its
    /// left end.
    void addSwitchJoint(const ov::Vec2& position, float angleDegrees, const std::string& frameName);
    /// A lift box sliding 20 m along y (tag 33) or x (tag 35) at `speed` m/s; kept in prismaticJoint.
    void addPrismaticJoin(const ov::Vec2& position, int tag, float speed);
    /// Reverses the lift's motor (and wakes its bodies).
    void changePrismaticJonintWay();
    /// A car: chassis and two free wheels.
    void addCar(const ov::Vec2& position);
    /// A piece of `frameName` hanging from a fixed anchor on a rope as long as their distance; kind
    /// 34 draws the piece 30 pixels wide. Anchors less than 20 pixels apart make nothing.
    void addRope(const std::string& frameName, const ov::Vec2& anchor, const ov::Vec2& end, int kind);
    /// Steps every rope by `dt` seconds and places its segments.
    void upRopephysics(float dt);
    /// Places every rope's segments without stepping.
    void upRopeSprites();

    // --- levels (physics/levels/) ---------------------------------------------------------------
    /// Builds the level of `box` (0 or 1) and `stage` (1 to 20): level `stage` in box 0, level
    /// 20 + `stage` in box 1; nothing for any other box or stage.
    void showLevel(int box, int stage);
    /// The level functions, one per level of the two boxes (physics/levels/); a level still to be
    /// laid out has no definition and its row in the table of levels names none.
    void showLevel1();
    void showLevel2();
    void showLevel3();
    void showLevel4();
    void showLevel5();
    void showLevel6();
    void showLevel7();
    void showLevel8();
    void showLevel9();
    void showLevel10();
    void showLevel11();
    void showLevel12();
    void showLevel13();
    void showLevel14();
    void showLevel15();
    void showLevel16();
    void showLevel17();
    void showLevel18();
    void showLevel19();
    void showLevel20();
    void showLevel21();
    void showLevel22();
    void showLevel23();
    void showLevel24();
    void showLevel25();
    void showLevel26();
    void showLevel27();
    void showLevel28();
    void showLevel29();
    void showLevel30();
    void showLevel31();
    void showLevel32();
    void showLevel33();
    void showLevel34();
    void showLevel35();
    void showLevel36();
    void showLevel37();
    void showLevel38();
    void showLevel39();
    void showLevel40();

    // --- state ----------------------------------------------------------------------------------
    /// The play scene's world; not owned.
    b2World* world = nullptr;
    /// The director's window size when the builder was made, in points.
    ov::Size winSize;
    /// Parent of every sprite the builder makes; not owned.
    ov::Node* layer = nullptr;
    /// Every egg made by addOrange, in creation order. Retained, so an egg the play scene has
    /// already taken off the layer is still safe to read until it is erased from this list.
    ov::RefVector<RoleSprite> eggs;
    /// The lift joint made last by addPrismaticJoin; none until then. Owned by the world.
    b2PrismaticJoint* prismaticJoint = nullptr;
    /// Every rope made by addRope, in creation order; owned.
    std::vector<std::unique_ptr<VRope>> ropes;

protected:
    b2Element(b2World* world, ov::Node* layer);
    ~b2Element() override;

private:
    /// The physics of one rope: a distance joint that holds the end piece within `length` of the
    /// anchor. Box2D 2.4's distance joint always keeps a minimum length of a few millimetres, which
    /// would catch an end piece falling straight through its anchor; a slack rope therefore goes
    /// without its joint, which is made again before the rope can be taut.
    struct RopeLink {
        b2Body* anchor = nullptr; ///< static, owned by the world
        b2Body* end = nullptr;    ///< dynamic, owned by the world
        b2Joint* joint = nullptr; ///< owned by the world; none while the rope is slack
        float length = 0.0f;      ///< metres
    };
    /// Creates the distance joint of `link`.
    void tieRope(RopeLink& link);

    /// The physics of `ropes`, in the same order.
    std::vector<RopeLink> ropeLinks_;

    /// Points in pixels relative to a picture's centre, made from its size w × h.
    using Outline = std::function<std::vector<ov::Vec2>(float w, float h)>;
    /// One of the outlines a picture and its body share (shape/Outlines.h).
    using SharedOutline = shape::Outline<float> (*)(float w, float h);
    /// A body along the whole of `outline`, from its point `first` round to the same point.
    static Outline closedOutline(SharedOutline outline, size_t first = 0);
    /// A body along `count` points of `outline` from its point `first` on (its top, say).
    static Outline outlineRun(SharedOutline outline, size_t first, size_t count);

    /// Half of a pixel length in metres, worked out in double precision and narrowed.
    static float halfExtent(double pixels);
    /// Creates a body of `type` at the sprite's position with the sprite as user data.
    b2Body* createBodyAt(ov::Sprite* sprite, b2BodyType type, float angle = 0.0f);
    /// Adds `sprite` to the layer with `zOrder` and `tag` and places it.
    void place(ov::Sprite* sprite, int zOrder, int tag, const ov::Vec2& position);
    /// A polygon fixture through pixel points relative to the body centre.
    static void addPolygonFixture(b2Body* body, const std::vector<ov::Vec2>& pixelPoints, float density, float friction,
                                  float restitution);
    /// A polygon fixture made with Box2D's shape-and-density call (friction 0.2, restitution 0).
    static void addPolygonFixture(b2Body* body, const std::vector<ov::Vec2>& pixelPoints, float density);
    /// A static pin body at `position` with a circle fixture of `radius` pixels.
    b2Body* addPin(const ov::Vec2& position, float radius, float density, float friction, float restitution);
    /// A revolute joint between `moving` (bodyA) and `pin` (bodyB) at `anchor` (pixels).
    void addPinJoint(b2Body* moving, b2Body* pin, const ov::Vec2& anchor, bool motor, float speed, float maxTorque);
    /// A piece of `frameName` drawn at `drawnSize` with a box body; the sprite when spriteOnly.
    TvSprite* addBoxPiece(const std::string& frameName, int tag, const ov::Vec2& position, const ov::Size* drawnSize,
                          bool spriteOnly, b2BodyType bodyType, float density, float friction, float restitution);
    /// A circular piece of `frameName` scaled to `diameter` (natural size when `diameter` < 0).
    TvSprite* addRoundPiece(const std::string& frameName, int tag, int zOrder, const ov::Vec2& position, float diameter,
                            bool spriteOnly, b2BodyType bodyType, float density, float friction, float restitution);
    /// A polygon piece of `frameName` whose fixture points (pixels, relative to the centre) are
    /// made from the picture's size w × h.
    TvSprite* addPolygonPiece(const std::string& frameName, int tag, const ov::Vec2& position, bool spriteOnly,
                              b2BodyType bodyType, float density, float friction, const Outline& outline);
    /// An outline prop: `frameName` at `position` (z 0, no tag) with a static chain through the
    /// points (pixels, relative to the centre) made from the picture's size.
    void addOutlineProp(const std::string& frameName, const ov::Vec2& position, float density, float friction,
                        const Outline& outline);
};
