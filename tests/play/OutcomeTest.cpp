// The end of a level: the crow's flight and exit, the win and loss callbacks in every order, the
// store writes, and the bomb's blast.

#include "PlayFixture.h"

#include "app/SingletonGameState.h"
#include "characters/RoleSprite.h"
#include "physics/BodySprite.h"
#include "physics/PhysicsDefs.h"
#include "physics/b2Element.h"
#include "platform/SettingsStore.h"
#include "play/CoverScene.h"
#include "play/PlayConstants.h"
#include "store/TvSqlGame.h"

#include "assets/SpriteFrameCache.h"

#include <box2d/box2d.h>

#include <ostream>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Drives the real play scene to a decision and checks what follows from it: scene changes, fade
// colour, stored records, fail count and interstitials. The tests of crow, bomb and killed eggs
// empty their stage with clearLevel, place their own eggs and then count simulated time in frames
// of 1/60 s. A win is decided and stored at the crow's exit, while its scene change comes later;
// in that gap the loss of an egg hit earlier can still take over. Game state, settings store and
// sprite frames sit in shared singletons, so a flush hook or frame changed by a test is put back
// within it.
constexpr int kQuietStage = 4;

/// The stored score of (box, stage), or nothing when the stage has no record.
std::optional<int> recordOf(int box, int stage)
{
    for (const StageRecord& record : TvSqlGame::sharedManager()->queryStageInfo(box))
        if (record.stage == stage) return record.score;
    // No record is kept apart from a record of 0: a stage that is open but unscored reads as 0.
    return std::nullopt;
}

int liveDrops(b2World* world)
{
    int count = 0;
    for (b2Body* body = world->GetBodyList(); body; body = body->GetNext()) {
        // Bodies without a sprite are skipped, and so is anything that no longer carries the drop
        // tag.
        if (ov::Sprite* sprite = physics::bodySprite(body); sprite && sprite->getTag() == TAG_DROP) ++count;
    }
    return count;
}

/// Seconds from the crow's appearance to its exit: 2 s of hovering, then steps of 10 points in
/// 0.2 s until it is past the right edge by half its width.
double exitTime(float crowWidth)
{
    // The crow starts with its centre at -w/2 and is out once the centre is beyond 480 + w/2, so
    // it needs the first step count with 10 * steps > 480 + w. For w = 100, 58 steps reach exactly
    // 580, which is not enough; 59 steps give 2.0 + 11.8 = 13.8 s.
    int steps = 0;
    while (10.0f * steps <= 480.0f + crowWidth) ++steps;
    return 2.0 + 0.2 * steps;
}

} // namespace

// --- the callbacks, in every order ----------------------------------------------------------------

enum class Step { Win, LevelUp, GameOver };

// One order of callbacks, called by hand on a stage of box 0, with the state expected after the
// last of them.
struct CallbackCase {
    const char* name;
    int stage;
    std::vector<Step> steps;
    std::vector<std::string> changes; ///< scene changes asked for
    int stageAfter;
    int interstitials;
    int failCountAfter; ///< starting from 2
};

// GoogleTest finds this overload by argument-dependent lookup and shows its text for a failing
// case, so it has to stay in the namespace of CallbackCase.
[[maybe_unused]] void PrintTo(const CallbackCase& c, std::ostream* os) { *os << c.name; }

class Callbacks : public PlayFixture, public ::testing::WithParamInterface<CallbackCase> {};

TEST_P(Callbacks, EachDecisionIsMadeOnce)
{
    const CallbackCase& c = GetParam();
    open(0, c.stage);
    // Starting from 2 tells the results apart: moving on brings the count to 0, while a restart
    // through GameOverCallBack leaves the 2 alone.
    SingletonGameState::share()->failCount = 2;
    for (Step step : c.steps) {
        switch (step) {
        case Step::Win: scene->levelWon(); break;
        case Step::LevelUp: scene->LevelUpCallBack(scene); break;
        case Step::GameOver: scene->GameOverCallBack(); break;
        }
    }
    EXPECT_EQ(sceneChanges(), c.changes);
    EXPECT_EQ(SingletonGameState::share()->stage, c.stageAfter);
    EXPECT_EQ(interstitialRequests(), c.interstitials);
    EXPECT_EQ(SingletonGameState::share()->failCount, c.failCountAfter);
}

