// Opening a play scene (HUD, world, ad requests, release) and placing its cover pieces.

#include "PlayFixture.h"

#include "app/SingletonGameState.h"
#include "bridge/VideoResult.h"
#include "physics/BodySprite.h"
#include "physics/PhysicsDefs.h"
#include "physics/TvSprite.h"
#include "physics/b2Element.h"
#include "play/CoverScene.h"
#include "play/CoverSet.h"
#include "play/PlayConstants.h"
#include "store/TvSqlGame.h"

#include "platform/Device.h"
#include "runtime/Director.h"
#include "scene/DrawNode.h"
#include "scene/LabelBMFont.h"
#include "scene/Menu.h"
#include "scene/Node.h"

#include <box2d/box2d.h>

#include <ostream>

#include <cmath>
#include <vector>

namespace {

// Height of the boundary line in points. A held piece may not reach below it, so the lowest centre
// is this plus half the piece's height: 214 for a piece 76 points high.
constexpr float kLine = 176.0f;

/// The first body with a sprite tagged `tag`, or none.
b2Body* bodyWithTag(b2World* world, int tag)
{
    for (b2Body* body = world->GetBodyList(); body; body = body->GetNext()) {
        // Bodies without a sprite are skipped before the tag is read. Box2D puts new bodies at the
        // head of its list, so among several matches the newest is returned.
        if (ov::Sprite* sprite = physics::bodySprite(body); sprite && sprite->getTag() == tag) return body;
    }
    return nullptr;
}

std::string labelText(CoverScene* scene, int tag)
{
    auto* label = dynamic_cast<ov::LabelBMFont*>(scene->getChildByTag(tag));
    return label ? label->getString() : "<none>";
}

} // namespace

// --- opening --------------------------------------------------------------------------------------

TEST_F(PlayFixture, OpensWithTheWorldTheHudAndTheLevelState)
{
    // The best score has to be stored before open(), for the same box and stage, because the label
    // is read straight after opening.
    TvSqlGame::sharedManager()->upStageInfo(0, 3, 640);
    open(0, 3);
    b2World* world = &scene->session().world();
    EXPECT_EQ(world->GetGravity(), b2Vec2(0, -10));
    EXPECT_FALSE(world->GetAllowSleeping());
    EXPECT_FALSE(world->GetContinuousPhysics());
    EXPECT_EQ(scene->session().score(), 1002);
    EXPECT_EQ(scene->outcome(), CoverScene::kOutcomeOpen);
    EXPECT_FLOAT_EQ(scene->crowFadeTime, 2.0f);
    EXPECT_EQ(labelText(scene, 5), "SCORE:1002");
    EXPECT_EQ(labelText(scene, 8), "BEST:640");
    EXPECT_NE(scene->getChildByTag(kTagHudMenu), nullptr);
    EXPECT_NE(scene->getChildByTag(kTagBoundaryLine), nullptr);
    // The line exists from the start but is transparent. Touches change its opacity and do not add
    // or remove it, which is why other tests read the opacity.
    EXPECT_EQ(scene->getChildByTag(kTagBoundaryLine)->getOpacity(), 0);
    EXPECT_EQ(scene->session().builder().eggs.size(), 1u);
    EXPECT_TRUE(scene->isTouchEnabled());
}

// The texts are compared exactly, including the leading blanks that stand in for the words in
// Chinese.
struct LabelCase {
    ov::LanguageType language;
    int box, stage;
    const char* score;
    const char* best;
    const char* level;
};

[[maybe_unused]] void PrintTo(const LabelCase& c, std::ostream* os) { *os << "box " << c.box << " stage " << c.stage; }

class HudLabels : public PlayFixture, public ::testing::WithParamInterface<LabelCase> {
protected:
    void TearDown() override
    {
        // Without this the Chinese row would leave its blank labels to whichever test runs next.
        ov::Device::clearLanguageOverride();
        PlayFixture::TearDown();
    }
};

TEST_P(HudLabels, ShowTheStageWithinTheBoxAndBlanksInChinese)
{
    const LabelCase& c = GetParam();
    // The labels are read right after open() with no frame in between, so the language has to be
    // in place first.
    ov::Device::setLanguageOverride(c.language);
    open(c.box, c.stage);
    EXPECT_EQ(labelText(scene, 5), c.score);
    EXPECT_EQ(labelText(scene, 8), c.best);
    const ov::Node* level = nullptr;
    for (ov::Node* child : scene->getChildren()) {
        auto* label = dynamic_cast<ov::LabelBMFont*>(child);
        // The level label carries no tag, unlike the score (5) and the best (8), so it is found as
        // the label with the invalid tag. If a second untagged label joined the scene, the later
        // of the two would be taken here.
        if (label && child->getTag() == ov::Node::kInvalidTag) level = label;
    }
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(static_cast<const ov::LabelBMFont*>(level)->getString(), c.level);
}

