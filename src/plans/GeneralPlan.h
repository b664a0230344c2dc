// The general plan: the board seen from above with its widths at the reference stations, its
// length and widest point, three cross-sections laid flat, and below it the side view with the
// rocker, the thickness and their stations; optionally the data block. The board chart reuses it
// without the data block.
#pragma once

#include "platform/DeviceContext.h"

namespace marelune {

class Camera;
class PlancheStd;

// `camera` is the view's: the plan looks through a copy of it, so the view keeps its own.
void drawGeneralPlan(DeviceContext& dc, const PlancheStd& board, const Camera& camera, const LogicalRect& inner,
                     bool withDataBlock);

}  // namespace marelune