// In the third case the win comes first, yet the loss before LevelUpCallBack leaves stage 5, no
// interstitial and a fail count of 2: those three change with the move on, not with the win. Stage
// 20 has no successor, so its stage number stays and the change goes to a scene other than
// CoverScene. The names become test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Play, Callbacks,
    ::testing::Values(
        CallbackCase{"TwoWinnersMoveOnOnce", 5, {Step::Win, Step::LevelUp, Step::LevelUp}, {"CoverScene"}, 6, 1, 0},
        CallbackCase{
            "LastStageLeadsToTheStageSelection", 20, {Step::Win, Step::LevelUp, Step::LevelUp}, {"other"}, 20, 1, 0},
        CallbackCase{"LossBeforeTheWinCallbacksRestartsOnce",
                     5,
                     {Step::Win, Step::GameOver, Step::LevelUp, Step::LevelUp},
                     {"CoverScene"},
                     5,
                     0,
                     2},
        CallbackCase{"TwoLossesRestartOnce", 5, {Step::GameOver, Step::GameOver}, {"CoverScene"}, 5, 0, 2}),
    [](const ::testing::TestParamInfo<CallbackCase>& info) { return std::string(info.param.name); });

// --- what a win stores ------------------------------------------------------------------------------

struct StoreCase {
    int stage;
    // Empty means the test writes no record before it opens the stage.
    std::optional<int> storedBefore;
    int score;
    std::optional<int> storedAfter;
    // 0 is a stage opened without points; empty means that no following stage was opened.
    std::optional<int> nextAfter;
};

[[maybe_unused]] void PrintTo(const StoreCase& c, std::ostream* os)
{
    *os << "stage " << c.stage << " score " << c.score;
}

class WinStore : public PlayFixture, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(WinStore, KeepsTheBetterScoreAndOpensTheNextStage)
{
    const StoreCase& c = GetParam();
    if (c.storedBefore) {
        // Written before the stage is opened and before the hook is set, so this write is not
        // counted below.
        TvSqlGame::sharedManager()->upStageInfo(1, c.stage, *c.storedBefore);
    }
    open(1, c.stage);
    scene->session().setScore(c.score);
    int writes = 0;
    // Only the Renamed step is counted, so one flush adds one even if it reports other steps too.
    ov::SettingsStore::getInstance()->setFlushHook([&writes](ov::SettingsStore::FlushStep step) {
        if (step == ov::SettingsStore::FlushStep::Renamed) ++writes;
        return true;
    });
    scene->levelWon();
    // The hook holds a reference to the local counter, so it must be gone before this test
    // returns.
    ov::SettingsStore::getInstance()->setFlushHook(nullptr);
    EXPECT_EQ(writes, 1) << "the record and the next stage's opening go to disk in one write";
    EXPECT_EQ(scene->outcome(), CoverScene::kOutcomeLevelUp);
    EXPECT_EQ(recordOf(1, c.stage), c.storedAfter);
    EXPECT_EQ(recordOf(1, c.stage + 1), c.nextAfter);
    // The win belongs to box 1; the stage of the same number in box 0 must stay without a record.
    EXPECT_EQ(recordOf(0, c.stage), std::nullopt);
}

// A stored 3 outlives a later score of 2, and a score of 0 leaves no record though the next stage
// still opens. After stage 20 nothing is opened.
INSTANTIATE_TEST_SUITE_P(Play, WinStore,
                         ::testing::Values(StoreCase{1, std::nullopt, 500, 500, 0}, StoreCase{7, 3, 2, 3, 0},
                                           StoreCase{7, std::nullopt, 3, 3, 0},
                                           StoreCase{7, std::nullopt, 0, std::nullopt, 0},
                                           StoreCase{20, std::nullopt, 7, 7, std::nullopt}));

// --- the crow's flight --------------------------------------------------------------------------------