// The rows cover a first stage, a two-digit stage and the Chinese form. Stage numbers restart in
// every box, so box 1 stage 1 shows "LEVEL 1", and a stage with no stored best shows three zeros.
INSTANTIATE_TEST_SUITE_P(
    Play, HudLabels,
    ::testing::Values(LabelCase{ov::LanguageType::English, 1, 1, "SCORE:1002", "BEST:000", "LEVEL 1"},
                      LabelCase{ov::LanguageType::English, 0, 14, "SCORE:1002", "BEST:000", "LEVEL 14"},
                      LabelCase{ov::LanguageType::Chinese, 1, 9, "     1002", "     000", "     9"}));

TEST_F(PlayFixture, EveryEighthPlaySceneAsksForAnInterstitial)
{
    for (int i = 1; i <= 16; ++i) {
        open(0, 1);
        // Integer division gives the expected total: 0 for scenes 1 to 7, 1 for 8 to 15 and 2 at
        // 16. The count has to run on across scenes, so the reset of the director below must not
        // clear it.
        EXPECT_EQ(chartBoostRequests(), i / 8) << "play scene " << i;
        ov::Director::getInstance()->reset();
    }
}

TEST_F(PlayFixture, ResetButtonRestartsTheLevelThroughAWhiteFade)
{
    open(1, 12);
    seconds(1); // a cover is on offer: the button, in front, takes the tap
    // Holds on to the old scene, which the restart takes off the stage, so that its parent can
    // still be asked for after the tap.
    ov::RefPtr<CoverScene> old(scene);
    tap({23, 19}); // the reset button at the bottom left
    EXPECT_EQ(old->getParent(), nullptr);
    EXPECT_EQ(sceneChanges(), std::vector<std::string>{"CoverScene"});
    frames(1);
    EXPECT_EQ(fadeColor(), "white");
    EXPECT_TRUE(played("click.mp3"));
    // A restart by the button does not count as a failed level.
    EXPECT_EQ(SingletonGameState::share()->failCount, 0);
    seconds(1); // the old level (with its ropes) goes with the fade
}

TEST_F(PlayFixture, AVideoResultClosesTheDialogAndResumesPlay)
{
    open(0, 3);
    // Sets up by hand what an open dialog leaves behind: a paused director, touches off and a
    // non-zero overlay state. The result has to undo all three, or play would stay frozen.
    ov::Director::getInstance()->pause();
    scene->setTouchEnabled(false);
    scene->overlayState = 9;
    VideoResult::deliver(5); // a code without a toast text
    EXPECT_FALSE(ov::Director::getInstance()->isPaused());
    EXPECT_TRUE(scene->isTouchEnabled());
    EXPECT_EQ(scene->overlayState, 0);
    EXPECT_TRUE(played("click.mp3"));
}

TEST_F(PlayFixture, AnOverlayHoldsThePlayUntilItIsClosed)
{
    open(0, 3);
    auto* hudMenu = dynamic_cast<ov::Menu*>(scene->getChildByTag(kTagHudMenu));
    // Asserted because the menu is dereferenced several times below.
    ASSERT_NE(hudMenu, nullptr);
    ov::Director* director = ov::Director::getInstance();

    // A dialog that stops the world, opened twice under one tag: one root, everything held.
    const CoverScene::Overlay dialog{CoverScene::kOverlayTag, 24, 9, true};
    // The last field of the overlay decides whether the director is paused: true here, false for
    // the page further down. Touches on the scene and the HUD menu are held while this dialog is
    // open.
    ASSERT_TRUE(scene->openOverlay(ov::Node::create(), dialog));
    ov::Node* root = ov::Node::create();
    ASSERT_TRUE(scene->openOverlay(root, dialog));
    EXPECT_EQ(scene->getChildByTag(CoverScene::kOverlayTag), root);
    // Counted by hand, because getChildByTag() returns a single match and would hide a first root
    // left under the second one.
    size_t roots = 0;
    for (const auto& child : scene->getChildren()) roots += child->getTag() == CoverScene::kOverlayTag;
    EXPECT_EQ(roots, 1u);
    EXPECT_TRUE(director->isPaused());
    EXPECT_FALSE(scene->isTouchEnabled());
    EXPECT_FALSE(hudMenu->isEnabled());
    EXPECT_EQ(scene->overlayState, 9);

    // One close has to undo two opens: the second open replaced the first, so the holds must not
    // add up.
    scene->closeOverlay();
    EXPECT_EQ(scene->getChildByTag(CoverScene::kOverlayTag), nullptr);
    EXPECT_FALSE(director->isPaused());
    EXPECT_TRUE(scene->isTouchEnabled());
    EXPECT_TRUE(hudMenu->isEnabled());
    EXPECT_EQ(scene->overlayState, 0);

    // A page over a running world leaves the director alone; a missing root changes nothing.
    ASSERT_TRUE(scene->openOverlay(ov::Node::create(), {CoverScene::kOverlayTag, 22, 1, false}));
    // The overlay state still changes to the value given (1), so code that asks for it sees the
    // page although the world runs on.
    EXPECT_FALSE(director->isPaused());
    EXPECT_EQ(scene->overlayState, 1);
    scene->closeOverlay();
    // With no root to show, the call reports failure and must not have paused or disabled
    // anything, because no dialog would be there to close and release it.
    EXPECT_FALSE(scene->openOverlay(nullptr, dialog));
    EXPECT_FALSE(director->isPaused());
    EXPECT_TRUE(scene->isTouchEnabled());
    EXPECT_TRUE(hudMenu->isEnabled());
    EXPECT_EQ(scene->overlayState, 0);
}

