// The design view's grid, reference lines and guide lines.
#include "board/Composant.h"
#include "board/DisplayFlags.h"
#include "plans/DesignGrid.h"
#include "plans/GuidelinesDrawing.h"
#include "plans/PlansFixtures.h"
#include "units/Mesure.h"
#include "units/SystemeMesure.h"
#include "support/BoardTestAccess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace marelune::test {
namespace {

// Slice editing uses a quarter of the step in whole centimetres; in feet and inches the step is
// the nearest of 1", 2", 3", 6", 1', 2', 3', 6'... so that every line stands on a whole inch.
TEST(DesignGrid, StepFollowsTheZoomInWholeUnits)
{
    using S = SystemeMesure;
    struct Case {
        double shown;
        bool slices;
        S system;
        double inches;  // the step expected, in inches for feet and inches, else in cm
    };
    const double zoomedIn = 10 / 1.2 / 1.2 / 1.2 / 1.2;  // four zoom clicks in from 10 cm
    const Case cases[] = {
        {10, false, S::Cm, 10}, {8.33, false, S::Cm, 8.33}, {10, true, S::Cm, 2}, {3, true, S::Cm, 1},
        {0.5, true, S::Cm, 1},  {25, true, S::Cm, 6},       {10, true, S::Mm, 2},
        {10, false, S::PiedsPouces, 3},         // 3.94" is nearer 3" than 6" in proportion
        {zoomedIn, false, S::PiedsPouces, 2},   // 1.90"
        {0.5, false, S::PiedsPouces, 1},        // never finer than an inch
        {20, false, S::PiedsPouces, 6},         // 7.87"
        {30, false, S::PiedsPouces, 12},        // 11.8"
        {100, false, S::PiedsPouces, 36},       // 39.4"
        {10, true, S::PiedsPouces, 1},          // a quarter of 3.94"
        {30, true, S::PiedsPouces, 3},          // a quarter of 11.8"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shown << " cm, slices " << c.slices << ", system " << int(c.system));
        const double expected = c.system == S::PiedsPouces ? c.inches * 2.54 : c.inches;
        EXPECT_NEAR(DesignGrid::stepFor(c.shown, c.slices, c.system), expected, 1e-12);
    }
}

// A camera as the design view sets it for the outline: seen from above, picking on z = 0.
Camera outlineCamera()
{
    Camera camera;
    Eclairage light;
    camera.applyPreset(ViewPreset::Top, {200, 60, 10}, 150, light);
    camera.refPlane = {0, 0, 1, 0};
    return camera;
}

// The board coordinate a grid line stands at: x for a vertical line, y for a horizontal one.
double boardCoordinate(const Camera& camera, const Recorded& line)
{
    const Point3d p = camera.pickOnPlane({double(line.points[0].x), double(line.points[0].y)});
    return line.points[0].x == line.points[1].x ? p.x : p.y;
}

TEST(DesignGrid, LinesFallOnWholeStepsInsideTheWindowWithALabelEach)
{
    setSystemeCourant(SystemeMesure::Cm);
    Camera camera = outlineCamera();
    camera.transform.setDeviceSize(3000, 1500, false);
    camera.transform.scale = 10;  // 1 cm = 1 mm on screen
    camera.transform.offsetX = 437;
    camera.transform.offsetY = 612;
    RecordingDeviceContext dc;
    const DesignGrid grid(camera, 10, dc);
    grid.drawGrid(dc);

    const auto lines = dc.of(Recorded::Line);
    const auto labels = dc.of(Recorded::Text);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(labels.size(), lines.size());
    for (const Recorded& line : lines) {
        const Point2d a = camera.transform.logicalToWorld({double(line.points[0].x), double(line.points[0].y)});
        const bool vertical = line.points[0].x == line.points[1].x;
        const double coordinate = vertical ? a.x : a.y;
        EXPECT_NEAR(std::remainder(coordinate, 10.0), 0, 0.11) << coordinate;
        for (const LogicalPoint& p : line.points) {
            EXPECT_GT(p.x, 0);
            EXPECT_LT(p.x, 3000);
            EXPECT_LT(p.y, 0);
            EXPECT_GT(p.y, -1500);
        }
    }
    // 300 mm across at 10 mm spacing: every whole step right of the row labels (3 characters of
    // 10 units and the gap) has its column, 37 to 2937.
    std::size_t vertical = 0;
    for (const Recorded& line : lines)
        vertical += line.points[0].x == line.points[1].x;
    EXPECT_EQ(vertical, 30u);
    EXPECT_EQ(labels.front().text, std::to_string(int(std::lround(boardCoordinate(camera, lines.front())))));
}

// Labels give the board coordinate the status bar shows for a point on the line (seen from
// above, the board's y runs down the screen), with decimals enough that no two neighbours read
// the same.
TEST(DesignGrid, LabelsNameTheirLinesInBoardCoordinatesAndNeverRepeat)
{
    setSystemeCourant(SystemeMesure::Cm);
    struct Case {
        double scale;
        double step;
    };
    for (const Case& c : {Case{3.7, 2.5}, Case{10.0, 2.5}, Case{12.3, 2.5}, Case{60, 0.4}, Case{200, 0.05}}) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << " step " << c.step);
        Camera camera = outlineCamera();
        camera.transform.setDeviceSize(3000, 1500, false);
        camera.transform.scale = c.scale;
        camera.transform.offsetX = 1111.1;
        camera.transform.offsetY = 777.7;
        RecordingDeviceContext dc;
        DesignGrid(camera, c.step, dc).drawGrid(dc);
        const auto lines = dc.of(Recorded::Line);
        const auto labels = dc.of(Recorded::Text);
        ASSERT_EQ(lines.size(), labels.size());
        bool axisSeen = false;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (std::stod(labels[i].text) == 0) {
                EXPECT_NE(labels[i].text[0], '-') << "the axis reads 0, not -0";
            }
            EXPECT_NEAR(std::stod(labels[i].text), boardCoordinate(camera, lines[i]), c.step / 2 + 1e-6)
                << labels[i].text;
            if (i > 0 && (lines[i].points[0].x == lines[i].points[1].x) ==
                             (lines[i - 1].points[0].x == lines[i - 1].points[1].x)) {
                EXPECT_NE(labels[i].text, labels[i - 1].text);
            }
            axisSeen = axisSeen || std::stod(labels[i].text) == 0;
        }
        EXPECT_TRUE(axisSeen);
    }
}

