// The level table and the nine laid-out levels. Each level is built in a bare world over the
// game's real atlases and stepped as the play scene steps it, without covers: it must settle and
// then stand, with no egg lost and no piece gone.

#include "tools/levelcheck/LevelRun.h"

#include "physics/PhysicsDefs.h"
#include "physics/b2Element.h"
#include "physics/levels/LevelTable.h"

#include "assets/SpriteFrameCache.h"
#include "characters/RoleSprite.h"
#include "core/RefPtr.h"
#include "scene/Node.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

/// Seconds a level is given to settle (level 1's egg drops from the top of the screen).
constexpr float kSettleTime = 2.0f;
/// Seconds a settled level must then stand.
constexpr float kStandTime = 5.0f;
/// An egg that drifts farther than this while the level stands (points, half an egg) has rolled
/// away. Less is allowed: level 1's egg lands hard and rocks slowly on its brick for a while.
constexpr float kEggDrift = b2Element::kEggDiameter / 2;
/// Every body must end slower than this (m/s), machines with motors aside.
constexpr float kRestSpeed = 0.05f;
/// Positions are compared to within this (points).
constexpr float kPositionTolerance = 0.01f;

class LevelsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { atlasesLoaded = LevelRun::loadAtlases(OVINDO_RESOURCE_ROOT); }
    void SetUp() override
    {
        ASSERT_TRUE(atlasesLoaded) << "the game's atlases did not load from " << OVINDO_RESOURCE_ROOT;
    }

    static bool atlasesLoaded;
};

bool LevelsTest::atlasesLoaded = false;

/// What a build put into the world: every body's tag, type and place, in creation order.
std::vector<std::tuple<int, int, float, float>> bodiesOf(const LevelRun& run)
{
    std::vector<std::tuple<int, int, float, float>> bodies;
    for (const LevelRun::BodyState& body : run.bodies())
        bodies.emplace_back(body.tag, int(body.type), body.start.x, body.start.y);
    return bodies;
}

// --- the level table ---------------------------------------------------------------------------

