// The 3D view: the wire picture, turning the board and the spot light by dragging, the light
// preview while dragging, the presets and Tab, automatic centring.
#include "test_view_support.h"

#include "views/CommandIds.h"
#include "views/Vue3d.h"

#include <cmath>

namespace marelune::test {
namespace {

using View3d = ViewTest;

// Straight-line distance between two points, used to compare eye, target and light positions
// before and after a drag.
double distance(const Point3d& a, const Point3d& b)
{
    return norm(a - b);
}

TEST_F(View3d, StartsInWireModeFromThePerspectivePreset)
{
    auto view = showView<Vue3d>();
    EXPECT_EQ(view->drawingMode(), DrawingMode::Wire);
    EXPECT_EQ(view->preset(), ViewPreset::Perspective);
    EXPECT_EQ(host.toolbar, MenuBar::View3d);
    EXPECT_EQ(host.helpTopic, "html\\vue3d.htm");
    // More than 1000 inked pixels shows that the wire picture was actually drawn into the back
    // buffer and not left blank.
    EXPECT_GT(inkedPixels(view->backBuffer()), 1000);
    CommandState wire;
    // The wire command is queried only for its tick. Its return value is not checked here, unlike
    // in the loop below.
    view->onUpdateCommand(CommandId::WireMode, wire);
    EXPECT_TRUE(wire.checked);
    // Every other drawing mode and oversampling must be offered, but none of them may be ticked
    // while wire is the current mode.
    for (CommandId id : {CommandId::SolidFast, CommandId::SolidSmoothed, CommandId::ShapeLines1, CommandId::ShapeLines2,
                         CommandId::Oversampling}) {
        CommandState state;
        EXPECT_TRUE(view->onUpdateCommand(id, state));
        EXPECT_TRUE(state.enabled) << commandNumber(id);
        EXPECT_FALSE(state.checked) << commandNumber(id);
    }
    CommandState decoration;
    EXPECT_TRUE(view->onUpdateCommand(CommandId::Decoration, decoration));
    EXPECT_FALSE(decoration.enabled) << "the board has no decoration image";
}

TEST_F(View3d, RotatingDragTurnsTheEyeAndTheLightAndComesBackWithTheMouse)
{
    auto view = showView<Vue3d>();
    const Camera before = view->camera();
    const Point3d lightBefore = view->lighting().position;
    const double eyeDistance = distance(before.eye, before.target);
    // The drag starts here, and the mouse later comes back to this point, so the camera can be
    // compared with where it began.
    const QPoint start(400, 250);

    drag(*view, start, QPoint(460, 220));
    // While the button is held the picture switches to the wire-dragging preview. The release at
    // the end must bring back plain wire.
    EXPECT_EQ(view->drawingMode(), DrawingMode::WireDragging) << "light preview while dragging";
    view->grab();
    EXPECT_GT(inkedPixels(view->backBuffer()), 200);
    // A turn moves the eye around the target. The eye must move by more than 1, while its distance
    // to the target stays within a millionth of what it was.
    EXPECT_GT(distance(view->camera().eye, before.eye), 1);
    EXPECT_NE(view->camera().azimuth, before.azimuth);
    EXPECT_NEAR(distance(view->camera().eye, view->camera().target), eyeDistance, 1e-6 * eyeDistance);
    EXPECT_GT(distance(view->lighting().position, lightBefore), 1);

    // Moving back to the press point with the left button still held must put the eye and the
    // light back where they started.
    sendMouse(view->viewport(), QEvent::MouseMove, start, Qt::NoButton, Qt::LeftButton);
    EXPECT_NEAR(distance(view->camera().eye, before.eye), 0, 1e-6 * eyeDistance);
    EXPECT_NEAR(distance(view->lighting().position, lightBefore), 0, 1e-6);
    release(*view, start);
    EXPECT_EQ(view->drawingMode(), DrawingMode::Wire);
}

TEST_F(View3d, RealTimeRecomputeDragsTheFullWirePicture)
{
    // The stored Recalcul option is set before the view is built, and a drag is then expected to
    // keep the full Wire mode instead of the dragging preview.
    host.store.values["Recalcul"] = 1;
    auto view = showView<Vue3d>();
    view->setFocus();
    QFocusEvent focus(QEvent::FocusIn);
    QApplication::sendEvent(view.get(), &focus);
    drag(*view, QPoint(400, 250), QPoint(420, 250));
    EXPECT_EQ(view->drawingMode(), DrawingMode::Wire);
    release(*view, QPoint(420, 250));
}

TEST_F(View3d, SpotLightDragKeepsTheLightsDistanceAndLeavesTheEye)
{
    auto view = showView<Vue3d>();
    // Spot-light mode makes a drag move the light instead of the eye.
    view->onCommand(CommandId::SpotLightMode);
    const Camera before = view->camera();
    // The light's distance from the camera target is the radius that every later move must keep.
    const double lightDistance = distance(view->lighting().position, before.target);
    drag(*view, QPoint(400, 250), QPoint(300, 400));
    // Moves far apart, some near the window's corners, must all leave the light on the sphere of
    // that radius around the target.
    for (const QPoint p : {QPoint(10, 10), QPoint(700, 30), QPoint(650, 480)}) {
        sendMouse(view->viewport(), QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
        EXPECT_NEAR(distance(view->lighting().position, before.target), lightDistance, 1e-6 * lightDistance);
    }
    // The eye's x coordinate is compared exactly, because a spot-light drag must not touch the
    // camera at all.
    EXPECT_EQ(view->camera().eye.x, before.eye.x);
    release(*view, QPoint(650, 480));
}

TEST_F(View3d, PresetsFromTheMenuAndTabCycleThroughTheSixViews)
{
    auto view = showView<Vue3d>();
    // Each menu command paired with the preset it must select.
    const struct {
        CommandId command;
        ViewPreset preset;
    } cases[] = {{CommandId::SideView, ViewPreset::Side},   {CommandId::RearView, ViewPreset::Rear},
                 {CommandId::FrontView, ViewPreset::Front}, {CommandId::TopView, ViewPreset::Top},
                 {CommandId::BottomView, ViewPreset::Bottom}, {CommandId::PerspectiveView, ViewPreset::Perspective}};
    for (const auto& c : cases) {
        EXPECT_TRUE(view->onCommand(c.command));
        EXPECT_EQ(view->preset(), c.preset);
    }
    // After the loop the preset is Perspective. Six Tab presses then visit Top, Bottom, Side,
    // Front and Rear and come back to Perspective, an order unlike the menu's.
    std::vector<ViewPreset> seen;
    for (int i = 0; i < 6; ++i) {
        pressKey(*view, Qt::Key_Tab);
        seen.push_back(view->preset());
    }
    EXPECT_EQ(seen, (std::vector<ViewPreset>{ViewPreset::Top, ViewPreset::Bottom, ViewPreset::Side, ViewPreset::Front,
                                             ViewPreset::Rear, ViewPreset::Perspective}));
}

TEST_F(View3d, AutomaticCentringRefitsAfterTurnsUntilAZoomClick)
{
    auto view = showView<Vue3d>();
    // Zoom mode switches auto-fit off, and turning automatic centring on must switch it back on.
    view->onCommand(CommandId::ZoomMode);
    EXPECT_FALSE(view->autoFit());
    view->onCommand(CommandId::AutoCentre);
    EXPECT_TRUE(view->automaticCentring());
    EXPECT_TRUE(view->autoFit()) << "centring on brings refitting on resize back";

    view->onCommand(CommandId::RotateMode);
    // With centring on, a drag in rotate mode must leave the board's projected extent centred
    // across the device width, within 2 logical units.
    drag(*view, QPoint(400, 250), QPoint(480, 300));
    Point2d min;
    Point2d max;
    doc->editedBoard().viewExtent(view->camera(), min, max, view->drawingMode());
    const ViewTransform& t = view->camera().transform;
    EXPECT_NEAR((t.worldToLogical(min).x + t.worldToLogical(max).x) / 2, t.deviceWidth / 2, 2);
    release(*view, QPoint(480, 300));

    view->onCommand(CommandId::ZoomMode);
    // A zoom click in zoom mode sets the scale by hand, which must switch automatic centring off.
    click(*view, QPoint(300, 200));
    EXPECT_FALSE(view->automaticCentring());
}

}  // namespace
}  // namespace marelune::test

namespace marelune::test {
namespace {

// A shaded board stays shaded while it is turned: the smoothed solid while its frames are quick
// enough, the fast solid otherwise (TurningPicture), drawn at the window's size even when the
// shaper oversamples; on release the chosen picture comes back, seen from the new side.
TEST_F(View3d, TurningASolidKeepsItShadedAndTheChosenPictureComesBackOnRelease)
{
    auto view = showView<Vue3d>(400, 250);
    ASSERT_TRUE(view->onCommand(CommandId::SolidSmoothed));
    ASSERT_TRUE(view->onCommand(CommandId::Oversampling));
    view->grab();
    // Reference picture of the smoothed solid with oversampling, taken before any turn.
    const QImage solid = view->backBuffer();
    const int solidInk = inkedPixels(solid);
    const QPoint start(200, 125);
    const QPoint end(230, 110);

    drag(*view, start, end);
    // Either solid mode is accepted here, because which one is used during the drag depends on how
    // quick the frames are.
    EXPECT_TRUE(view->drawingMode() == DrawingMode::SolidSmoothed || view->drawingMode() == DrawingMode::SolidFast)
        << int(view->drawingMode());
    view->grab();
    EXPECT_EQ(view->backBuffer().size(), view->viewport()->size()) << "not oversampled while turning";
    // A solid covers far more pixels than lines do, so more than an eighth of the still solid's
    // ink counts as shaded.
    EXPECT_GT(inkedPixels(view->backBuffer()), solidInk / 8) << "a solid while dragging, not lines";
    // A further move must keep a shaded picture and never fall back to wire.
    sendMouse(view->viewport(), QEvent::MouseMove, end + QPoint(5, 0), Qt::NoButton, Qt::LeftButton);
    EXPECT_NE(view->drawingMode(), DrawingMode::Wire);

    release(*view, end);
    // Release restores the chosen smoothed mode, with oversampling still ticked.
    EXPECT_EQ(view->drawingMode(), DrawingMode::SolidSmoothed);
    CommandState oversampled;
    view->onUpdateCommand(CommandId::Oversampling, oversampled);
    EXPECT_TRUE(oversampled.checked);
    view->grab();
    EXPECT_GT(inkedPixels(view->backBuffer()), solidInk / 2);
    EXPECT_NE(view->backBuffer(), solid) << "seen from the new side";
}

TEST_F(View3d, ShadedModesAndOversamplingPaintTheBoardAndTickTheirCommand)
{
    auto view = showView<Vue3d>(400, 250);
    // Wire is the starting mode, so this buffer is the reference that each shaded mode must differ
    // from.
    const QImage wire = view->backBuffer();
    for (const CommandId id :
         {CommandId::SolidFast, CommandId::SolidSmoothed, CommandId::ShapeLines1, CommandId::ShapeLines2}) {
        ASSERT_TRUE(view->onCommand(id));
        view->grab();
        CommandState state;
        view->onUpdateCommand(id, state);
        EXPECT_TRUE(state.checked) << commandNumber(id);
        EXPECT_GT(inkedPixels(view->backBuffer()), 5000) << commandNumber(id);
        EXPECT_NE(view->backBuffer(), wire) << commandNumber(id);
    }

    ASSERT_TRUE(view->onCommand(CommandId::SolidSmoothed));
    view->grab();
    const QImage sharp = view->backBuffer();
    // The first Oversampling command doubles the back buffer in each direction. The second one
    // returns it to factor 1 while the mode stays smoothed.
    ASSERT_TRUE(view->onCommand(CommandId::Oversampling));
    view->grab();
    CommandState oversampling;
    view->onUpdateCommand(CommandId::Oversampling, oversampling);
    EXPECT_TRUE(oversampling.checked);
    EXPECT_EQ(view->backBuffer().size(), sharp.size() * 2) << "drawn twice as large";
    ASSERT_TRUE(view->onCommand(CommandId::Oversampling));
    view->grab();
    EXPECT_EQ(view->backBuffer().size(), sharp.size()) << "factor 1, still smoothed";
    EXPECT_NE(view->backBuffer(), sharp);
    // Switching to wire must clear the oversampling tick.
    ASSERT_TRUE(view->onCommand(CommandId::WireMode));
    view->onUpdateCommand(CommandId::Oversampling, oversampling);
    EXPECT_FALSE(oversampling.checked) << "a drawing mode ends oversampling";
}

TEST_F(View3d, DecorationModeNeedsALoadedImage)
{
    // This test-data board carries a decoration image, which is what enables the Decoration
    // command.
    ASSERT_TRUE(doc->OnOpenDocument(QStringLiteral(MARELUNE_TEST_DATA "/gun_v41-painted.mrl")));
    auto view = showView<Vue3d>(400, 250);
    CommandState decoration;
    view->onUpdateCommand(CommandId::Decoration, decoration);
    EXPECT_TRUE(decoration.enabled);
    ASSERT_TRUE(view->onCommand(CommandId::SolidSmoothed));
    view->grab();
    // The smoothed picture without the image, which the decorated picture must differ from.
    const QImage plain = view->backBuffer();
    ASSERT_TRUE(view->onCommand(CommandId::Decoration));
    view->grab();
    EXPECT_EQ(view->drawingMode(), DrawingMode::Decoration);
    EXPECT_NE(view->backBuffer(), plain) << "the image shows on the deck";
}

}  // namespace
}  // namespace marelune::test
