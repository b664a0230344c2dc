// Point and line math: the angle conventions, the degenerate vectors and the line meetings that
// the curves, the camera and the offsets build on.
#include "geometry/Point2d.h"
#include "geometry/Point3d.h"
#include "geometry/Segment2d.h"
#include "geometry/Segment3d.h"

#include "CurveTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace marelune {
namespace {

constexpr double pi = std::numbers::pi;

struct ScalarCase {
    std::string name;
    double actual;
    double expected;
};

TEST(PointMath, ScalarEdgeCases)
{
    const SphericalAngles back = sphericalAngles({-1, 0, 0});
    const SphericalAngles right = sphericalAngles({0, -1, 0});
    const SphericalAngles up = sphericalAngles({0, 0, 5});
    const SphericalAngles none = sphericalAngles({0, 0, 0});
    const Meeting2d parallelLines = intersect(Segment2d({0, 0}, {1, 0}), Segment2d({0, 1}, {1, 1}));
    const Meeting2d sameStart = intersect(Segment2d({0, 0}, {1, 0}), Segment2d({0, 0}, {2, 0}));
    const ScalarCase cases[] = {
        {"cosAngle with a zero vector is 1", cosAngle(Point3d{0, 0, 0}, Point3d{1, 2, 3}), 1},
        {"angleBetween with a zero vector is 0", angleBetween({0, 0, 0}, {1, 2, 3}), 0},
        {"angleBetween of opposite vectors", angleBetween({1, 1, 0}, {-2, -2, 0}), pi},
        {"2D cosAngle with a zero vector is 1", cosAngle(Point2d{0, 0}, Point2d{3, 4}), 1},
        {"azimuth of -x is +pi", back.azimuth, pi},
        {"azimuth of -y is -pi/2", right.azimuth, -pi / 2},
        {"azimuth of +z is 0", up.azimuth, 0},
        {"elevation of +z is pi/2", up.elevation, pi / 2},
        {"length of (0, 0, 5)", up.length, 5},
        {"zero vector: azimuth 0", none.azimuth, 0},
        {"zero vector: elevation 0", none.elevation, 0},
        {"signedAngle to -y is clockwise, positive", signedAngle({1, 0}, {0, -1}), pi / 2},
        {"signedAngle to +y is negative", signedAngle({1, 0}, {0, 1}), -pi / 2},
        {"signedAngle of parallel vectors is 0", signedAngle({1, 0}, {2, 0}), 0},
        {"parallel distinct lines do not meet", double(parallelLines.met), 0},
        {"parallel lines give line 1's first point", parallelLines.point.y, 0},
        {"parallel lines sharing a first point meet", double(sameStart.met), 1},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.actual, c.expected, 1e-12) << c.name;
}

TEST(PointMath, FromAnglesInvertsSphericalAngles)
{
    test::expectNear(fromAngles(2, pi / 2, 0), {0, 2, 0}, 1e-12);
    for (const Point3d v : {Point3d{1, 2, 3}, Point3d{-4, 0.5, -2}, Point3d{0, -3, 0}, Point3d{-1, 0, 0},
                            Point3d{0, 0, -7}}) {
        const SphericalAngles a = sphericalAngles(v);
        test::expectNear(fromAngles(a.length, a.azimuth, a.elevation), v, 1e-12);
    }
    // The unit direction of a zero vector taken through its angles is +x.
    const SphericalAngles zero = sphericalAngles({});
    test::expectNear(fromAngles(1, zero.azimuth, zero.elevation), {1, 0, 0});
}

TEST(PointMath, RotationsAboutACentre)
{
    Point3d p{5, 3, 1};
    p.rotateYZAbout({0, 1, 1}, pi / 2);  // (dy, dz) = (2, 0) turns to (0, 2)
    test::expectNear(p, {5, 1, 3}, 1e-12);
    Point3d q{3, 7, 1};
    q.rotateXZAbout({1, 0, 1}, 0, 1);  // quarter turn with cos 0, sin 1: (dx, dz) = (2, 0) -> (0, -2)
    test::expectNear(q, {1, 7, -1}, 1e-12);
    EXPECT_EQ(mirrorThrough({1, 2, 3}, {2, 2, 2}), (Point3d{3, 2, 1}));
}

TEST(PointMath, OffsetPerpendicularGoesLeftOfTravel)
{
    const Point2d left = offsetPerpendicular({0, 0}, {2, 0}, 1.5);
    EXPECT_NEAR(left.x, 2, 1e-12);
    EXPECT_NEAR(left.y, 1.5, 1e-12);
    const Point2d same = offsetPerpendicular({2, 3}, {2, 3}, 1.5);
    EXPECT_EQ(same, (Point2d{2.0, 3.0}));
}

TEST(LineMath, MeetingPointsAndFeet)
{
    const Meeting2d cross = intersect(Segment2d({0, 0}, {4, 4}), Segment2d({0, 4}, {4, 0}));
    EXPECT_TRUE(cross.met);
    EXPECT_NEAR(cross.point.x, 2, 1e-12);
    EXPECT_NEAR(cross.point.y, 2, 1e-12);

    const Segment3d line({0, 0, 0}, {10, 0, 0});
    EXPECT_EQ(footOnLine(line, {10, 5, -3}), (Point3d{10, 0, 0}));  // the foot is the second point

    const YZAtX inside = yzAtXOnLine(Segment3d({0, 0, 0}, {10, 5, 10}), 4);
    EXPECT_EQ(inside.result, 1);
    EXPECT_NEAR(inside.y, 2, 1e-12);
    EXPECT_NEAR(inside.z, 4, 1e-12);
    const Segment3d across({3, 1, 2}, {3, 5, 6});
    EXPECT_EQ(yzAtXOnLine(across, 3).result, 0);
    EXPECT_EQ(yzAtXOnLine(across, 3).y, 1);
    EXPECT_EQ(yzAtXOnLine(across, 3.5).result, -1);
}

TEST(LineMath, MeetingOfTwoLinesInOneAxisPlane)
{
    // Both lines in the plane y = 2: only the XZ projection meets; y comes from line 1's first
    // point. Their XY projections lie on one line and share a first point, which says nothing
    // about where they meet.
    const Point3d m = intersect3d(Segment3d({0, 2, 0}, {4, 2, 4}), Segment3d({0, 2, 4}, {4, 2, 0}));
    test::expectNear(m, {2, 2, 2}, 1e-12);
    // In the plane x = 1 only the YZ projection meets; x comes from line 1's first point.
    const Point3d section = intersect3d(Segment3d({1, 0, 0}, {1, 2, 2}), Segment3d({1, 0.5, 2}, {1, 2.5, 0}));
    test::expectNear(section, {1, 1.25, 1.25}, 1e-12);
}

}  // namespace
}  // namespace marelune
