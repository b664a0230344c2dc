// A straight line of a view plane through two points, with its unit direction.
#pragma once

#include "geometry/Point2d.h"

namespace marelune {

struct Meeting2d {
    Point2d point;
    bool met = false;  // false for parallel distinct lines
};

struct Segment2d {
    Point2d first;
    Point2d second;
    Point2d direction;  // unit, from first to second; zero when they coincide

    Segment2d(const Point2d& a, const Point2d& b);
};

// True when the two lines run parallel (or one has no direction), so that no single meeting
// point exists: their unit directions' determinant is below 1e-7.
bool parallel(const Segment2d& line1, const Segment2d& line2);

// The meeting point of the two infinite lines. Parallel lines give line 1's first point, met
// only when line 2 passes through it.
Meeting2d intersect(const Segment2d& line1, const Segment2d& line2);

}  // namespace marelune
