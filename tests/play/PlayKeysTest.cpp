// The play scene by keyboard and controller: what Back does over each overlay, the offered piece
// nudged by the arrows (finer with Shift), moved on by a held key or the stick, kept above the
// line, and dropped by Return where it stands.

#include "PlayFixture.h"
#include "tests/TestName.h"

#include "app/SingletonGameState.h"
#include "physics/PhysicsDefs.h"
#include "physics/TvSprite.h"
#include "play/CoverScene.h"
#include "play/PlayConstants.h"

#include "runtime/Director.h"

#include <functional>
#include <ostream>

namespace {

void press(ov::KeyCode key)
{
    ov::Director::getInstance()->keyPressed(key);
    ov::Director::getInstance()->keyReleased(key);
}

using Kind = CoverScene::OverlayKind;

struct BackCase {
    const char* what;
    int stage;
    std::function<void(CoverScene*)> open; ///< opens the overlay (none: the bare play)
    Kind before;
    Kind after; ///< the overlay open after Back
    bool paused;
};

[[maybe_unused]] void PrintTo(const BackCase& c, std::ostream* os) { *os << c.what; }

class BackKey : public PlayFixture, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackKey, OverEachOverlay)
{
    const BackCase& c = GetParam();
    open(0, c.stage);
    c.open(scene);
    frames(1);
    ASSERT_EQ(scene->openOverlayKind(), c.before);
    press(ov::KeyCode::Back);
    frames(1);
    EXPECT_EQ(scene->openOverlayKind(), c.after);
    EXPECT_EQ(ov::Director::getInstance()->isPaused(), c.paused);
    EXPECT_TRUE(sceneChanges().empty());
}

const BackCase kBackCases[] = {
    {"the bare play: the pause menu opens", 3, [](CoverScene*) {}, Kind::None, Kind::PauseMenu, true},
    {"the pause menu closes", 3, [](CoverScene* s) { s->goToPauseMenu(nullptr); }, Kind::PauseMenu, Kind::None, false},
    {"the offer dialog closes", 3, [](CoverScene* s) { s->showBuyDialog(nullptr); }, Kind::OfferDialog, Kind::None,
     false},
    {"the bubble question is answered no", 3, [](CoverScene* s) { s->showBubbleQuestion(); }, Kind::BubbleQuestion,
     Kind::None, false},
    {"a story page waits for its button", 1, [](CoverScene*) {}, Kind::StoryPage, Kind::StoryPage, false},
};

INSTANTIATE_TEST_SUITE_P(PlayFixture, BackKey, ::testing::ValuesIn(kBackCases),
                         [](const ::testing::TestParamInfo<BackCase>& info) {
                             return testname::fromWords(info.param.what);
                         });

struct NudgeCase {
    const char* what;
    std::function<void()> move;
    ov::Vec2 shift; ///< how far the piece ends from where it was offered, in points
};

[[maybe_unused]] void PrintTo(const NudgeCase& c, std::ostream* os) { *os << c.what; }

class OfferedPieceKeys : public PlayFixture, public ::testing::WithParamInterface<NudgeCase> {};

TEST_P(OfferedPieceKeys, MoveThePieceAndReturnDropsItThere)
{
    const NudgeCase& c = GetParam();
    open(0, 3);
    seconds(2); // offered, faded in and in place
    ASSERT_NE(scene->currentCover, nullptr);
    const ov::Vec2 offered = scene->currentCover->getPosition();
    c.move();
    frames(1);
    ASSERT_NE(scene->currentCover, nullptr);
    EXPECT_NEAR(scene->currentCover->getPosition().x - offered.x, c.shift.x, 0.01);
    EXPECT_NEAR(scene->currentCover->getPosition().y - offered.y, c.shift.y, 0.01);
    const ov::Vec2 there = scene->currentCover->getPosition();
    press(ov::KeyCode::Enter);
    EXPECT_EQ(scene->currentCover, nullptr);
    EXPECT_TRUE(played("release.mp3"));
    // The piece with its body stands where the offered one stood.
    bool found = false;
    for (ov::Node* child : scene->getChildren()) {
        auto* piece = dynamic_cast<TvSprite*>(child);
        if (piece && piece->getTag() == TAG_WOOD_BOX && (piece->getPosition() - there).length() < 0.5f) found = true;
    }
    EXPECT_TRUE(found);
}

const NudgeCase kNudgeCases[] = {
    {"one press", [] { press(ov::KeyCode::Right); }, {10, 0}},
    {"up and left",
     [] {
         press(ov::KeyCode::Up);
         press(ov::KeyCode::Left);
         press(ov::KeyCode::Left);
     },
     {-20, 10}},
    {"with Shift",
     [] {
         ov::Director::getInstance()->keyPressed(ov::KeyCode::Shift);
         press(ov::KeyCode::Left);
         ov::Director::getInstance()->keyReleased(ov::KeyCode::Shift);
         press(ov::KeyCode::Left);
     },
     {-12, 0}},
};

INSTANTIATE_TEST_SUITE_P(PlayFixture, OfferedPieceKeys, ::testing::ValuesIn(kNudgeCases),
                         [](const ::testing::TestParamInfo<NudgeCase>& info) {
                             return testname::fromWords(info.param.what);
                         });

TEST_F(PlayFixture, AHeldArrowOrTheStickMovesThePieceOnAtUpTo200PointsASecondAndTheLineHoldsIt)
{
    open(0, 3);
    seconds(2);
    ASSERT_NE(scene->currentCover, nullptr);
    const ov::Vec2 offered = scene->currentCover->getPosition();
    ov::Director::getInstance()->keyPressed(ov::KeyCode::Right);
    seconds(1.3); // 10 at once, then 200 points a second from 0.3 s on
    ov::Director::getInstance()->keyReleased(ov::KeyCode::Right);
    const float held = scene->currentCover->getPositionX() - offered.x;
    EXPECT_NEAR(held, 10 + 200, 8);
    seconds(0.5);
    EXPECT_FLOAT_EQ(scene->currentCover->getPositionX() - offered.x, held) << "it stops when let go";

    // The stick half way down moves it at 100 points a second, down to the line and no further.
    ov::Director::getInstance()->padAxisMoved(ov::PadAxis::LeftY, 0.6f);
    seconds(3);
    ov::Director::getInstance()->padAxisMoved(ov::PadAxis::LeftY, 0);
    const float lowest = 176 + scene->currentCover->getContentSize().height / 2;
    EXPECT_FLOAT_EQ(scene->currentCover->getPositionY(), lowest);
    EXPECT_EQ(scene->getChildByTag(kTagBoundaryLine)->getOpacity(), 255) << "the line shows";
    seconds(0.5);
    EXPECT_FLOAT_EQ(scene->currentCover->getPositionY(), lowest);
}

TEST_F(PlayFixture, KeysHeldIntoThePauseMenuDoNotMoveThePieceAfterIt)
{
    open(0, 3);
    seconds(2);
    const ov::Vec2 offered = scene->currentCover->getPosition();
    ov::Director::getInstance()->keyPressed(ov::KeyCode::Right);
    press(ov::KeyCode::P); // the pause menu opens over the held key
    frames(1);
    ASSERT_EQ(scene->openOverlayKind(), CoverScene::OverlayKind::PauseMenu);
    press(ov::KeyCode::P);
    seconds(1);
    EXPECT_FLOAT_EQ(scene->currentCover->getPositionX() - offered.x, 10);
    ov::Director::getInstance()->keyReleased(ov::KeyCode::Right);
}

} // namespace
