// A level's session on its own, headless, with no scene running: the drop of cover pieces by kind,
// the crow's rain released by hand, and the outcome decided once.

#include "PlayFixture.h"

#include "characters/RoleSprite.h"
#include "physics/BodySprite.h"
#include "physics/PhysicsDefs.h"
#include "physics/b2Element.h"
#include "play/session/LevelSession.h"

#include "assets/SpriteFrameCache.h"
#include "core/FrameTime.h"
#include "runtime/Director.h"
#include "scene/Sprite.h"

#include <box2d/box2d.h>

#include <string>
#include <vector>

namespace {

using levels::CoverPiece;

constexpr float kFrame = ov::kFrameDelta;
/// The crow's flight as the play scene flies it: 10 points every 0.2 s, its top 6 points below the
/// screen's top, starting just outside the left edge.
constexpr float kCrowStep = 10.0f;
constexpr int kFramesPerCrowStep = 12;
constexpr float kCrowTopGap = 6.0f;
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
};

class LevelSessionTest : public PlayFixture {
protected:
    void run(LevelSession& session, int frameCount)
    {
        for (int i = 0; i < frameCount; ++i) session.runFrame(kFrame);
    }

    /// Flies the crow over the level as the play scene does, releasing its drops step by step,
    /// until it has left the screen (the level is won) or the level is lost.
    void flyTheCrow(LevelSession& session)
    {
        ov::SpriteFrame* frame = ov::SpriteFrameCache::getInstance()->findSpriteFrame("cloud_00.png");
        ASSERT_NE(frame, nullptr);
        const ov::Size crow = frame->getOriginalSize();
        ov::Vec2 at(-crow.width / 2, session.screen().height - crow.height / 2 - kCrowTopGap);
        session.crowArrives();
        session.startRain();
        while (session.outcome() == LevelSession::Outcome::Open) {
            session.rain(at);
            run(session, kFramesPerCrowStep);
            at.x += kCrowStep;
            if (session.crowHasLeft(at.x, crow.width)) session.win();
            // A hit egg loses the level once its 2.5 s have passed, as the play scene shows it.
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
    flyTheCrow(session);
    EXPECT_EQ(session.outcome(), c.outcome);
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
