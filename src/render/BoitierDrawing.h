// Box fittings as the views see them: hit by a click, drawn as wire, or their outer face shaded.
// A pair is hit and drawn on both sides of the centre plane.
#pragma once

#include "geometry/Projection.h"

namespace marelune {

class Boitier;
class Camera;
class DeviceContext;
struct Point3d;
struct Scene;

// Which of its faces a shaded box shows: only its top, only its bottom, or either.
enum class BoxFaces { Top, Bottom, TopAndBottom };

// True when the point, seen through the camera, falls on the box or on its mirror twin.
bool contains(const Camera& camera, const Boitier& box, const Point3d& p);
// The wire picture of the box, and of its twin for a pair.
void draw(DeviceContext& dc, const Camera& camera, const Boitier& box, Projection projection);
// Shaded drawing of those faces that face the eye; the twin of a pair is drawn with the same
// colours.
void drawFaces(DeviceContext& dc, const Scene& scene, const Boitier& box, BoxFaces which);

}  // namespace marelune
