// A point or vector of a view plane or a page: two doubles, in centimetres of the view plane.
#pragma once

#include "geometry/Point3d.h"

namespace marelune {

struct Point2d {
    double x = 0;
    double y = 0;

    Point2d() = default;
    Point2d(double x_, double y_) : x(x_), y(y_) {}
    Point2d(int x_, int y_) : x(x_), y(y_) {}  // an integer device point

    static Point2d xy(const Point3d& p) { return {p.x, p.y}; }
    static Point2d xz(const Point3d& p) { return {p.x, p.z}; }
    static Point2d yz(const Point3d& p) { return {p.y, p.z}; }

    Point2d& operator+=(const Point2d& b) { x += b.x; y += b.y; return *this; }
    Point2d& operator-=(const Point2d& b) { x -= b.x; y -= b.y; return *this; }
    bool operator==(const Point2d&) const = default;
};

inline Point2d operator+(Point2d a, const Point2d& b) { return a += b; }
inline Point2d operator-(Point2d a, const Point2d& b) { return a -= b; }
inline Point2d operator*(const Point2d& a, double k) { return {a.x * k, a.y * k}; }
inline Point2d operator/(const Point2d& a, double k) { return {a.x / k, a.y / k}; }
inline Point2d operator*(const Point2d& a, const Point2d& b) { return {a.x * b.x, a.y * b.y}; }  // componentwise
inline Point2d operator/(const Point2d& a, const Point2d& b) { return {a.x / b.x, a.y / b.y}; }  // componentwise
inline double dot(const Point2d& a, const Point2d& b) { return a.x * b.x + a.y * b.y; }
// The z of the cross product: positive when b turns left (counter-clockwise) from a.
inline double cross(const Point2d& a, const Point2d& b) { return a.x * b.y - a.y * b.x; }
double norm(const Point2d& a);

// 1 when either vector is zero.
double cosAngle(const Point2d& a, const Point2d& b);
// The angle from a to b, positive when the turn is clockwise in a y-up frame or the two are parallel.
double signedAngle(const Point2d& a, const Point2d& b);
// p moved by d to the left of the direction base -> p (y-up frame); p itself when base and p coincide.
Point2d offsetPerpendicular(const Point2d& base, const Point2d& p, double d);

}  // namespace marelune
