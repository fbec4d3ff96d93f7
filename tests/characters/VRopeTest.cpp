// The verlet rope: chain layout, one step, the stick constraint and the segment sprites.

#include "characters/VRope.h"
#include "characters/VPoint.h"
#include "characters/VStick.h"

#include "assets/ContentScale.h"
#include "assets/Texture2D.h"
#include "core/Ref.h"
#include "core/RefPtr.h"
#include "scene/Sprite.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float kTolerance = 1e-4f;

// A verlet point stores no velocity: it is the distance moved since the previous position, so
// equal positions mean rest.
float velocityY(const VPoint& p) { return p.y - p.oldY; }

struct LayoutCase {
    float distance;
    int points;
    float spacing;    // the segment width
    float restLength; // 0.9 of the spacing
};

class RopeLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(RopeLayout, PointsSticksAndSpacingFollowTheAnchorDistance)
{
    const LayoutCase c = GetParam();
    VRope rope(ov::Vec2(10, 50), ov::Vec2(10 + c.distance, 50), nullptr);
    ASSERT_EQ(rope.numPoints, c.points);
    ASSERT_EQ(rope.points.size(), static_cast<size_t>(c.points));
    // A chain has one stick fewer than points. Without the test for zero, -1 would wrap to a huge
    // size_t.
    ASSERT_EQ(rope.sticks.size(), static_cast<size_t>(c.points > 0 ? c.points - 1 : 0));
    for (const auto& stick : rope.sticks) EXPECT_NEAR(stick->restLength, c.restLength, kTolerance);
    for (size_t i = 0; i < rope.points.size(); ++i) {
        // Points are laid out at the rest length, not the full spacing, so the chain starts short
        // of the second anchor: for a distance of 100 the last point is at 10 + 4 × 22.5 = 100,
        // while the anchor is at 110.
        EXPECT_NEAR(rope.points[i]->x, 10 + c.restLength * static_cast<float>(i), kTolerance) << "point " << i;
        EXPECT_FLOAT_EQ(rope.points[i]->y, 50);
    }
}

// The rows fit one point for each whole 20 of distance and a spacing of distance / (points - 1). A
// distance of 79 gives 3 points, spacing 79 / 2 = 39.5 and rest length 35.55. The pairs 59.9 and
// 60, and 19.9 and 20, sit on either side of a step; with one point there is no stick and no
// spacing.
INSTANTIATE_TEST_SUITE_P(VRope, RopeLayout,
                         testing::Values(LayoutCase{100, 5, 25, 22.5f}, LayoutCase{79, 3, 39.5f, 35.55f},
                                         LayoutCase{59.9f, 2, 59.9f, 53.91f}, LayoutCase{60, 3, 30, 27},
                                         LayoutCase{39, 1, 0, 0}, LayoutCase{20, 1, 0, 0}, LayoutCase{19.9f, 0, 0, 0}));

TEST(VRope, CanSpanNeedsTwentyWholePixels)
{
    EXPECT_FALSE(VRope::canSpan(ov::Vec2(0, 0), ov::Vec2(0, 19.99f)));
    EXPECT_TRUE(VRope::canSpan(ov::Vec2(0, 0), ov::Vec2(0, 20)));
}

TEST(VRope, OneStepPinsTheEndsToTheAnchors)
{
    const ov::Vec2 a(100, 200), b(100, 100);
    VRope rope(a, b, nullptr);
    // Lay the chain out somewhere else entirely first.
    rope.resetWithPoints(ov::Vec2(0, 0), ov::Vec2(300, 0));
    // The chain now lies along the x axis, so the ends can reach `a` and `b` only through this
    // step.
    rope.updateWithPoints(a, b, 1.0f / 60);
    EXPECT_FLOAT_EQ(rope.points.front()->x, a.x);
    EXPECT_FLOAT_EQ(rope.points.front()->y, a.y);
    EXPECT_FLOAT_EQ(rope.points.back()->x, b.x);
    EXPECT_FLOAT_EQ(rope.points.back()->y, b.y);
    // Pinning must move the old position as well; otherwise the jump to the anchor would count as
    // velocity in the next step.
    EXPECT_EQ(velocityY(*rope.points.front()), 0.0f);
}

