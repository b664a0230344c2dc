// The drawing entry: the plan font, the wire pictures of the 3D view and the selection overlay.
#include "board/Composant.h"
#include "board/DisplayFlags.h"
#include "geometry/Boitier.h"
#include "plans/BoardDrawing.h"
#include "plans/PlansFixtures.h"
#include "plans/WireRenderer.h"
#include "support/BoardTestAccess.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace marelune::test {
namespace {

// Every component flag, without the Fittings bit, which one test adds on its own to compare the
// two.
constexpr DisplayFlags kWholeBoard = DisplayFlags::allComponents();

// A recorder that runs `hook` at its first polyline, to look at the context in mid-drawing.
class InterruptingContext : public RecordingDeviceContext {
public:
    std::function<void()> hook;
    void polyline(std::span<const LogicalPoint> points) override
    {
        // std::exchange empties the hook before running it, so it fires only once. Later polylines
        // are just recorded.
        if (auto h = std::exchange(hook, nullptr))
            h();
        RecordingDeviceContext::polyline(points);
    }
};

TEST(BoardDrawing, DrawsInThePlanFontAndPutsThePreviousFontBack)
{
    auto board = computedBoard();
    const Camera camera = fittedCamera(*board, ViewPreset::Top);
    InterruptingContext dc;
    // Courier 12 is the context's font before drawing, so the test can check that it comes back
    // afterwards.
    dc.setFont(Font{"Courier", 12});
    Font during;
    // The hook copies the font that is current at the first polyline, which is in the middle of
    // the draw call.
    dc.hook = [&] { during = dc.font(); };
    BoardDrawing::draw(*board, dc, camera, DrawingMode::Design,
        {.mouseMode = MouseMode::Select, .displayFlags = DisplayFlags(Composant::Outline), .fontFace = "Liberation Sans",
         .fontPointSize = 95});
    EXPECT_EQ(during.face, "Liberation Sans");
    EXPECT_DOUBLE_EQ(during.pointSize, 9.5);
    // Once drawing returns, the context holds the caller's font again.
    EXPECT_EQ(dc.font().face, "Courier");
}

TEST(WireDrawing, WireModeDrawsEveryIntermediateSectionAndTheFilledShapeLines)
{
    // Two intermediate counts, so the expected polyline count must follow the shape rather than
    // match a fixed number. Five gives 9 polylines, twelve gives 16.
    for (int intermediates : {5, 12}) {
        BoxShape shape;
        shape.intermediates = intermediates;
        shape.lines = 6;
        auto board = computedBoard(shape);
        const Camera camera = fittedCamera(*board, ViewPreset::Perspective, DrawingMode::Wire);
        RecordingDeviceContext dc;
        BoardDrawing::draw(*board, dc, camera, DrawingMode::Wire,
            {.mouseMode = MouseMode::Rotate, .displayFlags = kWholeBoard});
        // Lines 0 to 3 run from the deck centre to the rail edge; 4 to 6 stay unfilled.
        EXPECT_EQ(dc.of(Recorded::Polyline).size(), std::size_t(intermediates + 4)) << intermediates;
    }
}

TEST(WireDrawing, WireModeDrawsWhatEnsureBuiltAndFittingsOnlyWithTheBoxesFlag)
{
    auto board = boxBoard();
    // Only the sections are recomputed here. The shape lines are left for
    // ensure(DrawingMode::Wire) to build.
    board->recompute(Recompute::Sections);
    Boitier::Description mast;
    mast.position = {120, 2, 6};
    mast.longueur = 10;
    mast.largeur = 4;
    mast.hauteur = 2;
    // A box 10 x 4 x 2 placed at (120, 2, 6) becomes the board's mast fitting through the test
    // access.
    BoardTestAccess::piedDeMat(*board) = std::make_unique<Boitier>(mast);
    const Camera camera = fittedCamera(*board, ViewPreset::Perspective, DrawingMode::Wire);
    board->ensure(DrawingMode::Wire);

    RecordingDeviceContext without;
    BoardDrawing::draw(*board, without, camera, DrawingMode::Wire,
        {.mouseMode = MouseMode::Rotate, .displayFlags = kWholeBoard});
    RecordingDeviceContext with;
    BoardDrawing::draw(*board, with, camera, DrawingMode::Wire,
        {.mouseMode = MouseMode::Rotate, .displayFlags = kWholeBoard.with(Shown::Fittings)});
    EXPECT_GT(without.of(Recorded::Polyline).size(), 10u) << "sections drawn after building the shape lines";
    // Adding Fittings to the flags must add calls, namely the box. The other flags are unchanged.
    EXPECT_GT(with.calls.size(), without.calls.size());
}

TEST(WireDrawing, PreviewWhileDraggingIsTheRailEdgeAndTheDeck)
{
    auto board = computedBoard();
    const Camera camera = fittedCamera(*board, ViewPreset::Perspective, DrawingMode::WireDragging);
    RecordingDeviceContext dc;
    BoardDrawing::draw(*board, dc, camera, DrawingMode::WireDragging,
        {.mouseMode = MouseMode::Rotate, .displayFlags = kWholeBoard});
    const auto lines = dc.of(Recorded::Polyline);
    ASSERT_EQ(lines.size(), 2u);
    // The rail edge is drawn for both halves and closed. A rail edge of n points gives 2n + 1
    // points.
    EXPECT_EQ(lines[0].points.size(), std::size_t(2 * board->getRailEdge().count() + 1)) << "both halves, closed";
    // The deck is drawn once, point for point.
    EXPECT_EQ(lines[1].points.size(), std::size_t(board->getDeck().count()));
}

TEST(WireDrawing, SpotLightIndicatorPointsFromTheTargetTowardTheLight)
{
    Camera camera;
    Eclairage light;
    camera.transform.setDeviceSize(2000, 2000, true);
    camera.applyPreset(ViewPreset::Top, {200, 50, 5}, 150, light);
    // A 400 x 400 world window, moved so that it starts at (-200, -200).
    camera.transform.setWorldSize(400, 400);
    camera.transform.place(-200, -200);

    RecordingDeviceContext dc;
    const Point3d lightAt = camera.target + Point3d{300, 0, 400};  // 500 cm away, 3-4-5
    WireRenderer::drawSpotLightIndicator(dc, camera, lightAt);
    const auto lines = dc.of(Recorded::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].pen.style, PenStyle::Dotted);
    // Seen from above, 100 cm toward the light is 60 cm along x.
    const double scale = camera.transform.scale;
    EXPECT_NEAR(std::hypot(lines[0].points[1].x - lines[0].points[0].x, lines[0].points[1].y - lines[0].points[0].y),
                60 * scale, 2);
    const auto rings = dc.of(Recorded::Polyline);
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_EQ(rings[0].points.size(), 33u) << "32 sides, closed";

