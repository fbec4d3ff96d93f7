// The piece sprite, the generic body builders and the element catalogue.

#include "PieceWorld.h"

#include "characters/RoleSprite.h"
#include "physics/TvSprite.h"

#include "assets/SpriteFrameCache.h"
#include "core/Log.h"
#include "core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Tolerance for box half extents, in metres. Leaving one pixel off a side changes its half extent
// by 1/64 = 0.015625, so a missing or extra trim shows up clearly.
constexpr float kExact = 1e-6f;

// Fixture for the unparameterised tests. GoogleTest builds a new one for each test, so the body,
// child and egg counts below are counts of what that test itself made.
class Catalogue : public PieceWorld {};

// --- TvSprite ------------------------------------------------------------------------------------

TEST_F(Catalogue, OnlyASpriteMadeByFrameNameRemembersTheName)
{
    TvSprite* byName = TvSprite::createWithSpriteFrameName("woodBox.png");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName->frameName, "woodBox.png");
    EXPECT_EQ(byName->soundCooldown, 0);

    // The frame found here is the one used by name above, but a frame passed in directly leaves
    // frameName empty. Code that reads frameName can rely on it only for sprites made through
    // createWithSpriteFrameName.
    TvSprite* byFrame =
        TvSprite::createWithSpriteFrame(ov::SpriteFrameCache::getInstance()->findSpriteFrame("woodBox.png"));
    ASSERT_NE(byFrame, nullptr);
    EXPECT_EQ(byFrame->frameName, "");

    TvSprite* byFile = TvSprite::create("rope.png");
    ASSERT_NE(byFile, nullptr);
    EXPECT_EQ(byFile->frameName, "");
    // Content size is in points, not pixels: the expected height is 12 pixels divided by the
    // content scale factor, so a factor of 2 would give 6.
    EXPECT_FLOAT_EQ(byFile->getContentSize().height, 12 / ov::contentScaleFactor());
}

TEST_F(Catalogue, TvSpriteFactoriesGiveNoneForMissingPictures)
{
    // All three factories report a missing picture by returning null, including when a failed
    // frame lookup is passed straight on as a null frame.
    EXPECT_EQ(TvSprite::createWithSpriteFrameName("no-such-frame.png"), nullptr);
    EXPECT_EQ(TvSprite::createWithSpriteFrame(nullptr), nullptr);
    EXPECT_EQ(TvSprite::create("no-such-picture.png"), nullptr);
}

TEST_F(Catalogue, BodySpriteFindsTheCooldownOfBothSpriteClasses)
{
    TvSprite* piece = builder->addWoodBox(ov::Vec2(100, 100), true);
    RoleSprite* egg = builder->addOrange(ov::Vec2(200, 100), 27, true, EGG_COLOR_PLAIN);
    ov::Sprite* plain = ov::Sprite::createWithSpriteFrameName("woodBox.png");
    // The lookup must return the address of the sprite's own counter, not a copy, so that a write
    // through the pointer reaches the sprite. A plain engine sprite has no such counter and yields
    // null, which callers have to check for.
    EXPECT_EQ(physics::soundCooldown(piece), &piece->soundCooldown);
    EXPECT_EQ(physics::soundCooldown(egg), &egg->soundCooldown);
    EXPECT_EQ(physics::soundCooldown(plain), nullptr);
}

// --- generic builders ------------------------------------------------------------------------------

struct BoxCase {
    bool byAngle;
    // Expected half width and half height in metres, at 32 pixels to the metre. A full side of n
    // pixels therefore has a half extent of n / 64.
    b2Vec2 halfExtents;
};

// PieceWorld already supplies the GoogleTest fixture base, so the parameter comes in through
// WithParamInterface; deriving from TestWithParam as well would bring in a second Test base.
class BoxBuilders : public PieceWorld, public testing::WithParamInterface<BoxCase> {};