TEST_F(PlayFixture, CrowHoversTwoSecondsThenRainsUntilItLeavesAndTheLevelIsWon)
{
    open(0, kQuietStage);
    clearLevel(true); // weightless: the drops stay up there and never reach the egg
    RoleSprite* egg = addEgg({240, 60});
    RoleSprite* farEgg = addEgg({450, 60});
    scene->startCrow();
    ov::Node* crow = scene->getChildByTag(kTagCrow);
    ASSERT_NE(crow, nullptr);
    const float crowWidth = crow->getContentSize().width;
    EXPECT_FLOAT_EQ(crow->getPositionX(), -crowWidth / 2);

    // Two seconds are 120 frames: at 119 there is no drop yet, and at 121 the first two are there.
    frames(119);
    EXPECT_EQ(liveDrops(&scene->session().world()), 0);
    EXPECT_FALSE(scene->session().rainStarted());
    frames(2);
    EXPECT_EQ(liveDrops(&scene->session().world()), 2);
    EXPECT_TRUE(scene->session().rainStarted());
    EXPECT_TRUE(played("cloud_3.mp3"));
    frames(12); // the first step is over: the crow is still far from the egg at the right
    EXPECT_TRUE(farEgg->canFunk);

    // The score is settled once the rain begins; the flight must not change it, and this value is
    // the one stored at the exit.
    const int scoreAtRain = scene->session().score();
    // 121 + 12 frames have run, so this wait ends 0.1 s before the exit. With a crow 100 points
    // wide it lasts 13.8 - 2.22 - 0.1 = 11.48 s. The 0.2 s further down then ends 0.1 s past the
    // exit.
    seconds(exitTime(crowWidth) - (121 + 12) / 60.0 - 0.1);
    EXPECT_EQ(scene->outcome(), CoverScene::kOutcomeOpen);
    EXPECT_EQ(scene->session().score(), scoreAtRain);
    EXPECT_FALSE(egg->canFunk); // the crow has passed over it
    seconds(0.2);
    EXPECT_EQ(scene->getChildByTag(kTagCrow), nullptr);
    EXPECT_EQ(egg->getTag(), TAG_NONE); // the egg is winning
    EXPECT_EQ(recordOf(0, kQuietStage), scoreAtRain);
    EXPECT_EQ(recordOf(0, kQuietStage + 1), 0);
    EXPECT_TRUE(played("win_0.mp3") || played("win_1.mp3") || played("win_2.mp3"));
    EXPECT_TRUE(sceneChanges().empty());

    // The record was already written just after the exit, when no scene change had been asked for;
    // by about 2.6 s after it the change is there.
    seconds(2.5);
    EXPECT_EQ(sceneChanges(), std::vector<std::string>{"CoverScene"});
    EXPECT_EQ(fadeColor(), "white");
    EXPECT_EQ(SingletonGameState::share()->stage, kQuietStage + 1);
    EXPECT_EQ(interstitialRequests(), 1);
}

TEST_F(PlayFixture, WithoutCrowFramesNoCrowComesAndTheLevelStaysOpen)
{
    open(0, kQuietStage);
    clearLevel(true);
    // The references keep both frames alive while they are out of the cache, so that they can be
    // put back for later tests.
    ov::RefPtr<ov::SpriteFrame> first(ov::SpriteFrameCache::getInstance()->findSpriteFrame("cloud_00.png"));
    ov::RefPtr<ov::SpriteFrame> second(ov::SpriteFrameCache::getInstance()->findSpriteFrame("cloud_01.png"));
    ASSERT_TRUE(first && second);
    ov::SpriteFrameCache::getInstance()->removeSpriteFrameByName("cloud_00.png");
    ov::SpriteFrameCache::getInstance()->removeSpriteFrameByName("cloud_01.png");
    scene->startCrow();
    ov::SpriteFrameCache::getInstance()->addSpriteFrame(first, "cloud_00.png");
    ov::SpriteFrameCache::getInstance()->addSpriteFrame(second, "cloud_01.png");

    EXPECT_EQ(scene->getChildByTag(kTagCrow), nullptr);
    const auto& lines = logLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "错误：动画帧数组为空！"), lines.end());
    // Long enough for a whole flight of a crow narrower than 160 points, which takes at most 64
    // steps, or 14.8 s.
    seconds(15);
    EXPECT_EQ(scene->outcome(), CoverScene::kOutcomeOpen);
}

TEST_F(PlayFixture, ALossStopsTheFlightAtTheEndOfTheStep)
{
    open(0, kQuietStage);
    clearLevel(true);
    RoleSprite* egg = addEgg({240, 60});
    scene->startCrow();
    // 1.1 s after the hovering is 5.5 steps of 0.2 s, so the sixth step is under way and ends at
    // 3.2 s.
    seconds(3.1); // halfway through a step
    ov::Node* crow = scene->getChildByTag(kTagCrow);
    egg->setPosition(500, 60); // pushed out across the right edge...
    // The body is moved as well, in metres (500 / 32 = 15.625), so that body and sprite agree on
    // the place.
    for (b2Body* body = scene->session().world().GetBodyList(); body; body = body->GetNext()) {
        if (physics::bodySprite(body) == egg) body->SetTransform(b2Vec2(500 / 32.0f, 60 / 32.0f), 0);
    }
    frames(1); // ...is lost at once
    ASSERT_EQ(scene->outcome(), CoverScene::kOutcomeGameOver);
    // This runs past the end of the sixth step. The next 0.15 s would show a seventh step if the
    // flight went on.
    seconds(0.15);
    const float stoppedAt = crow->getPositionX();
    seconds(0.15);
    EXPECT_EQ(crow->getPositionX(), stoppedAt);
    // Adding half the width gives the distance flown since the start, so a multiple of 10 means
    // that the crow finished its step.
    EXPECT_FLOAT_EQ(std::fmod(stoppedAt + crow->getContentSize().width / 2, 10.0f), 0.0f);
}

