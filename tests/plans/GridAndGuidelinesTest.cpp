// The design view's grid, reference lines and guide lines.
#include "board/Composant.h"
#include "board/DisplayFlags.h"
#include "plans/DesignGrid.h"
#include "plans/GuidelinesDrawing.h"
#include "plans/PlansFixtures.h"
#include "units/SystemeMesure.h"
#include "support/BoardTestAccess.h"

#include <gtest/gtest.h>

#include <cmath>

namespace marelune::test {
namespace {

// Runs six cases through DesignGrid::stepFor, with the shown step first and the slice-editing
// switch second.
TEST(DesignGrid, SliceEditingUsesAQuarterOfTheStepInWholeCentimetres)
{
    struct Case {
        double shown;
        bool slices;
        double step;
    };
    // Without slices the shown step passes through unchanged (10 and 8.33 stay as they are). With
    // slices it becomes a whole number of centimetres, never below 1. So 10/4 = 2.5 gives 2, 25/4
    // = 6.25 gives 6, and both 3/4 = 0.75 and 0.5/4 give 1.
    const Case cases[] = {{10, false, 10}, {8.33, false, 8.33}, {10, true, 2}, {3, true, 1}, {0.5, true, 1}, {25, true, 6}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(DesignGrid::stepFor(c.shown, c.slices), c.step) << c.shown << " " << c.slices;
}

// A camera as the design view sets it for the outline: seen from above, picking on z = 0.
Camera outlineCamera()
{
    Camera camera;
    Eclairage light;
    // The box {200, 60, 10} is passed to the top preset, so the view is placed over a region of
    // about the board's size.
    camera.applyPreset(ViewPreset::Top, {200, 60, 10}, 150, light);
    // A plane with normal (0, 0, 1) and zero offset, so pickOnPlane in boardCoordinate returns
    // points whose z is 0, the outline's plane.
    camera.refPlane = {0, 0, 1, 0};
    return camera;
}

// The board coordinate a grid line stands at: x for a vertical line, y for a horizontal one.
double boardCoordinate(const Camera& camera, const Recorded& line)
{
    // Only the first end is picked. Both ends of a grid line share the coordinate that the line
    // stands at.
    const Point3d p = camera.pickOnPlane({double(line.points[0].x), double(line.points[0].y)});
    // Equal x at both ends marks a vertical line, whose board coordinate is the picked x. A
    // horizontal line gives its picked y instead.
    return line.points[0].x == line.points[1].x ? p.x : p.y;
}

TEST(DesignGrid, LinesFallOnWholeStepsInsideTheWindowWithALabelEach)
{
    // Labels depend on the current measure system, so the test sets centimetres before drawing.
    setSystemeCourant(SystemeMesure::Cm);
    Camera camera = outlineCamera();
    // The window is 3000 x 1500 logical units. These bounds are the ones the endpoint checks below
    // use.
    camera.transform.setDeviceSize(3000, 1500, false);
    camera.transform.scale = 10;  // 1 cm = 1 mm on screen
    camera.transform.offsetX = 437;
    camera.transform.offsetY = 612;
    // A 10 cm step. At scale 10, neighbouring lines are 100 logical units apart.
    const DesignGrid grid(camera, 10);
    RecordingDeviceContext dc;
    grid.drawGrid(dc);

    const auto lines = dc.of(Recorded::Line);
    const auto labels = dc.of(Recorded::Text);
    ASSERT_FALSE(lines.empty());
    // Each grid line carries exactly one text call, so the number of lines and the number of
    // labels must match.
    EXPECT_EQ(labels.size(), lines.size());
    for (const Recorded& line : lines) {
        const Point2d a = camera.transform.logicalToWorld({double(line.points[0].x), double(line.points[0].y)});
        const bool vertical = line.points[0].x == line.points[1].x;
        const double coordinate = vertical ? a.x : a.y;
        // At scale 10 one logical unit is 0.1 cm. The 0.11 tolerance lets a line's end be rounded
        // by one logical unit and still sit on a multiple of 10.
        EXPECT_NEAR(std::remainder(coordinate, 10.0), 0, 0.11) << coordinate;
        for (const LogicalPoint& p : line.points) {
            EXPECT_GT(p.x, 0);
            EXPECT_LT(p.x, 3000);
            // Inside the window, logical y runs from 0 down to -1500, so every y must be negative
            // and above -1500.
            EXPECT_LT(p.y, 0);
            EXPECT_GT(p.y, -1500);
        }
    }
    // 300 mm across at 10 mm spacing: 29 columns with the one-step border on each side.
    std::size_t vertical = 0;
    for (const Recorded& line : lines)
        vertical += line.points[0].x == line.points[1].x;
    EXPECT_NEAR(double(vertical), 28, 1);
    // At a 10 cm step the label has no decimals. It is the picked coordinate rounded to an
    // integer.
    EXPECT_EQ(labels.front().text, std::to_string(int(std::lround(boardCoordinate(camera, lines.front())))));
}

// Labels give the board coordinate the status bar shows for a point on the line (seen from
// above, the board's y runs down the screen), with decimals enough that no two neighbours read
// the same.
TEST(DesignGrid, LabelsNameTheirLinesInBoardCoordinatesAndNeverRepeat)
{
    // The labels are parsed with std::stod below, so they must be plain centimetre numbers.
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
        // Fractional offsets put the board origin between logical units, so lines and labels
        // cannot land on round values by chance.
        camera.transform.offsetX = 1111.1;
        camera.transform.offsetY = 777.7;
        RecordingDeviceContext dc;
        DesignGrid(camera, c.step).drawGrid(dc);
        const auto lines = dc.of(Recorded::Line);
        const auto labels = dc.of(Recorded::Text);
        ASSERT_EQ(lines.size(), labels.size());
        bool axisSeen = false;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // A value that rounds to zero must not print a minus sign.
            if (std::stod(labels[i].text) == 0) {
                EXPECT_NE(labels[i].text[0], '-') << "the axis reads 0, not -0";
            }
            // A label may differ from its line's picked coordinate by at most half a step, plus a
            // small slack for floating-point error.
            EXPECT_NEAR(std::stod(labels[i].text), boardCoordinate(camera, lines[i]), c.step / 2 + 1e-6)
                << labels[i].text;
            // Only neighbours in the same direction are compared. A vertical line followed by a
            // horizontal one may carry the same number.
            if (i > 0 && (lines[i].points[0].x == lines[i].points[1].x) ==
                             (lines[i - 1].points[0].x == lines[i - 1].points[1].x)) {
                EXPECT_NE(labels[i].text, labels[i - 1].text);
            }
            axisSeen = axisSeen || std::stod(labels[i].text) == 0;
        }
        // Every case's window contains the axis, so some line must read exactly 0.
        EXPECT_TRUE(axisSeen);
    }
}

TEST(DesignGrid, TooFineAGridDrawsNothing)
{
    Camera camera;
    camera.transform.setDeviceSize(3000, 1500, false);
    // At scale 0.01 a 10 cm step is 0.1 logical units wide. The grid then records no call at all:
    // no lines, no labels, no pen changes.
    camera.transform.scale = 0.01;
    RecordingDeviceContext dc;
    DesignGrid(camera, 10).drawGrid(dc);
    EXPECT_TRUE(dc.calls.empty());
}

TEST(DesignGrid, ReferenceLineSpansTheGridAndIsLabelledWithItsValue)
{
    setSystemeCourant(SystemeMesure::Cm);
    auto board = computedBoard();
    const Camera camera = fittedCamera(*board, ViewPreset::Top);
    const DesignGrid grid(camera, 10);
    RecordingDeviceContext dc;
    // Asks for a reference line at board x = 30 whose value, 48.26, also sets the label's place.
    grid.drawReferenceLine(dc, 30, 48.26, StyleMesure::Normal, true);
    const auto lines = dc.of(Recorded::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].pen.style, PenStyle::Dotted);
    EXPECT_EQ(lines[0].pen.colour, 0xC89696u);
    // The reference line is vertical: both ends sit at the logical x of world x = 30.
    const int x = int(camera.transform.worldToLogical({30.0, 0.0}).x);
    EXPECT_EQ(lines[0].points[0].x, x);
    EXPECT_EQ(lines[0].points[1].x, x);
    const auto labels = dc.of(Recorded::Text);
    ASSERT_EQ(labels.size(), 1u);
    // The label shows the value with one decimal, so 48.26 reads "48.3".
    EXPECT_EQ(labels[0].text, "48.3");
    // Half a text height below the board's edge at y = -width / 2 in the view plane.
    EXPECT_EQ(labels[0].points[0].y, int(camera.transform.worldToLogical({30.0, -48.26 / 2}).y) - 10);
}