TEST(LevelTable, StageKOfBoxZeroIsLevelKAndOfBoxOneLevelTwentyPlusK)
{
    struct Case {
        int box;
        int stage;
        int level;
    };
    const Case cases[] = {
        {0, 1, 1},  {0, 14, 14}, {0, 20, 20}, {1, 1, 21}, {1, 3, 23}, {1, 20, 40}, {0, 0, 0},
        {0, 21, 0}, {1, 0, 0},   {1, 21, 0},  {0, -1, 0}, {2, 1, 0},  {-1, 5, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shape::levelNumber(c.box, c.stage), c.level) << "box " << c.box << " stage " << c.stage;
}

TEST_F(LevelsTest, ShowLevelBuildsTheLevelOfItsBoxAndStageAndNothingOutsideTheTable)
{
    using LevelFunction = void (b2Element::*)();
    struct Case {
        int box;
        int stage;
        LevelFunction level; // none: nothing is built
    };
    const Case cases[] = {
        {0, 1, &b2Element::showLevel1},
        {0, 3, &b2Element::showLevel3},
        {0, 17, &b2Element::showLevel17},
        {1, 3, &b2Element::showLevel23},
        {1, 8, &b2Element::showLevel28},
        {1, 12, &b2Element::showLevel32},
        {0, 0, nullptr},
        {0, 21, nullptr},
        {1, 0, nullptr},
        {1, 21, nullptr},
        {2, 1, nullptr},
        {-1, 3, nullptr},
    };
    for (const Case& c : cases) {
        LevelRun dispatched([&c](b2Element& builder) { builder.showLevel(c.box, c.stage); });
        LevelRun direct([&c](b2Element& builder) {
            if (c.level) (builder.*c.level)();
        });
        EXPECT_EQ(bodiesOf(dispatched), bodiesOf(direct)) << "box " << c.box << " stage " << c.stage;
        EXPECT_EQ(dispatched.builder().eggs.size(), direct.builder().eggs.size());
        EXPECT_EQ(dispatched.layer()->getChildrenCount(), direct.layer()->getChildrenCount());
        if (!c.level) {
            EXPECT_EQ(dispatched.layer()->getChildrenCount(), 0u) << "box " << c.box << " stage " << c.stage;
        }
    }
}

// --- what each level is made of ----------------------------------------------------------------

struct LevelContents {
    int level;
    /// Where the eggs are made, in the order they go into the builder's list.
    std::vector<ov::Vec2> eggs;
    /// Bricks with a body, and bricks that are only pictures.
    int bricks;
    int pictureOnlyBricks;
};

const LevelContents kContents[] = {
    {1, {{240, 320}}, 7, 11},
    {3, {{221.5f, 100}}, 0, 0},
    {5, {{199, 172.5f}, {279, 172.5f}}, 0, 0},
    {14, {{157, 198}, {323, 198}}, 76, 0},
    {17, {{332, 137}}, 24, 0},
    {23, {{221, 70}, {248, 70}, {275, 70}, {211, 97}, {238, 97}, {179, 267}}, 0, 0},
    {27, {{208, 61}, {272, 61}}, 0, 0},
    {28, {{425, 189.5f}, {367, 212}}, 0, 0},
    {29, {{225, 189.2f}, {277, 195.4f}}, 0, 0},
    {32, {{95, 226}, {385, 226}}, 2, 0},
    {34, {{248.5f, 133}}, 3, 0},
    {35, {{106, 155.5f}, {383.5f, 155.5f}}, 20, 0},
    {36, {{240, 83.5f}}, 0, 0},
    {39, {{321.5f, 79}}, 13, 0},
    {40, {{140, 85}, {233, 87.5f}}, 1, 0},
};

int boxOf(int level) { return shape::boxOfLevel(level); }
int stageOf(int level) { return shape::stageOfLevel(level); }

TEST_F(LevelsTest, EachLevelMakesItsEggsInOrderAndItsBricks)
{
    for (const LevelContents& contents : kContents) {
        SCOPED_TRACE("level " + std::to_string(contents.level));
        LevelRun run(boxOf(contents.level), stageOf(contents.level));
        const auto& eggs = run.builder().eggs;
        ASSERT_EQ(eggs.size(), contents.eggs.size());
        for (size_t i = 0; i < eggs.size(); ++i) {
            EXPECT_NEAR(eggs.at(i)->getPositionX(), contents.eggs[i].x, kPositionTolerance) << "egg " << i;
            EXPECT_NEAR(eggs.at(i)->getPositionY(), contents.eggs[i].y, kPositionTolerance) << "egg " << i;
        }
        int brickBodies = 0;
        for (const LevelRun::BodyState& body : run.bodies()) brickBodies += body.tag == TAG_BLOCK;
        int brickPictures = 0;
        for (const auto& child : run.layer()->getChildren()) brickPictures += child->getTag() == TAG_BLOCK;
        EXPECT_EQ(brickBodies, contents.bricks);
        EXPECT_EQ(brickPictures - brickBodies, contents.pictureOnlyBricks);
    }
}

TEST_F(LevelsTest, LevelOnePlacesItsBodiedBrickRowAndDrums)
{
    LevelRun run(0, 1);
    std::vector<ov::Vec2> bricks, drums;
    for (const LevelRun::BodyState& body : run.bodies()) {
        if (body.tag == TAG_BLOCK) bricks.push_back(body.start);
        if (body.tag == TAG_DRUM) drums.push_back(body.start);
    }
    ASSERT_EQ(bricks.size(), 7u);
    for (size_t i = 0; i < bricks.size(); ++i) {
        EXPECT_FLOAT_EQ(bricks[i].x, 174 + 22 * float(i));
        EXPECT_FLOAT_EQ(bricks[i].y, 47);
    }
    ASSERT_EQ(drums.size(), 2u);
    EXPECT_FLOAT_EQ(drums[0].x, 186.5f);
    EXPECT_FLOAT_EQ(drums[1].x, 293.5f);
}

TEST_F(LevelsTest, AMissingSceneryPictureLeavesOutItsOutlinesAndNothingElse)
{
    // Without "img-10.png" level 29 has no size to work its girder out from: the girder and the
    // two pads that take their size from it are left out, everything else is built.
    ov::SpriteFrameCache* cache = ov::SpriteFrameCache::getInstance();
    const ov::RefPtr<ov::SpriteFrame> girder(cache->findSpriteFrame("img-10.png"));
    ASSERT_TRUE(girder);
    const size_t complete = LevelRun(1, 9).bodies().size();
    cache->removeSpriteFrameByName("img-10.png");
    const size_t withoutGirder = LevelRun(1, 9).bodies().size();
    cache->addSpriteFrame(girder.get(), "img-10.png");
    EXPECT_EQ(withoutGirder, complete - 3);
}

// --- every level stands ------------------------------------------------------------------------

class LevelStands : public LevelsTest, public ::testing::WithParamInterface<int> {};

TEST_P(LevelStands, SettlesAndStaysStandingWithoutCovers)
{
    const levels::Level& level = *levels::byNumber(GetParam());
    if (!level.laidOut()) GTEST_SKIP() << "level " << level.number() << " is not laid out yet";
    LevelRun run(level.box, level.stage);
    const size_t bodyCount = run.bodies().size();
    run.run(kSettleTime);
    const std::vector<LevelRun::BodyState> settled = run.bodies();
    run.run(kStandTime);
    const std::vector<LevelRun::BodyState> now = run.bodies();
    ASSERT_EQ(now.size(), bodyCount);

    int eggs = 0;
    int motorDriven = 0;
    for (size_t i = 0; i < now.size(); ++i) {
        const LevelRun::BodyState& body = now[i];
        SCOPED_TRACE("body " + std::to_string(body.index) + " tag " + std::to_string(body.tag) + " " + body.frameName);
        EXPECT_FALSE(settled[i].fellOut || body.fellOut)
            << "fell out at (" << body.position.x << ", " << body.position.y << ")";
        if (body.tag == TAG_EGG) {
            ++eggs;
            EXPECT_GE(body.position.y, 0) << "egg below the screen";
            EXPECT_LE(body.position.distance(settled[i].position), kEggDrift)
                << "egg moved from (" << settled[i].position.x << ", " << settled[i].position.y << ") to ("
                << body.position.x << ", " << body.position.y << ")";
        }
        if (body.drivenByMotor) {
            motorDriven += body.type == b2_dynamicBody;
        } else {
            EXPECT_LE(body.speed, kRestSpeed)
                << "still moving at (" << body.position.x << ", " << body.position.y << ")";
        }
    }
    EXPECT_EQ(size_t(eggs), run.builder().eggs.size()) << "an egg is no longer an egg";
    // Only the machines the table counts have a motor (the turning cross of level 14, the lift of 28).
    EXPECT_EQ(motorDriven, level.motors);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelStands, ::testing::Range(1, shape::kLevelCount + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

} // namespace
