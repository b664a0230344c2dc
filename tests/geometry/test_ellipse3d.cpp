// The spot-light ring: n points around its centre, in the plane across its direction.
#include "geometry/Ellipse3d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace marelune {
namespace {

TEST(Ellipse3d, RingStandsAcrossItsDirection)
{
    // Each ring has radius 10 and 32 points. Every point's offset from the centre must be square
    // to the direction, and its length must lie between 10 times the ratio and 10.
    const Point3d centre{10, -5, 3};
    const struct {
        const char* what;
        Point3d direction;
        double ratio;
    } cases[] = {
        {"straight up: flat", {0, 0, 1}, 1},
        {"along the board", {1, 0, 0}, 1},
        {"oblique, as from the light to the target", {-30, 40, 120}, 1},
        {"downward and across", {0, -2, -1}, 1},
        {"flattened ring", {1, 1, 1}, 0.5},
    };
    for (const auto& c : cases) {
        const Ellipse3d ring(centre, 10, c.direction, 32, c.ratio);
        ASSERT_EQ(ring.count(), 32) << c.what;
        EXPECT_FALSE(ring.open()) << c.what;
        // Normalising the direction makes dot(d, axis) the distance of each point along it.
        const Point3d axis = c.direction / norm(c.direction);
        // 1e9 exceeds any distance here, so the first point sets `nearest`.
        double nearest = 1e9, farthest = 0;
        for (int i = 0; i < ring.count(); ++i) {
            const Point3d d = ring[i] - centre;
            EXPECT_NEAR(dot(d, axis), 0, 1e-9) << c.what << ", point " << i;
            nearest = std::min(nearest, norm(d));
            farthest = std::max(farthest, norm(d));
        }
        EXPECT_NEAR(farthest, 10, 1e-9) << c.what;
        EXPECT_NEAR(nearest, 10 * c.ratio, 1e-9) << c.what;
    }
}

TEST(Ellipse3d, FlatRingStartsOnTheXAxisAndMovesWithItsCentre)
{
    // A direction along z lays the ring flat. With 4 points, point 0 is the centre plus (10, 0, 0)
    // and point 1 is a quarter turn on, at y = 2 + 10.
    Ellipse3d ring({1, 2, 3}, 10, {0, 0, 5}, 4, 1);
    EXPECT_EQ(ring[0], (Point3d{11, 2, 3}));
    EXPECT_NEAR(ring[1].y, 12, 1e-12);
    // Moving the centre carries every point with it: point 0 becomes (10, 0, 100).
    ring.moveCentreTo({0, 0, 100});
    EXPECT_EQ(ring.centre(), (Point3d{0, 0, 100}));
    EXPECT_NEAR(ring[0].x, 10, 1e-12);
    EXPECT_NEAR(ring[0].z, 100, 1e-12);
}

}  // namespace
}  // namespace marelune
