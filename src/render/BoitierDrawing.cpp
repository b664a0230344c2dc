// Box fittings as the views see them: hit by a click, drawn as wire, or their outer face shaded.
#include "render/BoitierDrawing.h"

#include "geometry/Boitier.h"
#include "geometry/Facettes2d.h"
#include "platform/Progress.h"
#include "render/Camera.h"
#include "render/Facettes2dDrawing.h"
#include "render/FacettesDrawing.h"
#include "render/Scene.h"

namespace marelune {

namespace {

// A box as a plain mesh, so that the mesh's hit test and wire picture serve the box and its twin.
const Facettes& facetsOf(const Boitier& box) { return box; }

}  // namespace

bool contains(const Camera& camera, const Boitier& box, const Point3d& p)
{
    return contains(camera, facetsOf(box), p) || (box.paire() && contains(camera, facetsOf(box.mirrorImage()), p));
}

void draw(DeviceContext& dc, const Camera& camera, const Boitier& box, Projection projection)
{
    draw(dc, camera, facetsOf(box), projection);
    if (box.paire())
        draw(dc, camera, facetsOf(box.mirrorImage()), projection);
}

void drawFaces(DeviceContext& dc, const Scene& scene, const Boitier& box, BoxFaces which)
{
    FacetShading shading = shadeFacets(box, scene.eclairage, scene.camera.eye);
    // Only the face that shows out of the board is drawn: the top of a deck fitting, the
    // bottom of the fin box.
    for (const int face : {Boitier::FaceTail, Boitier::FaceNose, Boitier::FaceSideY1, Boitier::FaceSideY0})
        shading.visible[std::size_t(face)] = 0;
    if (which == BoxFaces::Top)
        shading.visible[Boitier::FaceBottom] = 0;
    else if (which == BoxFaces::Bottom)
        shading.visible[Boitier::FaceTop] = 0;

    // Six faces never come near the size at which filling shows its progress.
    SilentProgress progress;
    const auto fill = [&](const Boitier& shown) {
        fillPolygons(dc, scene.camera.transform,
                     projectFacets(scene.camera, shown, Projection::RelativeToTarget, shading), progress);
    };
    fill(box);
    if (box.paire())
        fill(box.mirrorImage());
}

}  // namespace marelune
