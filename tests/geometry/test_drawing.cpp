// Lists as the views see them: projection through the camera (a mirrored half becoming the
// whole shape), polylines and markers in logical units, the handles of a selected point in their
// pens, the curvature graph, and the inside tests of clicks and fittings.
#include "geometry/CourbeBezier.h"
#include "geometry/Polygone.h"
#include "geometry/Polygone3d.h"
#include "render/CourbeBezierDrawing.h"
#include "render/Polygone3dDrawing.h"
#include "render/PolygoneDrawing.h"

#include "CurveTestSupport.h"
#include "support/RecordingDeviceContext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace marelune {
namespace {

using test::polyline;
using test::Recorded;
using test::RecordingDeviceContext;

// Copies the flat points in order so that a whole projection compares in one expectation.
std::vector<Point2d> pointsOf(const Polygone& flat)
{
    std::vector<Point2d> points;
    for (int i = 0; i < flat.count(); ++i)
        points.push_back(flat[i]);
    return points;
}

TEST(Projection, MirroredHalfBecomesTheWholeShape)
{
    const Polygone3d half = polyline({{0, 0, 0}, {5, 3, 0}, {10, 0, 0}}, false, Mirror::AboutY, PlaneCode::XY);
    // The three points of the half come first. Then the same points, with y negated, follow in
    // reverse order. The closed shape thus walks round both halves, six points in all.
    const Polygone flat = projectThrough(test::plainTopCamera(), half, Projection::Absolute);  // (x, y, 0) -> (-y, -x)
    EXPECT_FALSE(flat.open);
    EXPECT_EQ(pointsOf(flat), (std::vector<Point2d>{{0.0, 0.0}, {-3.0, -5.0}, {0.0, -10.0},  // this half
                                                    {0.0, -10.0}, {3.0, -5.0}, {0.0, 0.0}}));  // back on the other

    // The target moves to x = 2 and the eye stays straight above it. updateAngles is called after
    // both are set.
    Camera offCentre = test::plainTopCamera();
    offCentre.target = {2, 0, 0};
    offCentre.eye = {2, 0, 200};
    offCentre.updateAngles();
    const Polygone relative = projectThrough(offCentre, polyline({{0, 0, 0}}), Projection::RelativeToTarget);
    // In relative mode (0, 0, 0) sits at x - 2 = -2 from the target. Mapping (x, y) to (-y, -x)
    // gives (0, 2). Absolute mode leaves it at the origin.
    EXPECT_EQ(relative[0], (Point2d{0.0, 2.0}));  // mode 0: the target projects to the origin
    EXPECT_EQ(projectThrough(offCentre, polyline({{0, 0, 0}}), Projection::Absolute)[0], (Point2d{0.0, 0.0}));
}

TEST(Drawing, PolylinesInTheCurrentPen)
{
    RecordingDeviceContext dc;
    const Pen dotted{PenStyle::Dotted, 0, rgb(10, 20, 30)};
    dc.setPen(dotted);
    // With this mapping, (10, 0, 2) goes to (100, 20).
    const Camera side = test::sideCamera();  // (x, 0, z) -> logical (10x, 10z)
    draw(dc, side, polyline({{0, 0, 0}, {10, 0, 2}, {20, 0, 5}}), Projection::Absolute);
    draw(dc, side, polyline({{0, 0, 1}, {5, 0, 1}, {5, 0, 3}}, false), Projection::Absolute);
    const auto lines = dc.of(Recorded::Polyline);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].points, (std::vector<LogicalPoint>{{0, 0}, {100, 20}, {200, 50}}));
    EXPECT_EQ(lines[0].pen, dotted);
    // A closed list of three points draws four, back to its first point.
    EXPECT_EQ(lines[1].points, (std::vector<LogicalPoint>{{0, 10}, {50, 10}, {50, 30}, {0, 10}}));  // closed

    const Polygone3d half = polyline({{0, 0, 0}, {5, 3, 0}, {10, 0, 0}}, false, Mirror::AboutY, PlaneCode::XY);
    RecordingDeviceContext top;
    draw(top, test::plainTopCamera(), half, Projection::Absolute);
    // A mirrored closed half draws 3 + 3 points plus the closing point back to the start.
    EXPECT_EQ(top.of(Recorded::Polyline).at(0).points.size(), 7u);  // both halves and the closing line
}

