// Facet meshes as the views see them: flat-shaded under the scene's light, projected through the
// camera, hit-tested, drawn as outlines or filled. The mesh is only read: the shading is handed
// back to the caller, so a board's own meshes are drawn as they stand.
#pragma once

#include "geometry/Projection.h"
#include "platform/DeviceContext.h"  // Colour

#include <cstdint>
#include <optional>
#include <vector>

namespace marelune {

class Camera;
class Facettes;
class Facettes2d;
class Progress;
struct Eclairage;
struct Point3d;
struct Scene;

// What a mesh is shaded with in place of its own: one base colour for every facet, a highlight
// exponent (0..40). Each one left empty is the mesh's own.
struct FacetLook {
    std::optional<Colour> colour;
    std::optional<int> reflexion;
};

// The flat shading of every facet shown, mirror twins included (twin of f: 2F - 1 - f): the
// colour the light gives it (0 where it faces away) and whether it faces the eye (1) or not.
struct FacetShading {
    std::vector<Colour> colours;
    std::vector<std::uint8_t> visible;
};

// The shading of the mesh under the light seen from `eye` (cm).
FacetShading shadeFacets(const Facettes& mesh, const Eclairage& lighting, const Point3d& eye,
                         const FacetLook& look = {});

// The projection through the camera as polygons carrying the shading's colours and visibility
// (without a shading, black and unfilled).
Facettes2d projectFacets(const Camera& camera, const Facettes& mesh, Projection projection,
                         const FacetShading& shading = {});

// True when the point, seen through the camera, falls inside any facet.
bool contains(const Camera& camera, const Facettes& mesh, const Point3d& p);
// The wire picture: the outline of every facet, whatever it faces, in the current pen.
void draw(DeviceContext& dc, const Camera& camera, const Facettes& mesh, Projection projection);
// Shades with the scene's light and eye, then fills every facet that faces the eye, seen through
// the scene's camera. A large mesh on screen reports to `progress` and stops, half drawn, when
// the user presses Stop.
void drawShaded(DeviceContext& dc, const Scene& scene, const Facettes& mesh, Projection projection,
                Progress& progress, const FacetLook& look = {});

}  // namespace marelune
