#pragma once
// The outlines of the scenery pictures that are solid, written once. The level builder lays a
// body's edges along them and the resource generator draws the pictures through the same points,
// so what the player sees is what the eggs stand on, and neither can change without the other.
//
// An outline is a closed polygon in pixels from the picture's centre, y up, worked out from the
// picture's width and height. The builder computes it in float (as the world is built), the
// generator in double (as it draws); the points are the same numbers either way. A body takes a
// run of an outline's points (`chain`): all of them and back to the first for a closed body, or
// only its top for a prop whose sides and foot are never touched. This header includes nothing of
// the game or the engine, so the generator reads it without linking either.

#include <cstddef>
#include <vector>

namespace shape {

template <class T> struct OutlinePoint {
    T x;
    T y;
};

template <class T> using Outline = std::vector<OutlinePoint<T>>;

/// `count` points of `outline` from its point `first` on, going on from its last point to its first,
/// as points of type P (built from x and y): the chain of edges a body lays along the outline.
/// `closed(outline, first)` walks the whole outline back to where it started.
template <class P, class T> std::vector<P> chain(const Outline<T>& outline, size_t first, size_t count)
{
    std::vector<P> points;
    if (outline.empty()) return points;
    points.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const OutlinePoint<T>& p = outline[(first + i) % outline.size()];
        points.push_back(P{p.x, p.y});
    }
    return points;
}

/// The whole of `outline` from its point `first` round to the same point again.
template <class P, class T> std::vector<P> closed(const Outline<T>& outline, size_t first = 0)
{
    return chain<P>(outline, first, outline.size() + 1);
}

/// The points of `outline` once each, from its first: the polygon a picture is drawn as.
template <class P, class T> std::vector<P> corners(const Outline<T>& outline)
{
    return chain<P>(outline, 0, outline.size());
}

/// "img-3.png": a tub with a high wall on the left, a step, the pit, a notch for a bomb and a
/// ledge on the right. Its top left is the wall's top.
template <class T> Outline<T> tubOutline(T w, T h)
{
    return {{-w / 2, h / 2},
            {-w / 2, -h / 2},
            {w / 2, -h / 2},
            {w / 2, 17},
            {w / 2 - 8, 17},
            {w / 2 - 8, 11},
            {w / 2 - 26, 11},
            {w / 2 - 26, 17},
            {w / 2 - 36, 17},
            {w / 2 - 36, -h / 2 + 38},
            {-w / 2 + 48, -h / 2 + 38},
            {-w / 2 + 48, 17},
            {-w / 2 + 29, 17},
            {-w / 2 + 29, h / 2}};
}

/// "img-9.png": a ramp, flat on top for 75 from the left, sloping down to 47 above the foot on
/// the right.
template <class T> Outline<T> rampOutline(T w, T h)
{
    return {{-w / 2, h / 2}, {-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, -h / 2 + 47}, {-w / 2 + 75, h / 2}};
}

/// "img-8L.png": a block whose top steps down 48 over its right-hand 23; the top first, from the
/// left, then the foot.
template <class T> Outline<T> stepLeftOutline(T w, T h)
{
    return {{-w / 2, h / 2},     {w / 2 - 23, h / 2}, {w / 2 - 23, h / 2 - 48},
            {w / 2, h / 2 - 48}, {w / 2, -h / 2},     {-w / 2, -h / 2}};
}

/// "img-8R.png": the mirror of "img-8L.png", its step on the left; the top first, from the right.
template <class T> Outline<T> stepRightOutline(T w, T h)
{
    return {{w / 2, h / 2},       {-w / 2 + 23, h / 2}, {-w / 2 + 23, h / 2 - 48},
            {-w / 2, h / 2 - 48}, {-w / 2, -h / 2},     {w / 2, -h / 2}};
}

/// "img-22.png": a metal shelf, 8 thick below its top, with two raised studs at its right end
/// that hold a piece in the notch between them; the top first, from the right.
template <class T> Outline<T> studShelfOutline(T w, T h)
{
    return {{w / 2, h / 2 - 1},      {w / 2 - 10, h / 2 - 1}, {w / 2 - 10, h / 2 - 9}, {w / 2 - 25, h / 2 - 9},
            {w / 2 - 25, h / 2 - 1}, {w / 2 - 33, h / 2 - 1}, {w / 2 - 33, h / 2 - 9}, {-w / 2, h / 2 - 9},
            {-w / 2, -h / 2},        {w / 2, -h / 2}};
}

/// "img-24.png": a hill, flat on the right, whose left face slopes down to a lip with a notch and
/// then down again to the foot.
template <class T> Outline<T> hillOutline(T w, T h)
{
    return {{w / 2, h / 2},
            {-w / 2 + 81, h / 2},
            {-w / 2 + 4, h / 2 - 27},
            {-w / 2 + 4, h / 2 - 44},
            {-w / 2 + 15, h / 2 - 44},
            {-w / 2 + 15, h / 2 - 37},
            {-w / 2 + 73, -h / 2 + 44},
            {-w / 2 + 83, -h / 2},
            {w / 2, -h / 2}};
}

