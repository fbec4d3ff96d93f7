// The egg character: factories, faces with their frames and timing, and the isAnimating lock.

#include "characters/RoleSprite.h"

#include "RunningLayer.h"

#include "assets/SpriteFrameCache.h"
#include "core/Random.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Fixture for sprites that run actions. An egg from makeEgg becomes a child of `layer`, in the
// running scene, so each drawFrame advances its actions; a failed factory gives null, which is
// returned without being added.
class RoleSpriteTest : public RunningLayer {
protected:
    RoleSprite* makeEgg(int colour)
    {
        RoleSprite* egg = RoleSprite::createByFrogColor(colour);
        if (egg) layer->addChild(egg);
        return egg;
    }

    /// The frames shown while running `count` frames, consecutive repeats collapsed.
    std::vector<std::string> framesShown(const ov::Sprite* sprite, int count)
    {
        // Taken before the first frame is drawn, so the list opens with what the sprite showed
        // beforehand, and expected lists must open with it too.
        std::vector<std::string> shown{testatlas::shownFrame(sprite)};
        for (int i = 0; i < count; ++i) {
            frames(1);
            const std::string now = testatlas::shownFrame(sprite);
            if (now != shown.back()) shown.push_back(now);
        }
        return shown;
    }
};

/// The three outcomes of faceNormal's draws.
enum class Idle { Skip, Blink, LookAround, Normal };

// Replays the two draws faceNormal makes for `seed`. The second draw counts when the first is at
// most 0.3: draws of 0.2 and 0.5 give LookAround, while 0.4 gives Skip at once. It leaves the
// shared generator reseeded and advanced, so a test must seed again before calling faceNormal.
Idle idleFor(uint32_t seed)
{
    ov::Random::seed(seed);
    // The division is done in float and then widened, so the value compared with 0.3 and 0.6
    // carries float rounding.
    auto draw = [] { return static_cast<double>(static_cast<float>(ov::Random::next()) / 2147483648.0f); };
    if (draw() > 0.3) return Idle::Skip;
    const double pick = draw();
    if (pick <= 0.3) return Idle::Blink;
    return pick <= 0.6 ? Idle::LookAround : Idle::Normal;
}

/// A seed whose draws give `wanted`.
uint32_t seedFor(Idle wanted)
{
    // Has no upper bound and ends at the first match. Counting from 1 makes the result the same on
    // each run.
    for (uint32_t seed = 1;; ++seed) {
        if (idleFor(seed) == wanted) return seed;
    }
}

struct ColourCase {
    int colour;
    const char* restingFrame;
    const char* prefix;
};

class EggColour : public RoleSpriteTest, public testing::WithParamInterface<ColourCase> {};

TEST_P(EggColour, ShowsItsRestingFaceAndCriesWithItsPrefix)
{
    const ColourCase c = GetParam();
    RoleSprite* egg = makeEgg(c.colour);
    ASSERT_NE(egg, nullptr);
    EXPECT_EQ(egg->frogColor, c.colour);
    EXPECT_STREQ(egg->framePrefix, c.prefix);
    EXPECT_EQ(testatlas::shownFrame(egg), c.restingFrame);

    egg->faceLose();
    // 2.24 s rounds to 134 frames; the 5 extra frames would expose a picture that changes after
    // the last one.
    const std::vector<std::string> shown = framesShown(egg, framesIn(2.24) + 5);
    std::vector<std::string> expected{c.restingFrame};
    std::vector<int> numbers;
    // The expected run is 0 to 13, then 10 to 13 three more times, then 14 and 15: 14 + 12 + 2 =
    // 28 pictures, or 0.08 s each over 2.24 s. Neighbours differ even where the loop goes from 13
    // back to 10, so framesShown collapses none of them.
    for (int i = 0; i <= 13; ++i) numbers.push_back(i);
    for (int r = 0; r < 3; ++r) numbers.insert(numbers.end(), {10, 11, 12, 13});
    numbers.insert(numbers.end(), {14, 15});
    ASSERT_EQ(numbers.size(), 28u);
    for (int n : numbers) {
        char name[64];
        std::snprintf(name, sizeof name, "%sface_cry_%02d.png", c.prefix, n);
        expected.push_back(name);
    }
    EXPECT_EQ(shown, expected); // and it keeps the last frame
}

// Colour 39 uses names without a prefix; 40 and 7 both use "g", so the prefix does not belong to
// one colour alone.
INSTANTIATE_TEST_SUITE_P(RoleSprite, EggColour,
                         testing::Values(ColourCase{39, "face_normal_01.png", ""},
                                         ColourCase{40, "gface_normal_01.png", "g"},
                                         ColourCase{7, "gface_normal_01.png", "g"}));

TEST_F(RoleSpriteTest, CryingLastsTwoPointTwoFourSeconds)
{
    RoleSprite* egg = makeEgg(39);
    egg->faceLose();
    // 133 frames make about 2.217 s, just short of the end; two more make 2.25 s, just past it.
    frames(framesIn(2.24) - 1);
    EXPECT_EQ(egg->getNumberOfRunningActions(), 1u);
    frames(2);
    EXPECT_EQ(egg->getNumberOfRunningActions(), 0u);
}

TEST_F(RoleSpriteTest, FactoriesGiveNoneForAMissingFrame)
{
    // SetUp has filled the frame cache, so it must be emptied for the names below to be missing.
    testatlas::clear();
    EXPECT_EQ(RoleSprite::createByFrogColor(39), nullptr);
    EXPECT_EQ(RoleSprite::createWithSpriteFrameName("face_normal_01.png"), nullptr);
    EXPECT_EQ(RoleSprite::createWithSpriteFrame(nullptr), nullptr);
    EXPECT_EQ(RoleSprite::create("no-such-picture.png"), nullptr);
}

TEST_F(RoleSpriteTest, ANewSpriteStartsFreeAndMayReactToTheCrow)
{
    RoleSprite* egg = makeEgg(39);
    EXPECT_TRUE(egg->canFunk);
    EXPECT_FALSE(egg->isAnimating || egg->needsRebuild || egg->isRighting || egg->isLethal);
    EXPECT_EQ(egg->soundCooldown, 0);
    EXPECT_EQ(egg->bubbleSprite, nullptr);
}

TEST_F(RoleSpriteTest, FaceNormalWhileBusyChangesNothing)
{
    RoleSprite* egg = makeEgg(39);
    egg->isAnimating = true;
    // Serves as a marker: a faceNormal that starts an idle face clears isRighting, so finding it
    // still true shows that the call did nothing.
    egg->isRighting = true;
    // With this seed a free egg would start an idle face, which leaves isAnimating as the reason
    // nothing happens.
    ov::Random::seed(seedFor(Idle::Normal));
    egg->faceNormal();
    EXPECT_TRUE(egg->isRighting);
    EXPECT_EQ(egg->getNumberOfRunningActions(), 0u);
}

TEST_F(RoleSpriteTest, FaceNormalWhoseFirstDrawIsHighChangesNothing)
{
    RoleSprite* egg = makeEgg(39);
    egg->isRighting = true;
    // Here the egg is free, and the first draw above 0.3 is what stops faceNormal before it takes
    // the lock or clears isRighting.
    ov::Random::seed(seedFor(Idle::Skip));
    egg->faceNormal();
    EXPECT_FALSE(egg->isAnimating);
    EXPECT_TRUE(egg->isRighting);
    EXPECT_EQ(egg->getNumberOfRunningActions(), 0u);
}

struct IdleCase {
    Idle idle;
    double seconds;
    const char* firstFrame; // the frame the idle face starts with
};

class IdleFace : public RoleSpriteTest, public testing::WithParamInterface<IdleCase> {};

TEST_P(IdleFace, KeepsTheEggBusyThenShowsTheEarlierFrameAgain)
{
    const IdleCase c = GetParam();
    RoleSprite* egg = makeEgg(39);
    // Neither the resting frame nor the first frame of an idle face, so the last check can tell
    // restoring the earlier frame from falling back to a fixed one.
    egg->setSpriteFrame("face_pray_01.png");
    egg->isRighting = true;
    ov::Random::seed(seedFor(c.idle));
    egg->faceNormal();
    EXPECT_TRUE(egg->isAnimating);
    EXPECT_FALSE(egg->isRighting);
    frames(1);
    EXPECT_EQ(testatlas::shownFrame(egg), c.firstFrame);
    // Brackets the end by a frame on either side. For Blink, 0.8 s is 48 frames: 1 + 46 = 47 leave
    // the egg busy, and 49 free it.
    frames(framesIn(c.seconds) - 2);
    EXPECT_TRUE(egg->isAnimating);
    frames(2);
    EXPECT_FALSE(egg->isAnimating);
    EXPECT_EQ(testatlas::shownFrame(egg), "face_pray_01.png");
}

// The blank in the eyelook name belongs to it; the test atlas registers the frame with the same
// blank.
INSTANTIATE_TEST_SUITE_P(RoleSprite, IdleFace,
                         testing::Values(IdleCase{Idle::Blink, 0.8, "face_normal_01.png"},
                                         IdleCase{Idle::LookAround, 1.8, "face_ eyelook_00.png"},
                                         IdleCase{Idle::Normal, 1.6, "face_normal_00.png"}));

TEST_F(RoleSpriteTest, FearHoldsForItsAnimationAndThreeSecondsAndCannotRestart)
{
    RoleSprite* egg = makeEgg(40);
    egg->faceFear();
    EXPECT_TRUE(egg->isAnimating);
    frames(1);
    EXPECT_EQ(testatlas::shownFrame(egg), "gface_fear_03.png");
    // With the frame before, 73 have run, so the second faceFear falls just after the 1.2 s
    // animation, while the lock is still held.
    frames(framesIn(1.2));
    egg->faceFear(); // busy: ignored
    EXPECT_GT(egg->getOpacity(), 253);
    // Brings the total to 250 frames, short of the 252 that 1.2 s + 3.0 s take; three more pass
    // it. Had the second call restarted the fear, the egg would still be busy then.
    frames(framesIn(3.0) - 3);
    EXPECT_TRUE(egg->isAnimating);
    frames(3);
    EXPECT_FALSE(egg->isAnimating);
    EXPECT_EQ(egg->getOpacity(), RoleSprite::kFearHoldOpacity);
    EXPECT_EQ(testatlas::shownFrame(egg), "gface_normal_01.png");
}