    RecordingDeviceContext none;
    // With the light at the target itself there is no direction, and neither the line nor the ring
    // is drawn.
    WireRenderer::drawSpotLightIndicator(none, camera, camera.target);
    EXPECT_TRUE(none.calls.empty());
}

TEST(SelectionOverlay, MarksTheSelectedPointOrHandleInItsColour)
{
    auto board = computedBoard();
    const Camera camera = fittedCamera(*board, ViewPreset::Top);
    struct Case {
        int tangent1;
        int tangent2;
        int radius;
        Colour brush;
    };
    // A tangent of -1 means that handle is not selected. The point alone gets a 12-unit marker;
    // either tangent handle gets a 10-unit marker, each with its own brush.
    const Case cases[] = {{-1, -1, 12, 0x0000FF}, {1, -1, 10, 0x00FF00}, {-1, 1, 10, 0xFF0000}};
    // The outline is made the edited component, so the selection overlay belongs to the curve
    // being drawn.
    board->editComponent(Composant::Outline);
    for (const Case& c : cases) {
        BoardTestAccess::selectedPoint(*board) = 1;
        BoardTestAccess::selectedTangent1(*board) = c.tangent1;
        BoardTestAccess::selectedTangent2(*board) = c.tangent2;
        RecordingDeviceContext dc;
        BoardDrawing::draw(*board, dc, camera, DrawingMode::Design,
            {.mouseMode = MouseMode::Select, .displayFlags = DisplayFlags(Composant::Outline)});
        bool filled = false;
        for (const Recorded& m : markersOf(dc, c.radius))
            filled = filled || m.brush == c.brush;
        EXPECT_TRUE(filled) << "radius " << c.radius;
    }
    // Point index -1 clears the selection, and no 12-unit point marker may be drawn.
    BoardTestAccess::selectedPoint(*board) = -1;
    RecordingDeviceContext nothing;
    BoardDrawing::draw(*board, nothing, camera, DrawingMode::Design,
        {.mouseMode = MouseMode::Select, .displayFlags = DisplayFlags(Composant::Outline)});
    EXPECT_TRUE(markersOf(nothing, 12).empty());
}

}  // namespace
}  // namespace marelune::test