struct LateLossCase {
    double hitBeforeExit; ///< seconds between the drop hit and the crow's exit
};

[[maybe_unused]] void PrintTo(const LateLossCase& c, std::ostream* os)
{
    *os << c.hitBeforeExit << " s before the exit";
}

class LossBeforeExit : public PlayFixture, public ::testing::WithParamInterface<LateLossCase> {};

TEST_P(LossBeforeExit, OpensTheNextStageYetRestartsThisOne)
{
    open(0, kQuietStage);
    clearLevel(true);
    RoleSprite* hit = addEgg({150, 60});
    RoleSprite* survivor = addEgg({330, 60});
    scene->startCrow();
    // Counted from startCrow; the width can be read only once the crow is in the scene.
    const double exit = exitTime(scene->getChildByTag(kTagCrow)->getContentSize().width);
    seconds(exit - GetParam().hitBeforeExit);
    // The level is weightless, so the crow's own drops never come down; this rain is put right on
    // the egg.
    scene->session().builder().addRain(hit->getPosition(), 10);
    frames(2);
    ASSERT_EQ(hit->getTag(), TAG_EGG_HIT);
    EXPECT_EQ(scene->session().score(), 0);

    seconds(GetParam().hitBeforeExit + 0.1);
    EXPECT_EQ(scene->outcome(), CoverScene::kOutcomeLevelUp);
    EXPECT_EQ(survivor->getTag(), TAG_NONE);           // it has started its win
    EXPECT_EQ(recordOf(0, kQuietStage + 1), 0);        // the next stage is open...
    EXPECT_EQ(recordOf(0, kQuietStage), std::nullopt); // ...but the score 0 is not stored

    // 2.5 s after the hit the level starts again through orange; the win's callbacks change nothing.
    for (int frame = 0; frame < 3 * 60 && sceneChanges().empty(); ++frame) frames(1);
    frames(1);
    EXPECT_EQ(fadeColor(), "orange");
    // Leaves time for the survivor's own win callbacks to come in; they must add no second change,
    // stage or interstitial.
    seconds(3);
    EXPECT_EQ(sceneChanges(), std::vector<std::string>{"CoverScene"});
    EXPECT_EQ(SingletonGameState::share()->stage, kQuietStage);
    EXPECT_EQ(SingletonGameState::share()->failCount, 1);
    EXPECT_EQ(interstitialRequests(), 0);
}

// Both hits come less than 2.5 s before the exit, so the loss falls due after the win: 1.5 s after
// it in the first case, 2.3 s in the second.
INSTANTIATE_TEST_SUITE_P(Play, LossBeforeExit, ::testing::Values(LateLossCase{1.0}, LateLossCase{0.2}));

// --- the bomb ------------------------------------------------------------------------------------------

TEST_F(PlayFixture, BombThrowsTwelveBlastPiecesThirtyDegreesApartFirstStraightUp)
{
    open(1, kQuietStage);
    clearLevel(true);
    // The bomb leaves its parent within the next frame; this reference keeps the pointer valid for
    // the last check.
    ov::RefPtr<RoleSprite> bomb(addBomb({240, 100}));
    ASSERT_TRUE(bomb);
    scene->session().bombFinish(bomb);
    EXPECT_EQ(bomb->getTag(), TAG_BLAST_SPENT);
    EXPECT_TRUE(played("bomb.mp3"));
    std::vector<ov::Vec2> blasts;
    for (ov::Node* child : scene->getChildren()) {
        if (child->getTag() == TAG_BLAST) blasts.push_back(child->getPosition());
    }
    ASSERT_EQ(blasts.size(), 12u);
    for (size_t i = 0; i < blasts.size(); ++i) {
        // The angle runs clockwise from straight up, hence sine for x and cosine for y: piece 0 is
        // at (240, 120), piece 3 at (260, 100). The index stands for the angle, so the pieces must
        // be found in the order of their angles.
        const float theta = static_cast<float>(i) * 30.0f * 3.14159265f / 180.0f;
        EXPECT_NEAR(blasts[i].x, 240 + 20 * std::sin(theta), 1e-3) << i;
        EXPECT_NEAR(blasts[i].y, 100 + 20 * std::cos(theta), 1e-3) << i;
    }
    frames(1);
    EXPECT_EQ(bomb->getParent(), nullptr);
}

