// The lighting formula shared by the flat and the smoothed solids.
#include "geometry/Shading.h"

#include <cmath>
#include <numbers>

namespace marelune {

double lobeNorm(int k)
{
    // Wallis' product: the integral of cos^k over a half turn, built from k = 0 (pi) or k = 1 (2)
    // by the factors (j - 1) / j.
    if (k < 0)
        k = 0;
    double value = k % 2 == 0 ? std::numbers::pi : 2.0;
    for (int j = k % 2 == 0 ? 2 : 3; j <= k; j += 2)
        value *= double(j - 1) / j;
    return value;
}

namespace {

// The colour of litLevels for one point.
Colour litColour(double diffuse, double reflectedCos, Colour base, const ShadingInputs& in)
{
    Levels<double> levels;
    litLevels(diffuse, reflectedCos, {double(redOf(base)), double(greenOf(base)), double(blueOf(base))}, in, levels);
    return rgb(int(levels.red), int(levels.green), int(levels.blue));
}

}  // namespace

std::optional<Colour> shade(const Point3d& p, const Point3d& normal, Colour base, const ShadingInputs& in)
{
    const Point3d e = in.eye - p;
    if (cosAngle(normal, e) < 0)
        return std::nullopt;  // the surface faces away from the viewer

    const Point3d l = in.light - p;
    const double length = norm(normal);
    const Point3d unit = length > 0 ? normal / length : Point3d{};
    const Point3d r = unit * (2 * dot(l, unit)) - l;  // l mirrored about the normal's line

    const double diffuse = (cosAngle(normal, l) + 1) / 2;  // 0 turned away, 1/2 edge-on, 1 facing
    return litColour(diffuse, in.reflexion > 0 ? cosAngle(r, e) : 0, base, in);
}

}  // namespace marelune
