// Questions asked along a list: crossings of a coordinate, lengths between stations, walks of a
// given distance (round the ends too), the nearest segment and the z extremes within a band of y.
#include "geometry/Polygone3d.h"

#include "CurveTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace marelune {
namespace {

using test::expectNear;
using test::polyline;

TEST(Crossings, YAtXWithinTheTolerance)
{
    const Polygone3d line = polyline({{0, 0, 0}, {10, 5, 0}});
    struct Case {
        double x;
        int found;
        double y;
    };
    for (const Case c : {Case{4, 1, 2}, Case{10.00005, 1, 5}, Case{10.001, 0, 0}, Case{-0.00009, 1, 0}}) {
        double out = 99;
        EXPECT_EQ(line.yAtX(c.x, {&out, 1}), c.found) << "x = " << c.x;
        EXPECT_NEAR(out, c.y, 1e-4) << "x = " << c.x;  // nothing found leaves 0
    }
    double out = 99;
    EXPECT_EQ(Polygone3d().yAtX(1, {&out, 1}), 0);
    EXPECT_EQ(out, 0);
}

TEST(Crossings, SectionCrossedTwiceInPointOrder)
{
    // A mirrored half section from the deck centre round the rail to the bottom centre.
    const Polygone3d half = polyline({{0, 0, 4}, {0, 3, 3}, {0, 3, 1}, {0, 0, 0}}, false, Mirror::AboutY, PlaneCode::YZ);
    std::array<double, 3> deckAndBottom{};
    EXPECT_EQ(half.zAtY(2, deckAndBottom), 2);
    EXPECT_NEAR(deckAndBottom[0], 4 - 2.0 / 3, 1e-12);
    EXPECT_NEAR(deckAndBottom[1], 1 - 1.0 / 3, 1e-12);

    std::array<double, 2> mirrored{};
    EXPECT_EQ(half.zAtY(-2, mirrored), 2);  // the other half answers as this one
    EXPECT_EQ(mirrored[0], deckAndBottom[0]);

    double first = 0;
    EXPECT_EQ(half.zAtY(2, {&first, 1}), 1);
    EXPECT_EQ(first, deckAndBottom[0]);

    // A segment level with the searched value answers with its first point.
    double y = 0;
    EXPECT_EQ(polyline({{0, 1, 2}, {0, 3, 2}}).yAtZ(2, {&y, 1}), 1);
    EXPECT_EQ(y, 1);
}

TEST(Crossings, BeyondTheEndsGiveTheEndPoint)
{
    const Polygone3d hull = polyline({{0, 0, 1}, {5, 1, 2}, {10, 3, 4}});
    struct Case {
        double x;
        int found;
        double y, z;
    };
    for (const Case c : {Case{7.5, 1, 2, 3}, Case{12, 0, 3, 4}, Case{-1, 0, 0, 1}}) {
        double y = 0, z = 0;
        EXPECT_EQ(hull.yzAtX(c.x, {&y, 1}, {&z, 1}), c.found) << "x = " << c.x;
        EXPECT_DOUBLE_EQ(y, c.y) << "x = " << c.x;
        EXPECT_DOUBLE_EQ(z, c.z) << "x = " << c.x;
    }
    // Across y: beyond the widest point, before the narrowest one, and before a mirrored half's
    // other half, whose widest point (mirrored) is that end.
    const Polygone3d half = polyline({{0, 0, 4}, {1, 3, 3}, {2, 0, 0}}, false, Mirror::AboutY, PlaneCode::YZ);
    struct YCase {
        const Polygone3d& list;
        double y;
        int found;
        double x, z;
    };
    for (const YCase c : {YCase{hull, 5, 0, 10, 4}, YCase{hull, 2, 1, 7.5, 3}, YCase{hull, -1, 0, 0, 1},
                          YCase{half, -4, 0, 1, 3}}) {
        double x = 0, z = 0;
        EXPECT_EQ(c.list.xzAtY(c.y, {&x, 1}, {&z, 1}), c.found) << "y = " << c.y;
        EXPECT_DOUBLE_EQ(x, c.x) << "y = " << c.y;
        EXPECT_DOUBLE_EQ(z, c.z) << "y = " << c.y;
    }
}

TEST(Lengths, BetweenTwoStations)
{
    const Polygone3d line = polyline({{0, 0, 0}, {3, 4, 0}, {6, 8, 0}, {10, 8, 0}});
    EXPECT_DOUBLE_EQ(line.lengthBetweenX(1.5, 8), 2.5 + 5 + 2);
    EXPECT_DOUBLE_EQ(line.lengthBetweenX(8, 1.5), line.lengthBetweenX(1.5, 8));
    EXPECT_DOUBLE_EQ(line.lengthBetweenX(3, 6), 5);  // stations on control points
    EXPECT_NEAR(line.lengthBetweenX(0.5, 1), std::hypot(0.5, 2.0 / 3), 1e-12);  // one segment: the chord
}

TEST(Walks, ForwardBackwardAndRoundTheEnds)
{
    const Polygone3d hull = polyline({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, true, Mirror::None, PlaneCode::XZ);
    const Polygone3d half = polyline({{0, 0, 0}, {5, 3, 0}, {10, 0, 0}}, false, Mirror::AboutY, PlaneCode::XY);
    const double side = std::sqrt(34.0);
    const Point3d onMirror{10 - 5 / side, -3 / side, 0};
    struct Case {
        const char* name;
        const Polygone3d& list;
        int from;
        double distance;
        Point3d expected;
    };
    const Case cases[] = {
        {"forward", hull, 0, 15, {15, 0, 0}},
        {"zero", hull, 1, 0, {10, 0, 0}},
        {"past the hull's end: back along the closing segment", hull, 2, 1, {19, 0, 0}},
        {"backward", hull, 2, -15, {5, 0, 0}},
        {"backward past the first point: on to the last", hull, 0, -5, {5, 0, 0}},
        {"past a mirrored half's end: onto the mirror half", half, 2, 1, onMirror},
        {"more than the whole mirrored outline: round again", half, 0, 4 * side + 1, Point3d{5, 3, 0} / side},
    };
    for (const Case& c : cases) {
        Point3d out;
        EXPECT_EQ(c.list.pointAtDistance(c.from, c.distance, out), 1) << c.name;
        SCOPED_TRACE(c.name);
        expectNear(out, c.expected, 1e-9);
    }
}

TEST(Walks, SegmentsOfNoLength)
{
    Point3d out;
    // Forward walks pass over a segment of no length instead of dividing by it.
    polyline({{0, 0, 0}, {0, 0, 0}, {4, 0, 0}}).pointAtDistance(0, 0.00001, out);
    expectNear(out, {0.00001, 0, 0}, 1e-12);
    // A backward walk that ends on one gives its point.
    polyline({{0, 0, 0}, {4, 0, 0}, {4, 0, 0}}).pointAtDistance(2, -0.00005, out);
    EXPECT_EQ(out, (Point3d{4, 0, 0}));
    // A list of no length at all ends where it started.
    polyline({{1, 1, 1}, {1, 1, 1}}, true, Mirror::AboutY).pointAtDistance(1, 3, out);
    EXPECT_EQ(out, (Point3d{1, 1, 1}));
}

TEST(Walks, PointAlongClampsToTheEnd)
{
    const Polygone3d hull = polyline({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
    struct Case {
        int from;
        double distance;
        Point3d point;
        int segment;
    };
    for (const Case c : {Case{0, 15, {15, 0, 0}, 1}, Case{0, 5, {5, 0, 0}, 0}, Case{1, 10, {20, 0, 0}, 1},
                         Case{0, 50, {20, 0, 0}, 1}, Case{1, 0, {10, 0, 0}, 1}}) {
        SCOPED_TRACE(c.distance);
        const PointOnSegment along = hull.pointAlong(c.from, c.distance);
        expectNear(along.point, c.point);
        EXPECT_EQ(along.segment, c.segment);
    }
}

TEST(NearestSegment, WindowAndDistance)
{
    const Polygone3d line = polyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {20, 10, 0}});
    double distance = 0;
    EXPECT_EQ(line.nearestSegment(1, 2, {11, 5, 0}, &distance), 1);
    EXPECT_DOUBLE_EQ(distance, 1);
    // The window [i - r, i + r) holds segment 0 only: its infinite line decides.
    EXPECT_EQ(line.nearestSegment(0, 1, {11, 5, 0}, &distance), 0);
    EXPECT_DOUBLE_EQ(distance, 5);
    EXPECT_EQ(line.nearestSegment(10, 2, {0, 0, 0}), 3);
    EXPECT_EQ(line.nearestSegment(-5, 2, {0, 0, 0}), 0);
}

TEST(ZForY, ExtremesWithinABand)
{
    const Polygone3d section = polyline({{0, 0, 5}, {0, 2, 4}, {0, 3, 1}, {0, 1, 0}, {0, 2, 4}});
    EXPECT_EQ(section.indexOfMaxZForY(1, 3), 1);  // the first of equal heights
    EXPECT_EQ(section.indexOfMinZForY(1, 3), 3);
    EXPECT_EQ(section.indexOfMaxZForY(10, 11), -1);
    EXPECT_EQ(section.indexOfMinZForY(10, 11), -1);
    EXPECT_EQ(Polygone3d().indexOfMaxZForY(0, 1), -1);
}

}  // namespace
}  // namespace marelune