TEST_P(BoxBuilders, HalfExtentsOfATwentyTwoByTwelvePicture)
{
    const BoxCase c = GetParam();
    TvSprite* sprite = TvSprite::createWithSpriteFrameName("woodBox.png");
    layer->addChild(sprite);
    // The position is set before the body is built because the builders take no position argument
    // and read it from the sprite: (64, 96) pixels becomes (2, 3) metres.
    sprite->setPosition(ov::Vec2(64, 96));
    // Both builders get the same 22 by 12 size and differ in the extra angle argument, 0.5, which
    // must come back unchanged from GetAngle.
    b2Body* body = c.byAngle ? builder->addBoxB2BodyByAngle(sprite, 22, 12, 0.5f, 1, 0.2f, 0, b2_dynamicBody)
                             : builder->addBoxB2Body(sprite, 22, 12, 1, 0.2f, 0, b2_dynamicBody);
    ASSERT_NE(body, nullptr);
    EXPECT_NEAR(boxHalfExtents(body).x, c.halfExtents.x, kExact);
    EXPECT_NEAR(boxHalfExtents(body).y, c.halfExtents.y, kExact);
    EXPECT_FLOAT_EQ(body->GetPosition().x, 2);
    EXPECT_FLOAT_EQ(body->GetPosition().y, 3);
    EXPECT_FLOAT_EQ(body->GetAngle(), c.byAngle ? 0.5f : 0.0f);
    // The body has to lead back to its sprite, since the other tests reach a piece's picture
    // through this link.
    EXPECT_EQ(physics::bodySprite(body), sprite);
    // The box keeps Box2D's standard polygon skin; a builder that changed the radius would alter
    // the gap at which pieces rest on each other.
    EXPECT_FLOAT_EQ(body->GetFixtureList()->GetShape()->m_radius, b2_polygonRadius);
}

// The plain builder takes one pixel off the height, (12 - 1) / 64 = 0.171875, while the angled one
// uses it whole, 12 / 64 = 0.1875. The width is 22 / 64 = 0.34375 in both.
INSTANTIATE_TEST_SUITE_P(b2Element, BoxBuilders,
                         testing::Values(BoxCase{false, b2Vec2(0.34375f, 0.171875f)},
                                         BoxCase{true, b2Vec2(0.34375f, 0.1875f)}));

struct BulletCase {
    int tag;
    // Whether Box2D should run continuous collision for this body against other dynamic bodies as
    // well.
    bool bullet;
};

class RoundBuilder : public PieceWorld, public testing::WithParamInterface<BulletCase> {};

TEST_P(RoundBuilder, TyresBlastsAndEggsAreBullets)
{
    const BulletCase c = GetParam();
    TvSprite* sprite = TvSprite::createWithSpriteFrameName("wheel.png");
    // The tag must be on the sprite before the body is built: the builder has no bullet argument
    // and tells the kinds apart by tag alone.
    layer->addChild(sprite, 0, c.tag);
    b2Body* body = builder->addRoundB2Body(sprite, 28, 1, 0.5f, 0, b2_dynamicBody);
    EXPECT_EQ(body->IsBullet(), c.bullet);
    // The size argument is a diameter in pixels: 28 / 2 / 32 = 0.4375 metres.
    EXPECT_FLOAT_EQ(body->GetFixtureList()->GetShape()->m_radius, 0.4375f);
}

INSTANTIATE_TEST_SUITE_P(b2Element, RoundBuilder,
                         testing::Values(BulletCase{TAG_EGG, true}, BulletCase{TAG_TYRE, true},
                                         BulletCase{TAG_BLAST, true}, BulletCase{TAG_WHEEL, false},
                                         BulletCase{TAG_BALL, false}));

struct ChainCase {
    int points;
    int edges;
};

class PointBuilder : public PieceWorld, public testing::WithParamInterface<ChainCase> {};

// The points form an open chain, so n points give n - 1 edges and the last is not joined to the
// first: 4 points make 3 edges. One point or none gives a body without fixtures rather than a
// failure.
TEST_P(PointBuilder, OneTwoSidedEdgeBetweenEachPairOfPoints)
{
    const ChainCase c = GetParam();
    const b2Vec2 points[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // With a null sprite the position comes from the first argument, 96 / 32 = 3 metres, and the
    // body carries no picture.
    b2Body* body = builder->addBodyByPoint(ov::Vec2(96, 32), 1, 0.1f, points, c.points, nullptr);
    EXPECT_EQ(body->GetType(), b2_staticBody);
    EXPECT_FLOAT_EQ(body->GetPosition().x, 3);
    EXPECT_EQ(physics::bodySprite(body), nullptr);
    int edges = 0;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext(), ++edges) {
        // The type is asserted first because the cast on the next line is only valid for an edge
        // shape.
        ASSERT_EQ(f->GetType(), b2Shape::e_edge);
        // A one-sided edge lets bodies through from behind, so its behaviour would depend on the
        // order in which the points are listed. Two-sided edges stop bodies from either side.
        EXPECT_FALSE(static_cast<const b2EdgeShape*>(f->GetShape())->m_oneSided);
        EXPECT_FLOAT_EQ(f->GetRestitution(), 0);
        EXPECT_FLOAT_EQ(f->GetFriction(), 0.1f);
    }
    EXPECT_EQ(edges, c.edges);
}

