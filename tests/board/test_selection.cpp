// Picking in the design view: control points and handles within 10 logical units at any zoom,
// the handle rule, guide lines, the slice a click lands on, the cursor shapes, and the positions
// the arrow keys start from.
#include "EditingFixtures.h"

#include "board/DisplayFlags.h"
#include "board/EditCodes.h"
#include "board/TypeBoitier.h"
#include "geometry/Boitier.h"
#include "support/BoardTestAccess.h"

#include <gtest/gtest.h>

#include <utility>

namespace marelune {
namespace {

using test::designView;
using test::logicalAt;
using test::smallBoard;

// Display flags used below: the outline alone, the outline with its guides shown, and the outline
// with fittings shown.
constexpr DisplayFlags kOutline = Composant::Outline;
constexpr DisplayFlags kWithGuides = DisplayFlags(Composant::Outline).with(Shown::Guides);
constexpr DisplayFlags kOutlineWithFittings = DisplayFlags(Composant::Outline).with(Shown::Fittings);

// The pick radius is 10 logical units, so in cm it shrinks as the zoom grows: 1 cm at 10 units per
// cm, 5 cm at 2, 0.2 cm at 50. Each pair of cases lies on either side of one of these limits.
TEST(SelectAt, PicksAControlPointNearerThanTenLogicalUnitsAtAnyZoom)
{
    struct Case {
        double scale;     // logical units per cm
        double offset;    // cm from outline point 1, across the board
        EditResult expected;
    };
    const Case cases[] = {
        {10, 0, EditResult::PointPicked},   {10, 0.9, EditResult::PointPicked}, {10, 1.1, EditResult::NothingPicked},
        {2, 4.9, EditResult::PointPicked},  {2, 5.1, EditResult::NothingPicked}, {50, 0.19, EditResult::PointPicked},
        {50, 0.21, EditResult::NothingPicked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << " offset " << c.offset);
        auto board = smallBoard();
        const Camera view = designView(Composant::Outline, 0, c.scale);
        bool redraw = false;
        // Clicks across the board from outline point 1 at (50, 20), offset by the case's distance
        // in cm.
        const EditResult result = board->selectAt(view, logicalAt(view, {50, 20 + c.offset, 0}), kOutline, redraw);
        EXPECT_EQ(result, c.expected);
        // Even a miss makes the outline the selected curve; only the selected point depends on the
        // distance.
        EXPECT_EQ(board->getSelectedCurve(), &board->getOutline());
        EXPECT_EQ(board->getSelectedPoint(), c.expected == EditResult::PointPicked ? 1 : -1);
        EXPECT_EQ(board->getSelectedTangent1(), -1);
        EXPECT_EQ(board->getSelectedTangent2(), -1);
        // Selecting must not mark the board changed, whether it hits or misses.
        EXPECT_FALSE(board->isModified()) << "picking changes nothing of the board";
    }
}

// Point 1 of the outline gets handles 0.5 cm either side of (50, 22), 2 cm from the point.
void spreadHandles(PlancheStd& board, const Point3d& h1, const Point3d& h2)
{
    // Keeps point 1 at (50, 20) and gives it the two handles, with an angular tangent so the
    // handles are set independently.
    BoardTestAccess::outline(board).setPoint(1, {50, 20, 0}, h1, h2, TangentType::Angular);
}

// Handles are found only for the point already selected. At (50, 22) the click is 0.5 cm from each
// handle, and handle 2 wins the tie.
TEST(SelectAt, PicksAHandleOfTheSelectedPointOnlyAndHandleTwoOnATie)
{
    struct Case {
        const char* what;
        bool pointSelectedFirst;
        Point3d click;
        int tangent1;
        int tangent2;
        int point;
    };
    const Case cases[] = {
        {"handle 1", true, {49.5, 22, 0}, 1, -1, 1},
        {"handle 2", true, {50.5, 22, 0}, -1, 1, 1},
        {"between the two", true, {50, 22, 0}, -1, 1, 1},
        {"a handle of no selected point", false, {50.5, 22, 0}, -1, -1, -1},
        {"beyond both handles", true, {50, 24, 0}, -1, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto board = smallBoard();
        spreadHandles(*board, {49.5, 22, 0}, {50.5, 22, 0});
        const Camera view = designView(Composant::Outline);
        bool redraw = false;
        if (c.pointSelectedFirst) {
            // Selects point 1 first, so that its handles become pickable.
            ASSERT_EQ(board->selectAt(view, logicalAt(view, {50, 20, 0}), kOutline, redraw), EditResult::PointPicked);
        }
        const EditResult result = board->selectAt(view, logicalAt(view, c.click), kOutline, redraw);
        // A handle pick is reported as PointPicked and keeps its point selected. A miss clears the
        // point as well as both handles.
        EXPECT_EQ(result, c.point >= 0 ? EditResult::PointPicked : EditResult::NothingPicked);
        EXPECT_EQ(board->getSelectedTangent1(), c.tangent1);
        EXPECT_EQ(board->getSelectedTangent2(), c.tangent2);
        EXPECT_EQ(board->getSelectedPoint(), c.point);
    }
}

// A point selected on one curve says nothing about the points of another: after switching to
// the hull (three points) the outline's point 3 must not be looked up there.
TEST(SelectAt, APointSelectedOnAnotherCurveGivesNoHandle)
{
    // Outline point 3 is picked at (200, 0). Then a click on the hull must not look up index 3
    // among the hull's three points; it picks nothing, makes the hull the edited curve and asks
    // for a redraw, since the curve changed.
    auto board = smallBoard();
    bool redraw = false;
    const Camera top = designView(Composant::Outline);
    ASSERT_EQ(board->selectAt(top, logicalAt(top, {200, 0, 0}), Composant::Outline, redraw), EditResult::PointPicked);
    ASSERT_EQ(board->getSelectedPoint(), 3);
    const Camera side = designView(Composant::Hull);
    EXPECT_EQ(board->selectAt(side, logicalAt(side, {150, 0, 30}), Composant::Hull, redraw), EditResult::NothingPicked);
    EXPECT_EQ(board->getSelectedCurve(), &board->getHull());
    EXPECT_EQ(board->getSelectedPoint(), -1);
    EXPECT_TRUE(redraw);
}

// redraw is set on every call, true only when the selection changed. The first call makes the
// outline the edited curve, the second changes nothing, and the third selects the point at (150,
// 25) so that the fourth, back on the empty spot, deselects it.
TEST(SelectAt, AskForARedrawOnlyWhenTheSelectionChanged)
{
    auto board = smallBoard();
    const Camera view = designView(Composant::Outline);
    const Point2d empty = logicalAt(view, {100, 10, 0});
    bool redraw = false;
    board->selectAt(view, empty, kOutline, redraw);
    EXPECT_TRUE(redraw) << "the outline became the edited curve";
    board->selectAt(view, empty, kOutline, redraw);
    EXPECT_FALSE(redraw) << "nothing selected before or after";
    board->selectAt(view, logicalAt(view, {150, 25, 0}), kOutline, redraw);
    board->selectAt(view, empty, kOutline, redraw);
    EXPECT_TRUE(redraw) << "the point was deselected";
}

TEST(SelectAt, PicksAShownGuideOfTheComponentWhenNoPointIsNear)
{
    struct Case {
        const char* what;
        Repere guide;
        DisplayFlags flags;
        EditResult expected;
    };
    // Every case clicks at (100, 10). A vertical guide counts across its line and a horizontal
    // guide along its line. The cross 0.5 cm off belongs to both the outline and the hull, and is
    // picked. A guide of the hull alone, hidden guides, and a cross 1.5 cm off are not picked.
    const Case cases[] = {
        {"vertical line, across", {{100, 0, 0}, StyleRepere::Vertical, Composant::Outline}, kWithGuides, EditResult::GuidePicked},
        {"horizontal line, along", {{0, 10, 0}, StyleRepere::Horizontal, Composant::Outline}, kWithGuides, EditResult::GuidePicked},
        {"cross", {{100.5, 10, 0}, StyleRepere::Croix, DisplayFlags::ofComponents(Composant::Outline | Composant::Hull)}, kWithGuides, EditResult::GuidePicked},
        {"guide of the hull", {{100, 10, 0}, StyleRepere::Croix, Composant::Hull}, kWithGuides, EditResult::NothingPicked},
        {"guides hidden", {{100, 10, 0}, StyleRepere::Croix, Composant::Outline}, kOutline, EditResult::NothingPicked},
        {"cross too far", {{101.5, 10, 0}, StyleRepere::Croix, Composant::Outline}, kWithGuides, EditResult::NothingPicked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto board = smallBoard();
        // Being the only guide added, it is guide 0.
        ASSERT_TRUE(board->addRepere(Repere(c.guide.position, c.guide.style, c.guide.element)));
        const Camera view = designView(Composant::Outline);
        bool redraw = false;
        EXPECT_EQ(board->selectAt(view, logicalAt(view, {100, 10, 0}), c.flags, redraw), c.expected);
        const bool picked = c.expected == EditResult::GuidePicked;
        EXPECT_EQ(board->getSelectedRepere(), picked ? 0 : -1);
        // The guide's own selected field follows the board's selected guide index: 1 when picked,
        // 0 otherwise.
        EXPECT_EQ(board->getRepere(0).selected, picked ? 1 : 0);
        if (picked) {
            board->selectAt(view, logicalAt(view, {70, 20, 0}), c.flags, redraw);
            EXPECT_EQ(board->getSelectedRepere(), -1);
            EXPECT_EQ(board->getRepere(0).selected, 0) << "a click elsewhere deselects the guide";
        }
    }
}

TEST(SelectAt, AClickOnAnotherInnerSliceMakesItCurrent)
{
    struct Case {
        const char* what;
        // Slice 1 is current, seen at station 60. Only a click on another inner slice (slice 2's
        // rail) moves the current slice. A click on the nose or the tail slice does not, and
        // neither does a click made while a point is selected.
        Point3d click;  // on the current slice's plane (station 60)
        bool pointSelected;
        int current;
    };
    const Case cases[] = {
        {"on the current slice", {60, 25, 4}, false, 1},
        {"on the rail of slice 2", {60, 20, 5}, false, 2},
        {"on the nose slice", {60, 5, 1.5}, false, 1},
        {"on the tail slice", {60, 10, 2}, false, 1},
        {"slice 2 while a point is selected", {60, 20, 5}, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto board = smallBoard();
        BoardTestAccess::currentSlice(*board) = 1;
        const Camera view = designView(Composant::Slices, 60);
        bool redraw = false;
        if (c.pointSelected) {
            // Selects a point on the current slice first, for the last case.
            ASSERT_EQ(board->selectAt(view, logicalAt(view, {60, 25, 0}), Composant::Slices, redraw), EditResult::PointPicked);
        }
        board->selectAt(view, logicalAt(view, c.click), Composant::Slices, redraw);
        EXPECT_EQ(board->getCurrentSlice(), c.current);
        // The edited curve always follows the current slice.
        EXPECT_EQ(board->getSelectedCurve(), &board->getSlices()[std::size_t(c.current)]);
    }
}

// selectCurve returns the component's curve, its nearest control point and the distance to it. The
// outline case shows point 2 at (150, 25), 2 cm from the click at x = 148.
TEST(SelectCurve, PicksTheComponentsCurveAndItsNearestPoint)
{
    struct Case {
        Composant component;
        Point3d click;
        int nearest;
        double distance;
    };
    const Case cases[] = {
        {Composant::Outline, {148, 25, 0}, 2, 2},
        {Composant::Hull, {100, 0, 3}, 1, 3},
        {Composant::Thickness, {80, 0, 7}, 1, 1},
        {Composant::Slices, {60, 25, 7}, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(componentBit(c.component));
        auto board = smallBoard();
        const Camera view = designView(c.component, 60);
        const CurvePick pick = board->selectCurve(view, logicalAt(view, c.click), c.component);
        ASSERT_NE(pick.curve, nullptr);
        EXPECT_EQ(board->componentOf(pick.curve), c.component);
        EXPECT_EQ(board->getSelectedCurve(), pick.curve);
        EXPECT_EQ(pick.point, c.nearest);
        EXPECT_NEAR(pick.distance, c.distance, 1e-9);
    }
    auto board = smallBoard();
    // Flags naming no component, only guides, give no curve.
    EXPECT_EQ(board->selectCurve(designView(Composant::Outline), {0, 0}, DisplayFlags().with(Shown::Guides)).curve, nullptr) << "no component";
}

// Thickness edits the scaled thickness curve, and Slices edits the current slice, set here to 2.
// None leaves the edited curve as it was, which after the Slices case is slice 2 again.
TEST(EditComponent, MakesTheComponentsCurveTheEditedOneAndLeavesItForNoComponent)
{
    auto board = smallBoard();
    BoardTestAccess::currentSlice(*board) = 2;
    const std::pair<Composant, const CourbeBezier*> cases[] = {
        {Composant::Outline, &board->getOutline()},
        {Composant::Hull, &board->getHull()},
        {Composant::Thickness, &board->getThicknessScaled()},
        {Composant::Slices, &board->getSlices()[2]},
        {Composant::None, &board->getSlices()[2]},
    };
    for (const auto& [component, expected] : cases) {
        board->editComponent(component);
        EXPECT_EQ(board->getSelectedCurve(), expected) << "component " << componentBit(component);
    }
}

// The guides are a vertical line at x = 120, a horizontal line at y = 15, a cross at (90, 5), and
// a cross of the hull at (100, 10), which is not hit in the outline view. Handle 2 gives HitPoint
// because point 1 is selected first. A cross guide shows the point cursor rather than a line
// cursor.
TEST(HitTest, NamesTheCursorForWhatLiesUnderTheMouse)
{
    struct Case {
        const char* what;
        Point3d at;
        DisplayFlags flags;
        HitCode expected;
    };
    const Case cases[] = {
        {"a control point", {150, 25.5, 0}, kOutline, HitCode::HitPoint},
        {"handle 2 of the selected point", {50.5, 22, 0}, kOutline, HitCode::HitPoint},
        {"a vertical guide", {120.5, 5, 0}, kWithGuides, HitCode::HitVerticalGuide},
        {"a horizontal guide", {30, 15.5, 0}, kWithGuides, HitCode::HitHorizontalGuide},
        {"a cross guide", {90, 5, 0}, kWithGuides, HitCode::HitPoint},
        {"a guide while guides are hidden", {120.5, 5, 0}, kOutline, HitCode::NothingUnderCursor},
        {"nothing", {100, 10, 0}, kWithGuides, HitCode::NothingUnderCursor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto board = smallBoard();
        spreadHandles(*board, {49.5, 22, 0}, {50.5, 22, 0});
        board->addRepere(Repere({120, 0, 0}, StyleRepere::Vertical, Composant::Outline));
        board->addRepere(Repere({0, 15, 0}, StyleRepere::Horizontal, Composant::Outline));
        board->addRepere(Repere({90, 5, 0}, StyleRepere::Croix, Composant::Outline));
        board->addRepere(Repere({100, 10, 0}, StyleRepere::Croix, Composant::Hull));
        const Camera view = designView(Composant::Outline);
        bool redraw = false;
        ASSERT_EQ(board->selectAt(view, logicalAt(view, {50, 20, 0}), kOutline, redraw), EditResult::PointPicked);
        EXPECT_EQ(board->hitTest(view, logicalAt(view, c.at), c.flags), c.expected);
        // The hit test only names a cursor: the selected point stays 1 and no guide becomes
        // selected.
        EXPECT_EQ(board->getSelectedPoint(), 1) << "the hit test changes no selection";
        EXPECT_EQ(board->getSelectedRepere(), -1);
    }
}

// With fittings shown, the mast foot's centre shows the vertical-guide cursor and is picked before
// anything else. Without them, nothing is under the cursor there.
TEST(HitTest, FittingsComeFirstWhenShown)
{
    auto board = smallBoard();
    Boitier* mast = board->createFitting(TypeBoitier::PiedDeMat);
    ASSERT_NE(mast, nullptr);
    const Camera view = designView(Composant::Outline);
    const Point2d onMast = logicalAt(view, mast->centre());
    EXPECT_EQ(board->hitTest(view, onMast, kOutlineWithFittings), HitCode::HitVerticalGuide);
    EXPECT_EQ(board->hitTest(view, onMast, Composant::Outline), HitCode::NothingUnderCursor);
    bool redraw = false;
    ASSERT_EQ(board->selectAt(view, logicalAt(view, {150, 25, 0}), kOutlineWithFittings, redraw), EditResult::PointPicked);
    EXPECT_EQ(board->selectAt(view, onMast, kOutlineWithFittings, redraw), EditResult::FittingPicked);
    EXPECT_EQ(board->getSelectedFitting(), mast);
    // Picking the fitting drops the point selected just before.
    EXPECT_EQ(board->getSelectedPoint(), -1) << "one thing is selected at a time";
    // Reports the fitting's centre in logical coordinates, the same place used to click it.
    EXPECT_EQ(board->selectedFittingPosition(view), onMast);
    board->clearSelection();
    EXPECT_EQ(board->getSelectedFitting(), nullptr);
}

// The position reported is where the selected point, handle or guide is drawn, not where it was
// clicked. The cross at (120, 5), clicked at y = 5.5, reports (120, 5). With nothing selected it
// is Point2d().
TEST(SelectedPosition, IsWhereTheSelectedThingIsDrawn)
{
    auto board = smallBoard();
    spreadHandles(*board, {49.5, 22, 0}, {50.5, 22, 0});
    board->addRepere(Repere({120, 5, 0}, StyleRepere::Croix, Composant::Outline));
    const Camera view = designView(Composant::Outline);
    bool redraw = false;
    board->selectAt(view, logicalAt(view, {50, 20, 0}), kWithGuides, redraw);
    EXPECT_EQ(board->selectedPosition(view), logicalAt(view, {50, 20, 0}));
    board->selectAt(view, logicalAt(view, {50.5, 22, 0}), kWithGuides, redraw);
    EXPECT_EQ(board->selectedPosition(view), logicalAt(view, {50.5, 22, 0}));
    EXPECT_EQ(board->getSelectedPoint(), 1) << "picking a handle keeps its point selected";
    board->selectAt(view, logicalAt(view, {120, 5.5, 0}), kWithGuides, redraw);
    EXPECT_EQ(board->selectedPosition(view), logicalAt(view, {120, 5, 0}));
    board->clearSelection();
    // Clearing the selection also resets the guide's own selected field.
    EXPECT_EQ(board->getRepere(0).selected, 0);
    EXPECT_EQ(board->selectedPosition(view), Point2d());
}

}  // namespace
}  // namespace marelune
