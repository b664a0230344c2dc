// The behaviour every view shares: zoom clicks, auto-fit on resize, scroll steps, the unit
// commands, the back buffer and the view-switching commands.
#include "test_view_support.h"

#include "views/CommandIds.h"
#include "platform/UserError.h"
#include "views/Vue2d.h"
#include "views/Vue3d.h"

#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>
#include <stdexcept>

namespace marelune::test {
namespace {

using BaseView = ViewTest;

// The view-plane point (cm) under a pixel of the window.
Point2d worldAt(const CMareluneView& view, const QPoint& px)
{
    // Maps a window pixel to logical coordinates, then through the camera transform to the view
    // plane.
    return view.camera().transform.logicalToWorld(view.pixelToLogical(px));
}

TEST_F(BaseView, ZoomClickBringsThePointToTheCentreAndARightClickUndoesTheScale)
{
    auto view = showView<Vue3d>();
    view->onCommand(CommandId::ZoomMode);
    EXPECT_FALSE(view->autoFit());
    const QPoint centre(view->viewport()->width() / 2, view->viewport()->height() / 2);
    // The clicked point lies 150 pixels right of and 90 above the centre, so the click has to move
    // it to the centre.
    const QPoint at(centre.x() + 150, centre.y() - 90);
    const Point2d target = worldAt(*view, at);
    const double scale = view->camera().transform.scale;

    click(*view, at);
    // A left zoom click multiplies the scale by 1.2.
    EXPECT_NEAR(view->camera().transform.scale, scale * 1.2, 1e-9);
    const Point2d atCentre = worldAt(*view, centre);
    // For example, at 96 dpi after the click with scale 1.2, this gives 254 / 96 / 1.2, about 2.2
    // cm per pixel.
    const double pixel = 254.0 / view->logicalDpiX() / view->camera().transform.scale;  // cm per pixel
    EXPECT_NEAR(atCentre.x, target.x, 2 * pixel);
    EXPECT_NEAR(atCentre.y, target.y, 2 * pixel);

    // Scroll bars may have come and narrowed the window: a right click at its centre now keeps
    // the point there and takes the scale back.
    const QPoint newCentre(view->viewport()->width() / 2, view->viewport()->height() / 2);
    const Point2d middle = worldAt(*view, newCentre);
    // A right click at the new centre divides the scale back to where it was.
    click(*view, newCentre, Qt::RightButton);
    EXPECT_NEAR(view->camera().transform.scale, scale, 1e-9);
    EXPECT_NEAR(worldAt(*view, newCentre).x, middle.x, 4 * pixel);
    EXPECT_NEAR(worldAt(*view, newCentre).y, middle.y, 4 * pixel);
}

// Sends a wheel event at a viewport point, with a vertical angle delta of angle. In Qt's units 120
// is one notch, so 240 is two notches.
void turnWheel(CMareluneView& view, const QPoint& at, int angle)
{
    QWheelEvent event(QPointF(at), view.viewport()->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, angle),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &event);
}

// Two notches forward enlarge by the zoom factor twice and one back takes one away, while the
// board point under the mouse stays under it, in the 3D view and in the design view alike.
TEST_F(BaseView, TheWheelZoomsAboutThePointUnderTheMouse)
{
    auto check = [](CMareluneView& view) {
        const QPoint at(view.viewport()->width() / 4, view.viewport()->height() / 3);
        const Point2d target = worldAt(view, at);
        const double scale = view.camera().transform.scale;
        // Two notches forward give scale × 1.2 × 1.2 = 1.44 × scale, and one notch back leaves
        // scale × 1.2.
        turnWheel(view, at, 240);
        EXPECT_NEAR(view.camera().transform.scale, scale * 1.2 * 1.2, 1e-9);
        turnWheel(view, at, -120);
        EXPECT_NEAR(view.camera().transform.scale, scale * 1.2, 1e-9);
        // A wheel zoom switches auto-fit off, so a later resize keeps the scale.
        EXPECT_FALSE(view.autoFit()) << "a resize keeps the zoom";
        const double pixel = 254.0 / view.logicalDpiX() / view.camera().transform.scale;  // cm per pixel
        EXPECT_NEAR(worldAt(view, at).x, target.x, 2 * pixel);
        EXPECT_NEAR(worldAt(view, at).y, target.y, 2 * pixel);
    };
    check(*showView<Vue3d>());
    check(*showView<Vue2d>());
}

TEST_F(BaseView, AutoFitKeepsTheBoardInTheWindowButAZoomSurvivesAResize)
{
    auto view = showView<Vue3d>(600, 400);
    // Auto-fit is still on, so growing the window from 600×400 to 1000×700 must refit the board.
    // processEvents delivers the resize first.
    view->resize(1000, 700);
    QApplication::processEvents();
    Point2d min;
    Point2d max;
    doc->editedBoard().viewExtent(view->camera(), min, max, view->drawingMode());
    const ViewTransform& t = view->camera().transform;
    const Point2d low = t.worldToLogical(min);
    const Point2d high = t.worldToLogical(max);
    // Logical y runs upward, so the extent's top is at or below 0 and its bottom no lower than
    // minus the client height, each with one unit of slack.
    EXPECT_GE(low.x, 0);
    EXPECT_LE(high.x, view->clientWidth() + 1);
    EXPECT_LE(high.y, 0);
    EXPECT_GE(low.y, -view->clientHeight() - 1);
    EXPECT_NEAR((low.x + high.x) / 2, view->clientWidth() / 2, 2) << "centred across";

    view->onCommand(CommandId::ZoomMode);
    click(*view, QPoint(500, 350));
    // t refers to the camera's own transform, so it sees changes made later. The scale set by the
    // zoom click must survive the next resize.
    const double zoomed = t.scale;
    view->resize(900, 650);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(t.scale, zoomed);
}

TEST_F(BaseView, ScrollStepsMoveAFixedShareOfTheContentAndStopAtItsEnds)
{
    auto view = showView<Vue3d>();
    view->onCommand(CommandId::ZoomMode);
    // Six clicks at 1.2 enlarge about 2.99 times, so the content overflows and the horizontal bar
    // appears.
    for (int i = 0; i < 6; ++i)
        click(*view, QPoint(400, 250));
    QScrollBar* bar = view->horizontalScrollBar();
    ASSERT_TRUE(bar->isVisible() || view->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn);
    // The bar's range plus one page spans the whole content, in scroll units.
    const int content = bar->maximum() + bar->pageStep();
    const double offset = view->camera().transform.offsetX;

    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // A single step forward lowers offsetX, by at most 5% of the content.
    const double lineStep = offset - view->camera().transform.offsetX;
    EXPECT_LE(lineStep, content * 5 / 100);
    EXPECT_GE(lineStep, 0);

    const double before = view->camera().transform.offsetX;
    bar->triggerAction(QAbstractSlider::SliderPageStepSub);
    // A page step back raises offsetX by at most 33% of the content.
    EXPECT_LE(view->camera().transform.offsetX - before, content * 33 / 100);

    // Forty line steps back are enough to reach the start of the bar.
    for (int i = 0; i < 40; ++i)
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(bar->value(), 0);
    const double atStart = view->camera().transform.offsetX;
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_DOUBLE_EQ(view->camera().transform.offsetX, atStart) << "nothing left to scroll";
    // Forty page steps forward are enough to reach the end of the bar.
    for (int i = 0; i < 40; ++i)
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(bar->value(), bar->maximum());
}

TEST_F(BaseView, UnitCommandsSnapTheReferenceDistancesAndRememberTheSystem)
{
    auto view = showView<Vue3d>();
    struct Case {
        CommandId command;
        double tail;
        double nose;
        int systeme;
    };
    const Case cases[] = {
        {CommandId::UnitMillimetre, 30, -30, 2},
        {CommandId::UnitFoot, 30.48, -30.48, 3},
        {CommandId::UnitCentimetre, 30, -30, 1},
    };
    for (const Case& c : cases) {
        // Distances of 31 and -31 are reset before each command so that every case shows the
        // snapping: 30 for the metric units, and 30.48, one foot in cm, for feet.
        doc->editedBoard().setTailRefDistance(31);
        doc->editedBoard().setNoseRefDistance(-31);
        int changes = 0;
        // Counts boardChanged signals during the command only. Exactly one is expected.
        const auto connection = QObject::connect(doc.get(), &CMareluneDoc::boardChanged, [&] { ++changes; });
        view->onCommand(c.command);
        QObject::disconnect(connection);
        EXPECT_NEAR(doc->board().getTailRefDistance(), c.tail, 1e-9) << commandNumber(c.command);
        EXPECT_NEAR(doc->board().getNoseRefDistance(), c.nose, 1e-9) << commandNumber(c.command);
        // The current unit system and the stored Systeme option must both hold the case's number.
        EXPECT_EQ(int(systemeCourant()), c.systeme);
        EXPECT_EQ(host.store.values["Systeme"], c.systeme);
        EXPECT_EQ(changes, 1);
        CommandState state;
        view->onUpdateCommand(c.command, state);
        EXPECT_TRUE(state.checked);
    }
}

TEST_F(BaseView, APartialRepaintAfterAChangeRedrawsTheWholePicture)
{
    auto view = showView<Vue3d>();
    view->onCommand(CommandId::TopView);
    // A small repaint right after the preset change fills the back buffer. A full repaint after
    // markDirty must give the same picture, which shows that the small repaint redrew everything.
    view->viewport()->repaint(QRect(0, 0, 10, 10));
    const QImage partial = view->backBuffer().copy();
    view->markDirty();
    view->viewport()->repaint();
    EXPECT_EQ(partial, view->backBuffer()) << "the part outside the small repaint was left stale";
}

// A 3D view whose drawing, once `failing`, stops half-way with the exception given.
template <typename Failure>
class FailingView : public Vue3d {
public:
    using Vue3d::Vue3d;
    // Set after the view is shown, so the first paint completes normally.
    bool failing = false;

protected:
    // Draws a line across the clip box before it may throw, so something visible is already in the
    // buffer when the exception arrives.
    void drawContent(DeviceContext& dc) override
    {
        dc.setPen(Pen{PenStyle::Solid, 0, 0x0000FF});
        const LogicalRect all = dc.clipBox();
        dc.moveTo(all.left, all.top);
        dc.lineTo(all.right, all.bottom);
        if (failing)
            throw Failure("the drawing failed");
    }
};

TEST_F(BaseView, APaintStopsQuietlyOnAUserErrorKeepingWhatWasDrawn)
{
    auto view = showView<FailingView<UserError>>();
    view->failing = true;
    view->markDirty();
    view->viewport()->repaint();
    const QImage& picture = view->backBuffer();
    // The bottom-left pixel lies off the diagonal from top-left to bottom-right and serves as the
    // background, while the centre pixel lies on the line.
    const QRgb background = picture.pixel(0, picture.height() - 1);
    EXPECT_NE(picture.pixel(picture.width() / 2, picture.height() / 2), background) << "the line drawn before the failure";
}

TEST_F(BaseView, AFaultOfTheProgramWhilePaintingIsNotSwallowed)
{
    auto view = showView<FailingView<std::logic_error>>();
    view->failing = true;
    view->markDirty();
    // A logic_error must propagate out of repaint instead of being caught like UserError.
    EXPECT_THROW(view->viewport()->repaint(), std::logic_error);
}

TEST_F(BaseView, ViewSwitchingCommandsAskTheHostAndTickTheCurrentKind)
{
    auto view = showView<Vue3d>();
    // Activating the view sets the host's toolbar and the document's view kind.
    view->OnActivateView(true);
    EXPECT_EQ(host.toolbar, MenuBar::View3d);
    EXPECT_EQ(doc->viewKind, ViewKind::View3d);
    // Each view command is passed to the host, which records the requested kinds in order.
    for (CommandId id : {CommandId::DesignMode, CommandId::View3d, CommandId::Plans})
        EXPECT_TRUE(view->onCommand(id));
    EXPECT_EQ(host.viewsAsked, (std::vector<ViewKind>{ViewKind::Design, ViewKind::View3d, ViewKind::Plans}));
    CommandState design;
    CommandState view3d;
    view->onUpdateCommand(CommandId::DesignMode, design);
    view->onUpdateCommand(CommandId::View3d, view3d);
    // Only the current kind, the 3D view, is ticked.
    EXPECT_FALSE(design.checked);
    EXPECT_TRUE(view3d.checked);

    // Cartouche shows the summary panel and hides it again.
    host.cartoucheShown = false;
    // Starting hidden, three Cartouche commands show, hide and show the panel. The refresh count
    // rises only when the panel is shown.
    for (bool shown : {true, false, true}) {
        const int refreshes = host.cartoucheRefreshes;
        view->onCommand(CommandId::Cartouche);
        CommandState cartouche;
        view->onUpdateCommand(CommandId::Cartouche, cartouche);
        EXPECT_EQ(cartouche.checked, shown);
        EXPECT_EQ(host.cartoucheRefreshes, refreshes + (shown ? 1 : 0)) << "shown with the board's figures";
    }
}

}  // namespace
}  // namespace marelune::test