/// "img-6.png": a pit 30 deep between two pillars 30 wide.
template <class T> Outline<T> pitOutline(T w, T h)
{
    return {{-w / 2, h / 2},           {-w / 2 + 30, h / 2}, {-w / 2 + 30, -h / 2 + 30},
            {w / 2 - 30, -h / 2 + 30}, {w / 2 - 30, h / 2},  {w / 2, h / 2},
            {w / 2, -h / 2},           {-w / 2, -h / 2}};
}

/// "img-7.png", the left pillar: a slot in its top just wide enough for an egg.
template <class T> Outline<T> leftPillarOutline(T w, T h)
{
    return {{-w / 2, -h / 2},          {-w / 2, h / 2},      {-w / 2 + 8, h / 2},  {-w / 2 + 8, h / 2 - 40},
            {-w / 2 + 44, h / 2 - 40}, {-w / 2 + 44, h / 2}, {-w / 2 + 52, h / 2}, {-w / 2 + 52, -h / 2}};
}

/// "img-7.png", the right pillar: 30 lower than the left, with the same slot.
template <class T> Outline<T> rightPillarOutline(T w, T h)
{
    return {{w / 2 - 52, -h / 2},    {w / 2 - 52, h / 2 - 30}, {w / 2 - 44, h / 2 - 30}, {w / 2 - 44, h / 2 - 70},
            {w / 2 - 8, h / 2 - 70}, {w / 2 - 8, h / 2 - 30},  {w / 2, h / 2 - 30},      {w / 2, -h / 2}};
}

/// "img-11.png", the left block: 70 wide, the picture's full height.
template <class T> Outline<T> leftBlockOutline(T w, T h)
{
    return {{-w / 2, h / 2}, {-w / 2 + 70, h / 2}, {-w / 2 + 70, -h / 2}, {-w / 2, -h / 2}};
}

/// "img-11.png", the right block: 70 wide, 40 lower than the left.
template <class T> Outline<T> rightBlockOutline(T w, T h)
{
    return {{w / 2 - 70, h / 2 - 40}, {w / 2, h / 2 - 40}, {w / 2, -h / 2}, {w / 2 - 70, -h / 2}};
}

/// "img-14-L.png": a beam whose top steps down 8 over its right-hand 16.
template <class T> Outline<T> beamLeftOutline(T w, T h)
{
    return {{w / 2, h / 2 - 8}, {w / 2 - 16, h / 2 - 8}, {w / 2 - 16, h / 2},
            {-w / 2, h / 2},    {-w / 2, -h / 2},        {w / 2, -h / 2}};
}

/// "img-14-R.png": the mirror of "img-14-L.png", its step on the left.
template <class T> Outline<T> beamRightOutline(T w, T h)
{
    return {{w / 2, h / 2},      {-w / 2 + 16, h / 2}, {-w / 2 + 16, h / 2 - 8},
            {-w / 2, h / 2 - 8}, {-w / 2, -h / 2},     {w / 2, -h / 2}};
}

/// "img-14-2L.png": a strut 16 wide at its top on the left, leaning down to its foot on the right.
template <class T> Outline<T> strutLeftOutline(T w, T h)
{
    return {{-w / 2 + 16, h / 2}, {-w / 2, h / 2}, {-w / 2, h / 2 - 73},
            {w / 2 - 17, -h / 2}, {w / 2, -h / 2}, {-w / 2 + 16, h / 2 - 66}};
}

/// "img-14-2R.png": the mirror of "img-14-2L.png".
template <class T> Outline<T> strutRightOutline(T w, T h)
{
    return {{w / 2, h / 2},   {w / 2 - 16, h / 2},   {w / 2 - 16, h / 2 - 66},
            {-w / 2, -h / 2}, {-w / 2 + 16, -h / 2}, {w / 2, h / 2 - 73}};
}

