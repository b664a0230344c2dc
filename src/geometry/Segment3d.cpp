// 3D lines: feet of perpendiculars, interpolation along x, and meeting points found plane by plane.
#include "geometry/Segment3d.h"

#include "geometry/Segment2d.h"

namespace marelune {

Segment3d::Segment3d(const Point3d& a, const Point3d& b) : first(a), second(b)
{
    const double length = norm(b - a);
    if (length > 0)
        direction = (b - a) / length;
}

Point3d footOnLine(const Segment3d& line, const Point3d& p)
{
    return line.first + line.direction * dot(p - line.first, line.direction);
}

YZAtX yzAtXOnLine(const Segment3d& line, double x)
{
    const Point3d& a = line.first;
    const Point3d& b = line.second;
    if (a.x == b.x) {
        if (x == a.x)
            return {0, a.y, a.z};
        return {};
    }
    const double t = (x - a.x) / (b.x - a.x);
    return {1, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

namespace {

// The meeting point of the two lines' projections on one axis plane. Projections that run
// parallel say nothing about where the lines meet, even when they lie on one line and share
// their first point, so only a proper crossing counts as met.
Meeting2d meetingInPlane(const Segment3d& line1, const Segment3d& line2, Point2d (*coords)(const Point3d&))
{
    const Segment2d a(coords(line1.first), coords(line1.second));
    const Segment2d b(coords(line2.first), coords(line2.second));
    if (parallel(a, b))
        return {};
    return intersect(a, b);
}

}  // namespace

Point3d intersect3d(const Segment3d& line1, const Segment3d& line2)
{
    const Meeting2d xy = meetingInPlane(line1, line2, &Point2d::xy);
    const Meeting2d xz = meetingInPlane(line1, line2, &Point2d::xz);
    const Meeting2d yz = meetingInPlane(line1, line2, &Point2d::yz);
    Point3d r = line1.first;
    if (xy.met && xz.met && yz.met)
        return {(xy.point.x + xz.point.x) / 2, (xy.point.y + yz.point.x) / 2, (xz.point.y + yz.point.y) / 2};
    if (xy.met && xz.met)
        return {(xy.point.x + xz.point.x) / 2, xy.point.y, xz.point.y};
    if (xy.met && yz.met)
        return {xy.point.x, (xy.point.y + yz.point.x) / 2, yz.point.y};
    if (xz.met && yz.met)
        return {xz.point.x, yz.point.x, (xz.point.y + yz.point.y) / 2};
    if (xy.met)
        r.x = xy.point.x, r.y = xy.point.y;
    else if (xz.met)
        r.x = xz.point.x, r.z = xz.point.y;
    else if (yz.met)
        r.y = yz.point.x, r.z = yz.point.y;
    return r;
}

}  // namespace marelune
