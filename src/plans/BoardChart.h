// The board chart handed to the customer: one upright A4 sheet with the board's name in large
// type, the shaper, the general plan, the board's main numbers and the shape's further ones (plan
// area, centres, skin area, bottom over the curve) framed below it, and two pictures
// of the board seen from above: its wire frame and its shaded surface with the decoration.
#pragma once

#include "platform/DeviceContext.h"
#include "render/RenderOptions.h"

namespace marelune {

class Camera;
class PlancheStd;

// The board must be prepared for the chart (PlancheStd::ensure): the shaded picture paints the
// board's cell mesh as it stands. `render` gives the light of the shaded picture and where its
// progress goes.
void drawBoardChart(DeviceContext& dc, const PlancheStd& board, const Camera& camera, const LogicalRect& inner,
                    const RenderOptions& render);

}  // namespace marelune