TEST(VRope, ResetLeavesEveryPointAtRest)
{
    const ov::Vec2 a(0, 100), b(100, 100);
    VRope rope(a, b, nullptr);
    for (int i = 0; i < 10; ++i) rope.updateWithPoints(a, b, 0.1f);
    // Point 2 is the middle of five, farthest from the pinned ends. If it were not moving, the
    // checks after the reset would prove nothing.
    ASSERT_NE(velocityY(*rope.points[2]), 0.0f); // it was sagging
    rope.resetWithPoints(a, b);
    for (const auto& p : rope.points) {
        EXPECT_EQ(p->x, p->oldX);
        EXPECT_EQ(p->y, p->oldY);
    }
}

TEST(VRope, AChainWithoutPointsStepsSafely)
{
    // A distance of 10 is below the 20 needed for a point, so the calls below must cope with a
    // chain that has no first or last point.
    VRope rope(ov::Vec2(0, 0), ov::Vec2(10, 0), nullptr);
    rope.updateWithPoints(ov::Vec2(0, 0), ov::Vec2(10, 0), 0.1f);
    rope.resetWithPoints(ov::Vec2(0, 0), ov::Vec2(10, 0));
    rope.updateSprites();
    EXPECT_EQ(rope.numPoints, 0);
}

TEST(VRope, ASinglePointIsPinnedToTheSecondAnchor)
{
    VRope rope(ov::Vec2(0, 0), ov::Vec2(30, 0), nullptr);
    ASSERT_EQ(rope.numPoints, 1);
    EXPECT_FLOAT_EQ(rope.points[0]->x, 0); // starts on the first anchor
    // The one point is both the first and the last of the chain, and the pin to the second anchor
    // is the one that holds.
    rope.updateWithPoints(ov::Vec2(0, 0), ov::Vec2(30, 0), 0.1f);
    EXPECT_FLOAT_EQ(rope.points[0]->x, 30);
}

TEST(VPoint, GravityThenVerletStep)
{
    // Gravity is shared by all points, so the old value is kept and put back at the end; otherwise
    // later rope tests would run with this one.
    const ov::Vec2 saved = VPoint::getGravity();
    VPoint::setGravityX(0, 9.8f);
    VPoint p;
    p.setPos(5, 50);
    // Shifts the position by 0.1 × 9.8 = 0.98 and leaves the old one, so y is 49.02 with oldY 50.
    // update() then repeats that move: y becomes 48.04 and oldY 49.02.
    p.applyGravity(0.1f);
    EXPECT_NEAR(p.y, 50 - 0.98f, kTolerance);
    p.update();
    EXPECT_NEAR(p.y, 50 - 1.96f, kTolerance);
    EXPECT_NEAR(p.oldY, 50 - 0.98f, kTolerance);
    EXPECT_FLOAT_EQ(p.x, 5);
    VPoint::setGravityX(saved.x, saved.y);
}

TEST(VPoint, GravityVariantsPullByTheGivenAmounts)
{
    VPoint p;
    p.setPos(0, 0);
    // Here the amounts are scaled by the time: 0.5 × 2 = 1 and 0.5 × 4 = 2 are subtracted.
    // applyGravityxdt subtracts its amounts as given.
    p.applyGravity(0.5f, 2, 4);
    EXPECT_FLOAT_EQ(p.x, -1);
    EXPECT_FLOAT_EQ(p.y, -2);
    p.applyGravityxdt(1, 1);
    EXPECT_FLOAT_EQ(p.x, -2);
    EXPECT_FLOAT_EQ(p.y, -3);
}

TEST(VStick, ContractHalvesTheStretchOnEachEnd)
{
    VPoint a, b;
    a.setPos(0, 0);
    b.setPos(10, 0);
    // The rest length is the distance between the ends at this moment, 10, so the points must be
    // placed before the stick is made.
    VStick stick(&a, &b);
    b.x = 20; // twice the rest length
    stick.contract();
    // Each end moves a quarter of the current length (20) toward the other.
    EXPECT_FLOAT_EQ(a.x, 5);
    EXPECT_FLOAT_EQ(b.x, 15);
    EXPECT_FLOAT_EQ(b.x - a.x, stick.restLength);
}

