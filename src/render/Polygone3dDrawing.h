// A point list as the views see it: projected through the camera onto the view plane (a mirrored
// half becoming the whole shape), drawn as a line or as markers, tested against a click or a
// fitting, and its curvature plotted along its length. Logical units of 0.1 mm, y up.
#pragma once

#include "geometry/Polygone.h"
#include "geometry/Polygone3d.h"
#include "geometry/Projection.h"

namespace marelune {

class Camera;
class DeviceContext;

// The list on the view plane (cm); a mirrored half followed by its image from the far end back,
// so that the two halves make one closed figure.
Polygone projectThrough(const Camera& camera, const Polygone3d& list, Projection projection);

// The list as one polyline in the current pen.
void draw(DeviceContext& dc, const Camera& camera, const Polygone3d& list, Projection projection);
// The control-point marker of `radius` logical units at every point.
void drawMarkers(DeviceContext& dc, const Camera& camera, const Polygone3d& list, double radius);

// True when the point, seen through the camera, falls inside the list's figure.
bool contains(const Camera& camera, const Polygone3d& outline, const Point3d& p);
// True when every point of `other`, seen through the camera, falls inside the outline's figure.
bool containsAll(const Camera& camera, const Polygone3d& outline, const Polygone3d& other);

// The curvature of the list plotted along x at `scale`, toward the viewer's up (y from above,
// z from the side; every point at the origin from any other side), in board coordinates.
Polygone3d curvatureGraph(const Camera& camera, const Polygone3d& list, double scale);
// That graph drawn in red.
void drawCurvature(DeviceContext& dc, const Camera& camera, const Polygone3d& list, double scale);

}  // namespace marelune
