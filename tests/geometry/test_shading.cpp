// The lighting formula: how bright a surface point looks for a given light, viewer and shininess.
#include "geometry/Shading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace marelune {
namespace {

TEST(LobeNorm, IsTheIntegralOfTheCosinePower)
{
    const struct {
        int k;
        double expected;
    } cases[] = {
        {0, std::numbers::pi},      {1, 2.0}, {2, std::numbers::pi / 2}, {3, 4.0 / 3},
        {4, 3 * std::numbers::pi / 8}, {5, 16.0 / 15},
        {-3, std::numbers::pi},  // a nonsense exponent from a file counts as none
    };
    for (const auto& c : cases)
        EXPECT_NEAR(lobeNorm(c.k), c.expected, 1e-12) << "k = " << c.k;
}

TEST(LobeNorm, MatchesNumericalIntegration)
{
    for (int k : {6, 11, 40}) {
        double sum = 0;
        const int steps = 200000;
        for (int i = 0; i < steps; ++i) {
            const double theta = -std::numbers::pi / 2 + (i + 0.5) * std::numbers::pi / steps;
            sum += std::pow(std::cos(theta), k) * std::numbers::pi / steps;
        }
        EXPECT_NEAR(lobeNorm(k), sum, 1e-9) << "k = " << k;
    }
}

// The surface point is the origin; the light and the eye stand where each case puts them.
struct ShadeCase {
    const char* what;
    Point3d normal;
    Point3d light;
    Point3d eye;
    Colour lightColour;
    Colour base;
    double intensity;
    int k;
    std::optional<Colour> expected;
};

TEST(Shade, FormulaCases)
{
    const Point3d up{0, 0, 1};
    const Point3d above{0, 0, 100};
    const double c02 = std::sqrt(1 - 0.2 * 0.2);  // an eye at cos 0.2 from the mirror direction
    const ShadeCase cases[] = {
        {"turned away from the eye", up, above, {0, 0, -100}, 0xFFFFFF, rgb(200, 100, 50), 0.5, 8, std::nullopt},
        {"edge-on to the eye still shows", {1, 0, 0}, {100, 0, 0}, above, 0xFFFFFF, rgb(200, 100, 50), 0.5, 0,
         rgb(200, 100, 50)},
        {"facing the light squarely, no highlight", up, above, above, 0xFFFFFF, rgb(200, 100, 50), 2, 0,
         rgb(200, 100, 50)},
        {"light edge-on gives half the colour", up, {100, 0, 0}, above, 0xFFFFFF, rgb(200, 101, 50), 0.5, 0,
         rgb(100, 50, 25)},
        {"light straight behind gives no diffuse part", up, {0, 0, -100}, above, 0xFFFFFF, rgb(200, 100, 50), 0.5,
         0, rgb(0, 0, 0)},
        // Mirror direction into the eye: s = 1, h = intensity / lobeNorm(1) = 0.5.
        {"highlight brighter than the colour", up, above, above, 0xFFFFFF, rgb(100, 200, 0), 1, 1,
         rgb(127, 200, 127)},
        {"highlight in the light's colour", up, above, above, rgb(200, 100, 50), 0, 1, 1, rgb(100, 50, 25)},
        // h = 2 is clamped to 1 near the mirror direction: the light's own colour, not twice it.
        {"strong highlight clamped to the light", up, above, above, rgb(200, 100, 50), 0, 4, 1, rgb(200, 100, 50)},
        // Away from the mirror direction (s = 0.6) nothing clamps h = 18: the channels saturate
        // at full brightness instead of wrapping round to a dark colour.
        {"very strong highlight saturates", up, above, {100 * c02, 0, 20}, 0xFFFFFF, 0, 100, 1, rgb(255, 255, 255)},
        {"zero normal counts as facing everything", {0, 0, 0}, above, above, 0xFFFFFF, rgb(200, 100, 50), 0.5, 0,
         rgb(200, 100, 50)},
    };
    for (const auto& c : cases) {
        const ShadingInputs in{.light = c.light,
                               .red = redOf(c.lightColour),
                               .green = greenOf(c.lightColour),
                               .blue = blueOf(c.lightColour),
                               .intensity = c.intensity,
                               .eye = c.eye,
                               .reflexion = c.k,
                               .norm = lobeNorm(c.k)};
        const std::optional<Colour> got = shade({0, 0, 0}, c.normal, c.base, in);
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.what;
        if (got) {
            EXPECT_EQ(*got, *c.expected) << c.what << std::hex << ": got 0x" << *got << ", expected 0x" << *c.expected;
        }
    }
}

TEST(Shade, HighlightFollowsTheMirrorDirection)
{
    // A shiny surface lit from the side: the eye on the mirror side sees more than the eye on
    // the light's side.
    ShadingInputs base;
    base.light = {100, 0, 100};
    base.intensity = 1;
    base.reflexion = 20;
    base.norm = lobeNorm(20);
    ShadingInputs mirrorSide = base;
    mirrorSide.eye = {-100, 0, 100};
    ShadingInputs lightSide = base;
    lightSide.eye = {100, 0, 100};
    const Colour onMirror = *shade({0, 0, 0}, {0, 0, 1}, 0, mirrorSide);
    const Colour onLight = *shade({0, 0, 0}, {0, 0, 1}, 0, lightSide);
    EXPECT_GT(redOf(onMirror), 200);
    EXPECT_EQ(redOf(onLight), 0);
}

}  // namespace
}  // namespace marelune