INSTANTIATE_TEST_SUITE_P(b2Element, PointBuilder,
                         testing::Values(ChainCase{4, 3}, ChainCase{3, 2}, ChainCase{2, 1}, ChainCase{1, 0},
                                         ChainCase{0, 0}));

TEST_F(Catalogue, OutlineSpriteKeepsItsTagAndSitsOnTheBody)
{
    TvSprite* sprite = TvSprite::createWithSpriteFrameName("img-9.png");
    // The tag is set by the caller beforehand, and the builder must leave it alone while it adds
    // the sprite to the layer, places it and sets its z order.
    sprite->setTag(77);
    const b2Vec2 points[] = {{0, 0}, {1, 0}};
    b2Body* body = builder->addBodyByPoint(ov::Vec2(230, 56), 1, 0.1f, points, 2, sprite);
    EXPECT_EQ(sprite->getParent(), layer.get());
    EXPECT_EQ(sprite->getTag(), 77);
    EXPECT_EQ(sprite->getLocalZOrder(), Z_PIECE);
    EXPECT_EQ(sprite->getPosition(), ov::Vec2(230, 56));
    EXPECT_EQ(physics::bodySprite(body), sprite);
}

// --- bricks and battens --------------------------------------------------------------------------

struct BlockCase {
    // 0 lays the brick flat and 1 stands it upright. The size passed in stays 22 by 12 either way;
    // the builder swaps the sides.
    int orientation;
    const char* framePrefix;
    b2Vec2 halfExtents;
};

class Blocks : public PieceWorld, public testing::WithParamInterface<BlockCase> {};

TEST_P(Blocks, AStaticBrickOfTheDrawnSize)
{
    const BlockCase c = GetParam();
    // With false as the second argument the builder makes a body and returns null, so the piece
    // has to be fetched through the newest body. With true it returns the sprite and makes no
    // body.
    EXPECT_EQ(builder->addBlock(ov::Vec2(240, 47), false, ov::Size(22, 12), c.orientation), nullptr);
    b2Body* body = newestBody();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetType(), b2_staticBody);
    EXPECT_NEAR(boxHalfExtents(body).x, c.halfExtents.x, kExact);
    EXPECT_NEAR(boxHalfExtents(body).y, c.halfExtents.y, kExact);
    EXPECT_FLOAT_EQ(body->GetPosition().x, 7.5f);
    EXPECT_FLOAT_EQ(body->GetPosition().y, 1.46875f);
    auto* sprite = static_cast<TvSprite*>(physics::bodySprite(body));
    EXPECT_EQ(sprite->getTag(), TAG_BLOCK);
    // Finding the prefix at position 0 means the name starts with it. The underscore keeps the two
    // families apart, as "blockv_00.png" does not start with "block_".
    EXPECT_EQ(sprite->frameName.rfind(c.framePrefix, 0), 0u) << sprite->frameName;
    EXPECT_EQ(sprite->frameName.size(), std::string(c.framePrefix).size() + 6); // "NN.png"
    const float drawnWidth = sprite->getContentSize().width * sprite->getScaleX();
    // The picture is scaled to match the body's width: 0.34375 * 2 * 32 = 22 pixels lying, 0.1875
    // * 2 * 32 = 12 standing.
    EXPECT_FLOAT_EQ(drawnWidth, c.halfExtents.x * 2 * 32);
}

INSTANTIATE_TEST_SUITE_P(b2Element, Blocks,
                         testing::Values(BlockCase{0, "block_", b2Vec2(0.34375f, 0.171875f)},
                                         BlockCase{1, "blockv_", b2Vec2(0.1875f, 0.328125f)}));

