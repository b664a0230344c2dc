// A straight line of board space through two points, with its unit direction.
#pragma once

#include "geometry/Point3d.h"

namespace marelune {

struct Segment3d {
    Point3d first;
    Point3d second;
    Point3d direction;  // unit, from first to second; zero when they coincide

    Segment3d(const Point3d& a, const Point3d& b);
};

// Foot of the perpendicular from p to the infinite line.
Point3d footOnLine(const Segment3d& line, const Point3d& p);

struct YZAtX {
    int result = -1;  // 1: interpolated; 0: a line of constant x, asked at that x; -1: no answer
    double y = 0;
    double z = 0;
};
YZAtX yzAtXOnLine(const Segment3d& line, double x);

// Meeting point of two 3D lines from their projections on the three axis planes where the
// projections cross (parallel projections are left out); a coordinate no plane can give comes
// from line 1's first point.
Point3d intersect3d(const Segment3d& line1, const Segment3d& line2);

}  // namespace marelune
