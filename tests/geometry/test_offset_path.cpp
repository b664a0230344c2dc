// The path a cutter follows round a shape: outer corners are turned on an arc of the offset's
// radius, inner corners cut where the two offsets cross, whichever way the shape runs; a round
// shape keeps every point and every move within the tolerance of the offset curve, and no two
// points nearer than the spacing.
#include "geometry/OffsetPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace marelune {
namespace {

std::vector<CubicSegment> polygon(const std::vector<Point2d>& corners)
{
    std::vector<CubicSegment> pieces;
    for (std::size_t i = 0; i < corners.size(); ++i)
        pieces.push_back(CubicSegment::line(corners[i], corners[(i + 1) % corners.size()]));
    return pieces;
}

double distanceToSegment(const Point2d& p, const Point2d& a, const Point2d& b)
{
    const Point2d ab = b - a;
    const double t = std::clamp(dot(p - a, ab) / dot(ab, ab), 0.0, 1.0);
    return norm(p - (a + ab * t));
}

double distanceToPolygon(const Point2d& p, const std::vector<Point2d>& corners)
{
    double d = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < corners.size(); ++i)
        d = std::min(d, distanceToSegment(p, corners[i], corners[(i + 1) % corners.size()]));
    return d;
}

// Every point and the middle of every move (the closing one too), with `measure` of each.
template <class F>
void forPointsAndMiddles(const std::vector<Point2d>& path, F measure)
{
    for (std::size_t i = 0; i < path.size(); ++i) {
        measure(path[i]);
        measure((path[i] + path[(i + 1) % path.size()]) * 0.5);
    }
}

TEST(OffsetPath, TurnsRoundOuterCornersAndCutsInnerOnes)
{
    // An L, counter-clockwise, then the same L clockwise.
    std::vector<Point2d> l{{0, 0}, {40, 0}, {40, 10}, {10, 10}, {10, 30}, {0, 30}};
    const OffsetPath::Settings settings{2, 0.05, 0.2};
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "clockwise" : "counter-clockwise");
        if (reversed)
            std::reverse(l.begin(), l.end());
        const std::vector<Point2d> path = OffsetPath::build(polygon(l), settings);
        ASSERT_GT(path.size(), 10u);
        EXPECT_DOUBLE_EQ(path.front().x, -2);  // the start: the point of smallest x
        forPointsAndMiddles(path, [&](const Point2d& p) { EXPECT_NEAR(distanceToPolygon(p, l), 2, 0.05); });
        // The inner corner is cut where the two offsets cross.
        EXPECT_TRUE(std::any_of(path.begin(), path.end(),
                                [](const Point2d& p) { return norm(p - Point2d(12.0, 12.0)) < 1e-9; }));
        const auto [left, right] = std::minmax_element(path.begin(), path.end(),
                                                       [](const Point2d& a, const Point2d& b) { return a.x < b.x; });
        EXPECT_NEAR(right->x - left->x, 44, 0.05);
    }
}

TEST(OffsetPath, RoundShapeStaysWithinTheTolerance)
{
    // A circle of radius 10 as four cubic arcs (handles at 0.5523 of the radius: within 0.003).
    const double k = 10 * 0.5522847498;
    const double r = 10;
    const std::vector<CubicSegment> circle = {
        {{r, 0.0}, {r, k}, {k, r}, {0.0, r}},
        {{0.0, r}, {-k, r}, {-r, k}, {-r, 0.0}},
        {{-r, 0.0}, {-r, -k}, {-k, -r}, {0.0, -r}},
        {{0.0, -r}, {k, -r}, {r, -k}, {r, 0.0}},
    };
    for (const double offset : {0.0, 1.0, 5.0}) {
        SCOPED_TRACE(offset);
        const OffsetPath::Settings settings{offset, 0.05, 0.2};
        const std::vector<Point2d> path = OffsetPath::build(circle, settings);
        forPointsAndMiddles(path, [&](const Point2d& p) { EXPECT_NEAR(norm(p), 10 + offset, 0.05); });
        for (std::size_t i = 0; i < path.size(); ++i)
            EXPECT_GE(norm(path[(i + 1) % path.size()] - path[i]), 0.2);
        // A tight tolerance asks for more moves.
        EXPECT_GT(OffsetPath::build(circle, {offset, 0.005, 0.2}).size(), path.size());
    }
}

}  // namespace
}  // namespace marelune
