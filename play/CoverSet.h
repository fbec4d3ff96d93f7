#pragma once
// The cover pieces a level offers, in queue order, as its row in the table of levels lists them. The
// pieces are made as pictures only (no body), at the origin, by the level builder; when the player
// drops one, the builder rebuilds it with a body from its tag.

#include "core/RefVector.h"
#include "physics/levels/LevelTable.h"

#include <vector>

class b2Element;
class TvSprite;

class CoverSet final {
public:
    /// The kinds of cover piece, each tied to one builder call (the table of levels lists them).
    using Piece = levels::CoverPiece;

    /// The pieces of `box` (0 or 1) and `stage` (1 to 20), front first; empty for any other box or stage.
    static const std::vector<Piece>& piecesFor(int box, int stage);
    /// Makes the picture of `piece` with `builder` (on the builder's layer, at the origin); none when
    /// its frame is missing.
    static TvSprite* makeIcon(b2Element& builder, Piece piece);
    /// The pictures of every piece of `box` and `stage`, in order; pieces whose frame is missing are
    /// left out.
    static ov::RefVector<TvSprite> build(b2Element& builder, int box, int stage);

    CoverSet() = delete;
};
