// Each laid-out level opened in the real play scene settles and stays standing for 5 s with no
// cover placed: no egg lost, no piece removed, and nothing still moving at the end except the
// machines that have motors.

#include "PlayFixture.h"

#include "characters/RoleSprite.h"
#include "physics/BodySprite.h"
#include "physics/PhysicsDefs.h"
#include "physics/b2Element.h"
#include "play/CoverScene.h"

#include <box2d/box2d.h>

#include <ostream>

#include <algorithm>
#include <set>
#include <vector>

namespace {

/// Fastest a resting body may still move at the end, in m/s.
constexpr float kRestingSpeed = 0.05f;
/// Seconds the level is given to settle (the egg of level 1 drops in from the top), then to stand.
constexpr double kSettleTime = 2.0;
constexpr double kStandTime = 5.0;
/// How far an egg may drift while it stands, in points.
constexpr float kEggDrift = b2Element::kEggDiameter / 2;

struct LevelCase {
    int box, stage;
    std::set<int> movingTags; ///< tags of the parts that are driven and keep moving
};

[[maybe_unused]] void PrintTo(const LevelCase& c, std::ostream* os) { *os << "level " << c.box * 20 + c.stage; }

int bodiesWithSprites(b2World* world)
{
    int count = 0;
    for (b2Body* body = world->GetBodyList(); body; body = body->GetNext()) count += BodySprite::of(body) ? 1 : 0;
    return count;
}

} // namespace

class LevelStands : public PlayFixture, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelStands, SettlesAndStandsForFiveSecondsWithoutCovers)
{
    const LevelCase& c = GetParam();
    open(c.box, c.stage);
    const size_t eggs = scene->levelBuilder->eggs.size();
    ASSERT_GT(eggs, 0u);
    const int bodies = bodiesWithSprites(scene->world.get());
    seconds(kSettleTime);
    std::vector<ov::Vec2> settled;
    for (RoleSprite* egg : scene->levelBuilder->eggs) settled.push_back(egg->getPosition());

    seconds(kStandTime);

    EXPECT_EQ(scene->outcome, CoverScene::kOutcomeOpen);
    EXPECT_TRUE(sceneChanges().empty());
    EXPECT_EQ(bodiesWithSprites(scene->world.get()), bodies);
    ASSERT_EQ(scene->levelBuilder->eggs.size(), eggs);
    // A tipped egg is replaced by an upright one at the end of the list, so each egg is matched
    // with the nearest settled place.
    for (RoleSprite* egg : scene->levelBuilder->eggs) {
        EXPECT_EQ(egg->getTag(), TAG_EGG);
        EXPECT_GT(egg->getPositionY(), 0);
        float nearest = 1e9f;
        for (const ov::Vec2& place : settled) nearest = std::min(nearest, egg->getPosition().distance(place));
        EXPECT_LE(nearest, kEggDrift) << "egg at " << egg->getPositionX() << ", " << egg->getPositionY();
    }
    for (b2Body* body = scene->world->GetBodyList(); body; body = body->GetNext()) {
        ov::Sprite* sprite = BodySprite::of(body);
        if (!sprite || body->GetType() != b2_dynamicBody || c.movingTags.count(sprite->getTag())) continue;
        EXPECT_LT(body->GetLinearVelocity().Length(), kRestingSpeed)
            << "tag " << sprite->getTag() << " at " << sprite->getPositionX() << ", " << sprite->getPositionY();
    }
}

INSTANTIATE_TEST_SUITE_P(Play, LevelStands,
                         ::testing::Values(LevelCase{0, 1, {}}, LevelCase{0, 3, {}}, LevelCase{0, 5, {}},
                                           LevelCase{0, 14, {TAG_ROOD_JOINT}}, LevelCase{0, 17, {}},
                                           LevelCase{1, 3, {}}, LevelCase{1, 8, {TAG_LIFT_VERTICAL}},
                                           LevelCase{1, 9, {}}, LevelCase{1, 12, {}}),
                         [](const ::testing::TestParamInfo<LevelCase>& info) {
                             return "Level" + std::to_string(info.param.box * 20 + info.param.stage);
                         });