// The parameter tells whether shieldEggs is called before the egg is added.
class Blast : public PlayFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(Blast, KillsANearEggEvenInsideABubbleAndKeepsTheScore)
{
    open(1, kQuietStage);
    clearLevel(true);
    if (GetParam()) scene->session().shieldEggs();
    RoleSprite* egg = addEgg({240, 140});
    ov::RefPtr<RoleSprite> bomb(addBomb({240, 110}));
    scene->session().setScore(700);
    scene->session().bombFinish(bomb);
    frames(3);
    EXPECT_EQ(egg->getTag(), TAG_NONE);
    EXPECT_EQ(SingletonGameState::share()->failCount, 1);
    // A winning egg carries TAG_NONE as well, so the tag alone does not tell a kill from a win;
    // eggLost does.
    EXPECT_TRUE(scene->session().eggLost());
    // Unlike a drop's hit, which sets the score to 0, the blast leaves it as it was.
    EXPECT_EQ(scene->session().score(), 700);
    seconds(2.6);
    EXPECT_EQ(sceneChanges(), std::vector<std::string>{"CoverScene"});
}

INSTANTIATE_TEST_SUITE_P(Play, Blast, ::testing::Bool());

// --- a killed egg keeps the level lost ------------------------------------------------------------

enum class AfterKill { ThrownBelowTheEdge, PassedByTheCrow };

// A way of killing the egg paired with what happens to it before its loss falls due.
struct KilledEggCase {
    const char* name;
    bool blasted; ///< killed by a blast, else hit by a drop
    AfterKill after;
};

[[maybe_unused]] void PrintTo(const KilledEggCase& c, std::ostream* os) { *os << c.name; }

class KilledEgg : public PlayFixture, public ::testing::WithParamInterface<KilledEggCase> {};

TEST_P(KilledEgg, KeepsTheLevelLostWhateverBecomesOfIt)
{
    const KilledEggCase& c = GetParam();
    open(1, kQuietStage);
    clearLevel(true);
    // Near the left edge, so the crow's first step already passes it.
    const ov::Vec2 eggAt(30, 140);
    RoleSprite* egg = addEgg(eggAt);
    ASSERT_NE(egg, nullptr);
    if (c.blasted) {
        ov::RefPtr<RoleSprite> bomb(addBomb(eggAt - ov::Vec2(0, 30)));
        scene->session().bombFinish(bomb);
    } else {
        scene->session().builder().addRain(eggAt, 10);
    }
    frames(3);
    ASSERT_TRUE(scene->session().eggLost());
    ASSERT_EQ(egg->getTag(), c.blasted ? TAG_NONE : TAG_EGG_HIT);
    // Simulated seconds since the kill. Each branch adds what it runs, so both end 2.6 s after the
    // kill: the thrown egg waits another 2.52 s, the one passed by the crow 0.25 s.
    double sinceKill = 3 / 60.0;

    if (c.after == AfterKill::ThrownBelowTheEdge) {
        for (b2Body* body = scene->session().world().GetBodyList(); body; body = body->GetNext())
            if (physics::bodySprite(body) == egg) body->SetTransform(b2Vec2(eggAt.x / PTM_RATIO, -100 / PTM_RATIO), 0);
        frames(2);
        sinceKill += 2 / 60.0;
    } else {
        scene->startCrow();
        seconds(2.3); // the crow's first step is over
        sinceKill += 2.3;
        EXPECT_FALSE(played("say_0.mp3") || played("say_1.mp3")); // a dead egg does not react
    }
    // Just past the 2.5 s to the loss, while the fade to the new scene still keeps this one.
    seconds(2.6 - sinceKill);
    EXPECT_EQ(scene->outcome(), CoverScene::kOutcomeGameOver);
    // Exactly one restart: neither leaving the screen nor the crow's pass may add a second one or
    // cancel the first.
    EXPECT_EQ(sceneChanges(), std::vector<std::string>{"CoverScene"});
}

INSTANTIATE_TEST_SUITE_P(
    Play, KilledEgg,
    ::testing::Values(KilledEggCase{"BlastedThrownBelowTheEdge", true, AfterKill::ThrownBelowTheEdge},
                      KilledEggCase{"BlastedPassedByTheCrow", true, AfterKill::PassedByTheCrow},
                      KilledEggCase{"HitByADropPassedByTheCrow", false, AfterKill::PassedByTheCrow}),
    [](const ::testing::TestParamInfo<KilledEggCase>& info) { return info.param.name; });