// In feet and inches every line stands on a whole number of inches and says so exactly: a
// guideline at 3'0" lies on the line labelled 3'0". Across the board the labels are inches alone.
// A board fitted into the window lies on the grid from its tail to its nose.
TEST(DesignGrid, FeetAndInchesLabelsAreExactAndTheBoardLiesOnTheGrid)
{
    setSystemeCourant(SystemeMesure::PiedsPouces);
    auto board = computedBoard();  // 200 cm long, 50 cm wide
    Camera camera = fittedCamera(*board, ViewPreset::Top);
    camera.refPlane = {0, 0, 1, 0};  // the outline's plane
    const double step = DesignGrid::stepFor(10, false);
    RecordingDeviceContext dc;
    DesignGrid(camera, step, dc).drawGrid(dc);
    const auto lines = dc.of(Recorded::Line);
    const auto labels = dc.of(Recorded::Text);
    ASSERT_EQ(lines.size(), labels.size());
    double firstX = 1e9;
    double lastX = -1e9;
    bool footSeen = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool vertical = lines[i].points[0].x == lines[i].points[1].x;
        const double cm = boardCoordinate(camera, lines[i]);
        const double inches = std::round(cm / 2.54);
        SCOPED_TRACE(labels[i].text);
        EXPECT_NEAR(inches * 2.54, cm, 1 / camera.transform.scale) << "on a whole inch, to the logical unit";
        EXPECT_EQ(std::fmod(inches, 3), 0) << "a 3\" step";
        EXPECT_EQ(labels[i].text, Mesure::ofInches(inches).format(0, vertical ? StyleMesure::Normal
                                                                                : StyleMesure::PoucesSeuls));
        if (vertical) {
            firstX = std::min(firstX, cm);
            lastX = std::max(lastX, cm);
            footSeen = footSeen || labels[i].text == "3'0\"";
        } else {
            EXPECT_EQ(labels[i].text.find('\''), std::string::npos) << "across the board, inches alone";
        }
    }
    EXPECT_TRUE(footSeen);
    EXPECT_LE(firstX, 0) << "the tail lies on the grid";
    EXPECT_GE(lastX, board->getLongueur()) << "and so does the nose";
    setSystemeCourant(SystemeMesure::Cm);
}

