// How bright a bit of the board looks under the spot light of the 3D view. The flat facets of
// the fast solid and every pixel of the smoothed solid get their colour from the same formula:
// a diffuse part that follows the angle to the light and a highlight that peaks where the light
// is reflected straight into the eye. There is no ambient part: a face turned away from the light
// shows only its highlight.
#pragma once

#include "geometry/Point3d.h"
#include "platform/DeviceContext.h"

#include <optional>

namespace marelune {

// The integral of cos^k over [-pi/2, pi/2]: it keeps the highlight's total light the same
// whatever its exponent, so a shiny board (large k) gets a small bright spot and a matt one a
// broad dim glow. k >= 0; a negative k counts as 0.
double lobeNorm(int k);

// The light, the viewer and the surface's shininess, fixed for a whole picture.
struct ShadingInputs {
    Point3d light;        // spot light position, cm
    int red = 255;        // light channels, 0..255
    int green = 255;
    int blue = 255;
    double intensity = 0.5;  // highlight strength, 0..2 in the properties sheet
    Point3d eye;          // viewer position, cm
    int reflexion = 0;    // highlight exponent k, 0..40; 0 gives no highlight
    double norm = 0;      // lobeNorm(reflexion)
};

// The colour (0x00BBGGRR) of a surface point p (cm) with normal `normal` (any length) and base
// colour `base`, or nothing when the surface faces away from the eye. Each channel is the
// diffuse value or the highlight, whichever is brighter, saturated at 255.
std::optional<Colour> shade(const Point3d& p, const Point3d& normal, Colour base, const ShadingInputs& in);

// A colour's three levels before they are cut to whole numbers.
template <typename Real>
struct Levels {
    Real red, green, blue;
};

// The last step of `shade`, for callers that work out the two cosines their own way: the levels
// (0..255) `lit` from the diffuse factor (0..1), the cosine between the reflected light and the
// eye and the base colour's levels (0..255). Real is double, or several points side by side (a
// vector of doubles of the compiler's vector extension) each worked out with the same operations;
// they are passed by reference, as vectors by value would be passed differently by code built
// for different vector instructions. Inline, as it runs for every pixel of the smoothed solid.
template <typename Real>
[[gnu::always_inline]] inline void litLevels(const Real& diffuse, const Real& reflectedCos, const Levels<Real>& base,
                                             const ShadingInputs& in, Levels<Real>& lit)
{
    const Real zero{};
    Real highlight = zero;
    if (in.reflexion > 0) {
        const Real s = (reflectedCos + 1) / 2;
        // s^(k + 1) by repeated squaring (multiplications only): this runs for every pixel.
        Real power = s;
        Real square = s;
        for (int k = in.reflexion; k > 0; k >>= 1) {
            if (k & 1)
                power *= square;
            square *= square;
        }
        highlight = in.intensity / in.norm * power;
        const auto full = (s > 0.7) & (highlight >= 1);  // point by point
        highlight = full ? zero + 1 : highlight;
    }

    // Each channel is the diffuse value when it is brighter than the highlight, else the
    // highlight; past full brightness it stays at full brightness rather than wrapping to dark.
    const auto channel = [&](const Real& baseLevel, int lightLevel, Real& level) {
        const Real fromLight = diffuse * baseLevel;
        const Real spot = highlight * lightLevel;
        const Real value = fromLight > spot ? fromLight : spot;
        level = value > 0 ? (value >= 255 ? zero + 255 : value) : zero;  // NaN (a nonsense intensity) gives 0
    };
    channel(base.red, in.red, lit.red);
    channel(base.green, in.green, lit.green);
    channel(base.blue, in.blue, lit.blue);
}

}  // namespace marelune
