// The 3D view: turning the board and the spot light with the mouse, presets, centring.
#include "views/Vue3d.h"

#include "views/CMareluneDoc.h"
#include "board/Composant.h"
#include "board/PlancheStd.h"
#include "render/DrawingMode.h"
#include "plans/ComparisonOverlay.h"
#include "plans/TurningBox.h"
#include "plans/WireRenderer.h"
#include "views/CommandIds.h"
#include "views/ViewHost.h"

#include <QKeyEvent>

#include <cmath>
#include <utility>

namespace marelune {

namespace {

// The standard views, one command each.
struct PresetCommand {
    CommandId id;
    ViewPreset preset;
};

constexpr PresetCommand kPresetCommands[] = {
    {CommandId::SideView, ViewPreset::Side},
    {CommandId::RearView, ViewPreset::Rear},
    {CommandId::FrontView, ViewPreset::Front},
    {CommandId::TopView, ViewPreset::Top},
    {CommandId::BottomView, ViewPreset::Bottom},
    {CommandId::PerspectiveView, ViewPreset::Perspective},
};

// The drawing modes chosen by a command each.
constexpr std::pair<CommandId, DrawingMode> kModeCommands[] = {
    {CommandId::WireMode, DrawingMode::Wire},           {CommandId::SolidFast, DrawingMode::SolidFast},
    {CommandId::SolidSmoothed, DrawingMode::SolidSmoothed}, {CommandId::ShapeLines1, DrawingMode::ShapeLines1},
    {CommandId::ShapeLines2, DrawingMode::ShapeLines2},
};

}  // namespace

// Starts in the wire picture and rotate mode with every component shown; the light distance set
// here is later used as the light's height.
Vue3d::Vue3d(CMareluneDoc& doc, QWidget* parent) : CMareluneView(doc, MenuBar::View3d, parent)
{
    setDrawingMode(DrawingMode::Wire);
    setMouseMode(MouseMode::Rotate);
    setDisplayFlags(DisplayFlags::allComponents());
    lightDistance_ = 150;
}

void Vue3d::OnInitialUpdate()
{
    // A repeated initial update returns here, so the camera and light set up below are not reset.
    if (initialised())
        return;
    CMareluneView::OnInitialUpdate();
    host().ShowToolbar(menuBar());
    host().SetHelpTopic(QStringLiteral("html\\vue3d.htm"));
    // The light starts straight above the target's x and y, at a z equal to lightDistance_ rather
    // than offset from the target's z; it is placed before setView chooses the perspective preset.
    lighting_.position = {camera_.target.x, camera_.target.y, lightDistance_};
    setView(ViewPreset::Perspective, false);
}

void Vue3d::OnActivateView(bool activate)
{
    CMareluneView::OnActivateView(activate);
    if (activate)
        host().SetHelpTopic(QStringLiteral("html\\vue3d.htm"));
}

void Vue3d::ensureDerivedData(Progress& progress)
{
    // First: the fast solid is built at the normal mesh level, which a later build keeps.
    if (turnsShaded(drawingMode()))
        document()->ensureDerived(DrawingMode::SolidFast, progress);
    CMareluneView::ensureDerivedData(progress);
}

void Vue3d::drawContent(DeviceContext& dc)
{
    // The board compared with stands behind this one in the wire pictures.
    const PlancheStd* other = document()->comparedBoard();
    // The compared board is drawn before this one so that it lies behind it, and only in the two
    // wire modes.
    if (other && (drawingMode() == DrawingMode::Wire || drawingMode() == DrawingMode::WireDragging))
        ComparisonOverlay::drawWire(*other, dc, camera_);
    CMareluneView::drawContent(dc);
    // The spot light's direction is drawn only in the drag preview, on top of the board.
    if (drawingMode() == DrawingMode::WireDragging)
        WireRenderer::drawSpotLightIndicator(dc, camera_, lighting_.position);
}

// --- commands ---

void Vue3d::chooseDrawingMode(DrawingMode mode)
{
    setDrawingMode(mode);
    // Choosing a mode drops oversampling; bringUpToDate then builds the new mode's data.
    setOversampling(0);
    bringUpToDate();
}

const CommandTable<Vue3d>& Vue3d::commands()
{
    // The table is built once, on the first call, and shared by every 3D view.
    static const CommandTable<Vue3d> table = [] {
        CommandTable<Vue3d> t{
            {CommandId::Decoration,
             [](Vue3d& v) {
                 // Without a loaded decoration the command does nothing, as its update also
                 // disables it.
                 if (v.board().decorationLoaded())
                     v.chooseDrawingMode(DrawingMode::Decoration);
             },
             [](const Vue3d& v, CommandState& state) {
                 state.enabled = v.board().decorationLoaded();
                 state.checked = v.drawingMode() == DrawingMode::Decoration;
             }},
            {CommandId::Oversampling,
             [](Vue3d& v) {
                 // The factor flips between 1 and 2: 3 - 1 = 2, then 3 - 2 = 1; the new value is
                 // applied at once.
                 v.oversamplingFactor_ = 3 - v.oversamplingFactor_;
                 v.setOversampling(v.oversamplingFactor_);
                 v.markDirty();
                 v.viewport()->update();
             },
             [](const Vue3d& v, CommandState& state) { state.checked = v.oversampling() > 0; }},
            {CommandId::Boxes,
             [](Vue3d& v) {
                 v.setDisplayFlags(v.displayFlags().toggled(Shown::Fittings));
                 v.markDirty();
                 v.viewport()->update();
             },
             [](const Vue3d& v, CommandState& state) {
                 state.enabled = v.board().hasFittings();
                 state.checked = v.displayFlags().shows(Shown::Fittings);
             }},
            {CommandId::AutoCentre,
             [](Vue3d& v) {
                 // Turning centring on also turns auto-fit on; turning it off leaves auto-fit as
                 // it was.
                 v.automaticCentring_ = !v.automaticCentring_;
                 if (v.automaticCentring_)
                     v.setAutoFit(true);
             },
             [](const Vue3d& v, CommandState& state) { state.checked = v.automaticCentring_; }},
        };
        for (const PresetCommand& c : kPresetCommands) {
            // The preset is copied by value into the lambda. These commands have no update
            // handler, so they are never checked.
            const ViewPreset preset = c.preset;
            t.add({c.id, [preset](Vue3d& v) { v.setView(preset, false); }, {}});
        }
        for (const auto& [command, chosen] : kModeCommands) {
            // Each mode command shows as checked while the view's drawing mode equals the mode it
            // chooses.
            const DrawingMode mode = chosen;
            t.add({command, [mode](Vue3d& v) { v.chooseDrawingMode(mode); },
                   [mode](const Vue3d& v, CommandState& state) { state.checked = v.drawingMode() == mode; }});
        }
        return t;
    }();
    return table;
}

bool Vue3d::onCommand(CommandId id)
{
    // The view's own commands come first, and anything not in its table goes to the base view.
    return commands().run(*this, id) || CMareluneView::onCommand(id);
}

bool Vue3d::onUpdateCommand(CommandId id, CommandState& state)
{
    return commands().update(*this, id, state) || CMareluneView::onUpdateCommand(id, state);
}

bool Vue3d::onKey(int key, int repeat, Qt::KeyboardModifiers modifiers)
{
    if (key == Qt::Key_Tab) {
        // Tab steps to the next preset by enum value, wrapping round: 5 becomes (5 + 1) % 6 = 0.
        setView(ViewPreset((int(preset()) + 1) % 6), false);
        return true;
    }
    return CMareluneView::onKey(key, repeat, modifiers);
}

void Vue3d::fittedBox(Point2d& min, Point2d& max)
{
    CMareluneView::fittedBox(min, max);
    // The base box is widened to the board's reach around the target, so no later turn can take it
    // out of the window.
    widenToTurningBox(board(), camera_.target, min, max);
}

// --- turning the board and the light ---

Vue3d::Frame Vue3d::frameAround(const Point3d& p, const Point3d& target)
{
    // The three vectors are unit vectors at right angles to one another. At azimuth 0 and
    // elevation 0, d = (1,0,0), eAz = (0,1,0) and eEl = (0,0,1).
    const SphericalAngles a = sphericalAngles(p - target);
    const double ca = std::cos(a.azimuth);
    const double sa = std::sin(a.azimuth);
    const double ce = std::cos(a.elevation);
    const double se = std::sin(a.elevation);
    return {a.length, {ce * ca, ce * sa, se}, {-sa, ca, 0}, {-se * ca, -se * sa, ce}};
}

void Vue3d::startDrag(const QPoint& px)
{
    // Everything saved here is relative to the drag's start: moves are measured from dragStart_
    // and turn these frames, and the mode and oversampling come back on release.
    dragStart_ = px;
    eyeAtStart_ = frameAround(camera_.eye, camera_.target);
    lightAtStart_ = frameAround(lighting_.position, camera_.target);
    savedDrawingMode_ = drawingMode();
    savedOversampling_ = oversampling();
    if (turningShaded()) {
        // Turned at the window's size; the oversampled picture comes back on release.
        setOversampling(0);
        turningFrames_ = {};
        // Only a frame drawn without oversampling was drawn at the size used while turning, so
        // only then does its time seed the frame choice.
        if (savedOversampling_ == 0)
            turningFrames_.chosen = lastFrameMilliseconds();
        setDrawingMode(turningPicture(savedDrawingMode_, turningFrames_, dragWire()));
    } else {
        setDrawingMode(dragWire());
    }
    // The preview mode is chosen before dragging starts, so even the first repaint of the drag
    // uses it.
    startDragging();
    markDirty();
    viewport()->update();
}

DrawingMode Vue3d::dragWire() const
{
    return realTimeRecompute() ? DrawingMode::Wire : DrawingMode::WireDragging;
}

bool Vue3d::turningShaded() const
{
    // The saved mode is tested because drawingMode() holds the preview while a drag is under way.
    return mouseMode() == MouseMode::Rotate && turnsShaded(savedDrawingMode_);
}

// The eye moves on its sphere: the mouse's travel, scaled up, is laid off across the view
// direction and the result brought back to the eye's distance. The light turns by the same
// horizontal angle and by the opposite vertical one, so it keeps lighting the side turned to
// the viewer.
void Vue3d::rotateTo(const QPoint& px)
{
    // Each pixel of travel counts as 80 units across the view, so a 10-pixel move is 800.
    const double dx = kRotationGain * (px.x() - dragStart_.x());
    const double dy = kRotationGain * (px.y() - dragStart_.y());
    const Frame& e = eyeAtStart_;
    // s is the new eye in the start frame's coordinates. With distance 300 and dx 400, length is
    // 500, and the eye ends at d·180 + eAz·240, still 300 from the target.
    const Point3d s{e.distance, dx, dy};
    const double length = norm(s);
    // A zero length can only come from a zero distance with no travel, and such a move is skipped.
    if (length <= 0)
        return;
    camera_.eye = camera_.target + (e.d * e.distance + e.eAz * dx + e.eEl * dy) * (e.distance / length);
    camera_.updateAngles();

    const SphericalAngles turn = sphericalAngles(s);
    const Frame& l = lightAtStart_;
    const double ce = std::cos(turn.elevation);
    // The light keeps its own distance; only its direction turns with the eye's turn angles.
    lighting_.position = camera_.target + (l.d * (ce * std::cos(turn.azimuth)) + l.eAz * (ce * std::sin(turn.azimuth)) -
                                           l.eEl * std::sin(turn.elevation)) *
                                              l.distance;
    // With centring on, the view is fitted again after every move of the eye.
    if (automaticCentring_)
        fitView(false);
}

// The light moves on the sphere of its distance around the target.
void Vue3d::moveLightTo(const QPoint& px)
{
    const double dx = kRotationGain * (px.x() - dragStart_.x());
    const double dy = kRotationGain * (px.y() - dragStart_.y());
    const Frame& l = lightAtStart_;
    // This is the same construction as the eye's turn, in the light's frame, so the light stays at
    // its starting distance from the target.
    const double length = std::sqrt(l.distance * l.distance + dx * dx + dy * dy);
    if (length <= 0)
        return;
    lighting_.position = camera_.target + (l.d * l.distance + l.eAz * dx + l.eEl * dy) * (l.distance / length);
}

void Vue3d::onLeftButtonDown(const QPoint& px, Qt::KeyboardModifiers modifiers)
{
    // A new drag starts only when none is under way; a click in zoom mode turns automatic centring
    // off.
    if ((mouseMode() == MouseMode::Rotate || mouseMode() == MouseMode::SpotLight) && !isDragging())
        startDrag(px);
    else if (mouseMode() == MouseMode::Zoom)
        automaticCentring_ = false;
    // The base view always gets the click, after any drag has started.
    CMareluneView::onLeftButtonDown(px, modifiers);
}

void Vue3d::onMouseMove(const QPoint& px, Qt::MouseButtons buttons)
{
    if (isDragging()) {
        if (mouseMode() == MouseMode::Rotate)
            rotateTo(px);
        else if (mouseMode() == MouseMode::SpotLight)
            moveLightTo(px);
        if (turningShaded()) {
            // Each move records the last frame's time, and the shaded turning picture is chosen
            // again from the times recorded so far.
            recordTurningFrame(turningFrames_, savedDrawingMode_, drawingMode(), lastFrameMilliseconds());
            setDrawingMode(turningPicture(savedDrawingMode_, turningFrames_, dragWire()));
        }
        markDirty();
        viewport()->update();
    }
    CMareluneView::onMouseMove(px, buttons);
}

void Vue3d::onLeftButtonUp(const QPoint& px)
{
    if (isDragging()) {
        // Release restores the mode and oversampling saved at the start of the drag, so the full
        // picture comes back.
        setDrawingMode(savedDrawingMode_);
        setOversampling(savedOversampling_);
        markDirty();
        viewport()->update();
    }
    CMareluneView::onLeftButtonUp(px);
}

}  // namespace marelune
