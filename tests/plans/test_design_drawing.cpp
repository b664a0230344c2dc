// The design view's pictures of the four components, drawn through the board's drawing entry.
#include "board/Composant.h"
#include "board/DisplayFlags.h"
#include "plans/BoardDrawing.h"
#include "plans/DrawingPens.h"
#include "plans/PlansFixtures.h"
#include "support/BoardTestAccess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <utility>

namespace marelune::test {
namespace {

// The solid black pen that drawDesign sets before drawing. polylinesIn compares only style and
// colour, so it finds curves drawn in the context's starting pen.
constexpr Pen kBlack{PenStyle::Solid, 0, 0x000000};

void drawDesign(PlancheStd& board, RecordingDeviceContext& dc, const Camera& camera, DisplayFlags flags,
                MouseMode mouseMode = MouseMode::Select)
{
    // Setting the pen first makes kBlack the pen in place when drawing begins.
    dc.setPen(kBlack);
    BoardDrawing::draw(board, dc, camera, DrawingMode::Design, {.mouseMode = mouseMode, .displayFlags = flags});
}

TEST(DesignDrawing, OutlineIsAClosedMirroredPolylineWithItsMarkersAndCurvature)
{
    auto board = computedBoard();
    const Camera camera = fittedCamera(*board, ViewPreset::Top);
    RecordingDeviceContext dc;
    drawDesign(*board, dc, camera, Composant::Outline);

    const auto outlines = polylinesIn(dc, kBlack);
    ASSERT_EQ(outlines.size(), 1u);
    const auto& points = outlines[0].points;
    EXPECT_EQ(points.front(), points.back()) << "the outline closes on itself";
    // Seen from above the two halves mirror each other about the board's axis (y = 0).
    const int axis = camera.transform.worldToLogicalPoint({0.0, 0.0}).y;
    // Each point is stored with its y measured from the axis, so its mirror image is the same x
    // with the negated offset.
    std::multiset<std::pair<int, int>> shape;
    for (const auto& p : points)
        shape.insert({p.x, p.y - axis});
    for (const auto& p : points) {
        bool mirrored = false;
        // A tolerance of one logical unit either way covers rounding on the two halves.
        for (int dy = -1; dy <= 1 && !mirrored; ++dy)
            mirrored = shape.count({p.x, axis - p.y + dy}) > 0;
        EXPECT_TRUE(mirrored) << "no mirror image of (" << p.x << ", " << p.y << ")";
    }
    // There is at least one 6-unit marker for each outline point.
    EXPECT_GE(markersOf(dc, 6).size(), std::size_t(board->getOutline().pointCount()));
    EXPECT_EQ(polylinesIn(dc, pens::kSolidRed).size(), 1u) << "the curvature line";
}

// Drawing reads the board: whatever curve the editor works on stays the one it chose.
TEST(DesignDrawing, EachComponentDrawsWithoutChangingTheEditedCurveAndOtherFlagsDrawNothing)
{
    auto board = computedBoard();
    struct Case {
        DisplayFlags flags;
        ViewPreset preset;
    };
    const Case cases[] = {
        {DisplayFlags(Composant::Outline).with(Shown::Grid), ViewPreset::Top},
        {DisplayFlags(Composant::Hull).with(Shown::Guides), ViewPreset::Side},
        {Composant::Thickness, ViewPreset::Side},
        {Composant::Slices, ViewPreset::Front},
    };
    for (const Case& c : cases) {
        // The hull is made the selected curve before each draw. Drawing any component, even the
        // outline, must leave that choice in place.
        BoardTestAccess::selectedCurve(*board) = &BoardTestAccess::hull(*board);
        RecordingDeviceContext dc;
        drawDesign(*board, dc, fittedCamera(*board, c.preset), c.flags);
        EXPECT_EQ(board->getSelectedCurve(), &board->getHull()) << "flags " << c.flags.bits();
        EXPECT_FALSE(dc.calls.empty());
    }
    // No component, two components at once, or Fittings alone: the design view draws nothing for
    // any of these.
    for (const DisplayFlags flags :
         {DisplayFlags(), DisplayFlags::ofComponents(Composant::Outline | Composant::Hull), DisplayFlags().with(Shown::Fittings)}) {
        RecordingDeviceContext dc;
        drawDesign(*board, dc, fittedCamera(*board, ViewPreset::Top), flags);
        EXPECT_TRUE(dc.calls.empty()) << "flags " << flags.bits();
    }
}

TEST(DesignDrawing, HullStandsOnItsBaseLineAndShowsTheFoamBlockOnlyWhileRocking)
{
    auto board = computedBoard();
    const Camera camera = fittedCamera(*board, ViewPreset::Side);
    Point2d min;
    Point2d max;
    // The same extent that fittedCamera used. The base line runs 2 units beyond it at each end.
    board->viewExtent(camera, min, max, DrawingMode::Design);

    RecordingDeviceContext dc;
    drawDesign(*board, dc, camera, Composant::Hull, MouseMode::Select);
    std::vector<Recorded> baseLines;
    std::size_t dottedSegments = 0;
    for (const Recorded& line : dc.of(Recorded::Line)) {
        if (samePen(line.pen, pens::kSolidGrey))
            baseLines.push_back(line);
        if (samePen(line.pen, pens::kDottedGrey))
            ++dottedSegments;
    }
    ASSERT_EQ(baseLines.size(), 1u);
    const ViewTransform& t = camera.transform;
    EXPECT_EQ(baseLines[0].points[0], t.worldToLogicalPoint({min.x - 2, 0.0}));
    EXPECT_EQ(baseLines[0].points[1], t.worldToLogicalPoint({max.x + 2, 0.0}));
    // While selecting, no dotted grey segment is drawn. The foam block appears only while
    // rotating.
    EXPECT_EQ(dottedSegments, 0u);
    EXPECT_EQ(polylinesIn(dc, pens::kDottedGrey).size(), 1u) << "the deck line";
    EXPECT_EQ(polylinesIn(dc, kBlack).size(), 1u) << "the hull";

    RecordingDeviceContext rocking;
    drawDesign(*board, rocking, camera, Composant::Hull, MouseMode::Rotate);
    std::size_t blockSides = 0;
    for (const Recorded& line : rocking.of(Recorded::Line))
        if (samePen(line.pen, pens::kDottedGrey))
            ++blockSides;
    // While rotating, the block shows as four dotted grey sides.
    EXPECT_EQ(blockSides, 4u);
}

TEST(DesignDrawing, ThicknessShowsTheSideProfileAboveItWithoutMovingTheBoard)
{
    auto board = computedBoard();
    const Camera camera = fittedCamera(*board, ViewPreset::Side);
    // Copies of the deck and hull samples are taken before drawing, to show later that drawing
    // moved no point.
    const Polygone3d deckBefore = board->getDeck();
    const Polygone3d hullBefore = board->getHull().samples();
    RecordingDeviceContext dc;
    drawDesign(*board, dc, camera, Composant::Thickness);

    // The hull is raised by the deck's height: its copy sits that far above the hull line.
    const auto reference = polylinesIn(dc, pens::kDottedLightGrey);
    ASSERT_EQ(reference.size(), 2u);
    // The lift is the deck's highest z in logical units, using the camera's scale.
    const int lift = int(board->getDeck().maxZ() * camera.transform.scale);
    const int hullY = camera.transform.worldToLogicalPoint(camera.project(board->getHull().samples()[0], true)).y;
    // The second reference polyline starts that far from the first hull sample's logical y, within
    // one unit.
    EXPECT_NEAR(reference[1].points[0].y - hullY, lift, 1);
    for (int i = 0; i < board->getDeck().count(); ++i)
        EXPECT_EQ(board->getDeck()[i], deckBefore[i]);
    for (int i = 0; i < board->getHull().samples().count(); ++i)
        EXPECT_EQ(board->getHull().samples()[i], hullBefore[i]);
    EXPECT_EQ(polylinesIn(dc, pens::kSolidRed).size(), 1u) << "the curvature line";
}

TEST(DesignDrawing, SlicesShowEverySliceTheCurrentOneAndAMiniatureTopView)
{
    BoxShape shape;
    // Four stations, so four slices. currentSlice 2 counts from zero, making it the third slice.
    shape.stations = {0, 50, 120, 200};
    auto board = computedBoard(shape);
    BoardTestAccess::currentSlice(*board) = 2;
    const Camera camera = fittedCamera(*board, ViewPreset::Front);
    RecordingDeviceContext dc;
    drawDesign(*board, dc, camera, Composant::Slices);

    EXPECT_EQ(polylinesIn(dc, pens::kDottedTeal).size(), 1u) << "the widest section";
    EXPECT_EQ(polylinesIn(dc, pens::kDottedLightGrey).size(), 4u) << "every slice";
    EXPECT_EQ(polylinesIn(dc, pens::kSolidBlack).size(), 1u) << "the current slice";

    // The miniature lies in the top quarter of the view: the outline and the slices in grey,
    // the current slice in red, edge-on at its station.
    const auto grey = polylinesIn(dc, pens::kSolidGrey);
    const auto red = polylinesIn(dc, pens::kSolidRed);
    // Five grey polylines: the miniature outline and the four slices.
    ASSERT_EQ(grey.size(), 5u);
    ASSERT_EQ(red.size(), 1u);
    // With the default 1270-unit height, a quarter is 317 logical units. Only the first grey
    // polyline and the red one are checked against it.
    const int quarter = int(camera.transform.deviceHeight / 4);
    for (const auto& line : {grey.front(), red.front()})
        for (const auto& p : line.points) {
            EXPECT_LE(p.y, 0);
            EXPECT_GE(p.y, -quarter);
        }
    int left = red[0].points[0].x;
    int right = left;
    for (const auto& p : red[0].points) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
    }
    EXPECT_LE(right - left, 1) << "the current slice is seen edge-on";
    // Grey polyline 3 is the one whose x is compared, so the order of the grey calls is also held
    // here.
    EXPECT_EQ(left, grey[3].points[0].x) << "at the third slice's place";
}

}  // namespace
}  // namespace marelune::test
