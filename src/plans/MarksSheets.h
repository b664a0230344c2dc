// The marks sheets: the outline and profile marks, the slice marks and the shape-line marks,
// each printing its marks table in columns measured in character cells of the plan font, and the
// shape plans check. Each draws inside the rectangle the sheet frame left.
#pragma once

#include "platform/DeviceContext.h"

namespace marelune {

class Camera;
class PlancheStd;

void drawOutlineMarksSheet(DeviceContext& dc, const PlancheStd& board, const LogicalRect& inner);
void drawSliceMarksSheet(DeviceContext& dc, const PlancheStd& board, const LogicalRect& inner, double station);
void drawShapeLineMarksSheet(DeviceContext& dc, const PlancheStd& board, const Camera& camera,
                             const LogicalRect& inner);
void drawShapePlansCheck(DeviceContext& dc, const PlancheStd& board, const Camera& camera, const LogicalRect& inner,
                         double station);

}  // namespace marelune
