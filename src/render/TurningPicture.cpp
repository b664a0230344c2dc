// The choice of picture while a shaded board is turned.
#include "render/TurningPicture.h"

namespace marelune {

namespace {

bool fastEnough(double milliseconds)
{
    // A picture not drawn yet has 0 ms and so counts as fast enough, which lets it be tried.
    return milliseconds < kTurningFrameBudgetMs;
}

}  // namespace

DrawingMode turningPicture(DrawingMode chosen, const TurningFrames& frames, DrawingMode wire)
{
    if (!turnsShaded(chosen))
        return wire;
    if (fastEnough(frames.chosen))
        return chosen;
    // A chosen fast solid was already judged just above.
    if (chosen != DrawingMode::SolidFast && fastEnough(frames.fast))
        return DrawingMode::SolidFast;
    return wire;
}

void recordTurningFrame(TurningFrames& frames, DrawingMode chosen, DrawingMode drawn, double milliseconds)
{
    // Frames of any other drawn picture, such as the wire one, are not kept.
    if (drawn == chosen)
        frames.chosen = milliseconds;
    else if (drawn == DrawingMode::SolidFast)
        frames.fast = milliseconds;
}

}  // namespace marelune
