// A control-point curve flattened for drawing: every chord stays within the tolerance of the true
// curve, whatever the board's own sampling, on the shapes a board's curves take (a half outline
// turning sharply at its nose, a gentle rocker, a closed loop, a mirrored half section).
#include "geometry/BezierFlattening.h"

#include "CurveTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace marelune::test {
namespace {

CourbeBezier curveOf(std::initializer_list<ControlPoint> points, bool open, Mirror symetrique, PlaneCode plan)
{
    // The Batch is held in its own block so that it ends after every point is set and before the
    // curve is returned.
    CourbeBezier curve(int(points.size()), 1);
    curve.setShape(open, symetrique, plan);
    {
        const CourbeBezier::Batch batch(curve);
        int i = 0;
        for (const ControlPoint& p : points)
            curve.setPoint(i++, p);
    }
    return curve;
}

double distanceToSegment(const Point3d& p, const Point3d& a, const Point3d& b)
{
    const Point3d ab = b - a;
    const double length2 = dot(ab, ab);
    // The foot of the perpendicular is clamped to the segment's ends; a zero-length segment falls
    // back to t = 0 rather than dividing by zero. For p = (1, 1, 0), a = origin, b = (2, 0, 0): t
    // = 0.5, foot (1, 0, 0), distance 1.
    const double t = length2 > 0 ? std::clamp(dot(p - a, ab) / length2, 0.0, 1.0) : 0.0;
    return norm(p - (a + ab * t));
}

// The largest distance from the true curve, walked finely, to the polyline.
double deviation(const CourbeBezier& curve, const Polygone3d& line)
{
    const int n = curve.pointCount();
    // Open or mirrored curves have n - 1 spans; a closed one adds the span from the last point
    // back to the first, through j = (i + 1) % n.
    const bool openEnds = curve.open() || curve.symetrique() != Mirror::None;
    double worst = 0;
    for (int i = 0; i < (openEnds ? n - 1 : n); ++i) {
        const int j = (i + 1) % n;
        // 401 samples per span, both ends included, so the deviation is measured on the true
        // curve, not just at the control points.
        for (int k = 0; k <= 400; ++k) {
            const double t = k / 400.0;
            const double u = 1 - t;
            // Cubic Bernstein form with points[i], tangent2[i], tangent1[j] and points[j] as the
            // four control points; at t = 0 it gives points[i] and at t = 1 it gives points[j].
            const Point3d p = curve.points()[i] * (u * u * u) + curve.tangent2()[i] * (3 * u * u * t) +
                              curve.tangent1()[j] * (3 * u * t * t) + curve.points()[j] * (t * t * t);
            double nearest = std::numeric_limits<double>::max();
            // Brute force over every chord. A line of fewer than two points leaves nearest at the
            // largest double, which fails the check.
            for (int s = 0; s + 1 < line.count(); ++s)
                nearest = std::min(nearest, distanceToSegment(p, line[s], line[s + 1]));
            worst = std::max(worst, nearest);
        }
    }
    return worst;
}

TEST(Flattening, EveryChordStaysWithinTheToleranceOfTheTrueCurve)
{
    const CourbeBezier outline = curveOf({{{0, 20, 0}, {0, 20, 0}, {40, 28, 0}},
                                          {{120, 30, 0}, {80, 30, 0}, {170, 30, 0}},
                                          {{240, 0, 0}, {232, 14, 0}, {240, 0, 0}}},
                                         true, Mirror::None, PlaneCode::XY);
    const CourbeBezier rocker = curveOf({{{0, 0, 8}, {0, 0, 8}, {60, 0, 1}}, {{240, 0, 15}, {200, 0, 2}, {240, 0, 15}}},
                                        true, Mirror::None, PlaneCode::XZ);
    const CourbeBezier loop = curveOf({{{0, 0, 0}, {0, -5, 0}, {0, 5, 0}},
                                       {{10, 10, 0}, {5, 10, 0}, {15, 10, 0}},
                                       {{20, 0, 0}, {20, 5, 0}, {20, -5, 0}}},
                                      false, Mirror::None, PlaneCode::XY);
    const CourbeBezier section = curveOf({{{100, 0, 0}, {100, -6, 0}, {100, 6, 0}},
                                          {{100, 25, 2}, {100, 24, 0.5}, {100, 25.5, 3}},
                                          {{100, 0, 7}, {100, 12, 7}, {100, -12, 7}}},
                                         true, Mirror::AboutY, PlaneCode::YZ);
    for (const CourbeBezier* curve : {&outline, &rocker, &loop, &section}) {
        // Each shape at three tolerances, down to a hundredth of a millimetre.
        for (const double tolerance : {0.05, 0.01, 0.001}) {
            SCOPED_TRACE(testing::Message() << "curve of " << curve->pointCount() << " points, " << tolerance << " cm");
            const Polygone3d line = flattenedCurve(*curve, tolerance);
            EXPECT_LE(deviation(*curve, line), tolerance);
            EXPECT_EQ(line.open(), curve->open());
            EXPECT_EQ(line.symetrique(), curve->symetrique());
            EXPECT_EQ(line.plan(), curve->plan());
            EXPECT_EQ(line[0], curve->points()[0]);
            const bool closed = !curve->open() && curve->symetrique() == Mirror::None;
            // A closed curve's line returns to its first point. An open or mirrored one stops at
            // the last control point.
            EXPECT_EQ(line.last(), closed ? curve->points()[0] : curve->points().last());
        }
    }
    // The board's own samples of the outline stray much further: what the drawings used to show.
    EXPECT_GT(deviation(outline, outline.samples()), 0.1);
}

TEST(Flattening, ANonsenseToleranceNeitherBreaksNorFloodsTheLine)
{
    const CourbeBezier rocker = straightCurve({{0, 0, 8}, {120, 0, 0}, {240, 0, 15}});
    // Zero, negative and NaN tolerances must all still give a usable, bounded line.
    for (const double tolerance : {0.0, -1.0, std::nan("")}) {
        const Polygone3d line = flattenedCurve(rocker, tolerance);
        EXPECT_GE(line.count(), 3);
        // The bound counts two spans of at most kMostStepsPerSegment steps each, plus the starting
        // point.
        EXPECT_LE(line.count(), 2 * kMostStepsPerSegment + 1);
    }
    // A curve with no points flattens to an empty line.
    EXPECT_EQ(flattenedCurve(CourbeBezier(), 0.1).count(), 0);
}

}  // namespace
}  // namespace marelune::test
