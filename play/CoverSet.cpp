/*
 * Turns a level's row in the table of levels into the queue of cover icons. build walks the pieces
 * listed for a box and stage and has makeIcon translate each kind into one call on the level
 * builder, asking for a picture without a body.
 */
#include "play/CoverSet.h"

#include "physics/TvSprite.h"
#include "physics/b2Element.h"

namespace {

using Piece = CoverSet::Piece;

// piecesFor returns a reference, so the empty answer for an unknown level must outlive the call.
const std::vector<Piece> kNone;

/// Diameter of the box-0 tyre, in points.
constexpr float kTyreDiameter = 60.0f;

} // namespace

const std::vector<Piece>& CoverSet::piecesFor(int box, int stage)
{
    const levels::Level* level = levels::find(box, stage);
    return level ? level->covers : kNone;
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
    // Reached only by a value outside the listed kinds; build leaves out such a null icon.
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
