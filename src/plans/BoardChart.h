// The board chart handed to the customer: one upright A4 sheet with the board's name in large
// type, the shaper, the general plan, and the board's main numbers framed below it.
#pragma once

#include "platform/DeviceContext.h"

namespace marelune {

class Camera;
class PlancheStd;

void drawBoardChart(DeviceContext& dc, const PlancheStd& board, const Camera& camera, const LogicalRect& inner);

}  // namespace marelune