TEST(Guidelines, EachStyleIsDrawnWhereItsComponentIsShown)
{
    auto board = computedBoard();
    const Camera camera = fittedCamera(*board, ViewPreset::Top);
    // The guide's board point (100, 10, 0) is projected and turned into logical units. Each
    // expected stroke is built around this point.
    const LogicalPoint at = camera.transform.worldToLogicalPoint(camera.project({100, 10, 0}, true));
    struct Case {
        StyleRepere style;
        bool selected;
        std::vector<std::pair<LogicalPoint, LogicalPoint>> lines;
        PenStyle pen;
    };
    const int w = int(camera.transform.deviceWidth);
    const int h = int(camera.transform.deviceHeight);
    // A cross is two 40-unit strokes centred on the point. A horizontal guide spans the device
    // width, 0 to w. A vertical guide spans 0 to -h.
    const Case cases[] = {
        {StyleRepere::Croix, false, {{{at.x - 20, at.y}, {at.x + 20, at.y}}, {{at.x, at.y - 20}, {at.x, at.y + 20}}}, PenStyle::Solid},
        {StyleRepere::Horizontal, false, {{{0, at.y}, {w, at.y}}}, PenStyle::Dotted},
        {StyleRepere::Vertical, true, {{{at.x, 0}, {at.x, -h}}}, PenStyle::Dotted},
    };
    for (const Case& c : cases) {
        // The board is given a single guide, which each case overwrites.
        BoardTestAccess::repereCount(*board) = 1;
        // The guide's flags name the outline. The draw below uses Outline with Guides, so the
        // guide is in view.
        BoardTestAccess::repere(*board, 0) = Repere({100, 10, 0}, c.style, DisplayFlags(Outline).with(Shown::Grid));
        BoardTestAccess::repere(*board, 0).selected = c.selected;
        RecordingDeviceContext dc;
        GuidelinesDrawing::draw(*board, dc, camera, DisplayFlags(Outline).with(Shown::Guides));
        const auto lines = dc.of(Recorded::Line);
        ASSERT_EQ(lines.size(), c.lines.size()) << "style " << int(c.style);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].points[0], c.lines[i].first);
            EXPECT_EQ(lines[i].points[1], c.lines[i].second);
            EXPECT_EQ(lines[i].pen.style, c.pen);
            EXPECT_EQ(lines[i].pen.width, 1);
            // The colour depends only on selection, whatever the style.
            EXPECT_EQ(lines[i].pen.colour, c.selected ? 0x0000C8u : 0xC86464u);
        }
        RecordingDeviceContext elsewhere;
        // The same guide drawn with hull flags produces no call at all.
        GuidelinesDrawing::draw(*board, elsewhere, camera, DisplayFlags(Hull).with(Shown::Guides));
        EXPECT_TRUE(elsewhere.calls.empty()) << "a guide of the outline stays off the hull";
    }
}

TEST(Guidelines, ASelectedCrossGetsAFilledMarker)
{
    auto board = computedBoard();
    const Camera camera = fittedCamera(*board, ViewPreset::Top);
    BoardTestAccess::repereCount(*board) = 1;
    BoardTestAccess::repere(*board, 0) = Repere({100, 10, 0}, StyleRepere::Croix, Outline);
    BoardTestAccess::repere(*board, 0).selected = 1;
    RecordingDeviceContext dc;
    // These flags carry no Guides bit, yet the selected cross's marker is still expected.
    GuidelinesDrawing::draw(*board, dc, camera, Outline);
    // A radius of 8 picks out the guide marker among any other filled circles.
    const auto markers = markersOf(dc, 8);
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0].brush, 0x0000C8u);
}

}  // namespace
}  // namespace marelune::test
