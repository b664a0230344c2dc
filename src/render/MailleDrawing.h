// A surface cell under the scene's light: whether it faces the eye, and the smooth shading of a
// point from its corner normals.
#pragma once

#include "geometry/Shading.h"
#include "platform/DeviceContext.h"  // Colour

#include <optional>

namespace marelune {

class Camera;
class Maille;
struct Point3d;
struct Scene;

// What shading the cell needs of the scene's light and eye, and its own highlight.
ShadingInputs shadingInputs(const Scene& scene, const Maille& cell);
// True unless the cell's normal points away from the eye.
bool facesEye(const Camera& camera, const Maille& cell);
// The colour of point q (cm) of the cell under the scene's light, or nothing when the blended
// normal faces away from the eye there. Without a colour the cell's own is used.
std::optional<Colour> shadeAt(const Scene& scene, const Maille& cell, const Point3d& q,
                             std::optional<Colour> baseColour);

}  // namespace marelune