TEST_F(Catalogue, BrickPicturesComeInFiveVariants)
{
    // The variant is drawn at random, so a fixed seed makes all hundred draws the same on each
    // run. Comparing whole sets fails on a variant that is absent as well as on an unexpected
    // sixth.
    ov::Random::seed(7);
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) seen.insert(builder->addBlock(ov::Vec2(0, 0), true, ov::Size(22, 12), 0)->frameName);
    EXPECT_EQ(seen,
              (std::set<std::string>{"block_00.png", "block_01.png", "block_02.png", "block_03.png", "block_04.png"}));
}

TEST_F(Catalogue, PictureOnlyPiecesHaveNoBody)
{
    TvSprite* brick = builder->addBlock(ov::Vec2(240, 23), true, ov::Size(22, 12), 0);
    ASSERT_NE(brick, nullptr);
    EXPECT_EQ(brick->getParent(), layer.get());
    EXPECT_EQ(world->GetBodyCount(), 0);
}

TEST_F(Catalogue, RowsOfBricksAreCentredOnTheirPosition)
{
    builder->addAnyCountBlock(ov::Vec2(100, 50), 3, ov::Size(22, 12), false);
    builder->addAnyCountBlock(ov::Vec2(300, 50), 4, ov::Size(22, 12), false);
    std::vector<float> xs;
    for (b2Body* b = world->GetBodyList(); b; b = b->GetNext()) xs.push_back(b->GetPosition().x * 32);
    // Box2D lists the newest body first, so the positions are sorted before they are compared with
    // the ascending list.
    std::sort(xs.begin(), xs.end());
    // Brick i sits at centre + (i - (n - 1) / 2) * 22. Three bricks at 100 put the middle one on
    // the centre: 78, 100, 122. Four at 300 straddle it: 267, 289, 311, 333.
    const std::vector<float> expected{78, 100, 122, 267, 289, 311, 333};
    ASSERT_EQ(xs.size(), expected.size());
    for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], expected[i], 1e-3f);
}

TEST_F(Catalogue, AColumnOfBricksHasBodiesOnlyAtItsTop)
{
    builder->addAnyCountBlockV(ov::Vec2(55, 91), 4, ov::Size(22, 12), 3);
    EXPECT_EQ(world->GetBodyCount(), 2); // bricks 0 and 1
    // The lower two bricks are pictures only: all four sprites are in the layer, but just two have
    // bodies. The limit of 79 below is one brick height of 12 under the top position, 91.
    EXPECT_EQ(layer->getChildrenCount(), 4u);
    for (b2Body* b = world->GetBodyList(); b; b = b->GetNext()) EXPECT_GE(b->GetPosition().y * 32, 79 - 1e-3f);
}

TEST_F(Catalogue, TurfIsScaledAndItsGrassIsNotSolid)
{
    builder->addSod(ov::Vec2(240, 20), 100, "sod_0.png"); // 200 x 20 scaled by 0.5
    EXPECT_NEAR(boxHalfExtents(newestBody()).x, 100 / 64.0f, kExact);
    // Nine pixels of grass are taken off the height after scaling, not before: 20 * 0.5 - 9 = 1
    // pixel is solid here. At natural size, further down, it is 20 - 9 = 11.
    EXPECT_NEAR(boxHalfExtents(newestBody()).y, (10 - 9) / 64.0f, kExact);
    // A width of -1 asks for the picture's own size instead of a scale worked out from the width.
    builder->addSod(ov::Vec2(240, 20), -1, "sod_0.png"); // natural size
    EXPECT_NEAR(boxHalfExtents(newestBody()).x, 200 / 64.0f, kExact);
    EXPECT_NEAR(boxHalfExtents(newestBody()).y, (20 - 9) / 64.0f, kExact);
    EXPECT_EQ(physics::bodySprite(newestBody())->getTag(), TAG_NONE);
}

TEST_F(Catalogue, BattensStandOrLieByTheirSize)
{
    // Orientation is not passed in; the longer side decides it. 8 by 217 takes the upright frame
    // and 28 by 10 the lying one, and each builder has its own colour.
    auto* upright = builder->addBatten(ov::Vec2(100, 100), ov::Size(8, 217), true, b2_staticBody);
    auto* flat = builder->addBattenBlown(ov::Vec2(100, 100), ov::Size(28, 10), true, b2_staticBody);
    EXPECT_EQ(upright->frameName, "batten_v_yellow.png");
    EXPECT_EQ(flat->frameName, "batten_h_brown.png");
    EXPECT_FLOAT_EQ(upright->getContentSize().height * upright->getScaleY(), 217);
    builder->addBatten(ov::Vec2(100, 100), ov::Size(8, 217), false, b2_dynamicBody);
    // The picture fills the full 217 pixels, but the body is one pixel shorter: (217 - 1) / 64.
    EXPECT_NEAR(boxHalfExtents(newestBody()).y, 216 / 64.0f, kExact);
    EXPECT_EQ(newestBody()->GetType(), b2_dynamicBody);
}

