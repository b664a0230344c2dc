// The spot-light ring: an ellipse laid flat, then stood up across its direction.
#include "geometry/Ellipse3d.h"

#include <cmath>
#include <numbers>

namespace marelune {

Ellipse3d::Ellipse3d(const Point3d& centre, double radius, const Point3d& direction, int n, double ratio)
    : Polygone3d(n, false, Mirror::None), centre_(centre), radius_(radius), ratio_(ratio)
{
    const double step = 2 * std::numbers::pi / n;
    for (int i = 0; i < n; ++i) {
        const double theta = i * step;
        store(i, {radius * std::cos(theta), radius * ratio * std::sin(theta), 0});
    }
    // Tilt the ring's axis (0, 0, 1) down to the direction's elevation, then turn it to its azimuth.
    const SphericalAngles angles = sphericalAngles(direction);
    rotateAboutY(std::numbers::pi / 2 - angles.elevation);
    rotateAboutZ(angles.azimuth);
    translate(centre);
}

void Ellipse3d::moveCentreTo(const Point3d& p)
{
    translate(p - centre_);
    centre_ = p;
}

}  // namespace marelune
