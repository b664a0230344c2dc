// A point list as the views see it: projected through the camera onto the view plane (a mirrored
// half becoming the whole shape), drawn as a line or as markers, tested against a click or a
// fitting, and the outline's curvature plotted along its length.
#include "geometry/Polygone3d.h"

#include "platform/DeviceContext.h"
#include "render/Camera.h"
#include "render/PolygoneDrawing.h"

#include <cmath>

namespace marelune {

Polygone Polygone3d::projectThrough(const Camera& camera, Projection projection) const
{
    const bool absolute = projection == Projection::Absolute;
    const bool mirrored = symetrique_ != Mirror::None;
    Polygone flat(mirrored ? 2 * count_ : count_, open_);
    for (int i = 0; i < count_; ++i)
        flat[i] = camera.project((*this)[i], absolute);
    if (mirrored) {
        // The other half, from the far end back, so that the two halves make one closed figure.
        for (int i = 0; i < count_; ++i) {
            const Point3d& p = (*this)[count_ - 1 - i];
            flat[count_ + i] = camera.project({p.x, -p.y, p.z}, absolute);
        }
    }
    return flat;
}

void Polygone3d::draw(DeviceContext& dc, const Camera& camera, Projection projection) const
{
    drawPolyline(dc, camera.transform, projectThrough(camera, projection));
}

void Polygone3d::drawMarkers(DeviceContext& dc, const Camera& camera, double radius) const
{
    marelune::drawMarkers(dc, camera.transform, projectThrough(camera, Projection::Absolute), radius);
}

bool Polygone3d::contains(const Camera& camera, const Point3d& p) const
{
    return projectThrough(camera, Projection::Absolute).contains(camera.project(p, true));
}

bool Polygone3d::containsAll(const Camera& camera, const Polygone3d& other) const
{
    const Polygone outline = projectThrough(camera, Projection::Absolute);
    const Polygone inner = other.uniquePoints().projectThrough(camera, Projection::Absolute);
    for (int i = 0; i < inner.count(); ++i)
        if (!outline.contains(inner[i]))
            return false;
    return true;
}

Polygone3d Polygone3d::curvatureGraph(const Camera& camera, double scale) const
{
    const std::vector<double> c = curvature();
    // The graph stands up from the x axis toward the viewer's up: across (y) when the view looks
    // down on the board, vertical (z) when it looks from the side; other views show no graph
    // (every point at the origin).
    const Point3d view = camera.eye - camera.target;
    Polygone3d graph(count_, true, Mirror::None);
    for (int i = 0; i < count_; ++i) {
        const double value = scale * c[std::size_t(i)];
        if (std::abs(view.z) > 10)
            graph[i] = {(*this)[i].x, value, 0};
        else if (std::abs(view.y) > 10)
            graph[i] = {(*this)[i].x, 0, value};
    }
    return graph;
}

void Polygone3d::drawCurvature(DeviceContext& dc, const Camera& camera, double scale) const
{
    const PenScope red(dc, {PenStyle::Solid, 1, rgb(255, 0, 0)});
    curvatureGraph(camera, scale).draw(dc, camera, Projection::Absolute);
}

}  // namespace marelune
