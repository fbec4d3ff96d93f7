/*
 * Looks up a level's cover pieces and turns them into a queue of icons and kinds, keeping the two
 * lists in step.
 */
#include "play/CoverSet.h"

#include "physics/TvSprite.h"
#include "physics/b2Element.h"

namespace {

// Returned by reference when no level matches, so it has to outlive the call.
const std::vector<CoverSet::Piece> kNone;

} // namespace

const std::vector<CoverSet::Piece>& CoverSet::piecesFor(int box, int stage)
{
    const levels::Level* level = levels::find(box, stage);
    return level ? level->covers : kNone;
}

TvSprite* CoverSet::makeIcon(b2Element& builder, Piece piece)
{
    const bool spriteOnly = true;
    return builder.addCover(piece, ov::Vec2(0, 0), spriteOnly);
}

CoverSet::Queue CoverSet::build(b2Element& builder, int box, int stage)
{
    Queue queue;
    for (Piece piece : piecesFor(box, stage)) {
        if (TvSprite* icon = makeIcon(builder, piece)) {
            queue.icons.pushBack(icon);
            queue.kinds.push_back(piece);
        }
    }
    return queue;
}