// --- the cover sets -------------------------------------------------------------------------------

struct SetCase {
    int box, stage;
    // How many pieces the stage hands out, and so how many icons the row has.
    size_t pieces;
};

[[maybe_unused]] void PrintTo(const SetCase& c, std::ostream* os) { *os << "box " << c.box << " stage " << c.stage; }

class CoverSets : public PlayFixture, public ::testing::WithParamInterface<SetCase> {};

TEST_P(CoverSets, AreLaidOutAsARowOfIconsThirtyPointsHigh)
{
    const SetCase& c = GetParam();
    open(c.box, c.stage);
    ASSERT_EQ(scene->covers.size(), c.pieces);
    // Right edge of the icon before, starting at the screen's left edge. An icon 40 points wide
    // would span 6 to 46, and the next would have to start at 52.
    float right = 0;
    for (TvSprite* icon : scene->covers) {
        // The bounding box includes the icon's scale, so it gives the size on the screen and not
        // that of the full picture.
        const ov::Rect box = icon->getBoundingBox();
        EXPECT_NEAR(box.size.height, 30, 0.01);
        // A centred icon 30 points high at y = 299 reaches up to 314, which leaves the same 6
        // points to the top edge as between neighbours.
        EXPECT_NEAR(icon->getPositionY(), 320 - 21, 0.01);
        EXPECT_NEAR(box.origin.x - right, 6, 0.01);
        EXPECT_EQ(icon->getOpacity(), 180);
        right = box.origin.x + box.size.width;
    }
}

INSTANTIATE_TEST_SUITE_P(Play, CoverSets,
                         ::testing::Values(SetCase{0, 1, 1}, SetCase{0, 10, 5}, SetCase{0, 18, 4}, SetCase{1, 1, 3},
                                           SetCase{1, 13, 7}, SetCase{1, 16, 5}));

TEST_F(PlayFixture, LevelOnesBoxBridgesTheDrumsOverTheEgg)
{
    open(0, 1);
    ASSERT_EQ(scene->covers.size(), 1u);
    // The texture rect gives the picture's own width. The icon in the row is scaled down to 30
    // points high, so its bounding box would be too narrow to stand for the placed piece.
    const float boxWidth = scene->covers.at(0)->getTextureRect().size.width;
    std::vector<float> drumEdges;
    for (b2Body* body = scene->session().world().GetBodyList(); body; body = body->GetNext()) {
        ov::Sprite* sprite = physics::bodySprite(body);
        if (sprite && sprite->getTag() == TAG_DRUM) {
            const float halfWidth = sprite->getContentSize().width / 2;
            const float x = sprite->getPositionX();
            // Takes the edge that faces the middle of the screen: the right edge of a drum left of
            // x = 240, the left edge of the other. Drums 50 wide at 180 and 300 give 205 and 275,
            // a gap of 70, so the box would have to be wider than 78.
            drumEdges.push_back(x < 240 ? x + halfWidth : x - halfWidth);
        }
    }
    // Checked before the two edges are indexed: with a drum missing, the subtraction below would
    // read past the end of the vector.
    ASSERT_EQ(drumEdges.size(), 2u);
    const float gap = std::fabs(drumEdges[0] - drumEdges[1]);
    // With a few points to spare on each drum the box lies on both over the egg between them.
    EXPECT_GT(boxWidth, gap + 8) << "box " << boxWidth << ", gap " << gap;
}