// --- boxes and barrels ---------------------------------------------------------------------------

struct BarrelCase {
    // The kind is itself a tag constant. It selects the picture, body type and friction, and ends
    // up as the sprite's tag.
    int kind;
    const char* frame;
    b2BodyType type;
    float friction;
};

class Barrels : public PieceWorld, public testing::WithParamInterface<BarrelCase> {};

TEST_P(Barrels, KindChoosesPictureBodyAndFriction)
{
    const BarrelCase c = GetParam();
    builder->addBarrel(ov::Vec2(186.5f, 82), false, c.kind);
    b2Body* body = newestBody();
    EXPECT_EQ(body->GetType(), c.type);
    EXPECT_FLOAT_EQ(body->GetFixtureList()->GetFriction(), c.friction);
    EXPECT_FLOAT_EQ(body->GetFixtureList()->GetDensity(), 1.0f);
    EXPECT_FLOAT_EQ(body->GetFixtureList()->GetRestitution(), 0.1f);
    auto* sprite = static_cast<TvSprite*>(physics::bodySprite(body));
    EXPECT_EQ(sprite->frameName, c.frame);
    EXPECT_EQ(sprite->getTag(), c.kind);
}

// The fixed and the loose barrel share a picture and friction and differ only in body type and
// tag, so a player sees no difference until one is pushed.
INSTANTIATE_TEST_SUITE_P(b2Element, Barrels,
                         testing::Values(BarrelCase{TAG_FIXED_BARREL, "Barrel.png", b2_staticBody, 0.3f},
                                         BarrelCase{TAG_BARREL, "Barrel.png", b2_dynamicBody, 0.3f},
                                         BarrelCase{TAG_DRUM, "drum.png", b2_dynamicBody, 0.2f}));

// --- polygon pieces ------------------------------------------------------------------------------

struct SevenCase {
    const char* side;
    const char* frame;
    // Whether the heavy bar's centroid lies left of the body's origin, that is, at a negative x.
    bool uprightOnTheLeft;
};

class Sevens : public PieceWorld, public testing::WithParamInterface<SevenCase> {};

TEST_P(Sevens, TheUprightBarIsOnTheNamedSide)
{
    const SevenCase c = GetParam();
    builder->add7Type(ov::Vec2(240, 160), c.side, false);
    b2Body* body = newestBody();
    EXPECT_EQ(static_cast<TvSprite*>(physics::bodySprite(body))->frameName, c.frame);
    EXPECT_EQ(body->GetType(), b2_dynamicBody);
    int fixtures = 0;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext(), ++fixtures) {
        const auto* quad = static_cast<const b2PolygonShape*>(f->GetShape());
        EXPECT_FLOAT_EQ(f->GetFriction(), 0.2f);
        // The fixtures are told apart by density, not by their order in the list: 4.5 marks the
        // upright bar and the other has 1. Exact comparison works because 4.5 has an exact float
        // value.
        if (f->GetDensity() == 4.5f)
            EXPECT_EQ(quad->m_centroid.x < 0, c.uprightOnTheLeft);
        else
            EXPECT_FLOAT_EQ(f->GetDensity(), 1.0f);
    }
    EXPECT_EQ(fixtures, 2);
}

INSTANTIATE_TEST_SUITE_P(b2Element, Sevens,
                         testing::Values(SevenCase{"left", "7_R.png", true}, SevenCase{"right", "7_L.png", false}));

TEST_F(Catalogue, TriangleHasItsApexUp)
{
    builder->addTriangle(ov::Vec2(240, 160), "triangle_yellow.png", false, b2_staticBody);
    const auto* shape = static_cast<const b2PolygonShape*>(newestBody()->GetFixtureList()->GetShape());
    // The loop below reads three vertices, so a different count has to stop the test here.
    ASSERT_EQ(shape->m_count, 3);
    float top = -1e9f;
    for (int i = 0; i < 3; ++i) top = std::max(top, shape->m_vertices[i].y);
    // The highest vertex lies 15 pixels above the body's origin, 15 / 32 metres.
    EXPECT_FLOAT_EQ(top, 15 / 32.0f);
    EXPECT_EQ(newestBody()->GetType(), b2_staticBody);
}

