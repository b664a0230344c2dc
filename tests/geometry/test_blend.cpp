// Sections between two slices: the per-axis weights (a slice of no width or no height leaves
// that axis alone to the other slice) and the blend of sample lists.
#include "geometry/BlendWeights.h"
#include "geometry/Polygone3d.h"

#include "CurveTestSupport.h"

#include <gtest/gtest.h>

namespace marelune {
namespace {

using test::expectNear;
using test::polyline;
using Slice = BlendWeights::Slice;

TEST(BlendWeights, EachAxisOnItsOwn)
{
    const Slice full{0, 4, 4};
    struct Case {
        const char* name;
        double x;
        Slice lower, upper;
        BlendWeights expected;
    };
    // Width 3 and height 3 wanted everywhere.
    const Case cases[] = {
        {"half-way", 5, full, {10, 2, 2}, {0.375, 0.375, 0.75, 0.75}},
        {"at the lower station", 0, full, {10, 2, 2}, {0.75, 0.75, 0, 0}},
        {"nose slice of no width: width from the lower only", 5, full, {10, 0, 2}, {0.75, 0.375, 0, 0.75}},
        {"lower slice of no width", 5, {0, 0, 4}, {10, 2, 2}, {0, 0.375, 1.5, 0.75}},
        {"slice of no height: height from the other only", 5, full, {10, 2, 0}, {0.375, 0.75, 0.75, 0}},
        {"an extent under 1e-6 cm is none", 5, full, {10, 5e-7, 2}, {0.75, 0.375, 0, 0.75}},
        {"neither has a width", 5, {0, 0, 4}, {10, 0, 2}, {0, 0.375, 0, 0.75}},
        {"two slices at one station count half each", 5, {5, 4, 4}, {5, 2, 2}, {0.375, 0.375, 0.75, 0.75}},
    };
    for (const Case& c : cases) {
        const BlendWeights k = BlendWeights::between(c.x, c.lower, c.upper, 3, 3);
        EXPECT_DOUBLE_EQ(k.ky1, c.expected.ky1) << c.name;
        EXPECT_DOUBLE_EQ(k.kz1, c.expected.kz1) << c.name;
        EXPECT_DOUBLE_EQ(k.ky2, c.expected.ky2) << c.name;
        EXPECT_DOUBLE_EQ(k.kz2, c.expected.kz2) << c.name;
    }

    const Slice half = Slice::of(polyline({{7, 0, 4}, {7, 2, 3}, {7, 0, -1}}, false, Mirror::AboutY, PlaneCode::YZ));
    EXPECT_EQ(half.x, 7);
    EXPECT_EQ(half.width, 4);  // both halves
    EXPECT_EQ(half.height, 5);
}

TEST(BlendPolylines, ScaledToTheWantedWidthAndHeight)
{
    const Polygone3d lower = polyline({{0, 0, 4}, {0, 2, 2}, {0, 0, 0}}, false, Mirror::AboutY, PlaneCode::YZ);
    const Polygone3d upper = polyline({{10, 0, 2}, {10, 1, 1}, {10, 0, 0}}, false, Mirror::AboutY, PlaneCode::YZ);
    const Polygone3d mid = Polygone3d::blendPolylines(5, lower, upper, 3, 3);
    ASSERT_EQ(mid.count(), 3);
    expectNear(mid[0], {5, 0, 3});
    expectNear(mid[1], {5, 1.5, 1.5});
    expectNear(mid[2], {5, 0, 0});
    EXPECT_EQ(mid.symetrique(), Mirror::AboutY);
    EXPECT_EQ(mid.plan(), PlaneCode::YZ);

    // Next to a nose slice of no width the section still gets the height it is scaled to.
    const Polygone3d nose = polyline({{10, 0, 2}, {10, 0, 1}, {10, 0, 0}}, false, Mirror::AboutY, PlaneCode::YZ);
    const Polygone3d nearNose = Polygone3d::blendPolylines(5, lower, nose, 2, 3);
    expectNear(nearNose[0], {5, 0, 3});
    expectNear(nearNose[1], {5, 1, 1.5});
    EXPECT_DOUBLE_EQ(nearNose.maxZ() - nearNose.minZ(), 3);
    EXPECT_DOUBLE_EQ(nearNose.maxY() - nearNose.minY(), 2);

    // The longer list is the model; the shorter one lends its last point past its end.
    const Polygone3d two = polyline({{0, 0, 2}, {0, 2, 0}}, false, Mirror::None, PlaneCode::XY);
    const Polygone3d three = polyline({{10, 0, 2}, {10, 2, 1}, {10, 4, 0}}, true, Mirror::None, PlaneCode::YZ);
    const Polygone3d blended = Polygone3d::blendPolylines(5, two, three, 3, 2);  // ky 0.75, 0.375; kz 0.5, 0.5
    ASSERT_EQ(blended.count(), 3);
    EXPECT_TRUE(blended.open());
    EXPECT_EQ(blended.plan(), PlaneCode::YZ);
    expectNear(blended[0], {5, 0, 2});
    expectNear(blended[1], {5, 2.25, 0.5});
    expectNear(blended[2], {5, 3, 0});
    EXPECT_EQ(Polygone3d::blendPolylines(5, two, two, 3, 2).plan(), PlaneCode::XY);  // a tie: lower is the model
}

}  // namespace
}  // namespace marelune
