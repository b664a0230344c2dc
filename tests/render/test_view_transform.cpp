// The mapping from the view plane to the device: fitting a board into a window, zooming,
// true scale for printing, pixel conversions and the control-point marker.
#include "render/ViewTransform.h"
#include "support/RecordingDeviceContext.h"

#include <gtest/gtest.h>

#include <vector>

namespace marelune {
namespace {

using test::Recorded;
using test::RecordingDeviceContext;

// Builds a transform the way a window sets one up: the device size first, then the world box, then
// the box's lower-left corner, in that order.
ViewTransform fitted(double worldW, double worldH, double deviceW, double deviceH, Point2d corner = {0.0, 0.0})
{
    ViewTransform t;
    t.setDeviceSize(deviceW, deviceH, false);
    t.setWorldSize(worldW, worldH);
    t.place(corner.x, corner.y);
    return t;
}

TEST(ViewTransformFit, WideBoxSitsOnTheLeftMarginAndIsCentredVertically)
{
    // Scale is 1000 / 220 because the 200-wide box plus a 5% margin on each side (10 units each)
    // fills the 1000-wide device.
    const ViewTransform t = fitted(200, 50, 1000, 1000, {-10.0, -25.0});
    EXPECT_NEAR(t.scale, 1000.0 / 220.0, 1e-12);
    const Point2d lowerLeft = t.worldToLogical({-10.0, -25.0});
    const Point2d upperRight = t.worldToLogical({190.0, 25.0});
    // The left edge sits one margin, 5% of 200 world units scaled, in from the device's left.
    EXPECT_NEAR(lowerLeft.x, 0.05 * 200 * t.scale, 1e-9);
    EXPECT_NEAR(upperRight.x, 1000 - 0.05 * 200 * t.scale, 1e-9);
    // Logical y runs negative downwards, so the vertical middle of a 1000-high device is -500.
    EXPECT_NEAR((lowerLeft.y + upperRight.y) / 2, -500, 1e-9);
}

TEST(ViewTransformFit, TallBoxIsCentredHorizontallyOnTheBottomMargin)
{
    const ViewTransform t = fitted(50, 200, 1000, 1000, {5.0, 0.0});
    // The height now governs: 200 plus two 5% margins gives 220, set against 1000.
    EXPECT_NEAR(t.scale, 1000.0 / 220.0, 1e-12);
    const Point2d lowerLeft = t.worldToLogical({5.0, 0.0});
    const Point2d upperRight = t.worldToLogical({55.0, 200.0});
    EXPECT_NEAR((lowerLeft.x + upperRight.x) / 2, 500, 1e-9);
    // The bottom margin is measured up from logical -1000, the device's bottom.
    EXPECT_NEAR(lowerLeft.y, -1000 + 0.05 * 200 * t.scale, 1e-9);
}

TEST(ViewTransformFit, ZeroWorldSizeUsesTheOtherDirectionOrKeepsTheScale)
{
    struct Case {
        double w, h, expected;
    };
    // Device 1000 x 500 starting from scale 1 (the default).
    for (const Case c : {Case{0, 50, 500 / 55.0}, Case{200, 0, 1000 / 220.0}, Case{0, 0, 1.0}}) {
        ViewTransform t;
        t.deviceWidth = 1000;
        t.deviceHeight = 500;
        t.setWorldSize(c.w, c.h);
        EXPECT_NEAR(t.scale, c.expected, 1e-12) << c.w << " x " << c.h;
    }
}

TEST(ViewTransformFit, ResizingRefitsAndLosesTheZoom)
{
    ViewTransform t = fitted(200, 50, 1000, 1000);
    const double fit = t.scale;
    t.zoom(1.2);
    t.zoom(1.2);
    t.setDeviceSize(1000, -1000, false);  // the sign of the height does not matter
    // Resizing refits to the last world box, so the two 1.2 zooms are lost.
    EXPECT_NEAR(t.scale, fit, 1e-12);
    // The height is kept as its absolute value.
    EXPECT_EQ(t.deviceHeight, 1000);

    // Halving the area without recentring halves the offsets with the scale.
    const double offsetX = t.offsetX, offsetY = t.offsetY;
    t.setDeviceSize(500, 500, false);
    EXPECT_NEAR(t.scale, fit / 2, 1e-12);
    EXPECT_NEAR(t.offsetX, offsetX / 2, 1e-9);
    EXPECT_NEAR(t.offsetY, offsetY / 2, 1e-9);

    // Recentring places the last box again.
    ViewTransform moved = fitted(200, 50, 1000, 1000, {-10.0, -25.0});
    // Recentring, the third argument true, undoes this pan and places the box as a fresh fit does.
    moved.pan(123, -45);
    moved.setDeviceSize(1000, 1000, true);
    const ViewTransform fresh = fitted(200, 50, 1000, 1000, {-10.0, -25.0});
    EXPECT_NEAR(moved.offsetX, fresh.offsetX, 1e-9);
    EXPECT_NEAR(moved.offsetY, fresh.offsetY, 1e-9);
}

TEST(ViewTransformZoom, ZoomInAndOutReturnsToTheSameViewAroundAFixedCentre)
{
    ViewTransform t = fitted(200, 50, 1000, 800, {-10.0, -25.0});
    t.pan(37, -12);
    const ViewTransform before = t;
    // The logical point (500, -400) is the centre of the 1000 x 800 device and the fixed point of
    // the zoom.
    const Point2d centre = t.logicalToWorld({500.0, -400.0});

    t.zoom(1.2);
    const Point2d centreZoomed = t.logicalToWorld({500.0, -400.0});
    EXPECT_NEAR(centreZoomed.x, centre.x, 1e-9);
    EXPECT_NEAR(centreZoomed.y, centre.y, 1e-9);
    // The grid step shown shrinks with the zoom: 10 / 1.2, about 8.33.
    EXPECT_NEAR(t.gridStepShown, 10 / 1.2, 1e-12);

    t.zoom(1 / 1.2);
    EXPECT_NEAR(t.scale, before.scale, 1e-12);
    EXPECT_NEAR(t.offsetX, before.offsetX, 1e-9);
    EXPECT_NEAR(t.offsetY, before.offsetY, 1e-9);
    EXPECT_NEAR(t.gridStepShown, 10, 1e-12);
}

TEST(ViewTransformZoom, CentreOnBringsTheClickedPointToTheMiddle)
{
    ViewTransform t = fitted(200, 50, 1000, 800);
    const Point2d clicked = t.logicalToWorld({210.0, -650.0});
    // centreOn takes logical coordinates and moves the world point under them to the middle of the
    // device, (500, -400).
    t.centreOn({210, -650});
    const Point2d middle = t.worldToLogical(clicked);
    EXPECT_NEAR(middle.x, 500, 1e-9);
    EXPECT_NEAR(middle.y, -400, 1e-9);
}

TEST(ViewTransformZoom, ScaleAllByKThenOneOverKRestores)
{
    ViewTransform t = fitted(200, 50, 1000, 800);
    const ViewTransform before = t;
    // scaleAll multiplies the device size as well as the scale, so deviceWidth goes from 1000 to
    // 2000.
    t.scaleAll(2);
    EXPECT_EQ(t.deviceWidth, 2000);
    // The same world point lands at twice the logical position.
    EXPECT_NEAR(t.worldToLogical({30.0, 4.0}).x, 2 * before.worldToLogical({30.0, 4.0}).x, 1e-9);
    EXPECT_NEAR(t.worldToLogical({30.0, 4.0}).y, 2 * before.worldToLogical({30.0, 4.0}).y, 1e-9);
    t.scaleAll(0.5);
    EXPECT_NEAR(t.scale, before.scale, 1e-12);
    EXPECT_NEAR(t.offsetY, before.offsetY, 1e-9);
    EXPECT_NEAR(t.deviceHeight, before.deviceHeight, 1e-9);
}

TEST(ViewTransformPrint, TrueScaleIsOneCentimetreToAHundredUnitsWhateverTheDevice)
{
    for (const double device : {300.0, 5000.0}) {
        ViewTransform t = fitted(240, 60, device, device);
        // The true-scale fit, third argument true, ignores the device size: 100 logical units per
        // world unit, so the 240 x 60 extent needs 24000 x 6000.
        t.fitExtent({-5.0, -30.0}, {235.0, 30.0}, true);
        EXPECT_EQ(t.scale, 100);
        EXPECT_NEAR(t.worldToLogical({100.0, 0.0}).x - t.worldToLogical({99.0, 0.0}).x, 100, 1e-9);
        // No margins on paper: the extent's top-left corner is the page's top-left corner.
        const Point2d corner = t.worldToLogical({-5.0, 30.0});
        EXPECT_NEAR(corner.x, 0, 1e-9);
        EXPECT_NEAR(corner.y, 0, 1e-9);
        EXPECT_NEAR(t.deviceWidth, 24000, 1e-9);
        EXPECT_NEAR(t.deviceHeight, 6000, 1e-9);
        // The screen margins survive the print fit.
        EXPECT_EQ(t.setMargins(0, 0), (MarginPercent{5, 5}));
    }
}

TEST(ViewTransformPrint, TrueScaleWithMarginsPutsTheCornerOnTheMargin)
{
    ViewTransform t;
    t.setWorldSize(100, 50);
    // World (10, 20) lands inset by the 5% margins at scale 100: 0.05 * 100 * 100 = 500 to the
    // right and 0.05 * 50 * 100 = 250 down.
    t.setTrueScale(10, 20);
    const Point2d corner = t.worldToLogical({10.0, 20.0});
    EXPECT_NEAR(corner.x, 0.05 * 100 * 100, 1e-9);
    EXPECT_NEAR(corner.y, -0.05 * 50 * 100, 1e-9);
}

TEST(ViewTransformPan, OffsetsAndPercentagesForPageTiling)
{
    ViewTransform t;
    t.deviceWidth = 2000;
    t.deviceHeight = 1000;
    // setOffsets stores y with its sign flipped, so 20 becomes -20.
    t.setOffsets(10, 20);
    EXPECT_EQ(t.offsetY, -20);
    // panPercent moves by a share of the device: 50% of 2000 adds 1000 to x and -10% of 1000
    // shifts y by -100, giving -120; it returns the earlier offsets in setOffsets form, (10, 20).
    const Point2d previous = t.panPercent(50, -10);
    EXPECT_EQ(previous, (Point2d{10.0, 20.0}));
    EXPECT_EQ(t.offsetX, 1010);
    EXPECT_EQ(t.offsetY, -120);
    // setMargins returns the margins it replaces, starting from the default 5 and 5, so a caller
    // can put them back.
    EXPECT_EQ(t.setMargins(12, 3), (MarginPercent{5, 5}));
    EXPECT_EQ(t.setMargins(5, 5), (MarginPercent{12, 3}));
}

TEST(ViewTransformPixels, PixelAndLogicalAreInversesWithAnOffsetOrigin)
{
    struct Case {
        int ppi;
        double originX, originY;
    };
    // Resolutions whose logical-per-pixel step is fractional (254/96, 254/72), together with
    // offset origins, check that rounding brings each pixel back to itself, negative ones
    // included.
    for (const Case c : {Case{254, 0, 0}, Case{96, 137.5, -42.25}, Case{600, -31, 77}, Case{72, 1000, -2000}}) {
        ViewTransform t;
        t.logicalPerPixelX = t.logicalPerPixelY = 254.0 / c.ppi;
        t.pixelOriginX = c.originX;
        t.pixelOriginY = c.originY;
        for (const int px : {-7, -1, 0, 1, 5, 1919})
            for (const int py : {-3, 0, 2, 1079}) {
                const PixelPoint back = t.logicalToPixel(t.pixelToLogical(px, py));
                EXPECT_EQ(back, (PixelPoint{px, py})) << c.ppi << " dpi, pixel " << px << ", " << py;
            }
    }
}

TEST(ViewTransformPixels, MetricsComeFromTheDevice)
{
    RecordingDeviceContext dc(200, 100, 100);
    ViewTransform t = fitted(200, 50, 508, 254);
    t.setPixelMetrics(dc);
    // A 100-pixels-per-inch device gives 254 / 100 = 2.54 logical units per pixel; a pixel's world
    // size divides that by the scale.
    EXPECT_NEAR(t.logicalPerPixelX, 2.54, 1e-12);
    EXPECT_NEAR(t.pixelWorldSizeX, 2.54 / t.scale, 1e-12);
    EXPECT_NEAR(t.pixelWorldSizeY, 2.54 / t.scale, 1e-12);
    const Point2d world = t.pixelToWorld(40, 30);
    EXPECT_EQ(t.worldToPixel(world), (PixelPoint{40, 30}));
}

TEST(ViewTransformClip, AnyPointInsideTheRepaintedArea)
{
    ViewTransform t;
    std::vector<LogicalPoint> far{{5000, -10}, {-1, -10}};
    EXPECT_TRUE(t.anyPointInClip(far)) << "an unset clip rectangle covers everything";
    // The clip runs from (0, 0) to (100, -50) in logical units, and a point lying on its corner
    // counts as inside.
    t.clipRect = {0, 0, 100, -50};
    EXPECT_FALSE(t.anyPointInClip(far));
    // An empty list has no point inside the clip.
    EXPECT_FALSE(t.anyPointInClip({}));
    std::vector<LogicalPoint> edge{{5000, -10}, {100, -50}};
    EXPECT_TRUE(t.anyPointInClip(edge));
    std::vector<LogicalPoint> above{{50, 1}};
    // A y of 1 lies above the clip's top edge at 0.
    EXPECT_FALSE(t.anyPointInClip(above));
}

TEST(ViewTransformDraw, MarkerIsACircleAndACrossOfTheTruncatedRadius)
{
    ViewTransform t;  // scale 1, device height 1: world (x, y) is logical (x, y - 1)
    struct Case {
        double radius;
        int r;
    };
    // The radius is truncated toward zero, so 12.9 draws with 12 and 0.7 with 0, which still
    // records one circle and two lines.
    for (const Case c : {Case{12.9, 12}, Case{0.7, 0}}) {
        RecordingDeviceContext dc;
        t.drawMarker(dc, {40.6, -9.0}, c.radius);
        const auto ellipses = dc.of(Recorded::Ellipse);
        const auto lines = dc.of(Recorded::Line);
        ASSERT_EQ(ellipses.size(), 1u);
        ASSERT_EQ(lines.size(), 2u);
        // With scale 1 and height 1, world (40.6, -9) lands on logical (40.6, -10), truncated to
        // (40, -10).
        const int x = 40, y = -10;
        EXPECT_EQ(ellipses[0].points, (std::vector<LogicalPoint>{{x - c.r, y + c.r}, {x + c.r, y - c.r}}));
        EXPECT_EQ(lines[0].points, (std::vector<LogicalPoint>{{x - c.r, y}, {x + c.r, y}}));
        EXPECT_EQ(lines[1].points, (std::vector<LogicalPoint>{{x, y - c.r}, {x, y + c.r}}));
    }
}

TEST(ViewTransformDraw, SegmentJoinsTheTwoTruncatedPoints)
{
    ViewTransform t;
    t.scale = 10;
    t.deviceHeight = 500;
    RecordingDeviceContext dc;
    // With scale 10 and height 500, (1.05, 2) gives (10.5, 20 - 500), truncated to (10, -480), and
    // (-3, 10) gives (-30, -400).
    t.drawSegment(dc, {1.05, 2.0}, {-3.0, 10.0});
    const auto lines = dc.of(Recorded::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].points, (std::vector<LogicalPoint>{{10, -480}, {-30, -400}}));
}

}  // namespace
}  // namespace marelune
