// The design view as a viewer: the four components, Tab and Shift+Tab through the slices and a
// click in the small top view, zoom to fit, the grid, the cursor read-out in the status bar and
// in the box beside the mouse.
#include "test_view_support.h"

#include "board/Composant.h"
#include "plans/DesignDrawing.h"
#include "views/CommandIds.h"
#include "views/Vue2d.h"

#include <QScrollBar>

#include <algorithm>

namespace marelune::test {
namespace {

using DesignView = ViewTest;

// Opens on the outline with its help topic, then runs each component's command in turn. After each
// one it checks the component, the camera preset, the help anchor, that the repainted picture has
// more than 500 inked pixels, and that the command's menu state reads as checked.
TEST_F(DesignView, StartsOnTheOutlineAndShowsEachComponent)
{
    auto view = showView<Vue2d>();
    EXPECT_EQ(view->component(), Composant::Outline);
    EXPECT_EQ(host.helpTopic, "html\\conception2.htm#outline");
    // Each row pairs a component's command with the component it must select, the preset the
    // camera must take for it and the help anchor expected afterwards; the table ends on Outline,
    // so the loop leaves the view where it started.
    struct Case {
        CommandId command;
        Composant flag;
        ViewPreset preset;
        const char* topic;
    };
    const Case cases[] = {
        {CommandId::Hull, Composant::Hull, ViewPreset::Side, "html\\conception2.htm#carene"},
        {CommandId::Thickness, Composant::Thickness, ViewPreset::Side, "html\\conception2.htm#epaisseur"},
        {CommandId::Slices, Composant::Slices, ViewPreset::Front, "html\\conception2.htm#couples"},
        {CommandId::Outline, Composant::Outline, ViewPreset::Top, "html\\conception2.htm#outline"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(view->onCommand(c.command));
        // grab() repaints the view, so backBuffer() holds the new component's picture before its
        // pixels are counted.
        view->grab();
        EXPECT_EQ(view->component(), c.flag);
        EXPECT_EQ(view->preset(), c.preset);
        EXPECT_EQ(host.helpTopic, c.topic);
        // The streamed component bit names the failing row when the pixel count is too low.
        EXPECT_GT(inkedPixels(view->backBuffer()), 500) << "component " << componentBit(c.flag);
        // onUpdateCommand fills in the state a menu item would show, and the command that just ran
        // must show as checked.
        CommandState state;
        view->onUpdateCommand(c.command, state);
        EXPECT_TRUE(state.checked);
    }
}

// Rows of the picture holding a pixel of the curvature line's red.
std::vector<int> redRows(const QImage& picture)
{
    // Each row is scanned left to right and left at its first pixel of exactly pure red, so a row
    // appears at most once and rows come out in ascending order: front() is the topmost red row
    // and back() the lowest. Blended or antialiased reds do not match.
    std::vector<int> rows;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) == qRgb(255, 0, 0)) {
                rows.push_back(y);
                break;
            }
    return rows;
}

// The outline's curvature line stands far from the board where the tail bends; scrolling to
// the end of the vertical bar must show its end, not cut it at the window's edge.
TEST_F(DesignView, TheVerticalBarReachesTheEndOfTheCurvatureLine)
{
    // A 900 by 260 window is short enough for the picture to overflow vertically; the assertion
    // below checks that before paging relies on it.
    auto view = showView<Vue2d>(900, 260);
    QScrollBar* bar = view->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the picture is taller than the window";
    struct End {
        QAbstractSlider::SliderAction action;
        bool bottom;
    };
    // The first pass pages down and the second pages back up, with 40 page steps each, a count the
    // test relies on to pin the bar at that end.
    for (const End end : {End{QAbstractSlider::SliderPageStepAdd, true}, End{QAbstractSlider::SliderPageStepSub, false}}) {
        for (int i = 0; i < 40; ++i)
            bar->triggerAction(end.action);
        view->grab();
        const QImage& picture = view->backBuffer();
        const std::vector<int> rows = redRows(picture);
        ASSERT_FALSE(rows.empty());
        // At the bottom the lowest red row must be at most height minus 3, and at the top the
        // highest must be at least row 2, so the line is not cut at either edge.
        if (end.bottom)
            EXPECT_LT(rows.back(), picture.height() - 2) << "the line's lowest point is in the window";
        else
            EXPECT_GT(rows.front(), 1) << "the line's highest point is in the window";
    }
}

// The same pixel (300, 200) is hovered in each component. The cursor point's coordinate that the
// component's plane fixes must equal that plane's value: z = 0 for the outline, y = 0 for the
// hull, and the current slice's station x for the slices.
TEST_F(DesignView, TheMousePicksPointsOnTheComponentsPlane)
{
    auto view = showView<Vue2d>();
    const QPoint at(300, 200);
    struct Case {
        CommandId command;
        // A pointer to member picks the compared coordinate, so one loop body serves all three
        // planes; for example, &Point3d::z reads the z of the cursor point.
        double Point3d::*flat;  // the coordinate fixed by the plane
        double value;
    };
    const PlancheStd& board = doc->board();
    const Case cases[] = {
        {CommandId::Outline, &Point3d::z, 0},
        {CommandId::Hull, &Point3d::y, 0},
        {CommandId::Slices, &Point3d::x, board.getSlices()[std::size_t(board.getCurrentSlice())].samples()[0].x},
    };
    for (const Case& c : cases) {
        view->onCommand(c.command);
        moveMouse(*view, at);
        EXPECT_NEAR(view->cursorPoint().*c.flat, c.value, 1e-9) << commandNumber(c.command);
    }
    // After the last move, the status bar holds the unit in pane 1 and the X, Y and Z read-outs in
    // panes 2 to 4, and the X read-out ends with the unit.
    EXPECT_EQ(host.panes[1], "cm");
    EXPECT_TRUE(host.panes[2].startsWith("X: "));
    EXPECT_TRUE(host.panes[2].endsWith(" cm")) << "coordinates carry their unit";
    EXPECT_TRUE(host.panes[3].startsWith("Y: "));
    EXPECT_TRUE(host.panes[4].startsWith("Z: "));
}

TEST_F(DesignView, TabAndShiftTabWalkTheInnerSlicesOnly)
{
    auto view = showView<Vue2d>();
    const int slices = doc->board().getSliceCount();
    ASSERT_GE(slices, 4);
    // Even with the outline shown, Tab makes slice 1 current.
    pressKey(*view, Qt::Key_Tab);
    EXPECT_EQ(doc->board().getCurrentSlice(), 1) << "Tab belongs to slice editing";

    view->onCommand(CommandId::Slices);
    std::vector<int> visited;
    // There are 2 × slices presses while only slices − 2 slices are inner, so the walk wraps at
    // least twice. After each press, the camera's reference plane must sit at minus the new
    // slice's station, so the mouse works on that slice.
    for (int i = 0; i < 2 * slices; ++i) {
        pressKey(*view, Qt::Key_Tab);
        visited.push_back(doc->board().getCurrentSlice());
        EXPECT_EQ(view->camera().refPlane.d, -doc->board().getSlices()[std::size_t(visited.back())].samples()[0].x);
    }
    // Neither the first slice nor the last is ever visited, and the loop after this one requires
    // every inner slice to be visited at least once.
    for (int s : visited) {
        EXPECT_GT(s, 0);
        EXPECT_LT(s, slices - 1);
    }
    for (int s = 1; s < slices - 1; ++s)
        EXPECT_NE(std::find(visited.begin(), visited.end(), s), visited.end()) << "slice " << s << " never shown";

    // Shift+Tab goes back the same way.
    std::vector<int> back;
    for (int i = 0; i < 2 * slices; ++i) {
        pressKey(*view, Qt::Key_Backtab, Qt::ShiftModifier);
        back.push_back(doc->board().getCurrentSlice());
    }
    // Backward presses from the last visited slice meet the forward sequence reversed, shifted by
    // one. Reversed, back runs from the slice before visited[0] up to the one before
    // visited.back(). Dropping its first entry and appending visited.back() must give visited
    // exactly. With 4 slices, visited is 2,1,2,1,… and so is the rebuilt list.
    std::reverse(back.begin(), back.end());
    back.erase(back.begin());
    back.push_back(visited.back());
    EXPECT_EQ(back, visited);
}

// The small top view along the top of the slices shows every slice edge-on: a click on one's
// line makes it the slice edited.
TEST_F(DesignView, AClickOnASliceInTheSmallTopViewMakesItCurrent)
{
    auto view = showView<Vue2d>();
    view->onCommand(CommandId::Slices);
    PlancheStd& board = doc->editedBoard();
    const int slices = board.getSliceCount();
    ASSERT_GE(slices, 4);
    // The miniature's camera is derived from the board and the view's camera, so projecting a
    // station through it gives where that slice's edge-on line is drawn.
    const Camera top = DesignDrawing::miniatureCamera(board, view->camera());
    // The order slices − 2, then 1, then 2 jumps from the last inner slice to the first and then
    // to its neighbour, so each click must set the slice rather than step to it; the final 2 is
    // what the click below must leave in place.
    for (int wanted : {slices - 2, 1, 2}) {
        const double station = board.getSlices()[std::size_t(wanted)].samples()[0].x;
        const Point2d line = top.transform.worldToLogical(top.project({station, 0, 0}, true));
        // The click lands at the projected station's logical x and at a logical y of minus half
        // the miniature's device height, converted to a pixel by the view.
        click(*view, view->logicalToPixel({line.x, -top.transform.deviceHeight / 2}));
        EXPECT_EQ(board.getCurrentSlice(), wanted);
        EXPECT_EQ(view->camera().refPlane.d, -station) << "the mouse works on the new slice's plane";
    }
    // Below the small view a click on nothing leaves the slice as it is.
    click(*view, QPoint(5, view->viewport()->height() - 5));
    EXPECT_EQ(board.getCurrentSlice(), 2);
}

TEST_F(DesignView, ZoomToFitBringsTheWholeComponentBack)
{
    auto view = showView<Vue2d>();
    view->onCommand(CommandId::ZoomToFit);
    const ViewTransform fitted = view->camera().transform;
    view->onCommand(CommandId::ZoomMode);
    for (const QPoint at : {QPoint(100, 100), QPoint(600, 300), QPoint(200, 400)})
        click(*view, at);
    ASSERT_GT(view->camera().transform.scale, fitted.scale * 1.5);
    ASSERT_FALSE(view->autoFit());

    CommandState state;
    EXPECT_TRUE(view->onUpdateCommand(CommandId::ZoomToFit, state));
    EXPECT_TRUE(state.enabled);
    view->onCommand(CommandId::ZoomToFit);
    EXPECT_DOUBLE_EQ(view->camera().transform.scale, fitted.scale);
    EXPECT_DOUBLE_EQ(view->camera().transform.offsetX, fitted.offsetX);
    EXPECT_DOUBLE_EQ(view->camera().transform.offsetY, fitted.offsetY);
    EXPECT_DOUBLE_EQ(view->camera().transform.gridStepShown, fitted.gridStepShown);
    EXPECT_TRUE(view->autoFit()) << "the picture follows the window again";
}

TEST_F(DesignView, GridAndCommandStatesFollowTheComponent)
{
    auto view = showView<Vue2d>();
    // The baseline count is taken before the Grid command, which must add more than 100 inked
    // pixels.
    const int without = inkedPixels(view->backBuffer());
    view->onCommand(CommandId::Grid);
    view->grab();
    EXPECT_GT(inkedPixels(view->backBuffer()), without + 100) << "grid lines and labels";

    // Rock and rotate are disabled in the outline and enabled in the hull. Boxes is disabled
    // there, and onUpdateCommand returns false for DesignBoxes, meaning nothing handled it.
    CommandState rock;
    view->onUpdateCommand(CommandId::RockMode, rock);
    EXPECT_FALSE(rock.enabled) << "rocking is for the hull";
    CommandState rotate;
    view->onUpdateCommand(CommandId::RotateMode, rotate);
    EXPECT_FALSE(rotate.enabled);
    view->onCommand(CommandId::Hull);
    view->onUpdateCommand(CommandId::RockMode, rock);
    view->onUpdateCommand(CommandId::RotateMode, rotate);
    EXPECT_TRUE(rock.enabled);
    EXPECT_TRUE(rotate.enabled);
    CommandState boxes;
    view->onUpdateCommand(CommandId::Boxes, boxes);
    EXPECT_FALSE(boxes.enabled);
    CommandState nobody;
    EXPECT_FALSE(view->onUpdateCommand(CommandId::DesignBoxes, nobody)) << "no code answers the design menu's Boxes";
}

TEST_F(DesignView, CursorBoxFollowsTheMouseAndStaysInsideTheWindow)
{
    auto view = showView<Vue2d>();
    moveMouse(*view, QPoint(100, 100));
    // Before the CursorPosition command, a mouse move leaves the cursor box rectangle null.
    EXPECT_TRUE(view->cursorBoxRect().isNull()) << "off until asked for";
    view->onCommand(CommandId::CursorPosition);

    // The box is checked after a fresh move at (100, 100), and it must then lie below and to the
    // right of the mouse.
    moveMouse(*view, QPoint(100, 100));
    QRect box = view->cursorBoxRect();
    ASSERT_FALSE(box.isNull());
    EXPECT_GT(box.left(), 100);
    EXPECT_GT(box.top(), 100);

    // Twenty pixels from the right edge, the box's right side must be left of the mouse, so the
    // box has flipped to the other side.
    const int nearRight = view->viewport()->width() - 20;
    moveMouse(*view, QPoint(nearRight, 100));
    box = view->cursorBoxRect();
    EXPECT_LT(box.right(), nearRight) << "turned to the left of the mouse near the right edge";

    // The press carries the left button both as the changed button and in the held buttons.
    sendMouse(view->viewport(), QEvent::MouseButtonPress, QPoint(nearRight, 100), Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(view->cursorBoxRect().isNull()) << "a button press takes the box away";
}

}  // namespace
}  // namespace marelune::test