TEST(Drawing, MarkersAtSamplesOrAtControlPoints)
{
    const CourbeBezier hull =
        test::straightCurve({{0, 0, 0}, {10, 0, 2}, {20, 0, 5}}, true, Mirror::None, PlaneCode::XZ);
    RecordingDeviceContext samples;
    drawMarkers(samples, test::sideCamera(), hull.samples(), 3);
    // Sample markers draw one ellipse per sample.
    EXPECT_EQ(int(samples.of(Recorded::Ellipse).size()), hull.samples().count());

    RecordingDeviceContext controls;
    // Control markers draw one ellipse per control point: three here, not one per sample.
    drawControlMarkers(controls, test::sideCamera(), hull, 3);
    const auto circles = controls.of(Recorded::Ellipse);
    ASSERT_EQ(circles.size(), 3u);
    // Control point 1 maps to (100, 20). With radius 3, its box runs from (100 - 3, 20 + 3) to
    // (100 + 3, 20 - 3).
    EXPECT_EQ(circles[1].points, (std::vector<LogicalPoint>{{97, 23}, {103, 17}}));  // round (100, 20)

    RecordingDeviceContext flat;
    Polygone marks(2, true);
    marks[1] = {1.0, 1.0};
    // The flat overload takes the view transform directly instead of a camera.
    drawMarkers(flat, test::sideCamera().transform, marks, 2);
    EXPECT_EQ(flat.of(Recorded::Ellipse).size(), 2u);
}

TEST(Drawing, HandlesInGreenAndBluePensRestored)
{
    CourbeBezier hull = test::straightCurve({{0, 0, 0}, {10, 0, 5}, {20, 0, 8}}, true, Mirror::None, PlaneCode::XZ);
    // Point 1 maps to (100, 50), handle 1 to (70, 50) and handle 2 to (130, 60).
    hull.setPoint(1, {10, 0, 5}, {7, 0, 5}, {13, 0, 6}, TangentType::Angular);
    RecordingDeviceContext dc;
    const Pen current{PenStyle::Dotted, 0, rgb(1, 2, 3)};
    dc.setPen(current);
    // Draws point 1 with a marker radius of 6 and handle markers of radius 4, as the boxes below
    // show.
    drawHandles(dc, test::sideCamera(), hull, 1, 6, 4);

    const Pen green{PenStyle::Solid, 1, rgb(0, 255, 0)};
    const Pen blue{PenStyle::Solid, 1, rgb(0, 0, 255)};
    struct Expected {
        Recorded::Kind kind;
        std::vector<LogicalPoint> points;
        Pen pen;
    };
    // Order drawn: the point's circle and cross, then the two arms, all in the current pen. Then
    // handle 1 in green and handle 2 in blue.
    const std::vector<Expected> expected = {
        {Recorded::Ellipse, {{94, 56}, {106, 44}}, current},  // the point, radius 6
        {Recorded::Line, {{94, 50}, {106, 50}}, current},
        {Recorded::Line, {{100, 44}, {100, 56}}, current},
        {Recorded::Line, {{100, 50}, {70, 50}}, current},  // to handle 1
        {Recorded::Line, {{100, 50}, {130, 60}}, current},  // to handle 2
        {Recorded::Ellipse, {{66, 54}, {74, 46}}, green},  // handle 1, radius 4
        {Recorded::Line, {{66, 50}, {74, 50}}, green},
        {Recorded::Line, {{70, 46}, {70, 54}}, green},
        {Recorded::Ellipse, {{126, 64}, {134, 56}}, blue},  // handle 2
        {Recorded::Line, {{126, 60}, {134, 60}}, blue},
        {Recorded::Line, {{130, 56}, {130, 64}}, blue},
    };
    // Asserted so that the loop below can index every recorded call.
    ASSERT_EQ(dc.calls.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(dc.calls[i].kind, expected[i].kind) << "call " << i;
        EXPECT_EQ(dc.calls[i].points, expected[i].points) << "call " << i;
        EXPECT_EQ(dc.calls[i].pen, expected[i].pen) << "call " << i;
    }
    // After drawing, the context holds the pen it had before.
    EXPECT_EQ(dc.pen(), current);
}

