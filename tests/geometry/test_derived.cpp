// Lists derived from lists: offset curves (joined in the curve's own plane), the deck line laid
// on the hull, resampled and thinned copies, and the 2D lists of a curve's plane.
#include "geometry/Polygone3d.h"

#include "CurveTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace marelune {
namespace {

using test::expectNear;
using test::polyline;

// Collects only the x of each point, in index order, so that a list laid along the x axis compares
// as one vector of numbers.
std::vector<double> xsOf(const Polygone3d& list)
{
    std::vector<double> xs;
    for (int i = 0; i < list.count(); ++i)
        xs.push_back(list[i].x);
    return xs;
}

TEST(OffsetCurve, PlaneCurvesJoinInTheirOwnPlane)
{
    // Each case offsets `list` by `distance` toward the side where the point `side` lies, and
    // gives the points expected after the corners are joined.
    struct Case {
        const char* name;
        Polygone3d list;
        double distance;
        Point3d side;
        std::vector<Point3d> expected;
    };
    // First case: the bottom leg moves up to z = 1 and the upright leg in to x = 9, toward (5, 0,
    // 5). The corner becomes (9, 0, 1), where the two shifted legs meet. The plan case shifts only
    // x and y and copies each z.
    const Case cases[] = {
        {"a corner of the side profile, offset inward",
         polyline({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}}, true, Mirror::None, PlaneCode::XZ), 1, {5, 0, 5},
         {{0, 0, 1}, {9, 0, 1}, {9, 0, 10}}},
        {"a plan curve keeps its varying z",
         polyline({{0, 0, 0}, {10, 0, 2}, {10, 10, 6}}, true, Mirror::None, PlaneCode::XY), 1, {5, 5, 0},
         {{0, 1, 0}, {9, 1, 2}, {9, 10, 6}}},
        {"a flat run of uneven samples stays flat",
         polyline({{0, 0, 0}, {1, 0, 0}, {2.5, 0, 0}, {2.7, 0, 0}, {4, 0, 0}}, true, Mirror::None, PlaneCode::XZ), 1,
         {2, 0, 5}, {{0, 0, 1}, {1, 0, 1}, {2.5, 0, 1}, {2.7, 0, 1}, {4, 0, 1}}},
        {"a first segment of no length takes the side of the next",
         polyline({{0, 0, 0}, {0, 0, 0}, {10, 0, 0}}, true, Mirror::None, PlaneCode::XZ), 1, {5, 0, -5},
         {{0, 0, -1}, {0, 0, -1}, {10, 0, -1}}},
        {"a mirrored half section, a skin inside",
         polyline({{0, 0, 4}, {0, 3, 4}, {0, 3, 0}, {0, 0, 0}}, false, Mirror::AboutY, PlaneCode::YZ), 0.5, {0, 0, 2},
         {{0, 0, 3.5}, {0, 2.5, 3.5}, {0, 2.5, 0.5}, {0, 0, 0.5}}},
        {"a closed square, all round",
         polyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, false, Mirror::None, PlaneCode::XY), 1, {5, 5, 0},
         {{1, 1, 0}, {9, 1, 0}, {9, 9, 0}, {1, 9, 0}}},
        {"a closed square whose last point repeats the first",
         polyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}}, false, Mirror::None, PlaneCode::XY), 1,
         {5, 5, 0}, {{1, 1, 0}, {9, 1, 0}, {9, 9, 0}, {1, 9, 0}, {1, 1, 0}}},
    };
    // SCOPED_TRACE labels any failure inside the loop with the case's name.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Polygone3d offset = c.list.offsetCurve(c.distance, c.side);
        // Asserted, not expected, so that the loop below never indexes past a shorter result.
        ASSERT_EQ(offset.count(), int(c.expected.size()));
        // The offset keeps the source's open flag and its mirror.
        EXPECT_EQ(offset.open(), c.list.open());
        EXPECT_EQ(offset.symetrique(), c.list.symetrique());
        for (int i = 0; i < offset.count(); ++i)
            expectNear(offset[i], c.expected[std::size_t(i)], 1e-12);
    }
}

TEST(OffsetCurve, ZeroDistanceGivesTheCurveBackExactly)
{
    // Four chord points of an open half outline, mirrored about y, in plan.
    const CourbeBezier outline = test::straightCurve({{0, 0, 0}, {50, 20, 0}, {120, 28, 0}, {230, 0, 0}}, false,
                                                     Mirror::AboutY, PlaneCode::XY, 3, TangentType::Continuous);
    CourbeBezier curved = outline;
    // Bending the tangent at point 1 makes the samples a true curve, so the zero offset is checked
    // on a bend and not only on straight chords.
    curved.setTangent2(1, {70, 30, 0});  // a real bend, not straight chords
    const Polygone3d same = curved.samples().offsetCurve(0, {100, 0, 0});
    // Compared exactly, not within a tolerance: a zero distance must give back the very same
    // points.
    EXPECT_EQ(test::pointsOf(same), test::pointsOf(curved.samples()));
}

