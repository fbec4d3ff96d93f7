// Every laid-out level of the table, opened in the real play scene and left untouched for 10 s,
// stands: no egg lost, no piece removed, no restart, the eggs where they settled and nothing
// still moving at the end but the machines a motor drives. A level without a layout is skipped
// by name.

#include "PlayFixture.h"

#include "characters/RoleSprite.h"
#include "physics/BodySprite.h"
#include "physics/PhysicsDefs.h"
#include "physics/b2Element.h"
#include "physics/levels/LevelTable.h"
#include "play/CoverScene.h"
#include "tools/levelcheck/LevelRun.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

/// Fastest a resting body may still move at the end, in m/s.
constexpr float kRestingSpeed = 0.05f;
/// Seconds the level is given to settle (the egg of level 1 drops in from the top); the eggs'
/// places are taken then.
constexpr double kSettleTime = 2.0;
/// Seconds the level is left untouched in all.
constexpr double kUntouchedTime = 10.0;
/// How far an egg may drift while it stands, in points.
constexpr float kEggDrift = b2Element::kEggDiameter / 2;

int bodiesWithSprites(b2World* world)
{
    int count = 0;
    for (b2Body* body = world->GetBodyList(); body; body = body->GetNext()) count += physics::bodySprite(body) ? 1 : 0;
    return count;
}

} // namespace

class LevelStands : public PlayFixture, public ::testing::WithParamInterface<int> {};

TEST_P(LevelStands, UntouchedForTenSeconds)
{
    const levels::Level& level = *levels::byNumber(GetParam());
    if (!level.laidOut()) GTEST_SKIP() << "level " << level.number() << " has no layout yet";
    open(level.box, level.stage);
    const size_t eggs = scene->session().builder().eggs.size();
    ASSERT_GT(eggs, 0u);
    const int bodies = bodiesWithSprites(&scene->session().world());
    seconds(kSettleTime);
    std::vector<ov::Vec2> settled;
    for (RoleSprite* egg : scene->session().builder().eggs) settled.push_back(egg->getPosition());

    seconds(kUntouchedTime - kSettleTime);

    EXPECT_EQ(scene->outcome(), CoverScene::kOutcomeOpen);
    EXPECT_FALSE(scene->session().eggLost());
    EXPECT_TRUE(sceneChanges().empty()) << "the level restarted";
    EXPECT_EQ(bodiesWithSprites(&scene->session().world()), bodies) << "a piece was removed";
    ASSERT_EQ(scene->session().builder().eggs.size(), eggs);
    // A tipped egg is replaced by an upright one at the end of the list, so each egg is matched
    // with the nearest settled place.
    for (RoleSprite* egg : scene->session().builder().eggs) {
        EXPECT_EQ(egg->getTag(), TAG_EGG);
        EXPECT_GT(egg->getPositionY(), 0);
        float nearest = 1e9f;
        for (const ov::Vec2& place : settled) nearest = std::min(nearest, egg->getPosition().distance(place));
        EXPECT_LE(nearest, kEggDrift) << "egg at " << egg->getPositionX() << ", " << egg->getPositionY();
    }
    for (b2Body* body = scene->session().world().GetBodyList(); body; body = body->GetNext()) {
        ov::Sprite* sprite = physics::bodySprite(body);
        if (!sprite || body->GetType() != b2_dynamicBody || LevelRun::drivenByMotor(body)) continue;
        EXPECT_LT(body->GetLinearVelocity().Length(), kRestingSpeed)
            << "tag " << sprite->getTag() << " at " << sprite->getPositionX() << ", " << sprite->getPositionY();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelStands, ::testing::Range(1, shape::kLevelCount + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });
