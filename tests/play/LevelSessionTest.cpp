// A level's session on its own, headless, with no scene running: the drop of cover pieces by kind,
// the crow's rain released by hand, and the outcome decided once.

#include "PlayFixture.h"

#include "characters/RoleSprite.h"
#include "physics/BodySprite.h"
#include "physics/PhysicsDefs.h"
#include "physics/b2Element.h"
#include "play/session/LevelSession.h"
#include "play/session/SessionConstants.h"

#include "assets/SpriteFrameCache.h"
#include "core/FrameTime.h"
#include "runtime/Director.h"
#include "scene/Sprite.h"

#include <box2d/box2d.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using levels::CoverPiece;

constexpr float kFrame = ov::kFrameDelta;
/// Frames between an egg's hit and the loss of the level.
constexpr int kFramesBeforeTheLoss = 150;

/// Everything the session tells, one word each ("cover", "hit", "fallen", "won", "lost", ...).
class Recorder final : public LevelSession::Listener {
public:
    void coverPlaced(CoverPiece, const ov::Vec2& at) override
    {
        events.push_back("cover");
        coversAt.push_back(at);
    }
    void eggHit(RoleSprite*) override { events.push_back("hit"); }
    void rainStarts() override
    {
        events.push_back("rain");
        rainFrame = frames;
    }
    void crowStepped(ov::Node*) override { events.push_back("step"); }
    void eggFallen(RoleSprite*) override { events.push_back("fallen"); }
    void won() override { events.push_back("won"); }
    void lost() override { events.push_back("lost"); }

    int count(const std::string& event) const
    {
        int n = 0;
        for (const std::string& e : events) n += e == event ? 1 : 0;
        return n;
    }

    std::vector<std::string> events;
    std::vector<ov::Vec2> coversAt;
    /// Frames run since the crow was sent, and the one in which the rain began.
    int frames = 0;
    int rainFrame = -1;
};

class LevelSessionTest : public PlayFixture {
protected:
    void run(LevelSession& session, int frameCount)
    {
        for (int i = 0; i < frameCount; ++i) session.runFrame(kFrame);
    }

    /// Sends the crow and runs frames until the level is decided: won when the crow has left,
    /// lost once a hit egg's 2.5 s have passed (the play scene's part, done here by hand).
    void flyTheCrow(LevelSession& session, Recorder& recorder)
    {
        ASSERT_TRUE(session.flyCrow(nullptr, kCrowFadeTime));
        while (session.outcome() == LevelSession::Outcome::Open) {
            run(session, 1);
            ++recorder.frames;
            if (session.eggLost()) {
                run(session, kFramesBeforeTheLoss);
                session.lose();
            }
        }
    }
};

struct FlightCase {
    const char* name;
    float coverX;
    LevelSession::Outcome outcome;
    int eggsHit;
};

class CrowOverLevelOne : public LevelSessionTest, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(CrowOverLevelOne, IsWonUnderTheBoxAndLostWithTheBoxThrownAside)
{
    const FlightCase c = GetParam();
    ASSERT_EQ(ov::Director::getInstance()->getRunningScene(), nullptr) << "no scene takes part";
    LevelSession session(0, 1);
    Recorder recorder;
    session.setListener(&recorder);
    run(session, 60);
    ASSERT_TRUE(session.dropCover(CoverPiece::WoodBox, ov::Vec2(c.coverX, 280)));
    run(session, 120);
    flyTheCrow(session, recorder);
    EXPECT_EQ(session.outcome(), c.outcome);
    // The crow hovers 2 s, then steps on every 0.2 s with two drops a step.
    EXPECT_EQ(recorder.rainFrame, 119);
    if (c.outcome == LevelSession::Outcome::Won) {
        // A crow w points wide leaves after the first k steps with 10 k > 480 + w.
        const float crowWidth = ov::SpriteFrameCache::getInstance()->findSpriteFrame("cloud_00.png")->getOriginalSize().width;
        const int steps = static_cast<int>(std::floor((480 + crowWidth) / 10)) + 1;
        EXPECT_EQ(recorder.count("step"), steps);
        EXPECT_EQ(session.crow(), nullptr) << "the crow has gone";
    }
    EXPECT_EQ(recorder.count("hit") > 0, c.eggsHit > 0);
    EXPECT_EQ(recorder.count(c.outcome == LevelSession::Outcome::Won ? "won" : "lost"), 1);
    EXPECT_EQ(recorder.count("cover"), 1);
}

