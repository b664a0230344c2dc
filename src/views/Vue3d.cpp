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

namespace marelune {

namespace {


// The standard views, one command each.
struct PresetCommand {
    CommandId id;
    ViewPreset preset;
};

constexpr PresetCommand kPresetCommands[] = {
    {IdSideView, ViewPreset::Side},
    {IdRearView, ViewPreset::Rear},
    {IdFrontView, ViewPreset::Front},
    {IdTopView, ViewPreset::Top},
    {IdBottomView, ViewPreset::Bottom},
    {IdPerspectiveView, ViewPreset::Perspective},
};

// The drawing mode a drawing-mode command chooses.
DrawingMode modeOfCommand(CommandId id)
{
    switch (id) {
    case IdWireMode:
        return DrawingMode::Wire;
    case IdSolidFast:
        return DrawingMode::SolidFast;
    case IdSolidSmoothed:
        return DrawingMode::SolidSmoothed;
    case IdDecoration:
        return DrawingMode::Decoration;
    case IdShapeLines1:
        return DrawingMode::ShapeLines1;
    case IdShapeLines2:
        return DrawingMode::ShapeLines2;
    default:
        return DrawingMode::None;
    }
}

const PresetCommand* presetCommand(CommandId id)
{
    for (const PresetCommand& c : kPresetCommands)
        if (c.id == id)
            return &c;
    return nullptr;
}

}  // namespace

Vue3d::Vue3d(CMareluneDoc& doc, QWidget* parent) : CMareluneView(doc, MenuBar::View3d, parent)
{
    setDrawingMode(DrawingMode::Wire);
    setMouseMode(MouseMode::Rotate);
    setDisplayFlags(DisplayFlags::allComponents());
    lightDistance_ = 150;
}

void Vue3d::OnInitialUpdate()
{
    if (initialised())
        return;
    CMareluneView::OnInitialUpdate();
    host().ShowToolbar(menuBar());
    host().SetHelpTopic(QStringLiteral("html\\vue3d.htm"));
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
    if (other && (drawingMode() == DrawingMode::Wire || drawingMode() == DrawingMode::WireDragging))
        ComparisonOverlay::drawWire(*other, dc, camera_);
    CMareluneView::drawContent(dc);
    if (drawingMode() == DrawingMode::WireDragging)
        WireRenderer::drawSpotLightIndicator(dc, camera_, lighting_.position);
}

// --- commands ---

void Vue3d::chooseDrawingMode(DrawingMode mode)
{
    setDrawingMode(mode);
    setOversampling(0);
    bringUpToDate();
}

bool Vue3d::onCommand(CommandId id)
{
    if (const PresetCommand* c = presetCommand(id)) {
        setView(c->preset, false);
        return true;
    }
    switch (id) {
    case IdDecoration:
        if (board().decorationLoaded())
            chooseDrawingMode(DrawingMode::Decoration);
        return true;
    case IdWireMode:
    case IdSolidFast:
    case IdSolidSmoothed:
    case IdShapeLines1:
    case IdShapeLines2:
        chooseDrawingMode(modeOfCommand(id));
        return true;
    case IdOversampling:
        oversamplingFactor_ = 3 - oversamplingFactor_;
        setOversampling(oversamplingFactor_);
        markDirty();
        viewport()->update();
        return true;
    case IdBoxes:
        setDisplayFlags(displayFlags().toggled(Shown::Fittings));
        markDirty();
        viewport()->update();
        return true;
    case IdAutoCentre:
        automaticCentring_ = !automaticCentring_;
        if (automaticCentring_)
            setAutoFit(true);
        return true;
    default:
        return CMareluneView::onCommand(id);
    }
}

bool Vue3d::onUpdateCommand(CommandId id, CommandState& state)
{
    if (presetCommand(id))
        return true;
    switch (id) {
    case IdWireMode:
    case IdSolidFast:
    case IdSolidSmoothed:
    case IdShapeLines1:
    case IdShapeLines2:
        state.checked = drawingMode() == modeOfCommand(id);
        return true;
    case IdDecoration:
        state.enabled = board().decorationLoaded();
        state.checked = drawingMode() == DrawingMode::Decoration;
        return true;
    case IdOversampling:
        state.checked = oversampling() > 0;
        return true;
    case IdBoxes:
        state.enabled = board().hasFittings();
        state.checked = displayFlags().shows(Shown::Fittings);
        return true;
    case IdAutoCentre:
        state.checked = automaticCentring_;
        return true;
    default:
        return CMareluneView::onUpdateCommand(id, state);
    }
}

bool Vue3d::onKey(int key, int repeat, Qt::KeyboardModifiers modifiers)
{
    if (key == Qt::Key_Tab) {
        setView(ViewPreset((int(preset()) + 1) % 6), false);
        return true;
    }
    return CMareluneView::onKey(key, repeat, modifiers);
}

void Vue3d::fittedBox(Point2d& min, Point2d& max)
{
    CMareluneView::fittedBox(min, max);
    widenToTurningBox(board(), camera_.target, min, max);
}

// --- turning the board and the light ---

Vue3d::Frame Vue3d::frameAround(const Point3d& p, const Point3d& target)
{
    const SphericalAngles a = sphericalAngles(p - target);
    const double ca = std::cos(a.azimuth);
    const double sa = std::sin(a.azimuth);
    const double ce = std::cos(a.elevation);
    const double se = std::sin(a.elevation);
    return {a.length, {ce * ca, ce * sa, se}, {-sa, ca, 0}, {-se * ca, -se * sa, ce}};
}

void Vue3d::startDrag(const QPoint& px)
{
    dragStart_ = px;
    eyeAtStart_ = frameAround(camera_.eye, camera_.target);
    lightAtStart_ = frameAround(lighting_.position, camera_.target);
    savedDrawingMode_ = drawingMode();
    savedOversampling_ = oversampling();
    if (turningShaded()) {
        // Turned at the window's size; the oversampled picture comes back on release.
        setOversampling(0);
        turningFrames_ = {};
        if (savedOversampling_ == 0)
            turningFrames_.chosen = lastFrameMilliseconds();
        setDrawingMode(turningPicture(savedDrawingMode_, turningFrames_, dragWire()));
    } else {
        setDrawingMode(dragWire());
    }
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
    return mouseMode() == MouseMode::Rotate && turnsShaded(savedDrawingMode_);
}

// The eye moves on its sphere: the mouse's travel, scaled up, is laid off across the view
// direction and the result brought back to the eye's distance. The light turns by the same
// horizontal angle and by the opposite vertical one, so it keeps lighting the side turned to
// the viewer.
void Vue3d::rotateTo(const QPoint& px)
{
    const double dx = kRotationGain * (px.x() - dragStart_.x());
    const double dy = kRotationGain * (px.y() - dragStart_.y());
    const Frame& e = eyeAtStart_;
    const Point3d s{e.distance, dx, dy};
    const double length = norm(s);
    if (length <= 0)
        return;
    camera_.eye = camera_.target + (e.d * e.distance + e.eAz * dx + e.eEl * dy) * (e.distance / length);
    camera_.updateAngles();

    const SphericalAngles turn = sphericalAngles(s);
    const Frame& l = lightAtStart_;
    const double ce = std::cos(turn.elevation);
    lighting_.position = camera_.target + (l.d * (ce * std::cos(turn.azimuth)) + l.eAz * (ce * std::sin(turn.azimuth)) -
                                           l.eEl * std::sin(turn.elevation)) *
                                              l.distance;
    if (automaticCentring_)
        fitView(false);
}

// The light moves on the sphere of its distance around the target.
void Vue3d::moveLightTo(const QPoint& px)
{
    const double dx = kRotationGain * (px.x() - dragStart_.x());
    const double dy = kRotationGain * (px.y() - dragStart_.y());
    const Frame& l = lightAtStart_;
    const double length = std::sqrt(l.distance * l.distance + dx * dx + dy * dy);
    if (length <= 0)
        return;
    lighting_.position = camera_.target + (l.d * l.distance + l.eAz * dx + l.eEl * dy) * (l.distance / length);
}

void Vue3d::onLeftButtonDown(const QPoint& px, Qt::KeyboardModifiers modifiers)
{
    if ((mouseMode() == MouseMode::Rotate || mouseMode() == MouseMode::SpotLight) && !isDragging())
        startDrag(px);
    else if (mouseMode() == MouseMode::Zoom)
        automaticCentring_ = false;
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
        setDrawingMode(savedDrawingMode_);
        setOversampling(savedOversampling_);
        markDirty();
        viewport()->update();
    }
    CMareluneView::onLeftButtonUp(px);
}

}  // namespace marelune
