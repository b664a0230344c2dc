// Box fittings as the views see them: hit by a click, drawn as wire, or their outer face shaded.
#include "geometry/Boitier.h"
#include "geometry/Facettes2d.h"
#include "platform/Progress.h"
#include "render/Camera.h"
#include "render/Facettes2dDrawing.h"
#include "render/Scene.h"

#include <cstdint>
#include <vector>

namespace marelune {

bool Boitier::hitTest(const Camera& camera, const Point3d& p) const
{
    return contains(camera, p) || (paire_ && mirrorImage().contains(camera, p));
}

void Boitier::draw(DeviceContext& dc, const Camera& camera, Projection projection) const
{
    Facettes::draw(dc, camera, projection);
    if (paire_)
        mirrorImage().Facettes::draw(dc, camera, projection);
}

void Boitier::drawFaces(DeviceContext& dc, const Scene& scene, Faces which)
{
    shadePolygons(scene.eclairage, scene.camera.eye);
    // Only the face that shows out of the board is drawn: the top of a deck fitting, the
    // bottom of the fin box.
    std::vector<std::uint8_t> shown = visibility();
    for (const int face : {FaceTail, FaceNose, FaceSideY1, FaceSideY0})
        shown[std::size_t(face)] = 0;
    if (which == Faces::Top)
        shown[FaceBottom] = 0;
    else if (which == Faces::Bottom)
        shown[FaceTop] = 0;

    // Six faces never come near the size at which filling shows its progress.
    SilentProgress progress;
    const ViewTransform& transform = scene.camera.transform;
    const auto fill = [&](const Boitier& box) {
        const Polygone projected = box.projectThrough(scene.camera, Projection::RelativeToTarget);
        fillPolygons(dc, transform, Facettes2d(projected, 4, shadedColours(), shown), progress);
    };
    fill(*this);
    if (paire_)
        fill(mirrorImage());
}

}  // namespace marelune