TEST(Drawing, CurvatureGraphAlongX)
{
    // A quarter circle of radius 5 in plan: curvature 0.2 everywhere, drawn at 501.25 x 0.2 =
    // 100.25 cm, 1002.5 logical units (between whole units, safe from rounding).
    Polygone3d arc(4, true, Mirror::None);
    // Plan XY tells the curvature graph which plane the curve lies in.
    arc.setPlan(PlaneCode::XY);
    for (int i = 0; i < 4; ++i) {
        // The four points sit at 0, 30, 60 and 90 degrees.
        const double a = std::numbers::pi / 2 * i / 3;
        arc[i] = {5 * std::cos(a), 5 * std::sin(a), 0};
    }
    struct Case {
        const char* name;
        Camera camera;
        std::vector<LogicalPoint> expected;
    };
    // Gives a point's x in logical units, truncated to int. At 90 degrees, 5 cos(pi/2) is tiny, so
    // x10(3) is 0.
    const auto x10 = [&](int i) { return int(10 * arc[i].x); };
    // The top camera maps (x, y) to (-y, -x). The graph, offset in y, lands at logical x -1002,
    // and each point's x sets its logical y. The side camera plots the offset upward at y 1002.
    // The section view collapses every point to (0, 0).
    const Case cases[] = {
        {"from above: plotted across", test::plainTopCamera(),
         {{-1002, -x10(0)}, {-1002, -x10(1)}, {-1002, -x10(2)}, {-1002, -x10(3)}}},
        {"from the side: plotted upward", test::sideCamera(),
         {{x10(0), 1002}, {x10(1), 1002}, {x10(2), 1002}, {x10(3), 1002}}},
        {"along the board: nothing to plot", test::sectionCamera(), {{0, 0}, {0, 0}, {0, 0}, {0, 0}}},
    };
    for (const Case& c : cases) {
        RecordingDeviceContext dc;
        drawCurvature(dc, c.camera, arc, 501.25);
        const auto lines = dc.of(Recorded::Polyline);
        ASSERT_EQ(lines.size(), 1u) << c.name;
        EXPECT_EQ(lines[0].points, c.expected) << c.name;
        // The graph is drawn in a solid red pen of width 1, and afterwards the context is back to
        // a default pen.
        EXPECT_EQ(lines[0].pen, (Pen{PenStyle::Solid, 1, rgb(255, 0, 0)})) << c.name;
        EXPECT_EQ(dc.pen(), Pen{}) << c.name;
    }
}

TEST(InsideTests, ClicksAndFittingsThroughTheCamera)
{
    const Camera top = test::plainTopCamera();
    const Polygone3d half = polyline({{0, 0, 0}, {2, 4, 0}, {18, 4, 0}, {20, 0, 0}}, false, Mirror::AboutY, PlaneCode::XY);
    // Seen from above, the mirrored half covers -4 < y < 4 between the slanted ends. So y = 2 and
    // y = -3 fall inside, and y = 5 falls outside.
    EXPECT_TRUE(contains(top, half, {10, 2, 0}));
    EXPECT_TRUE(contains(top, half, {10, -3, 0}));  // on the mirrored half
    EXPECT_FALSE(contains(top, half, {10, 5, 0}));

    const Polygone3d box = polyline({{8, -1, 2}, {12, -1, 2}, {12, 1, 2}, {8, 1, 2}, {8, -1, 2}}, false);
    // The box stands at z = 2 yet counts as inside, since only its top-view outline is tested
    // against the hull.
    EXPECT_TRUE(containsAll(top, half, box));
    Polygone3d sticking = box;
    sticking[2] = {12, 6, 2};
    EXPECT_FALSE(containsAll(top, half, sticking));
}

TEST(PolygoneList, CheckedSetExtentsAndInside)
{
    Polygone square(4, false);
    square.set(1, {10.0, 0.0});
    square.set(2, {10.0, 10.0});
    square.set(3, {0.0, 10.0});
    // Index 4 (one past the end) and index -1 must both throw std::out_of_range with this message.
    for (int bad : {4, -1}) {
        try {
            square.set(bad, {1.0, 1.0});
            ADD_FAILURE() << "index " << bad << " accepted";
        } catch (const std::out_of_range& e) {
            EXPECT_EQ(std::string(e.what()), "Polygone::set: Indice hors cadre");
        }
    }
    EXPECT_TRUE(square.contains({5.0, 5.0}));
    EXPECT_FALSE(square.contains({-1.0, 5.0}));
    EXPECT_EQ(square.maxX(), 10);
    EXPECT_EQ(square.minY(), 0);

    Polygone below(2, true);
    below[0] = {1.0, -3.0};
    below[1] = {2.0, -7.0};
    // maxY starts from the points, not from 0, so an all-negative list gives -3. An empty list
    // gives 0.
    EXPECT_EQ(below.maxY(), -3);  // not 0
    EXPECT_EQ(below.minX(), 1);
    EXPECT_EQ(Polygone().maxY(), 0);

    RecordingDeviceContext dc;
    // A single point draws no line, so no call is recorded.
    drawPolyline(dc, test::sideCamera().transform, Polygone(1, false));
    EXPECT_TRUE(dc.calls.empty());  // a single point draws no line
}

}  // namespace
}  // namespace marelune
