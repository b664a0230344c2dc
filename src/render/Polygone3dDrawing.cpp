// A point list as the views see it: projected through the camera onto the view plane, drawn as a
// line or as markers, tested against a click or a fitting, and its curvature plotted.
#include "render/Polygone3dDrawing.h"

#include "platform/DeviceContext.h"
#include "render/Camera.h"
#include "render/PolygoneDrawing.h"

#include <cmath>

namespace marelune {

Polygone projectThrough(const Camera& camera, const Polygone3d& list, Projection projection)
{
    const bool absolute = projection == Projection::Absolute;
    const bool mirrored = list.symetrique() != Mirror::None;
    const int n = list.count();
    Polygone flat(mirrored ? 2 * n : n, list.open());
    for (int i = 0; i < n; ++i)
        flat[i] = camera.project(list[i], absolute);
    if (mirrored) {
        // The other half, from the far end back, so that the two halves make one closed figure.
        for (int i = 0; i < n; ++i) {
            const Point3d& p = list[n - 1 - i];
            flat[n + i] = camera.project({p.x, -p.y, p.z}, absolute);
        }
    }
    return flat;
}

void draw(DeviceContext& dc, const Camera& camera, const Polygone3d& list, Projection projection)
{
    drawPolyline(dc, camera.transform, projectThrough(camera, list, projection));
}

void drawMarkers(DeviceContext& dc, const Camera& camera, const Polygone3d& list, double radius)
{
    drawMarkers(dc, camera.transform, projectThrough(camera, list, Projection::Absolute), radius);
}

bool contains(const Camera& camera, const Polygone3d& outline, const Point3d& p)
{
    return projectThrough(camera, outline, Projection::Absolute).contains(camera.project(p, true));
}

bool containsAll(const Camera& camera, const Polygone3d& outline, const Polygone3d& other)
{
    const Polygone figure = projectThrough(camera, outline, Projection::Absolute);
    const Polygone inner = projectThrough(camera, other.uniquePoints(), Projection::Absolute);
    for (int i = 0; i < inner.count(); ++i)
        if (!figure.contains(inner[i]))
            return false;
    return true;
}

Polygone3d curvatureGraph(const Camera& camera, const Polygone3d& list, double scale)
{
    const std::vector<double> c = list.curvature();
    // The graph stands up from the x axis toward the viewer's up: across (y) when the view looks
    // down on the board, vertical (z) when it looks from the side; other views show no graph
    // (every point at the origin).
    const Point3d view = camera.eye - camera.target;
    Polygone3d graph(list.count(), true, Mirror::None);
    for (int i = 0; i < list.count(); ++i) {
        const double value = scale * c[std::size_t(i)];
        if (std::abs(view.z) > 10)
            graph[i] = {list[i].x, value, 0};
        else if (std::abs(view.y) > 10)
            graph[i] = {list[i].x, 0, value};
    }
    return graph;
}

void drawCurvature(DeviceContext& dc, const Camera& camera, const Polygone3d& list, double scale)
{
    const PenScope red(dc, {PenStyle::Solid, 1, rgb(255, 0, 0)});
    draw(dc, camera, curvatureGraph(camera, list, scale), Projection::Absolute);
}

}  // namespace marelune
