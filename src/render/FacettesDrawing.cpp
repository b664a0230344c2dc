// Facet meshes as the views see them: flat-shaded under the scene's light, projected through the
// camera, hit-tested, drawn as outlines or filled.
#include "geometry/Facettes.h"
#include "geometry/Facettes2d.h"
#include "geometry/Polygone.h"
#include "geometry/Shading.h"
#include "render/Camera.h"
#include "render/Eclairage.h"
#include "render/Facettes2dDrawing.h"
#include "render/Scene.h"

namespace marelune {

void Facettes::shadePolygons(const Eclairage& lighting, const Point3d& eye)
{
    // The light's channels come from its colour value here, as they do in the file.
    const ShadingInputs in{.light = lighting.position,
                           .red = redOf(lighting.colour),
                           .green = greenOf(lighting.colour),
                           .blue = blueOf(lighting.colour),
                           .intensity = lighting.intensity,
                           .eye = eye,
                           .reflexion = reflexion_,
                           .norm = lobeNorm(reflexion_)};
    const int stored = facetCount();
    const bool mirrored = symetrique() == Mirror::AboutY && int(facetColours_.size()) >= 2 * stored;
    const Point3d flipY{1, -1, 1};

    // Records the shading of facet f, leaving the last colour where the facet is turned away.
    auto record = [this, &in](int f, const Point3d& p, const Point3d& n) {
        const std::optional<Colour> colour = shade(p, n, facetColours_[std::size_t(f)], in);
        visible_[std::size_t(f)] = colour ? 1 : 0;
        if (colour)
            shadedColours_[std::size_t(f)] = *colour;
    };

    for (int f = 0; f < stored; ++f) {
        const Point3d& p0 = (*this)[f * pointsPerFacet_];
        const Point3d& p1 = (*this)[f * pointsPerFacet_ + 1];
        const Point3d& p2 = (*this)[f * pointsPerFacet_ + 2];
        // The surface code winds its triangles the other way round from its quadrilaterals.
        Point3d n = pointsPerFacet_ == 3 ? cross(p2 - p0, p1 - p0) : cross(p1 - p0, p2 - p0);
        if (n == Point3d{} && pointsPerFacet_ == 4) {
            // A quadrilateral with a corner repeated (a row of shape lines meeting at one point)
            // is a triangle: the cross product of its diagonals still gives its side.
            n = cross(p2 - p0, (*this)[f * pointsPerFacet_ + 3] - p1);
        }
        const Point3d p = (p0 + p1 + p2) / 3;
        if (n == Point3d{}) {
            // No area, no side: nothing to see. Shaded, it would face every way and show as a
            // lit line or sliver across whatever lies behind it.
            visible_[std::size_t(f)] = 0;
            if (mirrored)
                visible_[std::size_t(2 * stored - 1 - f)] = 0;
            continue;
        }
        record(f, p, n);
        if (mirrored)
            record(2 * stored - 1 - f, p * flipY, n * flipY);
    }
}

Facettes2d Facettes::projectFacets(const Camera& camera, Projection projection) const
{
    return Facettes2d(projectThrough(camera, projection), pointsPerFacet_, shadedColours_, visible_);
}

bool Facettes::contains(const Camera& camera, const Point3d& p) const
{
    return projectFacets(camera, Projection::Absolute).contains(camera.project(p, true));
}

void Facettes::draw(DeviceContext& dc, const Camera& camera, Projection projection) const
{
    drawOutlines(dc, camera.transform, projectFacets(camera, projection));
}

void Facettes::drawShaded(DeviceContext& dc, const Scene& scene, Projection projection, Progress& progress)
{
    shadePolygons(scene.eclairage, scene.camera.eye);
    fillPolygons(dc, scene.camera.transform, projectFacets(scene.camera, projection), progress);
}

}  // namespace marelune
