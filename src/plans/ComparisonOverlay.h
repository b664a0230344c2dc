// Another board drawn behind the one being edited, so that a shaper sees at a glance where the
// new shape departs from an earlier one: in the design view the other board's line of the
// component being edited (its section at the current slice's station in slice editing), in the
// 3D wire view its sections and shape lines, always in one dashed colour of its own and without
// control points, since it is not edited. Logical units of 0.1 mm with y up, through the
// view's camera.
#pragma once

#include "board/DisplayFlags.h"
#include "platform/DeviceContext.h"

namespace marelune {

class Camera;
class PlancheStd;

class ComparisonOverlay {
public:
    static constexpr Pen kPen{PenStyle::Dashed, 0, 0x0080FF};  // orange

    // `flags` name the one component the design view shows; `sliceStation` (cm) is the station
    // of the slice being edited.
    static void drawDesign(const PlancheStd& other, DeviceContext& dc, const Camera& camera, DisplayFlags flags,
                           double sliceStation);
    // `other` must have its sections and shape lines built (ensure for the wire mode).
    static void drawWire(const PlancheStd& other, DeviceContext& dc, const Camera& camera);
};

}  // namespace marelune
