// Small rules about the curve the design editor works on. A slice is a flat cross-section: all
// its control points and handles lie in the plane x = its station, so whatever the editor puts
// on a slice (a picked, dragged or restored point) takes that x, and no edit ever bends a slice
// out of its plane, even when the view's picking plane or an undo record knows an older station.
#pragma once

#include "geometry/CourbeBezier.h"

namespace marelune {

// p (cm) brought onto the plane of `curve` when the curve is a slice; p itself otherwise.
inline Point3d onCurvePlane(const CourbeBezier& curve, Point3d p)
{
    if (curve.plan() == PlaneCode::YZ && curve.pointCount() > 0)
        p.x = curve.points()[0].x;
    return p;
}

// Whether i is a control point of `curve`; false when there is no curve.
inline bool hasControlPoint(const CourbeBezier* curve, int i)
{
    return curve && i >= 0 && i < curve->pointCount();
}

}  // namespace marelune
