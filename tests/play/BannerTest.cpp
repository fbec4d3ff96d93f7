// What happened, in words: a won level's ribbon with its score and the best, a lost level's line
// why, in English and Chinese, and only the first of them.

#include "PlayFixture.h"
#include "tests/TestName.h"

#include "characters/RoleSprite.h"
#include "physics/BodySprite.h"
#include "physics/PhysicsDefs.h"
#include "physics/b2Element.h"
#include "play/CoverScene.h"
#include "play/PlayConstants.h"

#include "core/RefPtr.h"
#include "platform/Device.h"
#include "scene/LabelBMFont.h"

#include <box2d/box2d.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

/// The texts on the ribbon of the scene, top line first; none without a ribbon.
std::vector<std::string> ribbonLines(const CoverScene* scene)
{
    std::vector<std::string> lines;
    const ov::Node* ribbon = scene->getChildByTag(kTagBanner);
    if (!ribbon) return lines;
    for (const ov::Node* child : ribbon->getChildren()) {
        // The cast passes over children that are not bitmap font labels, so a picture on the
        // ribbon adds no entry. The order is that of getChildren(), and the tests compare it as
        // well as the texts.
        if (auto* label = dynamic_cast<const ov::LabelBMFont*>(child)) lines.push_back(label->getString());
    }
    return lines;
}

using Reason = CoverScene::LossReason;

// One row of the table: the reason passed to showLossLine(), the language it is asked in, and the
// exact text expected.
struct LossLineCase {
    Reason reason;
    bool chinese;
    const char* line;
};

// GoogleTest finds this by argument-dependent lookup and names the row by its text in a failure
// message, where it would otherwise print raw bytes.
[[maybe_unused]] void PrintTo(const LossLineCase& c, std::ostream* os) { *os << c.line; }

class LossLine : public PlayFixture, public ::testing::WithParamInterface<LossLineCase> {
protected:
    void TearDown() override
    {
        // The language override is global to the device, so it has to go before the next test
        // opens a scene, or a Chinese row would leak into tests that expect English.
        ov::Device::clearLanguageOverride();
        PlayFixture::TearDown();
    }
};

TEST_P(LossLine, SaysWhyInTheLanguageOfTheGame)
{
    const LossLineCase& c = GetParam();
    // Set before open(), so the scene is both built and asked for its line in the language of the
    // row.
    ov::Device::setLanguageOverride(c.chinese ? ov::LanguageType::Chinese : ov::LanguageType::English);
    open(0, 4);
    scene->showLossLine(c.reason);
    scene->showLossLine(Reason::Fallen); // a second egg lost says nothing more
    scene->showWinBanner(900, 950);      // nor does a win after the loss
    // Comparing whole vectors checks the count too: a second loss line or a win title added to the
    // ribbon would fail here even with the right text on top.
    EXPECT_EQ(ribbonLines(scene), std::vector<std::string>{c.line});
}

const LossLineCase kLossLineCases[] = {
    {Reason::Poison, false, "An egg was hit by the poison!"},
    {Reason::Fallen, false, "An egg fell out of the scene!"},
    {Reason::Blast, false, "An egg was caught in a blast!"},
    {Reason::Poison, true, "蛋被毒液击中了！"},
    {Reason::Fallen, true, "蛋掉出去了！"},
    {Reason::Blast, true, "蛋被炸弹炸到了！"},
};

INSTANTIATE_TEST_SUITE_P(PlayFixture, LossLine, ::testing::ValuesIn(kLossLineCases),
                         [](const ::testing::TestParamInfo<LossLineCase>& info) {
                             // GoogleTest needs unique names of letters and digits, so the name is
                             // built from both varying fields: {Blast, true} becomes
                             // "BlastInChinese".
                             const LossLineCase& c = info.param;
                             const char* reason = c.reason == Reason::Poison   ? "Poison"
                                                  : c.reason == Reason::Fallen ? "Fallen"
                                                                               : "Blast";
                             return std::string(reason) + (c.chinese ? "InChinese" : "InEnglish");
                         });

} // namespace

TEST_F(PlayFixture, AnEggFallenOutOfTheSceneSaysSoAsTheLevelStartsAgain)
{
    open(0, 4);
    clearLevel(true);
    RoleSprite* egg = addEgg({240, 60});
    for (b2Body* body = scene->session().world().GetBodyList(); body; body = body->GetNext()) {
        // The world counts in metres at 32 points each, so x = 500 points is 15.625 m, 20 points
        // beyond the right edge of the 480 point wide scene. The egg's body is recognised by the
        // sprite it carries.
        if (physics::bodySprite(body) == egg) body->SetTransform(b2Vec2(500 / 32.0f, 60 / 32.0f), 0);
    }
    // A single frame is enough for the scene to notice the egg outside and set both the outcome
    // and the ribbon.
    frames(1);
    ASSERT_EQ(scene->outcome(), CoverScene::kOutcomeGameOver);
    EXPECT_EQ(ribbonLines(scene), std::vector<std::string>{"An egg fell out of the scene!"});
}