TEST(CoverSet, EveryStageOfBothBoxesHasPiecesAndNothingElseHas)
{
    for (int box = 0; box < 2; ++box) {
        // Stages count from 1 to 20 in boxes 0 and 1. The checks after the loops try the values
        // just outside: stages 0 and 21, and box 2.
        for (int stage = 1; stage <= 20; ++stage)
            EXPECT_FALSE(CoverSet::piecesFor(box, stage).empty()) << box << "/" << stage;
    }
    EXPECT_TRUE(CoverSet::piecesFor(0, 0).empty());
    EXPECT_TRUE(CoverSet::piecesFor(0, 21).empty());
    EXPECT_TRUE(CoverSet::piecesFor(2, 1).empty());
}

// --- placing ----------------------------------------------------------------------------------------

struct TapCase {
    ov::Vec2 tap;
    float expectedY; ///< 0: on the line (176 + half the piece's height)
    bool lineShown;
};

[[maybe_unused]] void PrintTo(const TapCase& c, std::ostream* os) { *os << "tap " << c.tap.x << "," << c.tap.y; }

class TapPlacement : public PlayFixture, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapPlacement, PutsThePieceThirtyPointsAboveTheFingerButNotBelowTheLine)
{
    const TapCase& c = GetParam();
    open(0, 1); // one wooden box
    // Box 0 stage 1 opens with a story that takes the first taps, so it is tapped away before the
    // test can touch the piece.
    tapThroughStory();
    // The piece is offered 0.7 s in and fades in from there. A release too early in the fade is
    // ignored, so the wait goes a little past the offer.
    seconds(0.8);
    ASSERT_TRUE(scene->currentCover);
    // Measured now, because the release clears currentCover.
    const float half = scene->currentCover->getContentSize().height / 2;
    // Began and ended are sent apart, with a frame between them, because the line shows only while
    // the finger holds the piece too low.
    ov::Director::getInstance()->touchBegan(0, c.tap);
    frames(1);
    EXPECT_EQ(scene->getChildByTag(kTagBoundaryLine)->getOpacity(), c.lineShown ? 255 : 0);
    ov::Director::getInstance()->touchEnded(0, c.tap);
    frames(1);

    EXPECT_FALSE(scene->currentCover);
    EXPECT_EQ(scene->getChildByTag(kTagBoundaryLine)->getOpacity(), 0);
    EXPECT_TRUE(played("release.mp3"));
    b2Body* box = bodyWithTag(&scene->session().world(), TAG_WOOD_BOX);
    ASSERT_NE(box, nullptr);
    // A row with 0 cannot know the piece's height, so the expected centre is worked out here from
    // the piece itself.
    const float y = c.expectedY > 0 ? c.expectedY : kLine + half;
    // One frame of falling separates the release from the reading.
    EXPECT_NEAR(box->GetPosition().x * 32, c.tap.x, 0.01);
    // The vertical tolerance is wider than the horizontal one because the piece has already begun
    // to fall, while nothing moves it sideways.
    EXPECT_NEAR(box->GetPosition().y * 32, y, 0.5);
    // The last piece is down: the crow comes at once.
    EXPECT_NE(scene->getChildByTag(kTagCrow), nullptr);
}

// The first tap puts the centre at 250 + 30 = 280, clear of the line. The other two would give 130
// and 190, less than the 214 that a box 76 points high needs, so the piece is held on the line and
// the line is shown.
INSTANTIATE_TEST_SUITE_P(Play, TapPlacement,
                         ::testing::Values(TapCase{{240, 250}, 280, false}, TapCase{{100, 100}, 0, true},
                                           TapCase{{400, 160}, 0, true}));

