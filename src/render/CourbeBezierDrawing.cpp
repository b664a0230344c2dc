// The control data of a curve on the design view: a marker at each control point, and for the
// selected point its two handles, joined to it and marked in green (handle 1) and blue (handle 2).
#include "render/CourbeBezierDrawing.h"

#include "geometry/CourbeBezier.h"
#include "platform/DeviceContext.h"
#include "render/Camera.h"
#include "render/Polygone3dDrawing.h"

namespace marelune {

void drawControlMarkers(DeviceContext& dc, const Camera& camera, const CourbeBezier& curve, double radius)
{
    drawMarkers(dc, camera, curve.points(), radius);
}

void drawHandles(DeviceContext& dc, const Camera& camera, const CourbeBezier& curve, int i, double radius1,
                 double radius2)
{
    const ViewTransform& view = camera.transform;
    const Point2d point = camera.projectMarker(dc, curve.points()[i], radius1, true);
    const Point2d handle1 = camera.project(curve.tangent1()[i], true);
    const Point2d handle2 = camera.project(curve.tangent2()[i], true);
    view.drawSegment(dc, point, handle1);
    view.drawSegment(dc, point, handle2);
    {
        const PenScope green(dc, {PenStyle::Solid, 1, rgb(0, 255, 0)});
        view.drawMarker(dc, handle1, radius2);
    }
    const PenScope blue(dc, {PenStyle::Solid, 1, rgb(0, 0, 255)});
    view.drawMarker(dc, handle2, radius2);
}

}  // namespace marelune