TEST_F(PlayFixture, AWonLevelShowsLevelCompleteWithItsScoreAndTheBest)
{
    open(0, 4);
    clearLevel(true);
    addEgg({240, 60});
    scene->startCrow();
    // Until the crow has flown past: the 2.5 s of the win run now.
    for (int frame = 0; frame < 30 * 60 && scene->outcome() != CoverScene::kOutcomeLevelUp; ++frame) frames(1);
    // The loop above gives up after 1800 frames, so a crow that gets stuck ends in this failure
    // and not in a hang. Stepping frame by frame also stops it right when the outcome changes,
    // while the ribbon's scene is still there.
    ASSERT_EQ(scene->outcome(), CoverScene::kOutcomeLevelUp);
    // The score is read from the session, so the test does not depend on how many points the
    // flight brings. This win is also the best so far, so the same number stands twice: 1002 would
    // give "SCORE 1002   BEST 1002".
    const int score = scene->session().score();
    EXPECT_EQ(ribbonLines(scene),
              (std::vector<std::string>{"LEVEL COMPLETE",
                                        "SCORE " + std::to_string(score) + "   BEST " + std::to_string(score)}));
}

namespace {

enum class How { Drop, Blast, Fall };
// Unlike LossLineCase, which hands the reason straight to the scene, a row here names an event in
// the world, and the scene has to work out the reason itself.
struct LossWayCase {
    const char* name;
    How first;
    bool thenThrownOut; ///< the same egg leaves the scene afterwards
    bool chinese;
    const char* line;
};

[[maybe_unused]] void PrintTo(const LossWayCase& c, std::ostream* os) { *os << c.name; }

class LossWayTest : public PlayFixture, public ::testing::WithParamInterface<LossWayCase> {
protected:
    void TearDown() override
    {
        ov::Device::clearLanguageOverride();
        PlayFixture::TearDown();
    }
};

TEST_P(LossWayTest, EachWayToLoseAnEggSaysItsOwnLineAndTheFirstOneStays)
{
    const LossWayCase& c = GetParam();
    const ov::Vec2 eggAt(240, 140);
    ov::Device::setLanguageOverride(c.chinese ? ov::LanguageType::Chinese : ov::LanguageType::English);
    open(0, 4);
    clearLevel(true);
    RoleSprite* egg = addEgg(eggAt);
    ASSERT_NE(egg, nullptr);
    // Moves the egg to x = -40 points (-1.25 m), left of the scene, at its old height. It walks
    // the bodies in the world at the time of the call and only compares the egg's address, so it
    // does nothing if the egg's body is already gone.
    auto throwOut = [&] {
        for (b2Body* body = scene->session().world().GetBodyList(); body; body = body->GetNext())
            if (physics::bodySprite(body) == egg) body->SetTransform(b2Vec2(-40 / 32.0f, eggAt.y / 32.0f), 0);
    };
    switch (c.first) {
    // The drop starts at the egg's own position, so the two touch without any time spent falling.
    case How::Drop: scene->session().builder().addRain(eggAt, 10); break;
    case How::Blast: {
        // The reference keeps the bomb alive for the whole of bombFinish(), even if the call takes
        // it off the scene. It stands 30 points under the egg, at (240, 110), well within reach of
        // the blast.
        ov::RefPtr<RoleSprite> bomb(addBomb(eggAt - ov::Vec2(0, 30)));
        scene->session().bombFinish(bomb);
        break;
    }
    case How::Fall: throwOut(); break;
    }
    frames(3);
    if (c.thenThrownOut) {
        // The egg already has its reason by now, so this second way of losing it must not replace
        // "hit by the poison" with "fell out".
        throwOut();
        frames(2);
    }
    EXPECT_EQ(ribbonLines(scene), std::vector<std::string>{c.line});
    // The loss keeps its time: at once for a fall, 2.5 s after a killed egg.
    if (c.first != How::Fall) {
        // After three frames, or five when the egg was also thrown out, the level must still be
        // standing: leaving the scene does not cut short the wait of a killed egg.
        EXPECT_TRUE(sceneChanges().empty());
        seconds(2.5);
    }
    // Exactly one change is expected, back to the play scene. A second loss that asked for its own
    // restart would show up as another entry.
    EXPECT_EQ(sceneChanges(), std::vector<std::string>{"CoverScene"});
}

const LossWayCase kLossWayCases[] = {
    {"a drop", How::Drop, false, false, "An egg was hit by the poison!"},
    {"a blast", How::Blast, false, false, "An egg was caught in a blast!"},
    {"a fall", How::Fall, false, false, "An egg fell out of the scene!"},
    {"a hit egg thrown out", How::Drop, true, false, "An egg was hit by the poison!"},
    {"a drop, in Chinese", How::Drop, false, true, "蛋被毒液击中了！"},
    {"a blast, in Chinese", How::Blast, false, true, "蛋被炸弹炸到了！"},
    {"a fall, in Chinese", How::Fall, false, true, "蛋掉出去了！"},
};

INSTANTIATE_TEST_SUITE_P(PlayFixture, LossWayTest, ::testing::ValuesIn(kLossWayCases),
                         [](const ::testing::TestParamInfo<LossWayCase>& info) {
                             // The row names hold spaces and commas, which GoogleTest does not
                             // accept in a test name, so they are converted first.
                             return testname::fromWords(info.param.name);
                         });

} // namespace
