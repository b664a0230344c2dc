// How the design view's picking finds its way into the board's own curves: which curve a
// component edits (the thickness is edited in centimetres, on its scaled copy) and which slice a
// click in the slice view lands on.
#include "board/PlancheStd.h"

#include "board/Composant.h"
#include "board/EditCodes.h"
#include "board/EditedCurve.h"
#include "geometry/Boitier.h"
#include "render/Camera.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace marelune {

namespace {

// Distance (cm) from p, moved to the slice's station, to the slice's samples around their
// nearest one; infinite for a slice without samples.
double distanceToSlice(const CourbeBezier& slice, Point3d p)
{
    if (slice.samples().count() == 0)
        return std::numeric_limits<double>::infinity();
    p.x = slice.samples()[0].x;
    const int nearest = slice.samples().nearestPoint(p);
    double distance = 0;
    slice.samples().nearestSegment(std::max(nearest - 1, 0), 2, p, &distance);
    return distance;
}

}  // namespace

// All slices are seen on top of one another. A click off the current slice goes to the nearest
// inner slice within reach; the tail and nose slices bound the board and are never made current.
// While a point of the current slice is selected the slice stays current.
CourbeBezier* PlancheStd::sliceUnderCursor(const Camera& view, const Point3d& p)
{
    CourbeBezier* const current = currentSliceCurve();
    const bool pointSelected = current && selection.curve == current && selection.point >= 0;
    const double tolerance = pickTolerance(view);
    if (!pointSelected && (!current || distanceToSlice(*current, p) > tolerance)) {
        int best = -1;
        double bestDistance = tolerance;
        for (int i = 1; i + 1 < sliceCount; ++i) {
            const double d = distanceToSlice(slices[std::size_t(i)], p);
            if (d < bestDistance)
                best = i, bestDistance = d;
        }
        if (best > 0)
            selection.currentSlice = best;
    }
    return currentSliceCurve();
}

CurvePick PlancheStd::selectCurve(const Camera& view, const Point2d& cursor, DisplayFlags flags)
{
    const Point3d picked = view.pickOnPlane(cursor);
    CourbeBezier* curve = nullptr;
    if (flags.shows(Composant::Outline))
        curve = &outline;
    else if (flags.shows(Composant::Hull))
        curve = &hull;
    else if (flags.shows(Composant::Thickness))
        curve = &thicknessScaled;
    else if (flags.shows(Composant::Slices))
        curve = sliceUnderCursor(view, picked);
    if (!curve || curve->pointCount() == 0)
        return {};
    double distance2 = 0;
    const int nearest = curve->points().nearestPoint(onCurvePlane(*curve, picked), &distance2);
    selection.curve = curve;
    return {curve, nearest, std::sqrt(distance2)};
}

void PlancheStd::editComponent(Composant component)
{
    switch (component) {
    case Composant::Outline:
        selection.curve = &outline;
        break;
    case Composant::Hull:
        selection.curve = &hull;
        break;
    case Composant::Thickness:
        selection.curve = &thicknessScaled;
        break;
    case Composant::Slices:
        selection.curve = currentSliceCurve();
        break;
    default:
        break;
    }
}

Composant PlancheStd::componentOf(const CourbeBezier* curve) const
{
    if (!curve)
        return Composant::None;
    if (curve == &outline)
        return Composant::Outline;
    if (curve == &hull)
        return Composant::Hull;
    if (curve == &thickness || curve == &thicknessScaled)
        return Composant::Thickness;
    return sliceIndexOf(curve) >= 0 ? Composant::Slices : Composant::None;
}

}  // namespace marelune
