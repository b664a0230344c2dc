// The point list's own bookkeeping: storage and edits, whole-list transforms, lengths with
// closure and mirror, nearest points (mirror image included) and extents.
#include "geometry/Polygone3d.h"

#include "CurveTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace marelune {
namespace {

using test::polyline;

TEST(Polygone3dStorage, ConstructionCopyAndAssign)
{
    const Polygone3d one(1, true, Mirror::None);
    EXPECT_EQ(one.count(), 1);
    EXPECT_GE(one.capacity(), 2);  // a one-point list can still be read as two
    EXPECT_EQ(one[1], Point3d{});

    const Polygone3d source = polyline({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, false, Mirror::AboutY, PlaneCode::XY);
    const Polygone3d copy(source);
    EXPECT_EQ(test::pointsOf(copy), test::pointsOf(source));
    EXPECT_FALSE(copy.open());
    EXPECT_EQ(copy.symetrique(), Mirror::AboutY);
    EXPECT_EQ(copy.plan(), PlaneCode::XY);

    Polygone3d target(0, true, Mirror::None);
    target.assign(source);
    EXPECT_EQ(test::pointsOf(target), test::pointsOf(source));
    EXPECT_GE(target.capacity(), source.capacity());
    EXPECT_EQ(target.plan(), PlaneCode::XY);
}

TEST(Polygone3dStorage, InsertAndRemoveShiftTheRest)
{
    Polygone3d list = polyline({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    list.insertAt(1, {9, 9, 9});
    EXPECT_EQ(test::pointsOf(list), (std::vector<Point3d>{{0, 0, 0}, {9, 9, 9}, {1, 0, 0}, {2, 0, 0}}));
    EXPECT_EQ(list.capacity(), 4);  // reallocated to the new count exactly
    list.insertAt(4, {5, 5, 5});  // at the end
    EXPECT_EQ(list.last(), (Point3d{5, 5, 5}));

    list.removeAt(0);
    EXPECT_EQ(test::pointsOf(list), (std::vector<Point3d>{{9, 9, 9}, {1, 0, 0}, {2, 0, 0}, {5, 5, 5}}));
    EXPECT_EQ(list.capacity(), 5);  // removal keeps the storage
    list.append({7, 7, 7});
    EXPECT_EQ(list.count(), 5);
    list.append({8, 8, 8});
    EXPECT_EQ(list.last(), (Point3d{8, 8, 8}));

    list.move(0, {1, 1, 1});
    EXPECT_EQ(list[0], (Point3d{10, 10, 10}));
}

TEST(Polygone3dStorage, ResizeGrowsTheStorageAndNeverShrinksIt)
{
    Polygone3d list = polyline({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    list.resize(1);
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(list.capacity(), 3);
    list.resize(3);
    EXPECT_EQ(list[2], (Point3d{3, 0, 0}));  // the storage kept the point
    list.resize(5);
    EXPECT_EQ(list.count(), 5);
    EXPECT_EQ(list[4], Point3d{});
    list.resize(0);
    EXPECT_EQ(list.capacity(), 5);
    EXPECT_EQ(list[1], (Point3d{2, 0, 0}));  // an empty list can still be read as two
}

TEST(Polygone3dTransforms, RotationsScalesAndRescale)
{
    constexpr double pi = std::numbers::pi;
    Polygone3d list = polyline({{1, 0, 0}, {0, 2, 3}});
    list.rotateAboutZ(pi / 2);
    test::expectNear(list[0], {0, 1, 0}, 1e-12);
    test::expectNear(list[1], {-2, 0, 3}, 1e-12);

    Polygone3d tilted = polyline({{2, 5, 0}});
    tilted.rotateAboutY(pi / 2);  // x' = x cos + z sin, z' = z cos - x sin
    test::expectNear(tilted[0], {0, 5, -2}, 1e-12);

    Polygone3d section = polyline({{4, 1, 0}});
    section.rotateYZ({4, 0, 0}, pi / 2);
    test::expectNear(section[0], {4, 0, 1}, 1e-12);

    Polygone3d hull = polyline({{1, 2, 3}, {4, 5, 6}});
    hull.rotateXZ({0, 0, 0}, 0);  // exactly zero: untouched
    EXPECT_EQ(hull[0], (Point3d{1, 2, 3}));
    hull.scaleBy({1, -1, 2});
    EXPECT_EQ(hull[1], (Point3d{4, -5, 12}));
    hull.translate({1, 1, 1});
    hull.untranslate({0, 0, 1});
    EXPECT_EQ(hull[0], (Point3d{2, -1, 6}));

    Polygone3d stretch = polyline({{2, 1, 0}, {4, 0, 0}, {6, 3, 0}});
    stretch.rescaleX(0, 100);
    EXPECT_EQ(stretch[0].x, 0);
    EXPECT_EQ(stretch[1].x, 50);
    EXPECT_EQ(stretch[2].x, 100);
    EXPECT_EQ(stretch[2].y, 3);
    Polygone3d slice = polyline({{7, 1, 0}, {7, 2, 0}});
    slice.rescaleX(10, 20);  // no x range: moved to a, never divided by zero
    EXPECT_EQ(slice[0].x, 10);
    EXPECT_EQ(slice[1].x, 10);
}

TEST(Polygone3dLengths, ClosureAndMirrorRules)
{
    const Polygone3d open = polyline({{0, 0, 0}, {3, 4, 0}, {3, 4, 2}});
    EXPECT_DOUBLE_EQ(open.length(), 7);
    EXPECT_DOUBLE_EQ(open.lengthBetween(1, 2), 2);
    EXPECT_DOUBLE_EQ(open.lengthBetween(2, 1), 0);

    Polygone3d closed = open;
    closed.setOpen(false);
    EXPECT_DOUBLE_EQ(closed.length(), 7 + std::sqrt(29.0));  // with the closing segment

    Polygone3d half = polyline({{0, 0, 0}, {3, 4, 0}, {6, 0, 0}}, true, Mirror::AboutY);
    EXPECT_DOUBLE_EQ(half.length(), 20);  // both halves
    half.setOpen(false);
    EXPECT_DOUBLE_EQ(half.length(), 32);  // with the chord back along the centre line, doubled

    EXPECT_EQ(Polygone3d().length(), 0);
}

TEST(Polygone3dNearest, FirstOfEqualAndMirrorImage)
{
    const Polygone3d list = polyline({{0, 0, 0}, {2, 0, 0}, {1, 5, 0}});
    double d2 = -1;
    EXPECT_EQ(list.nearestPoint({1, 0, 0}, &d2), 0);  // equally near 0 and 1: the first wins
    EXPECT_DOUBLE_EQ(d2, 1);
    EXPECT_EQ(list.nearestPoint({1, -4, 0}), 0);  // no mirror: the far side is far

    Polygone3d half = list;
    half.setSymetrique(Mirror::AboutY);
    EXPECT_EQ(half.nearestPoint({1, -4, 0}, &d2), 2);  // near the mirror image of (1, 5, 0)
    EXPECT_DOUBLE_EQ(d2, 1);

    EXPECT_EQ(Polygone3d().nearestPoint({1, 1, 1}), 0);

    EXPECT_EQ(list.indexOf({2, 0.00005, 0}), 1);
    EXPECT_EQ(list.indexOf({2, 0.001, 0}), -1);
}

TEST(Polygone3dExtents, ValuesIndicesAndMirror)
{
    const Polygone3d list = polyline({{3, -1, 2}, {5, 4, -6}, {5, 2, 9}, {-2, 4, 1}});
    struct Case {
        Axis axis;
        int indexOfMin, indexOfMax;  // the first of equal extremes
    };
    for (const Case c : {Case{Axis::X, 3, 1}, Case{Axis::Y, 0, 1}, Case{Axis::Z, 1, 2}}) {
        SCOPED_TRACE(int(c.axis));
        EXPECT_EQ(list.indexOfMin(c.axis), c.indexOfMin);
        EXPECT_EQ(list.indexOfMax(c.axis), c.indexOfMax);
    }
    EXPECT_EQ(list.minX(), -2);
    EXPECT_EQ(list.maxX(), 5);
    EXPECT_EQ(list.minY(), -1);
    EXPECT_EQ(list.maxY(), 4);
    EXPECT_EQ(list.minZ(), -6);
    EXPECT_EQ(list.maxZ(), 9);

    Polygone3d half = list;
    half.setSymetrique(Mirror::AboutY);
    EXPECT_EQ(half.minY(), -4);  // the other half reaches -maxY
    EXPECT_EQ(half.indexOfMin(Axis::Y), 0);  // of its own points

    const Polygone3d empty;
    EXPECT_EQ(empty.minX(), 0);
    EXPECT_EQ(empty.maxZ(), 0);
    EXPECT_EQ(empty.indexOfMax(Axis::Z), -1);
}

}  // namespace
}  // namespace marelune