TEST_F(Catalogue, RampPropIsAnOpenChainOfFiveEdges)
{
    builder->addImg_9(ov::Vec2(230, 56), 0);
    int edges = 0;
    for (b2Fixture* f = newestBody()->GetFixtureList(); f; f = f->GetNext()) ++edges;
    // Five edges come from six points, as the chain is left open.
    EXPECT_EQ(edges, 5);
    EXPECT_EQ(physics::bodySprite(newestBody())->getTag(), TAG_NONE);
}

// --- eggs, drops, blasts and bombs -----------------------------------------------------------------

TEST_F(Catalogue, AnEggMadeAsAPictureIsStillListed)
{
    RoleSprite* egg = builder->addOrange(ov::Vec2(240, 320), 27, true, EGG_COLOR_GREEN);
    ASSERT_NE(egg, nullptr);
    // The egg list must include eggs without a body, so code walking it cannot assume that each
    // entry has one.
    ASSERT_EQ(builder->eggs.size(), 1u);
    EXPECT_EQ(builder->eggs.at(0), egg);
    EXPECT_EQ(world->GetBodyCount(), 0);
    EXPECT_EQ(egg->getTag(), TAG_EGG);
    EXPECT_EQ(egg->getLocalZOrder(), Z_CHARACTER);
}

TEST_F(Catalogue, AnEggWithABodyIsADynamicBullet)
{
    RoleSprite* egg = builder->addOrange(ov::Vec2(240, 320), 27, false, EGG_COLOR_PLAIN);
    b2Body* body = bodyOf(egg);
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->IsBullet());
    EXPECT_EQ(body->GetType(), b2_dynamicBody);
    // The size argument is the egg's diameter in pixels: 27 / 2 = 13.5, then 32 pixels to the
    // metre.
    EXPECT_FLOAT_EQ(body->GetFixtureList()->GetShape()->m_radius, 13.5f / 32);
    EXPECT_FLOAT_EQ(body->GetFixtureList()->GetDensity(), 0.5f);
}

TEST_F(Catalogue, ADropIsLethalForThreePointTwoSeconds)
{
    TvSprite* drop = builder->addRain(ov::Vec2(100, 300), 8);
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->getLocalZOrder(), Z_DROP);
    EXPECT_FLOAT_EQ(bodyOf(drop)->GetFixtureList()->GetRestitution(), 0.8f);
    // Stop one frame short of the 3.2 seconds, where the drop must still have its lethal tag. Two
    // more frames pass the deadline with one to spare for rounding in the summed frame times.
    frames(framesIn(3.2) - 1);
    EXPECT_EQ(drop->getTag(), TAG_DROP);
    frames(2);
    EXPECT_EQ(drop->getTag(), TAG_DROP_SPENT);
}

struct BlastCase {
    // Pixels between the particle and the second egg, which stands at x = 400.
    float distance;
    bool lethal;
};

class Blasts : public PieceWorld, public testing::WithParamInterface<BlastCase> {};

TEST_P(Blasts, AParticleNearAnEggIsLethal)
{
    const BlastCase c = GetParam();
    builder->addOrange(ov::Vec2(200, 100), 27, false, EGG_COLOR_PLAIN);
    // The egg near the particle is the second one in the list, so a search that looked only at the
    // first would miss it. At distance 100 the particle is at 300, midway between both eggs, and
    // harmless.
    builder->addOrange(ov::Vec2(400, 100), 27, false, EGG_COLOR_PLAIN);
    RoleSprite* particle = builder->addBombForce(ov::Vec2(400 - c.distance, 100), b2Vec2(0, 0));
    ASSERT_NE(particle, nullptr);
    EXPECT_EQ(particle->isLethal, c.lethal);
    EXPECT_EQ(particle->getTag(), TAG_BLAST);
    EXPECT_EQ(particle->getLocalZOrder(), Z_BLAST);
    // The particle is invisible; it exists for its push and its contacts.
    EXPECT_EQ(particle->getOpacity(), 0);
}