/// The lift shaft ("elevator.png"), measured in its picture.
namespace shaft {
/// The cap, from the picture's top left: it overhangs the left wall's outer face by 10 and holds
/// a cup between 3 and 33 across, deep enough that a tyre sits on its rims clear of the egg in it.
/// Under the rest of the cap, 34 down, the shaft holds a room for an egg.
constexpr double kCapOverhang = 10;
constexpr double kCupLeft = 3;
constexpr double kCupRight = 33;
constexpr double kCupDepth = 33;
constexpr double kCapDepth = 34;
/// Where the wall stands on the ramp, from the picture's bottom left: its outer face meets the
/// slope 55.7 up, and the slope ends at the ramp's foot, 21 across and 50 up.
constexpr double kWallOnRamp = 55.7;
constexpr double kRampFootAcross = 21;
constexpr double kRampFoot = 50;
/// The slot over the room, a box's width and 4 points: a funnel (9 on the left, 4 on the right)
/// from the top down to 15.5, then straight down to two ledges, 25.5 down and 6 wide, that carry a
/// box over the room.
constexpr double kSlotLeft = 51;
constexpr double kSlotRight = 4;
constexpr double kFunnelLeft = 9;
constexpr double kFunnelRight = 4;
constexpr double kFunnelDepth = 15.5;
constexpr double kLedgeDepth = 25.5;
constexpr double kLedgeWidth = 6;
constexpr double kLedgeThickness = 2;
/// The room's floor across the shaft, 55.5 down, 2 thick: its underside stays above the lift's top
/// at the highest (166 + 6 = 172).
constexpr double kFloorDepth = 55.5;
constexpr double kFloorThickness = 2;
/// Lips on both walls, 179 to 193 up from the foot, where the lift turns back.
constexpr double kLipBottom = 179;
constexpr double kLipTop = 193;
} // namespace shaft

/// "elevator.png", the left wall: from the cap's top left down the wall's outer face to the ramp,
/// along the ramp's foot, up the inner face past its lip to the cap, across the cap to the slot,
/// down to its ledge, up the funnel and over the cup.
template <class T> Outline<T> shaftLeftOutline(T w, T h)
{
    using namespace shaft;
    const T wall = -w / 2 + T(kCapOverhang);
    return {{-w / 2, h / 2},
            {-w / 2, h / 2 - T(kCapDepth)},
            {wall, h / 2 - T(kCapDepth)},
            {wall, -h / 2 + T(kWallOnRamp)},
            {-w / 2 + T(kRampFootAcross), -h / 2 + T(kRampFoot)},
            {-w / 2 + T(kRampFootAcross), -h / 2},
            {wall + 15, -h / 2},
            {wall + 15, -h / 2 + T(kLipBottom)},
            {wall + 20, -h / 2 + T(kLipBottom)},
            {wall + 20, -h / 2 + T(kLipTop)},
            {wall + 12, -h / 2 + T(kLipTop)},
            {wall + 12, h / 2 - T(kCapDepth)},
            {-w / 2 + T(kSlotLeft) + T(kLedgeWidth), h / 2 - T(kCapDepth)},
            {-w / 2 + T(kSlotLeft) + T(kLedgeWidth), h / 2 - T(kLedgeDepth)},
            {-w / 2 + T(kSlotLeft), h / 2 - T(kLedgeDepth)},
            {-w / 2 + T(kSlotLeft), h / 2 - T(kFunnelDepth)},
            {-w / 2 + T(kSlotLeft) - T(kFunnelLeft), h / 2},
            {-w / 2 + T(kCupRight), h / 2},
            {-w / 2 + T(kCupRight), h / 2 - T(kCupDepth)},
            {-w / 2 + T(kCupLeft), h / 2 - T(kCupDepth)},
            {-w / 2 + T(kCupLeft), h / 2}};
}

/// "elevator.png", the right wall: from the funnel's top down to the slot's ledge, the room's
/// floor across to the left wall, down the inner face past its lip to the foot and up the outer
/// face.
template <class T> Outline<T> shaftRightOutline(T w, T h)
{
    using namespace shaft;
    const T wall = -w / 2 + T(kCapOverhang);
    return {{w / 2 - T(kSlotRight) + T(kFunnelRight), h / 2},
            {w / 2 - T(kSlotRight), h / 2 - T(kFunnelDepth)},
            {w / 2 - T(kSlotRight), h / 2 - T(kLedgeDepth)},
            {w / 2 - T(kSlotRight) - T(kLedgeWidth), h / 2 - T(kLedgeDepth)},
            {w / 2 - T(kSlotRight) - T(kLedgeWidth), h / 2 - T(kLedgeDepth) - T(kLedgeThickness)},
            {w / 2 - T(kSlotRight), h / 2 - T(kLedgeDepth) - T(kLedgeThickness)},
            {w / 2 - T(kSlotRight), h / 2 - T(kFloorDepth)},
            {wall + 12, h / 2 - T(kFloorDepth)},
            {wall + 12, h / 2 - T(kFloorDepth) - T(kFloorThickness)},
            {w / 2 - T(kSlotRight), h / 2 - T(kFloorDepth) - T(kFloorThickness)},
            {w / 2 - T(kSlotRight), -h / 2 + T(kLipTop)},
            {w / 2 - 18, -h / 2 + T(kLipTop)},
            {w / 2 - 18, -h / 2 + T(kLipBottom)},
            {w / 2 - 15, -h / 2 + T(kLipBottom)},
            {w / 2 - 15, -h / 2},
            {w / 2, -h / 2}};
}