TEST_F(PlayFixture, DragFollowsTheFingerAndStopsOnTheLine)
{
    open(0, 2); // a drum, then a wooden box
    seconds(0.8);
    ASSERT_TRUE(scene->currentCover);
    ov::Director* director = ov::Director::getInstance();
    director->touchBegan(0, {200, 250});
    frames(1);
    const ov::Vec2 start = scene->currentCover->getPosition();
    // The piece jumps to the finger's column at the first touch, 30 points above it, so the finger
    // does not cover it.
    EXPECT_EQ(start, ov::Vec2(200, 280));
    director->touchMoved(0, {230, 240});
    frames(1);
    EXPECT_EQ(scene->currentCover->getPosition(), ov::Vec2(230, 270));
    // The finger goes on to y = 20, which would put the centre at 50. The piece stays behind on
    // the line while its x still follows.
    director->touchMoved(0, {230, 20});
    frames(1);
    const float lowest = kLine + scene->currentCover->getContentSize().height / 2;
    EXPECT_FLOAT_EQ(scene->currentCover->getPositionY(), lowest);
    EXPECT_EQ(scene->getChildByTag(kTagBoundaryLine)->getOpacity(), 255);
    // Back above the limit, the line has to vanish during the same drag and not just at the
    // release.
    director->touchMoved(0, {230, 240});
    frames(1);
    EXPECT_EQ(scene->getChildByTag(kTagBoundaryLine)->getOpacity(), 0);
    director->touchEnded(0, {230, 240});
    frames(1);
    EXPECT_FALSE(scene->currentCover);
    // The drum is the first piece of this stage and must have become a body before the next offer
    // is awaited.
    ASSERT_NE(bodyWithTag(&scene->session().world(), TAG_DRUM), nullptr);
    // The wooden box comes 0.6 s later; no crow before it is down.
    EXPECT_EQ(scene->getChildByTag(kTagCrow), nullptr);
    seconds(0.6);
    ASSERT_TRUE(scene->currentCover);
    // Pieces come in the order of the set, so the second offer is the box and not another drum.
    EXPECT_EQ(scene->currentCover->getTag(), TAG_WOOD_BOX);
}

TEST_F(PlayFixture, ReleasingAPieceStillFadingInAfterAnEarlyTouchDoesNothing)
{
    open(0, 1);
    tapThroughStory();
    ov::Director* director = ov::Director::getInstance();
    // The finger is already down when the piece appears, so the piece has had no touch of its own
    // that began on it.
    director->touchBegan(0, {240, 250}); // before the offer at 0.7 s
    seconds(0.7);
    ASSERT_TRUE(scene->currentCover);
    // Confirms that the release really falls into the fade-in. Were the piece more opaque by now,
    // the checks below would test an ordinary drop.
    EXPECT_LT(scene->currentCover->getOpacity(), 120);
    director->touchEnded(0, {240, 250});
    frames(1);
    // The piece stays on offer, with no body in the world and no sound, so the player can still
    // place it.
    EXPECT_TRUE(scene->currentCover);
    EXPECT_EQ(bodyWithTag(&scene->session().world(), TAG_WOOD_BOX), nullptr);
    EXPECT_FALSE(played("release.mp3"));
}

// However far off its ends lie, a guide line has no more dashes than one across the screen.
TEST_F(PlayFixture, GuideLinesNeverHoldMoreDashesThanTheScreen)
{
    // The screen's diagonal, about 577 points long, is the longest line that fits on it, so its
    // triangle count serves as the limit for the others.
    ov::RefPtr<ov::DrawNode> across(ov::DrawNode::create());
    CoverScene::drawDashedLine(across.get(), {0, 320}, {480, 0}, kGuideDash);
    // The lengths grow to 3e38, just under the largest float, where squaring a coordinate
    // overflows to infinity. A loop that stepped along the whole line would hardly end long before
    // that.
    for (const float far : {1e4f, 1e7f, 1e12f, 3e38f}) {
        SCOPED_TRACE(far);
        ov::RefPtr<ov::DrawNode> line(ov::DrawNode::create());
        CoverScene::drawDashedLine(line.get(), {240, far}, {240, 0}, kGuideDash);
        // Cutting the line to the screen must not drop it altogether: its visible part runs the
        // full height at x = 240.
        EXPECT_GT(line->getTriangleCount(), 0u);
        // Eight triangles are allowed on top for dashes that begin or end at the cut.
        EXPECT_LE(line->getTriangleCount(), across->getTriangleCount() + 8);
    }
}

TEST_F(PlayFixture, GuideLinesFollowTheOfferedPiece)
{
    open(0, 1);
    tapThroughStory();
    seconds(0.25);
    // Before the first offer there is no piece to guide, so the node holds no geometry.
    EXPECT_EQ(scene->guideNode->getTriangleCount(), 0u);
    seconds(1.5); // offered and faded in to 120
    EXPECT_GT(scene->guideNode->getTriangleCount(), 0u);
    tap({240, 250});
    frames(1);
    // One frame after the drop the guides are gone again. This was the stage's only piece, so no
    // new offer draws them anew.
    EXPECT_EQ(scene->guideNode->getTriangleCount(), 0u);
}
