// The control data of a curve on the design view: a marker at each control point, and for the
// selected point its two handles, joined to it and marked in green (handle 1) and blue (handle 2).
#pragma once

namespace marelune {

class Camera;
class CourbeBezier;
class DeviceContext;

// A marker of `radius` (logical units) at each control point, in the current pen.
void drawControlMarkers(DeviceContext& dc, const Camera& camera, const CourbeBezier& curve, double radius);
// Control point i marked with radius1, its handles joined to it and marked with radius2.
void drawHandles(DeviceContext& dc, const Camera& camera, const CourbeBezier& curve, int i, double radius1,
                 double radius2);

}  // namespace marelune
