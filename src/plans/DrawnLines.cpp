// Fine lines of the board for drawing.
#include "plans/DrawnLines.h"

#include "board/PlancheStd.h"
#include "geometry/BezierFlattening.h"
#include "geometry/Tolerances.h"
#include "platform/DeviceContext.h"
#include "render/ViewTransform.h"

#include <algorithm>

namespace marelune {

double drawingTolerance(const DeviceContext& dc, const ViewTransform& view)
{
    const int ppi = std::max(std::min(dc.pixelsPerInchX(), dc.pixelsPerInchY()), 1);
    const double logical = std::min(1.0, 0.5 * kLogicalPerInch / ppi);
    return logical / view.scale;
}

Polygone3d DrawnLines::curve(const CourbeBezier& curve) const
{
    return flattenedCurve(curve, tolerance_);
}

Polygone3d DrawnLines::hull() const
{
    return curve(board_.getHull());
}

Polygone3d DrawnLines::outline() const
{
    return curve(board_.getOutline());
}

Polygone3d DrawnLines::thicknessScaled() const
{
    return curve(board_.getThicknessScaled());
}

Polygone3d DrawnLines::deck() const
{
    // The thickness is laid off square to the hull's chord under each deck point: on chords as
    // long as the tolerance allows, the square turns by a step at each chord and moves the deck
    // by the thickness times that turn. A hundred times finer, the steps fall well within it.
    const Polygone3d fineHull = flattenedCurve(board_.getHull(), tolerance_ / 100);
    if (board_.getThicknessProfile().pointCount() == 0)
        return Polygone3d(0, fineHull.open(), fineHull.symetrique());
    // The profile's x are fractions of the hull's length: flattened stretched to that length, so
    // that the tolerance holds along the board as well as up, then brought back to fractions.
    const double length = std::max(board_.getHull().samples().length(), kRoundingSlack);
    CourbeBezier stretched = board_.getThicknessProfile();
    stretched.scaleBy({length, 1, 1});
    Polygone3d profile = curve(stretched);
    profile.scaleBy({1 / length, 1, 1});
    return fineHull.deckLine(profile);
}

Polygone3d DrawnLines::projectedOutline() const
{
    return hull().projectedOutline(outline());
}

}  // namespace marelune