TEST(DesignGrid, TooFineAGridDrawsNothing)
{
    Camera camera;
    camera.transform.setDeviceSize(3000, 1500, false);
    camera.transform.scale = 0.01;
    RecordingDeviceContext dc;
    DesignGrid(camera, 10, dc).drawGrid(dc);
    EXPECT_TRUE(dc.calls.empty());
}

TEST(DesignGrid, ReferenceLineSpansTheGridAndIsLabelledWithItsValue)
{
    setSystemeCourant(SystemeMesure::Cm);
    auto board = computedBoard();
    const Camera camera = fittedCamera(*board, ViewPreset::Top);
    RecordingDeviceContext dc;
    const DesignGrid grid(camera, 10, dc);
    grid.drawReferenceLine(dc, 30, 48.26, StyleMesure::Normal, true);
    const auto lines = dc.of(Recorded::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].pen.style, PenStyle::Dotted);
    EXPECT_EQ(lines[0].pen.colour, 0xC89696u);
    const int x = int(camera.transform.worldToLogical({30.0, 0.0}).x);
    EXPECT_EQ(lines[0].points[0].x, x);
    EXPECT_EQ(lines[0].points[1].x, x);
    const auto labels = dc.of(Recorded::Text);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, "48.3");
    // Half a text height below the board's edge at y = -width / 2 in the view plane.
    EXPECT_EQ(labels[0].points[0].y, int(camera.transform.worldToLogical({30.0, -48.26 / 2}).y) - 10);
}

TEST(Guidelines, EachStyleIsDrawnWhereItsComponentIsShown)
{
    auto board = computedBoard();
    const Camera camera = fittedCamera(*board, ViewPreset::Top);
    const LogicalPoint at = camera.transform.worldToLogicalPoint(camera.project({100, 10, 0}, true));
    struct Case {
        StyleRepere style;
        bool selected;
        std::vector<std::pair<LogicalPoint, LogicalPoint>> lines;
        PenStyle pen;
    };
    const int w = int(camera.transform.deviceWidth);
    const int h = int(camera.transform.deviceHeight);
    const Case cases[] = {
        {StyleRepere::Croix, false, {{{at.x - 20, at.y}, {at.x + 20, at.y}}, {{at.x, at.y - 20}, {at.x, at.y + 20}}}, PenStyle::Solid},
        {StyleRepere::Horizontal, false, {{{0, at.y}, {w, at.y}}}, PenStyle::Dotted},
        {StyleRepere::Vertical, true, {{{at.x, 0}, {at.x, -h}}}, PenStyle::Dotted},
    };
    for (const Case& c : cases) {
        BoardTestAccess::repereCount(*board) = 1;
        BoardTestAccess::repere(*board, 0) = Repere({100, 10, 0}, c.style, DisplayFlags(Composant::Outline).with(Shown::Grid));
        BoardTestAccess::repere(*board, 0).selected = c.selected;
        RecordingDeviceContext dc;
        GuidelinesDrawing::draw(*board, dc, camera, DisplayFlags(Composant::Outline).with(Shown::Guides));
        const auto lines = dc.of(Recorded::Line);
        ASSERT_EQ(lines.size(), c.lines.size()) << "style " << int(c.style);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].points[0], c.lines[i].first);
            EXPECT_EQ(lines[i].points[1], c.lines[i].second);
            EXPECT_EQ(lines[i].pen.style, c.pen);
            EXPECT_EQ(lines[i].pen.width, 1);
            EXPECT_EQ(lines[i].pen.colour, c.selected ? 0x0000C8u : 0xC86464u);
        }
        RecordingDeviceContext elsewhere;
        GuidelinesDrawing::draw(*board, elsewhere, camera, DisplayFlags(Composant::Hull).with(Shown::Guides));
        EXPECT_TRUE(elsewhere.calls.empty()) << "a guide of the outline stays off the hull";
    }
}

TEST(Guidelines, ASelectedCrossGetsAFilledMarker)
{
    auto board = computedBoard();
    const Camera camera = fittedCamera(*board, ViewPreset::Top);
    BoardTestAccess::repereCount(*board) = 1;
    BoardTestAccess::repere(*board, 0) = Repere({100, 10, 0}, StyleRepere::Croix, Composant::Outline);
    BoardTestAccess::repere(*board, 0).selected = 1;
    RecordingDeviceContext dc;
    GuidelinesDrawing::draw(*board, dc, camera, Composant::Outline);
    const auto markers = markersOf(dc, 8);
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0].brush, 0x0000C8u);
}

}  // namespace
}  // namespace marelune::test
