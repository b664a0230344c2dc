// Helpers for the tests of point lists and control-point curves: lists and straight-handled
// curves written as literals, and cameras whose projections are exact in doubles, so that
// drawings can be asserted to the logical unit.
#pragma once

#include "geometry/CourbeBezier.h"
#include "geometry/Polygone3d.h"
#include "render/Camera.h"
#include "support/PointAssertions.h"

#include <initializer_list>
#include <vector>

namespace marelune::test {

inline Polygone3d polyline(std::initializer_list<Point3d> points, bool open = true, Mirror symetrique = Mirror::None,
                           PlaneCode plan = PlaneCode::General)
{
    Polygone3d list(int(points.size()), open, symetrique);
    list.setPlan(plan);
    int i = 0;
    for (const Point3d& p : points)
        list[i++] = p;
    return list;
}

// A curve through the control points whose handles lie a third of the way along the chords to
// the neighbouring points (extended straight past the ends of an open curve): every segment is
// its straight chord, run at uniform speed, so its samples are easy to predict.
inline CourbeBezier straightCurve(std::initializer_list<Point3d> points, bool open = true,
                                  Mirror symetrique = Mirror::None, PlaneCode plan = PlaneCode::General, double precision = 1,
                                  TangentType type = TangentType::Angular)
{
    const std::vector<Point3d> p(points);
    const int n = int(p.size());
    const bool closed = !open && symetrique == Mirror::None;
    CourbeBezier curve(n, precision);
    curve.setShape(open, symetrique, plan);
    {
        const CourbeBezier::Batch batch(curve);
        for (int i = 0; i < n; ++i) {
            const Point3d previous = i > 0 ? p[std::size_t(i - 1)] : closed ? p.back() : p[0] * 2 - p[1];
            const Point3d next = i + 1 < n ? p[std::size_t(i + 1)] : closed ? p.front() : p.back() * 2 - p[std::size_t(n - 2)];
            const Point3d& at = p[std::size_t(i)];
            curve.setPoint(i, at, at + (previous - at) / 3, at + (next - at) / 3, type);
        }
    }
    return curve;
}

// A camera with 10 logical units per cm and the view-plane origin at logical (0, 0), so that a
// view-plane point (u, v) is drawn at (10u, 10v), truncated.
inline Camera exactCamera(const Point3d& eye)
{
    Camera camera;
    camera.target = {0, 0, 0};
    camera.eye = eye;
    camera.updateAngles();
    camera.transform.scale = 10;
    camera.transform.offsetY = camera.transform.deviceHeight;
    return camera;
}

// From the side: a point (x, 0, z) projects to (x, z).
inline Camera sideCamera() { return exactCamera({0, 200, 0}); }
// Along the board from the nose: (x, y, z) projects to (-y, z).
inline Camera sectionCamera() { return exactCamera({200, 0, 0}); }
// From above, the nose at the bottom: (x, y, 0) projects to (-y, -x).
inline Camera plainTopCamera() { return exactCamera({0, 0, 200}); }

inline std::vector<Point3d> pointsOf(const Polygone3d& list)
{
    std::vector<Point3d> points;
    for (int i = 0; i < list.count(); ++i)
        points.push_back(list[i]);
    return points;
}

}  // namespace marelune::test