TEST(DeckLine, ThicknessStandsSquareToTheHull)
{
    const Polygone3d flatHull = polyline({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, true, Mirror::None, PlaneCode::XZ);
    // Each thickness point gives a fraction along the hull in x and a thickness in z. Here x = 0.5
    // lands at hull x = 10 and lays off 5.
    const Polygone3d thickness = polyline({{0, 0, 3}, {0.5, 0, 5}, {1, 0, 2}});
    // The deck line takes the hull's plane and open flag, with one point per thickness point.
    const Polygone3d deck = flatHull.deckLine(thickness);
    ASSERT_EQ(deck.count(), 3);
    EXPECT_EQ(deck.plan(), PlaneCode::XZ);
    EXPECT_TRUE(deck.open());
    // At the tail (t = 0) the thickness is still laid off, square to the hull's first segment.
    expectNear(deck[0], {0, 0, 3});
    expectNear(deck[1], {10, 0, 5});
    expectNear(deck[2], {20, 0, 2});

    // A 45-degree hull: the unit normal toward +z is (-1, 0, 1)/sqrt(2). A thickness of sqrt(2)
    // therefore shifts a point by (-1, 0, 1). Halfway, (5, 0, 5) becomes (4, 0, 6).
    const Polygone3d slopedHull = polyline({{0, 0, 0}, {10, 0, 10}}, true, Mirror::None, PlaneCode::XZ);
    const double t = std::sqrt(2.0);
    const Polygone3d sloped = slopedHull.deckLine(polyline({{0, 0, t}, {0.5, 0, t}, {-0.2, 0, t}}));
    expectNear(sloped[0], {-1, 0, 1});
    expectNear(sloped[1], {4, 0, 6});
    expectNear(sloped[2], {-1, 0, 1});  // a negative fraction counts as 0
}

TEST(Resampling, RangesDecimationAndDuplicates)
{
    // Eleven open points at x = 0 to 10, so each x equals its index.
    Polygone3d ruler(11, true, Mirror::None);
    for (int i = 0; i <= 10; ++i)
        ruler[i] = {double(i), 0, 0};
    // `m` points replace the points with indices [start, end). The count becomes 11 - (end -
    // start) + m; for the first row that is 11 - 6 + 3 = 8.
    struct Case {
        int m, start, end;
        std::vector<double> expected;
    };
    // First row: the six points 0 to 5 become 0, 2 and 4, and the points from 6 on follow
    // unchanged.
    const Case cases[] = {
        {3, 0, 6, {0, 2, 4, 6, 7, 8, 9, 10}},
        {4, 8, 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 10, 10}},
        {2, 6, 11, {0, 1, 2, 3, 4, 5, 6, 10}},                               // the last point stays last
        {6, 9, 11, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 10, 10, 10, 10}},       // never reads past the end
        {5, 3, 8, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},                       // same count: unchanged
    };
    for (const Case& c : cases) {
        Polygone3d list = ruler;
        list.resampleRange(c.m, c.start, c.end);
        EXPECT_EQ(xsOf(list), c.expected) << c.m << " points for [" << c.start << ", " << c.end << ")";
        // After resampling, the capacity equals the count, but is never below 2.
        EXPECT_EQ(list.capacity(), std::max(list.count(), 2));
    }

    Polygone3d half = ruler;
    half.setSymetrique(Mirror::AboutY);
    // Thinning a mirrored list to 4 points keeps 0, 2, 5 and 10. The result is open and
    // unmirrored.
    const Polygone3d thin = half.decimate(4);
    EXPECT_EQ(xsOf(thin), (std::vector<double>{0, 2, 5, 10}));
    EXPECT_TRUE(thin.open());
    EXPECT_EQ(thin.symetrique(), Mirror::None);
    // Asking for more points than there are keeps all 11; asking for none leaves an empty list.
    EXPECT_EQ(ruler.decimate(20).count(), 11);
    EXPECT_EQ(ruler.decimate(0).count(), 0);

    const Polygone3d repeated = polyline({{1, 0, 0}, {2, 0, 0}, {1, 0, 0}, {3, 0, 0}, {3, 0, 0}}, false, Mirror::AboutY);
    // The 1 at index 0 and the first 3 are dropped, so {2, 1, 3} remains and the mirror is kept.
    const Polygone3d unique = repeated.uniquePoints();
    EXPECT_EQ(xsOf(unique), (std::vector<double>{2, 1, 3}));  // of equal points the last stays
    EXPECT_EQ(unique.symetrique(), Mirror::AboutY);
}

TEST(FlatLists, PlanesAndBack)
{
    // toXY keeps (x, y), toXZ keeps (x, z) and toYZ keeps (y, z). Each carries the closed flag,
    // which a flat list holds as a field, not a method.
    const Polygone3d list = polyline({{1, 2, 3}, {4, 5, 6}}, false);
    const Polygone xy = list.toXY();
    EXPECT_FALSE(xy.open);
    EXPECT_EQ(xy[1], (Point2d{4.0, 5.0}));
    EXPECT_EQ(list.toXZ()[0], (Point2d{1.0, 3.0}));
    EXPECT_EQ(list.toYZ()[0], (Point2d{2.0, 3.0}));
    // Turning a flat list back into 3D sets z to 0, keeps the closed flag and has no mirror.
    const Polygone3d back = Polygone3d::fromPolygone(xy);
    EXPECT_EQ(back[1], (Point3d{4, 5, 0}));
    EXPECT_FALSE(back.open());
    EXPECT_EQ(back.symetrique(), Mirror::None);
}

}  // namespace
}  // namespace marelune
