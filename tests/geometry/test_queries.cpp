// Questions asked along a list: crossings of a coordinate, lengths between stations, walks of a
// given distance (round the ends too), the nearest segment and the z extremes within a band of y.
#include "geometry/Polygone3d.h"

#include "CurveTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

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
    const Polygone3d half = polyline({{0, 0, 4}, {0, 3, 3}, {0, 3, 1}, {0, 0, 0}}, false, kMirrorY, PlaneYZ);
    std::array<double, 3> deckAndBottom{};
    EXPECT_EQ(half.zAtY(2, deckAndBottom), 2);
    EXPECT_NEAR(deckAndBottom[0], 4 - 2.0 / 3, 1e-12);
    EXPECT_NEAR(deckAndBottom[1], 1 - 1.0 / 3, 1e-12);
    EXPECT_EQ(half.cursor, 3);  // ran to the end

    std::array<double, 2> mirrored{};
    EXPECT_EQ(half.zAtY(-2, mirrored), 2);  // the other half answers as this one
    EXPECT_EQ(mirrored[0], deckAndBottom[0]);
    EXPECT_EQ(half.cursor, 2);  // stopped at the segment of the last result wanted

    double first = 0;
    EXPECT_EQ(half.zAtY(2, {&first, 1}), 1);
    EXPECT_EQ(half.cursor, 0);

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
    double x = 0, z = 0;
    EXPECT_EQ(hull.xzAtY(5, {&x, 1}, {&z, 1}), 0);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(z, 4);
    EXPECT_EQ(hull.xzAtY(2, {&x, 1}, {&z, 1}), 1);
    EXPECT_DOUBLE_EQ(x, 7.5);
    EXPECT_DOUBLE_EQ(z, 3);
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
    const Polygone3d hull = polyline({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, true, kNoMirror, PlaneXZ);
    const Polygone3d half = polyline({{0, 0, 0}, {5, 3, 0}, {10, 0, 0}}, false, kMirrorY, PlaneXY);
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
    Point3d out;
    hull.pointAtDistance(0, 15, out);
    EXPECT_EQ(hull.cursor, 1);  // the segment where the walk stopped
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
    polyline({{1, 1, 1}, {1, 1, 1}}, true, kMirrorY).pointAtDistance(1, 3, out);
    EXPECT_EQ(out, (Point3d{1, 1, 1}));
}

TEST(Walks, PointAlongClampsToTheEnd)
{
    const Polygone3d hull = polyline({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
    expectNear(hull.pointAlong(0, 15), {15, 0, 0});
    EXPECT_EQ(hull.cursor, 1);
    expectNear(hull.pointAlong(1, 10), {20, 0, 0});
    EXPECT_EQ(hull.pointAlong(0, 50), (Point3d{20, 0, 0}));
    EXPECT_EQ(hull.pointAlong(1, 0), (Point3d{10, 0, 0}));
    EXPECT_EQ(hull.cursor, 1);
}

TEST(NearestSegment, WindowAndDistance)
{
    const Polygone3d line = polyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {20, 10, 0}});
    double distance = 0;
    EXPECT_EQ(line.nearestSegment(1, 2, {11, 5, 0}, &distance), 1);
    EXPECT_DOUBLE_EQ(distance, 1);
    EXPECT_EQ(line.cursor, 1);
    // The window [i - r, i + r) holds segment 0 only: its infinite line decides.
    EXPECT_EQ(line.nearestSegment(0, 1, {11, 5, 0}, &distance), 0);
    EXPECT_DOUBLE_EQ(distance, 5);
    EXPECT_EQ(line.nearestSegment(10, 2, {0, 0, 0}), 3);
    EXPECT_EQ(line.nearestSegment(-5, 2, {0, 0, 0}), 0);
}

TEST(ZForY, ExtremesWithinABand)
{
    const Polygone3d section = polyline({{0, 0, 5}, {0, 2, 4}, {0, 3, 1}, {0, 1, 0}});
    EXPECT_EQ(section.maxZForY(1, 3), 4);
    EXPECT_EQ(section.cursor, 1);
    EXPECT_EQ(section.minZForY(1, 3), 0);
    EXPECT_EQ(section.cursor, 3);
    EXPECT_EQ(section.maxZForY(10, 11), std::numeric_limits<double>::lowest());
    EXPECT_EQ(section.minZForY(10, 11), std::numeric_limits<double>::max());
    EXPECT_EQ(Polygone3d().maxZForY(0, 1), 0);
}

}  // namespace
}  // namespace marelune
