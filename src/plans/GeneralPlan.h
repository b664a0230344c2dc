// The general plan: the board seen from above with its widths at the reference stations, its
// length and widest point, three cross-sections laid flat, and below it the side view with the
// rocker, the thickness and their stations; optionally the data block. Both views share the
// largest scale at which they and their labels fit the area given, clear of the data block, and
// the height left over is shared out around them. The board chart reuses it without the data
// block.
#pragma once

#include "platform/DeviceContext.h"

namespace marelune {

class Camera;
class PlancheStd;

// `camera` is the view's: the plan looks through copies of it, so the view keeps its own; `area`
// is the rectangle (logical units) the plan is laid out in.
void drawGeneralPlan(DeviceContext& dc, const PlancheStd& board, const Camera& camera, const LogicalRect& area,
                     bool withDataBlock);

}  // namespace marelune
