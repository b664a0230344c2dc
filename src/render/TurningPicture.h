// Which picture the 3D view shows while the shaper turns a shaded board: the picture chosen
// while its frames take under a 60th of a second, the fast solid when they do not, the wire
// preview only when even the fast solid is too slow. Frame times are those of the view's own
// paints during the turn.
#pragma once

#include "render/DrawingMode.h"

namespace marelune {

// The last frame of each shaded picture of the turn, milliseconds; 0 while not drawn yet.
struct TurningFrames {
    double chosen = 0;  // the picture the shaper chose (smoothed, decorated or fast solid)
    double fast = 0;    // the fast solid standing in for it
};

// A frame this long or longer is too slow to follow the mouse.
inline constexpr double kTurningFrameBudgetMs = 16;

// Whether turning a board drawn in `mode` keeps it shaded.
constexpr bool turnsShaded(DrawingMode mode)
{
    return mode == DrawingMode::SolidFast || mode == DrawingMode::SolidSmoothed || mode == DrawingMode::Decoration;
}

// The picture to draw next while a board drawn in `chosen` is turned; `wire` is the wire
// picture of the turn.
DrawingMode turningPicture(DrawingMode chosen, const TurningFrames& frames, DrawingMode wire);

// Records `milliseconds`, the time the frame in `drawn` took, among `frames`.
void recordTurningFrame(TurningFrames& frames, DrawingMode chosen, DrawingMode drawn, double milliseconds);

}  // namespace marelune
