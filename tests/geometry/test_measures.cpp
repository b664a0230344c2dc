// Measures of lists: section areas, curvature in the curve's plane or in space, stations that
// crowd where the outline bends, and the inside test of a closed list.
#include "geometry/Polygone3d.h"

#include "CurveTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace marelune {
namespace {

using test::polyline;

TEST(SectionArea, SignFollowsTheDirectionMirrorDoubles)
{
    const Polygone3d halfSquare = polyline({{0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {0, 0, 0}}, false, Mirror::AboutY, PlaneCode::YZ);
    EXPECT_DOUBLE_EQ(halfSquare.sectionArea(), -2);
    Polygone3d triangle = polyline({{0, 0, 1}, {0, 2, 1}, {0, 2, 3}}, false, Mirror::None, PlaneCode::YZ);
    EXPECT_DOUBLE_EQ(triangle.sectionArea(), 2);  // with the closing edge
    triangle.setOpen(true);
    EXPECT_DOUBLE_EQ(triangle.sectionArea(), -2);
}

// n points of a circle of radius r about the origin, from angle 0 to `sweep`, as (cos, sin).
std::vector<Point2d> arc(int n, double r, double sweep)
{
    std::vector<Point2d> points;
    for (int i = 0; i < n; ++i) {
        const double a = sweep * i / (n - 1);
        points.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return points;
}

TEST(Curvature, InTheCurvesPlaneOrInSpace)
{
    const std::vector<Point2d> circle = arc(7, 5, std::numbers::pi);
    Polygone3d plan(7, true, Mirror::None);
    Polygone3d side(7, true, Mirror::None);
    Polygone3d tilted(7, true, Mirror::None);
    Polygone flat(7, true);
    plan.setPlan(PlaneCode::XY);
    side.setPlan(PlaneCode::XZ);
    for (int i = 0; i < 7; ++i) {
        const Point2d& p = circle[std::size_t(i)];
        plan[i] = {p.x, p.y, 0};
        side[i] = {p.x, 3.0 * i, p.y};  // y wanders off the plane: measured in XZ all the same
        tilted[i] = {p.x, p.y * 0.6, p.y * 0.8};  // a circle in a sloping plane, measured in space
        flat[i] = p;
    }
    for (const auto& [name, values] : {std::pair{"plan", plan.curvature()}, std::pair{"side", side.curvature()},
                                       std::pair{"tilted", tilted.curvature()}, std::pair{"flat", flat.curvature()}}) {
        ASSERT_EQ(values.size(), 7u) << name;
        for (double c : values)
            EXPECT_NEAR(c, 0.2, 1e-12) << name;
    }

    Polygone3d kinked = polyline({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {2, 2, 0}}, true, Mirror::None, PlaneCode::XY);
    const std::vector<double> c = kinked.curvature();
    EXPECT_EQ(c[1], 0);  // aligned
    EXPECT_NEAR(c[2], 2 / std::sqrt(2.0), 1e-12);  // the circle through (1,0), (2,0), (2,1)
    EXPECT_EQ(c[0], c[1]);  // the ends repeat their neighbours
    EXPECT_EQ(c[4], c[3]);
    EXPECT_EQ(polyline({{0, 0, 0}, {1, 1, 1}}).curvature(), (std::vector<double>{0, 0}));
}

TEST(CurvatureStations, EvenOnAStraightLineDenseAtABend)
{
    Polygone3d line(11, true, Mirror::None);
    for (int i = 0; i <= 10; ++i)
        line[i] = {10.0 * i, 0, 0};
    line.setPlan(PlaneCode::XY);
    EXPECT_EQ(line.curvatureStations(5), (std::vector<double>{0, 25, 50, 75, 100}));
    EXPECT_EQ(line.curvatureStations(1), (std::vector<double>{0}));
    EXPECT_TRUE(line.curvatureStations(0).empty());

    // A straight run from the tail with a bend near x = 70.
    Polygone3d outline(101, true, Mirror::None);
    outline.setPlan(PlaneCode::XY);
    for (int i = 0; i <= 100; ++i)
        outline[i] = {double(i), 5 * std::exp(-(i - 70.0) * (i - 70.0) / 20), 0};
    const std::vector<double> stations = outline.curvatureStations(11);
    ASSERT_EQ(stations.size(), 11u);
    EXPECT_NEAR(stations.front(), 0, 1e-9);
    EXPECT_NEAR(stations.back(), 100, 1e-9);
    double smallestGap = 100;
    double gapNearTail = stations[1] - stations[0];
    for (std::size_t k = 1; k < stations.size(); ++k) {
        EXPECT_GT(stations[k], stations[k - 1]);
        smallestGap = std::min(smallestGap, stations[k] - stations[k - 1]);
    }
    EXPECT_LT(smallestGap, gapNearTail / 2);
    for (std::size_t k = 1; k < stations.size(); ++k) {
        if (stations[k] - stations[k - 1] == smallestGap) {
            EXPECT_NEAR(stations[k], 70, 10);  // where it bends
        }
    }

    // A list that does not start at x = 0 gets the same stations, moved with it.
    Polygone3d moved = outline;
    moved.translate({50, 0, 0});
    const std::vector<double> movedStations = moved.curvatureStations(11);
    for (std::size_t k = 0; k < stations.size(); ++k)
        EXPECT_NEAR(movedStations[k], stations[k] + 50, 1e-9);
}

TEST(Encloses, SummedAnglesMakeAFullTurn)
{
    const Polygone3d square = polyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, false);
    EXPECT_TRUE(square.encloses({5, 5, 0}));
    EXPECT_TRUE(square.encloses({0.5, 9.5, 0}));
    EXPECT_FALSE(square.encloses({15, 5, 0}));
    EXPECT_FALSE(square.encloses({5, -0.5, 0}));
}

}  // namespace
}  // namespace marelune
