// The line pictures of the 3D view: the light preview while dragging and the wire mode.
#include "plans/WireRenderer.h"

#include "board/PlancheStd.h"
#include "geometry/Boitier.h"
#include "geometry/Ellipse3d.h"
#include "geometry/Tolerances.h"
#include "platform/DeviceContext.h"
#include "render/BoitierDrawing.h"
#include "render/Camera.h"
#include "render/Polygone3dDrawing.h"

namespace marelune {

namespace {

// Projection mode of every 3D picture: relative to the camera's target.

}  // namespace

void WireRenderer::drawPreview(const PlancheStd& board, DeviceContext& dc, const Camera& camera)
{
    draw(dc, camera, board.getRailEdge(), Projection::RelativeToTarget);
    draw(dc, camera, board.getDeck(), Projection::RelativeToTarget);
}

void WireRenderer::drawWireView(const PlancheStd& board, DeviceContext& dc, const Camera& camera, bool withFittings)
{
    for (int k = 0; k < board.getActiveIntermediates() && k < int(board.getIntermediates().size()); ++k)
        draw(dc, camera, board.getIntermediates()[std::size_t(k)], Projection::RelativeToTarget);
    // Only the lines from the deck centre to the rail edge are walked out on the sections; the
    // ones past them stay heaped at the origin and would show as a stray dot.
    const int filledLines = board.getLineCount() / 2 + 1;
    for (int i = 0; i < filledLines && i < int(board.getShapeLines().size()); ++i)
        draw(dc, camera, board.getShapeLines()[std::size_t(i)], Projection::RelativeToTarget);
    if (withFittings)
        drawFittings(board, dc, camera, Projection::RelativeToTarget);
}

void WireRenderer::drawFittings(const PlancheStd& board, DeviceContext& dc, const Camera& camera, Projection projection)
{
    board.forEachFitting([&](const Boitier& fitting) { draw(dc, camera, fitting, projection); });
}

void WireRenderer::drawSpotLightIndicator(DeviceContext& dc, const Camera& camera, const Point3d& light)
{
    constexpr double kLineLength = 100;  // cm
    constexpr double kRingRadius = 10;   // cm
    constexpr int kRingSides = 32;
    const Point3d direction = light - camera.target;
    const double distance = norm(direction);
    if (distance < kRoundingSlack)
        return;  // a light sitting on the target shows no direction
    const Point3d end = camera.target + direction * (kLineLength / distance);

    PenScope pen(dc, Pen{PenStyle::Dotted, 0, 0xC8C8C8});
    camera.transform.drawSegment(dc, camera.project(camera.target, false), camera.project(end, false));
    Ellipse3d ring(light, kRingRadius, direction, kRingSides, 1);
    ring.moveCentreTo(end);
    draw(dc, camera, ring, Projection::RelativeToTarget);
}

}  // namespace marelune
