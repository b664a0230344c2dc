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

// One channel: the diffuse value when it is brighter than the highlight, else the highlight.
// A value past full brightness stays at full brightness rather than wrapping round to dark.
int channel(double diffuse, int base, double highlight, int light)
{
    const double lit = diffuse * base;
    const double spot = highlight * light;
    const double value = lit > spot ? lit : spot;
    if (!(value > 0))  // also NaN from a nonsense intensity
        return 0;
    return value >= 255 ? 255 : int(value);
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

Colour litColour(double diffuse, double reflectedCos, Colour base, const ShadingInputs& in)
{
    double highlight = 0;
    if (in.reflexion > 0) {
        const double s = (reflectedCos + 1) / 2;
        // s^(k + 1) by repeated squaring (multiplications only): this runs for every pixel.
        double power = s;
        double square = s;
        for (int k = in.reflexion; k > 0; k >>= 1) {
            if (k & 1)
                power *= square;
            square *= square;
        }
        highlight = in.intensity / in.norm * power;
        if (s > 0.7 && highlight >= 1)
            highlight = 1;
    }

    return rgb(channel(diffuse, redOf(base), highlight, in.red), channel(diffuse, greenOf(base), highlight, in.green),
               channel(diffuse, blueOf(base), highlight, in.blue));
}

}  // namespace marelune