TEST(VStick, ContractOfCoincidentEndsLeavesThemFinite)
{
    VPoint a, b;
    a.setPos(0, 0);
    b.setPos(10, 0);
    VStick stick(&a, &b);
    // The ends meet after the rest length was fixed at 10, so the current length is 0 and dividing
    // by it would give NaN or infinity.
    b.setPos(0, 0);
    stick.contract();
    EXPECT_TRUE(std::isfinite(a.x) && std::isfinite(b.x) && std::isfinite(a.y) && std::isfinite(b.y));
}

// --- segment sprites -----------------------------------------------------------------------------

class RopeSegments : public testing::Test {
protected:
    /// The rope picture: 8 × 12 pixels.
    static constexpr int kTexturePixelsHigh = 12;

    void SetUp() override
    {
        sheet = ov::Sprite::createWithTexture(ov::Texture2D::create(8, kTexturePixelsHigh));
        ASSERT_NE(sheet.get(), nullptr);
    }
    // Empties the autorelease pool so that sprites and textures left in it do not carry over into
    // the next test.
    void TearDown() override { ov::AutoreleasePool::instance().drain(); }

    ov::RefPtr<ov::Sprite> sheet;
};

TEST_F(RopeSegments, OneSegmentPerStickAsWideAsTheSpacing)
{
    VRope rope(ov::Vec2(0, 100), ov::Vec2(100, 100), sheet.get());
    ASSERT_EQ(rope.segmentSprites.size(), 4u);
    EXPECT_EQ(sheet->getChildrenCount(), 4u);
    for (ov::Sprite* segment : rope.segmentSprites) {
        // The width is the spacing, 100 / 4 = 25, not the rest length of 22.5, so neighbouring
        // segments overlap by 2.5 in the fresh layout.
        EXPECT_FLOAT_EQ(segment->getTextureRect().size.width, 25);
        // Texture sizes are in pixels and sprite sizes in points, hence the division by the
        // content scale.
        EXPECT_FLOAT_EQ(segment->getTextureRect().size.height, kTexturePixelsHigh / ov::contentScaleFactor());
        EXPECT_EQ(segment->getParent(), sheet.get());
    }
    // Segment 0 sits on the middle of stick 0.
    EXPECT_NEAR(rope.segmentSprites[0]->getPositionX(), 22.5f / 2, kTolerance);
}

TEST_F(RopeSegments, UpdateSpritesTurnsSegmentsOntoTheirSticks)
{
    // A rope hanging straight down: stick ends A above B give θ = atan2(+, 0) = 90°, turned -90.
    VRope rope(ov::Vec2(50, 200), ov::Vec2(50, 100), sheet.get());
    rope.updateWithPoints(ov::Vec2(50, 200), ov::Vec2(50, 100), 0.0f, 0.0f);
    // The step moves the points; the segments are placed from them here, so this call has to come
    // after it.
    rope.updateSprites();
    for (ov::Sprite* segment : rope.segmentSprites) EXPECT_NEAR(segment->getRotation(), -90.0f, 1e-3f);
    const ov::Vec2 mid = (rope.points[0]->position() + rope.points[1]->position()) * 0.5f;
    EXPECT_NEAR(rope.segmentSprites[0]->getPositionY(), mid.y, kTolerance);
}

TEST_F(RopeSegments, RemoveSpritesEmptiesTheSheet)
{
    VRope rope(ov::Vec2(0, 100), ov::Vec2(100, 100), sheet.get());
    rope.removeSprites();
    EXPECT_TRUE(rope.segmentSprites.empty());
    EXPECT_EQ(sheet->getChildrenCount(), 0u);
    // The points and sticks still exist, so the update must go by the segments left, not by the
    // number of sticks.
    rope.updateSprites(); // nothing left to move
}

TEST_F(RopeSegments, WithoutASheetThereAreNoSegments)
{
    // Without a sheet the rope is still a working chain; the sprite calls below simply have
    // nothing to act on.
    VRope rope(ov::Vec2(0, 100), ov::Vec2(100, 100), nullptr);
    EXPECT_TRUE(rope.segmentSprites.empty());
    rope.updateSprites();
    rope.removeSprites();
    EXPECT_TRUE(rope.segmentSprites.empty());
}

} // namespace