INSTANTIATE_TEST_SUITE_P(Session, CrowOverLevelOne,
                         ::testing::Values(FlightCase{"over_the_egg", 240, LevelSession::Outcome::Won, 0},
                                           FlightCase{"aside", 20, LevelSession::Outcome::Lost, 1}),
                         [](const ::testing::TestParamInfo<FlightCase>& info) { return info.param.name; });

TEST_F(LevelSessionTest, DropsOnlyTheKindsTheLevelStillHas)
{
    // Level 2 offers a drum and a wooden box.
    LevelSession session(0, 2);
    Recorder recorder;
    session.setListener(&recorder);
    const int bodies = session.world().GetBodyCount();
    struct Drop {
        CoverPiece kind;
        bool dropped;
    };
    const Drop drops[] = {
        {CoverPiece::TyreNamed, false}, // a kind the level lacks
        {CoverPiece::WoodBox, true},
        {CoverPiece::WoodBox, false}, // its only one is down already
        {CoverPiece::Drum, true},
        {CoverPiece::Drum, false},
    };
    int expectedBodies = bodies;
    for (const Drop& drop : drops) {
        EXPECT_EQ(session.dropCover(drop.kind, ov::Vec2(240, 250)), drop.dropped) << levels::coverName(drop.kind);
        expectedBodies += drop.dropped ? 1 : 0;
        EXPECT_EQ(session.world().GetBodyCount(), expectedBodies) << levels::coverName(drop.kind);
    }
    EXPECT_TRUE(session.coversLeft().empty());
    EXPECT_EQ(recorder.count("cover"), 2);
}

TEST_F(LevelSessionTest, ADropOffTheScreensSidesLandsOnTheSide)
{
    const struct {
        float x;
        float landsAt;
    } cases[] = {{-40, 0}, {100, 100}, {900, 480}};
    for (const auto& c : cases) {
        LevelSession session(1, 1); // two wooden boxes and a barrel
        Recorder recorder;
        session.setListener(&recorder);
        ASSERT_TRUE(session.dropCover(CoverPiece::WoodBoxNamed, ov::Vec2(c.x, 250)));
        ASSERT_EQ(recorder.coversAt.size(), 1u);
        EXPECT_FLOAT_EQ(recorder.coversAt[0].x, c.landsAt) << c.x;
        ov::Sprite* piece = physics::bodySprite(session.world().GetBodyList());
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->getTag(), TAG_WOOD_BOX);
        EXPECT_FLOAT_EQ(piece->getPositionX(), c.landsAt) << c.x;
    }
}

TEST_F(LevelSessionTest, DecidesTheOutcomeOnceAndStopsWhenLost)
{
    LevelSession session(0, 3);
    Recorder recorder;
    session.setListener(&recorder);
    session.win();
    session.win();
    EXPECT_EQ(session.outcome(), LevelSession::Outcome::Won);
    session.moveOn();
    EXPECT_EQ(session.outcome(), LevelSession::Outcome::MovedOn);
    // A hit egg's loss still comes after a win that has moved on, and only once.
    EXPECT_TRUE(session.lose());
    EXPECT_FALSE(session.lose());
    session.win();
    EXPECT_EQ(session.outcome(), LevelSession::Outcome::Lost);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"won", "lost"}));

    // A lost level's world stands still.
    RoleSprite* egg = session.builder().eggs.front();
    const ov::Vec2 at = egg->getPosition();
    for (b2Body* body = session.world().GetBodyList(); body; body = body->GetNext()) {
        if (physics::bodySprite(body) == egg) body->SetLinearVelocity(b2Vec2(5, 5));
    }
    run(session, 30);
    EXPECT_EQ(egg->getPosition(), at);
}

} // namespace
