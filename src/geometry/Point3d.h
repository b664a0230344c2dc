// A point or a vector of the board, in centimetres: x along the board from the tail to the nose,
// y across with the centre plane at y = 0, z up. Plain value, no allocation.
#pragma once

#include <cmath>

namespace marelune {

struct SphericalAngles {
    double azimuth = 0;    // radians, in (-pi, pi]; 0 along +x, pi/2 along +y
    double elevation = 0;  // radians, in [-pi/2, pi/2]
    double length = 0;
};

struct Point3d {
    double x = 0;
    double y = 0;
    double z = 0;

    Point3d& operator+=(const Point3d& b) { x += b.x; y += b.y; z += b.z; return *this; }
    Point3d& operator-=(const Point3d& b) { x -= b.x; y -= b.y; z -= b.z; return *this; }
    Point3d& operator*=(double k) { x *= k; y *= k; z *= k; return *this; }
    Point3d& operator/=(double k) { x /= k; y /= k; z /= k; return *this; }
    Point3d& operator*=(const Point3d& b) { x *= b.x; y *= b.y; z *= b.z; return *this; }  // componentwise
    bool operator==(const Point3d&) const = default;  // exact, no tolerance

    // In-place rotations about a centre. YZ turns about an axis parallel to x; XZ about one parallel to y.
    void rotateYZAbout(const Point3d& centre, double angle);
    void rotateYZAbout(const Point3d& centre, double cosA, double sinA);
    void rotateXZAbout(const Point3d& centre, double cosA, double sinA);
};

inline Point3d operator+(Point3d a, const Point3d& b) { return a += b; }
inline Point3d operator-(Point3d a, const Point3d& b) { return a -= b; }
inline Point3d operator*(Point3d a, double k) { return a *= k; }
inline Point3d operator/(Point3d a, double k) { return a /= k; }
inline Point3d operator*(Point3d a, const Point3d& b) { return a *= b; }

// Inline: the renderer calls these for every pixel.
inline double dot(const Point3d& a, const Point3d& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Point3d cross(const Point3d& a, const Point3d& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double norm(const Point3d& a) { return std::sqrt(dot(a, a)); }
// (a.b) / sqrt(|a|^2 |b|^2); 1 when either vector is zero, so degenerate normals stay harmless.
double cosAngle(const Point3d& a, const Point3d& b);
double angleBetween(const Point3d& a, const Point3d& b);  // in [0, pi]
Point3d mirrorThrough(const Point3d& p, const Point3d& centre);  // 2c - p
SphericalAngles sphericalAngles(const Point3d& v);
Point3d fromAngles(double length, double azimuth, double elevation);

}  // namespace marelune