// The reach is 35 pixels with the limit included: 35.0 is lethal and 35.1 is not.
INSTANTIATE_TEST_SUITE_P(b2Element, Blasts,
                         testing::Values(BlastCase{35.0f, true}, BlastCase{35.1f, false}, BlastCase{0.0f, true},
                                         BlastCase{100.0f, false}));

TEST_F(Catalogue, ABlastIsPushedInTheNextStepOnlyAndSpentAfterwards)
{
    const b2Vec2 force(60, 0);
    RoleSprite* particle = builder->addBombForce(ov::Vec2(240, 160), force);
    b2Body* body = bodyOf(particle);
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->IsBullet());
    EXPECT_TRUE(body->IsAwake());
    steps(1);
    // One step of a constant force adds force / mass * step time to the velocity. The second step
    // must leave the speed as it is; a force still acting would double it.
    const float pushed = force.x / body->GetMass() * kFrame;
    EXPECT_NEAR(body->GetLinearVelocity().x, pushed, 1e-4f);
    steps(1);
    EXPECT_NEAR(body->GetLinearVelocity().x, pushed, 1e-4f); // the force is gone
    frames(2);
    EXPECT_EQ(particle->getTag(), TAG_BLAST_SPENT);
}

TEST_F(Catalogue, ABombCannotBeLitWhileItFadesIn)
{
    EXPECT_EQ(builder->addbomb(ov::Vec2(313, 98), 20, false), nullptr);
    auto* bomb = static_cast<RoleSprite*>(physics::bodySprite(newestBody()));
    EXPECT_EQ(bomb->getTag(), TAG_BOMB);
    EXPECT_TRUE(bomb->isAnimating);
    // One frame before the 1.5 second fade ends the bomb still counts as animating; the two frames
    // after that carry it past the end.
    frames(framesIn(1.5) - 1);
    EXPECT_TRUE(bomb->isAnimating);
    frames(2);
    EXPECT_FALSE(bomb->isAnimating);
    // The fade has finished and left the list of actions, so the single one still running is the
    // blink.
    EXPECT_EQ(bomb->getNumberOfRunningActions(), 1u); // the blinking goes on
}

// --- cover pieces ----------------------------------------------------------------------------------

struct CoverCase {
    levels::CoverPiece kind;
    int tag;
    const char* frame;
    float radius; // 0 for pieces with a box or polygon
};

class Covers : public PieceWorld, public testing::WithParamInterface<CoverCase> {};

TEST_P(Covers, TheDroppedPieceIsTheOneOfItsKind)
{
    const CoverCase c = GetParam();
    EXPECT_EQ(builder->addCover(c.kind, ov::Vec2(240, 200), false), nullptr);
    b2Body* body = newestBody();
    ASSERT_NE(body, nullptr);
    // Expected for every kind, including the one whose table entry says static: a dropped cover
    // piece has to fall.
    EXPECT_EQ(body->GetType(), b2_dynamicBody);
    auto* sprite = static_cast<TvSprite*>(physics::bodySprite(body));
    EXPECT_EQ(sprite->frameName, c.frame);
    EXPECT_EQ(sprite->getTag(), c.tag);
    // Only the tyres carry a radius. For them the picture must be as wide as the body's diameter,
    // radius * 2 * 32 pixels, so 30 / 32 metres is drawn 60 wide.
    if (c.radius > 0) {
        EXPECT_FLOAT_EQ(body->GetFixtureList()->GetShape()->m_radius, c.radius);
        EXPECT_TRUE(body->IsBullet());
        EXPECT_FLOAT_EQ(sprite->getContentSize().width * sprite->getScaleX(), c.radius * 64);
    }
}

using levels::CoverPiece;
INSTANTIATE_TEST_SUITE_P(
    b2Element, Covers,
    testing::Values(CoverCase{CoverPiece::Tyre, TAG_TYRE, "tyre.png", 30 / 32.0f},
                    CoverCase{CoverPiece::TyreNamed, TAG_TYRE, "tyre_2.png", 25 / 32.0f},
                    CoverCase{CoverPiece::WoodBox, TAG_WOOD_BOX, "woodBox.png", 0},
                    CoverCase{CoverPiece::WoodBoxNamed, TAG_WOOD_BOX, "woodBox_2.png", 0},
                    CoverCase{CoverPiece::BarrelNamed, TAG_BARREL, "Barrel_2.png", 0},
                    CoverCase{CoverPiece::Drum, TAG_DRUM, "drum.png", 0},
                    // The static triangle of the table falls all the same once it is dropped.
                    CoverCase{CoverPiece::TriangleStatic, TAG_TRIANGLE, "triangle_yellow.png", 0},
                    CoverCase{CoverPiece::TriangleDynamic, TAG_TRIANGLE, "triangle_yellow.png", 0}));