TEST_F(RoleSpriteTest, PrayerRunsBesideAnIdleFaceAndALaterIdleFaceEndsIt)
{
    RoleSprite* egg = makeEgg(39);
    ov::Random::seed(seedFor(Idle::Blink));
    egg->faceNormal();
    // facePray starts although the idle face holds isAnimating, and the lock is free again once
    // the blink ends, so the prayer does not hold it.
    egg->facePray();
    EXPECT_EQ(egg->getNumberOfRunningActions(), 2u);
    frames(framesIn(0.8) + 1);
    EXPECT_FALSE(egg->isAnimating);
    EXPECT_EQ(egg->getNumberOfRunningActions(), 1u); // the prayer goes on
    // The first faceNormal used up draws, so the generator is seeded again to be sure of a second
    // blink.
    ov::Random::seed(seedFor(Idle::Blink));
    egg->faceNormal();
    EXPECT_EQ(egg->getNumberOfRunningActions(), 1u); // only the idle face
}

TEST_F(RoleSpriteTest, FunkClearsCanFunkAndLoops)
{
    RoleSprite* egg = makeEgg(39);
    egg->faceFunk();
    EXPECT_FALSE(egg->canFunk);
    // An action still running after 300 frames shows that the funk repeats; faceFunk itself has
    // already cleared canFunk.
    frames(framesIn(5.0));
    EXPECT_EQ(egg->getNumberOfRunningActions(), 1u);
}

TEST_F(RoleSpriteTest, FuseWithoutCallbackRestoresTheBombAndStaysBusy)
{
    RoleSprite* bomb = RoleSprite::createWithSpriteFrameName("bomb_normal_00.png");
    layer->addChild(bomb);
    // Differs from the frame the bomb was created with, so the check after the fuse proves that
    // the frame shown just before it comes back.
    bomb->setSpriteFrame("bomb_blink_03.png");
    bomb->bombFuse(nullptr, {});
    EXPECT_TRUE(bomb->isAnimating);
    frames(1);
    EXPECT_EQ(testatlas::shownFrame(bomb), "bomb_fuse_00.png");
    frames(framesIn(1.0) + 1);
    EXPECT_EQ(testatlas::shownFrame(bomb), "bomb_blink_03.png");
    // The end of the fuse does not release the lock.
    EXPECT_TRUE(bomb->isAnimating);
    EXPECT_EQ(bomb->getNumberOfRunningActions(), 0u);
}

TEST_F(RoleSpriteTest, FuseSkipsAMissingFrameAndCallsDoneWithTheBomb)
{
    // Must happen before bombFuse. The fuse then has nine pictures instead of ten and lasts 0.9 s
    // instead of 1.0 s.
    ov::SpriteFrameCache::getInstance()->removeSpriteFrameByName("bomb_fuse_05.png");
    RoleSprite* bomb = RoleSprite::createWithSpriteFrameName("bomb_normal_00.png");
    layer->addChild(bomb);
    ov::Node* doneWith = nullptr;
    bomb->bombFuse(layer.get(), [&doneWith](ov::Node* node) { doneWith = node; });
    // 53 frames are just short of 0.9 s (54 frames); two more pass it, and the callback receives
    // the bomb itself.
    frames(framesIn(0.9) - 1);
    EXPECT_EQ(doneWith, nullptr);
    frames(2);
    EXPECT_EQ(doneWith, bomb);
}

TEST_F(RoleSpriteTest, BoomPlaysItsEightFramesInAQuarterSecond)
{
    RoleSprite* bomb = RoleSprite::createWithSpriteFrameName("bomb_normal_00.png");
    layer->addChild(bomb);
    int calls = 0;
    bomb->bombBoom(nullptr, [&calls](ov::Node*) { ++calls; });
    // 0.24 s is 14.4 frames, rounded to 14; the extra one makes 15 frames, or 0.25 s, enough for
    // eight pictures of 0.03 s.
    frames(framesIn(0.24) + 1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(bomb->isAnimating);
}

TEST_F(RoleSpriteTest, BombBlinkingSetsTheLockAndLoops)
{
    RoleSprite* bomb = RoleSprite::createWithSpriteFrameName("bomb_normal_00.png");
    layer->addChild(bomb);
    bomb->bombNormal();
    EXPECT_TRUE(bomb->isAnimating);
    // 166 frames, ten past one 2.6 s round, so the action still running is a repeat.
    frames(framesIn(2.6) + 10);
    EXPECT_EQ(bomb->getNumberOfRunningActions(), 1u);
    // The blinking does not give up the lock by itself; animationFinish is what clears it.
    bomb->animationFinish(nullptr);
    EXPECT_FALSE(bomb->isAnimating);
}

} // namespace
