#include "play/CoverSet.h"

#include "physics/TvSprite.h"
#include "physics/b2Element.h"

namespace {

using Piece = CoverSet::Piece;

constexpr Piece WB = Piece::WoodBox;
constexpr Piece W2 = Piece::WoodBoxNamed;
constexpr Piece B2 = Piece::BarrelNamed;
constexpr Piece DR = Piece::Drum;
constexpr Piece TY = Piece::Tyre;
constexpr Piece T2 = Piece::TyreNamed;
constexpr Piece TS = Piece::TriangleStatic;
constexpr Piece TD = Piece::TriangleDynamic;

constexpr int kStages = 20;
constexpr int kBoxes = 2;

/// Box 0 (levels 1 to 20), stage by stage.
const std::vector<Piece> kBox0[kStages] = {
    {WB},
    {DR, WB},
    {WB},
    {TY, WB},
    {TY, WB, WB},
    {TY},
    {TY, DR, TY},
    {WB, DR, TY},
    {TY, TY, TY},
    {TY, TY, TY, TY, WB},
    {TY, TY, TY, DR},
    {TY, TY, WB},
    {DR, TY},
    {TY, TY},
    {TY, TY, TY, TY},
    {TY, WB, TY},
    {TY, TY, WB},
    {TY, DR, TY, DR},
    {TY, TY, WB},
    {DR, TY, TY},
};

/// Box 1 (levels 21 to 40), stage by stage.
const std::vector<Piece> kBox1[kStages] = {
    {W2, B2, W2},
    {TS, TS, TS},
    {DR, T2, T2},
    {T2, T2, DR},
    {W2, W2, T2, T2, W2},
    {T2, T2, T2, T2},
    {T2, T2, T2, T2},
    {W2, T2, W2},
    {T2, T2, T2},
    {W2, B2, T2, T2},
    {W2, B2, T2, W2},
    {T2, T2, TD},
    {T2, T2, T2, T2, T2, TD, TD},
    {T2, T2, DR},
    {T2, T2, T2, T2, T2, DR},
    {TD, TD, T2, TD, W2},
    {T2, T2, T2, W2},
    {T2, W2, W2, T2, DR},
    {DR, T2, T2},
    {T2, W2, T2, W2},
};

const std::vector<Piece> kNone;

/// Diameter of the box-0 tyre, in points.
constexpr float kTyreDiameter = 60.0f;

} // namespace

const std::vector<Piece>& CoverSet::piecesFor(int box, int stage)
{
    if (stage < 1 || stage > kStages || box < 0 || box >= kBoxes) return kNone;
    return box == 0 ? kBox0[stage - 1] : kBox1[stage - 1];
}

TvSprite* CoverSet::makeIcon(b2Element& builder, Piece piece)
{
    const ov::Vec2 origin(0, 0);
    const bool spriteOnly = true;
    switch (piece) {
    case Piece::WoodBox: return builder.addWoodBox(origin, spriteOnly);
    case Piece::WoodBoxNamed: return builder.addWoodBoxByName("woodBox_2.png", origin, spriteOnly);
    case Piece::BarrelNamed: return builder.addBarrelByName(origin, spriteOnly, TAG_BARREL, "Barrel_2.png");
    case Piece::Drum: return builder.addBarrel(origin, spriteOnly, TAG_DRUM);
    case Piece::Tyre: return builder.addTyre(origin, kTyreDiameter, spriteOnly);
    case Piece::TyreNamed: return builder.addTyreByName(origin, spriteOnly, "tyre_2.png");
    case Piece::TriangleStatic: return builder.addTriangle(origin, "triangle_yellow.png", spriteOnly, b2_staticBody);
    case Piece::TriangleDynamic: return builder.addTriangle(origin, "triangle_yellow.png", spriteOnly, b2_dynamicBody);
    }
    return nullptr;
}

ov::RefVector<TvSprite> CoverSet::build(b2Element& builder, int box, int stage)
{
    ov::RefVector<TvSprite> icons;
    for (Piece piece : piecesFor(box, stage)) {
        if (TvSprite* icon = makeIcon(builder, piece)) icons.pushBack(icon);
    }
    return icons;
}