TEST_F(Catalogue, AKindTheTableDoesNotKnowMakesNothing)
{
    // A value outside the table must leave both the world and the layer empty, without falling
    // back to some default piece.
    builder->addCover(static_cast<levels::CoverPiece>(99), ov::Vec2(240, 200), false);
    EXPECT_EQ(world->GetBodyCount(), 0);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
}

// --- missing frames ------------------------------------------------------------------------------

class MissingFrames : public PieceWorld,
                      public testing::WithParamInterface<std::pair<const char*, std::function<void(b2Element&)>>> {};

TEST_P(MissingFrames, BuildersMakeNothingAndLogOneLine)
{
    // Removing the atlas frames is not enough, because the rope picture is loaded from its own
    // file. The textures, that file and the cached path lookups all have to go, or a cached copy
    // could still satisfy the builder.
    testatlas::clear();
    ov::TextureCache::getInstance()->removeAllTextures();
    std::filesystem::remove(pictures / "rope.png");
    ov::FileUtils::getInstance()->purgeCachedEntries();
    int lines = 0;
    // The sink captures a local counter by reference, so the previous sink must be put back before
    // this test returns. The checks come after that, and nothing in between leaves early.
    const ov::LogSink previous = ov::setLogSink([&lines](const std::string&) { ++lines; });
    GetParam().second(*builder);
    ov::setLogSink(previous);
    // Exactly one line, even for pieces made of several parts such as the car or the rope: the
    // builder has to stop at the first missing picture and leave no half-built bodies, joints,
    // sprites or list entries.
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(world->GetBodyCount(), 0);
    EXPECT_EQ(world->GetJointCount(), 0);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    EXPECT_TRUE(builder->eggs.empty());
    EXPECT_TRUE(builder->ropes.empty());
}

using Build = std::function<void(b2Element&)>;
// Each string becomes the suffix of its test's name through the lambda at the end, so a new entry
// needs a unique one made only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    b2Element, MissingFrames,
    testing::Values(
        std::make_pair("block", Build([](b2Element& e) { e.addBlock(ov::Vec2(240, 47), false, ov::Size(22, 12), 0); })),
        std::make_pair("egg", Build([](b2Element& e) { e.addOrange(ov::Vec2(240, 47), 27, false, 39); })),
        std::make_pair("bomb", Build([](b2Element& e) { e.addbomb(ov::Vec2(240, 47), 20, false); })),
        std::make_pair("drop", Build([](b2Element& e) { e.addRain(ov::Vec2(240, 47), 8); })),
        std::make_pair("blast", Build([](b2Element& e) { e.addBombForce(ov::Vec2(240, 47), b2Vec2(1, 1)); })),
        std::make_pair("seven", Build([](b2Element& e) { e.add7Type(ov::Vec2(240, 47), "left", false); })),
        std::make_pair("prop", Build([](b2Element& e) { e.addHouse(ov::Vec2(240, 47)); })),
        std::make_pair("sod", Build([](b2Element& e) { e.addSod(ov::Vec2(240, 47), 50, "sod_0.png"); })),
        std::make_pair("cover", Build([](b2Element& e) { e.addCover(levels::CoverPiece::Tyre, ov::Vec2(240, 47), false); })),
        std::make_pair("rood", Build([](b2Element& e) { e.addRoodJoint(ov::Vec2(240, 160), true); })),
        std::make_pair("switch",
                       Build([](b2Element& e) { e.addSwitchJoint(ov::Vec2(240, 160), 5, "join_batten.png"); })),
        std::make_pair("lift", Build([](b2Element& e) { e.addPrismaticJoin(ov::Vec2(433.5f, 15), 33, 0.5f); })),
        std::make_pair("car", Build([](b2Element& e) { e.addCar(ov::Vec2(330, 150)); })),
        std::make_pair("rope",
                       Build([](b2Element& e) { e.addRope("ball.png", ov::Vec2(190, 146), ov::Vec2(190, 225), 34); }))),
    [](const auto& info) { return std::string(info.param.first); });

} // namespace
