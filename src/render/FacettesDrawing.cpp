// Facet meshes as the views see them: flat shading handed back from a const mesh, projection,
// hit test, outlines and the filled solid.
#include "render/FacettesDrawing.h"

#include "geometry/Facettes.h"
#include "geometry/Facettes2d.h"
#include "geometry/Polygone.h"
#include "geometry/Shading.h"
#include "render/Camera.h"
#include "render/Eclairage.h"
#include "render/Facettes2dDrawing.h"
#include "render/Polygone3dDrawing.h"
#include "render/Scene.h"

namespace marelune {

FacetShading shadeFacets(const Facettes& mesh, const Eclairage& lighting, const Point3d& eye, const FacetLook& look)
{
    const int reflexion = look.reflexion.value_or(mesh.reflexion());
    // The light's channels come from its colour value here, as they do in the file.
    const ShadingInputs in{.light = lighting.position,
                           .red = redOf(lighting.colour),
                           .green = greenOf(lighting.colour),
                           .blue = blueOf(lighting.colour),
                           .intensity = lighting.intensity,
                           .eye = eye,
                           .reflexion = reflexion,
                           .norm = lobeNorm(reflexion)};
    const std::vector<Colour>& base = mesh.facetColours();
    const std::size_t shown = base.size();
    FacetShading shading{std::vector<Colour>(shown, 0), std::vector<std::uint8_t>(shown, 0)};

    const int k = mesh.pointsPerFacet();
    const int stored = mesh.facetCount();
    const bool mirrored = mesh.symetrique() == Mirror::AboutY && int(shown) >= 2 * stored;
    const Point3d flipY{1, -1, 1};

    // Facet f lit at p with normal n; one turned away stays unlit and hidden.
    auto record = [&](int f, const Point3d& p, const Point3d& n) {
        const std::size_t i = std::size_t(f);
        const std::optional<Colour> colour = shade(p, n, look.colour.value_or(base[i]), in);
        shading.visible[i] = colour ? 1 : 0;
        shading.colours[i] = colour.value_or(0);
    };

    for (int f = 0; f < stored; ++f) {
        const Point3d& p0 = mesh[f * k];
        const Point3d& p1 = mesh[f * k + 1];
        const Point3d& p2 = mesh[f * k + 2];
        // The surface code winds its triangles the other way round from its quadrilaterals.
        Point3d n = k == 3 ? cross(p2 - p0, p1 - p0) : cross(p1 - p0, p2 - p0);
        if (n == Point3d{} && k == 4) {
            // A quadrilateral with a corner repeated (a row of shape lines meeting at one point)
            // is a triangle: the cross product of its diagonals still gives its side.
            n = cross(p2 - p0, mesh[f * k + 3] - p1);
        }
        // No area, no side: nothing to see. Shaded, it would face every way and show as a lit
        // line or sliver across whatever lies behind it.
        if (n == Point3d{})
            continue;
        const Point3d p = (p0 + p1 + p2) / 3;
        record(f, p, n);
        if (mirrored)
            record(2 * stored - 1 - f, p * flipY, n * flipY);
    }
    return shading;
}

Facettes2d projectFacets(const Camera& camera, const Facettes& mesh, Projection projection,
                         const FacetShading& shading)
{
    return Facettes2d(projectThrough(camera, mesh, projection), mesh.pointsPerFacet(), shading.colours,
                      shading.visible);
}

bool contains(const Camera& camera, const Facettes& mesh, const Point3d& p)
{
    return projectFacets(camera, mesh, Projection::Absolute).contains(camera.project(p, true));
}

void draw(DeviceContext& dc, const Camera& camera, const Facettes& mesh, Projection projection)
{
    drawOutlines(dc, camera.transform, projectFacets(camera, mesh, projection));
}

void drawShaded(DeviceContext& dc, const Scene& scene, const Facettes& mesh, Projection projection,
                Progress& progress, const FacetLook& look)
{
    const FacetShading shading = shadeFacets(mesh, scene.eclairage, scene.camera.eye, look);
    fillPolygons(dc, scene.camera.transform, projectFacets(scene.camera, mesh, projection, shading), progress);
}

}  // namespace marelune