/// The girder climbing to a rail of three pads ("img-10.png"), measured in its picture. The
/// picture reaches past the pads' right end and above their tops for a post there.
namespace girder {
/// How far the picture reaches past the pads' right end, how far the post rises above the pads'
/// tops, and how thick it is.
constexpr double kPostReach = 10.75;
constexpr double kPostRise = 24;
constexpr double kPostWidth = 5;
/// The hollow in the plain egg's pad: half its width at the top, its depth, and how much narrower
/// its floor is on either side; it is centred 61.25 in from the pads' right end.
constexpr double kPlainHollowCentre = 61.25;
constexpr double kPlainHollowHalf = 13;
constexpr double kPlainHollowDepth = 11;
constexpr double kPlainHollowSlope = 2;
/// The green egg's hollow takes its pad's whole top, 18.5 wide.
constexpr double kGreenPadWidth = 18.5;
constexpr double kGreenHollowDepth = 6;
constexpr double kGreenHollowSlope = 4;
} // namespace girder

/// A hollow in a flat top at height `top`, centred on `x`, walked from right to left: half its
/// width at the top, its depth and how much narrower its floor is on either side.
template <class T> Outline<T> hollow(T x, T top, T half, T depth, T slope)
{
    return {{x + half, top}, {x + half - slope, top - depth}, {x - half + slope, top - depth}, {x - half, top}};
}

/// "img-10.png", the girder itself: from the rail's first pad down the slope to its foot and back.
template <class T> Outline<T> girderOutline(T w, T h)
{
    using namespace girder;
    const T right = w / 2 - T(kPostReach);
    const T top = h / 2 - T(kPostRise);
    return {{right - T(103.9), top}, {right - 118, top},         {-w / 2, -h / 2 + 37},   {-w / 2, -h / 2},
            {-w / 2 + 17, -h / 2},   {-w / 2 + 17, -h / 2 + 30}, {right - 118, top - 16}, {right - T(103.9), top - 16}};
}

/// "img-10.png", the plain egg's pad with its hollow.
template <class T> Outline<T> plainPadOutline(T w, T h)
{
    using namespace girder;
    const T right = w / 2 - T(kPostReach);
    const T top = h / 2 - T(kPostRise);
    Outline<T> pad{{right - 46, top}};
    for (const OutlinePoint<T>& p :
         hollow(right - T(kPlainHollowCentre), top, T(kPlainHollowHalf), T(kPlainHollowDepth), T(kPlainHollowSlope)))
        pad.push_back(p);
    pad.insert(pad.end(), {{right - T(76.5), top}, {right - T(76.5), top - 16}, {right - 46, top - 16}});
    return pad;
}

/// "img-10.png", the green egg's pad, whose hollow takes its whole top (the egg rests on the pad's
/// two corners), running on into the post at the girder's right end.
template <class T> Outline<T> greenPadOutline(T w, T h)
{
    using namespace girder;
    const T right = w / 2 - T(kPostReach);
    const T top = h / 2 - T(kPostRise);
    const T half = T(kGreenPadWidth) / 2;
    Outline<T> pad{{w / 2, h / 2}, {w / 2 - T(kPostWidth), h / 2}, {w / 2 - T(kPostWidth), top}};
    for (const OutlinePoint<T>& p : hollow(right - half, top, half, T(kGreenHollowDepth), T(kGreenHollowSlope)))
        pad.push_back(p);
    pad.insert(pad.end(), {{right - T(18.7), top - 16}, {w / 2, top - 16}});
    return pad;
}

/// The dips in the slab's top under the car's wheels ("img-10-1.png"): half their width, their
/// depth and how much narrower their floor is on either side.
namespace slab {
constexpr double kChockHalf = 5;
constexpr double kChockDepth = 4;
constexpr double kChockSlope = 3;
} // namespace slab

/// "img-10-1.png": a slab, flat on top for 213 from its right end, then tapering to its left end,
/// with a dip in its top at each of `chocks` (x from the picture's centre, right first), where a
/// parked car's wheels stand.
template <class T> Outline<T> slabOutline(T w, T h, const std::vector<T>& chocks)
{
    using namespace slab;
    Outline<T> top{{w / 2, h / 2}};
    for (const T x : chocks) {
        for (const OutlinePoint<T>& p : hollow(x, h / 2, T(kChockHalf), T(kChockDepth), T(kChockSlope)))
            top.push_back(p);
    }
    top.insert(top.end(), {{w / 2 - 213, h / 2},
                           {-w / 2, h / 2 - 11},
                           {-w / 2 + 3, h / 2 - 25},
                           {w / 2 - 213, h / 2 - 15},
                           {w / 2, h / 2 - 15}});
    return top;
}

} // namespace shape
