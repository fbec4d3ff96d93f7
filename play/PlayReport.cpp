/*
 * Passes the events of play, as pairs of short texts, to one replaceable observer and does nothing
 * while there is none.
 */
#include "play/PlayReport.h"

#include "core/Format.h"

namespace {

PlayReport::Observer& observer()
{
    // Made on first use, so it is ready even for a call during static initialisation.
    static PlayReport::Observer installed;
    return installed;
}

} // namespace

void PlayReport::setObserver(Observer installed) { observer() = std::move(installed); }

void PlayReport::cover(levels::CoverPiece kind, const ov::Vec2& at)
{
    if (observer())
        observer()("cover", ov::format("%s %.1f %.1f", levels::coverName(kind), static_cast<double>(at.x),
                                       static_cast<double>(at.y)));
}

void PlayReport::egg(bool fallen)
{
    if (observer()) observer()("egg", fallen ? "fallen" : "hit");
}

void PlayReport::rain()
{
    if (observer()) observer()("rain", "");
}

void PlayReport::outcome(bool won)
{
    if (observer()) observer()("outcome", won ? "won" : "lost");
}
