// Vector algebra and rotations of board points.
#include "geometry/Point3d.h"

#include <algorithm>
#include <cmath>

namespace marelune {

// Computes cosine and sine once and hands them to the three-argument form, which callers rotating
// many points can call directly with precomputed values.
void Point3d::rotateYZAbout(const Point3d& centre, double angle)
{
    rotateYZAbout(centre, std::cos(angle), std::sin(angle));
}

void Point3d::rotateYZAbout(const Point3d& centre, double cosA, double sinA)
{
    const double dy = y - centre.y;
    const double dz = z - centre.z;
    // With centre at the origin, (y 1, z 0) turned by pi/2 (cos 0, sin 1) becomes (y 0, z 1): +y
    // turns toward +z.
    y = centre.y + dy * cosA - dz * sinA;
    z = centre.z + dz * cosA + dy * sinA;
}

void Point3d::rotateXZAbout(const Point3d& centre, double cosA, double sinA)
{
    const double dx = x - centre.x;
    const double dz = z - centre.z;
    // The sine enters with the opposite sign to the YZ form: (x 1, z 0) turned by pi/2 becomes (x
    // 0, z -1).
    x = centre.x + dx * cosA + dz * sinA;
    z = centre.z + dz * cosA - dx * sinA;
}

double cosAngle(const Point3d& a, const Point3d& b)
{
    // One square root of the product of both squared lengths; the product is zero when either
    // vector is zero.
    const double product = dot(a, a) * dot(b, b);
    return product == 0 ? 1.0 : dot(a, b) / std::sqrt(product);
}

double angleBetween(const Point3d& a, const Point3d& b)
{
    // Rounding can push the cosine a hair past 1; acos would then give NaN.
    return std::acos(std::clamp(cosAngle(a, b), -1.0, 1.0));
}

Point3d mirrorThrough(const Point3d& p, const Point3d& centre) { return centre * 2 - p; }

SphericalAngles sphericalAngles(const Point3d& v)
{
    const double r = std::sqrt(v.x * v.x + v.y * v.y);
    const double length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    SphericalAngles a;
    // acos gives only 0..pi, so the sign of y picks the half-turn; a vector along z has r 0 and
    // gets azimuth 0.
    a.azimuth = r != 0 ? std::acos(std::clamp(v.x / r, -1.0, 1.0)) : 0;
    if (v.y < 0)
        a.azimuth = -a.azimuth;
    a.elevation = length != 0 ? std::asin(std::clamp(v.z / length, -1.0, 1.0)) : 0;
    a.length = length;
    return a;
}

Point3d fromAngles(double length, double azimuth, double elevation)
{
    return {length * std::cos(elevation) * std::cos(azimuth), length * std::cos(elevation) * std::sin(azimuth),
            length * std::sin(elevation)};
}

}  // namespace marelune
