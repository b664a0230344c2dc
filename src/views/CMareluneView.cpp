// The view base's life: made for a document, shown, activated, given focus, and the derived data
// its picture needs brought up to date with a progress window; the pixel <-> logical conversions.
#include "views/CMareluneView.h"

#include "views/CMareluneDoc.h"
#include "board/PlancheStd.h"
#include "platform/Progress.h"
#include "platform/Settings.h"
#include "platform/UserError.h"
#include "qt/QtProgress.h"
#include "views/ViewHost.h"

#include <QScopeGuard>
#include <QTimer>

#include <cmath>
#include <utility>

namespace marelune {

CMareluneView::CMareluneView(CMareluneDoc& doc, MenuBar menuBar, QWidget* parent)
    : QAbstractScrollArea(parent), doc_(&doc), menuBar_(menuBar)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // Both bars start hidden; mirrorScrollBar later shows or hides each one as the scroll model
    // needs.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connectScrollBars();
    // A board change rebuilds derived data through refreshFromDocument, while an overlay change
    // only redraws, since nothing derived depends on it.
    connect(&doc, &CMareluneDoc::boardChanged, this, [this] { refreshFromDocument(); });
    connect(&doc, &CMareluneDoc::overlaysChanged, this, [this] {
        markDirty();
        viewport()->update();
    });
}

CMareluneView::~CMareluneView() = default;

const PlancheStd& CMareluneView::board() const
{
    // Reads through the const document, so this path cannot reach editedBoard.
    return std::as_const(*doc_).board();
}

ViewHost& CMareluneView::host() const
{
    return doc_->host();
}

double CMareluneView::pixelsPerInch() const
{
    const int dpi = viewport()->logicalDpiX();
    // A non-positive DPI falls back to 96 pixels per inch.
    return dpi > 0 ? dpi : 96;
}

Point2d CMareluneView::pixelToLogical(const QPoint& px) const
{
    // With 254 logical units per inch (0.1 mm) at 96 dpi, k is about 2.646: pixel (96, 48) with no
    // page scroll gives (254, -127). The y sign flips because pixel rows grow downward while
    // logical y grows up.
    const double k = kLogicalPerInch / pixelsPerInch();
    const Point2d scroll = pageScroll();
    return {px.x() * k + scroll.x, -px.y() * k - scroll.y};
}

QPoint CMareluneView::logicalToPixel(const Point2d& logical) const
{
    const double k = pixelsPerInch() / kLogicalPerInch;
    return {int(std::lround(logical.x * k)), int(std::lround(-logical.y * k))};
}

double CMareluneView::clientWidth() const
{
    return viewport()->width() * kLogicalPerInch / pixelsPerInch();
}

double CMareluneView::clientHeight() const
{
    return viewport()->height() * kLogicalPerInch / pixelsPerInch();
}

void CMareluneView::OnInitialUpdate()
{
    // showEvent calls this on every show and the frame may call it earlier; only the first call
    // copies the scene, so later shows keep the camera this view was turned to.
    if (initialised_)
        return;
    initialised_ = true;
    const Scene& scene = doc_->scene();
    camera_ = scene.camera;
    lighting_ = scene.eclairage;
    background_ = scene.background;
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    camera_.transform.setDeviceSize(clientWidth(), clientHeight(), true);
}

void CMareluneView::OnActivateView(bool activate)
{
    if (!activate)
        return;
    host().ShowToolbar(menuBar_);
    // Each activation records its kind, so the document holds the kind of the view activated last.
    doc_->viewKind = viewKind();
}

void CMareluneView::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    OnInitialUpdate();
    bringUpToDate();
}

void CMareluneView::refreshFromDocument()
{
    const Scene& scene = doc_->scene();
    // Only the light's colour and intensity are taken, not its whole Eclairage, and only the grid
    // step of the camera, so this view keeps its own orientation and light placement.
    lighting_.setColour(scene.eclairage.colour);
    lighting_.intensity = scene.eclairage.intensity;
    background_ = scene.background;
    camera_.transform.gridStep = scene.camera.transform.gridStep;
    // The shown step is reset to the document's value.
    camera_.transform.gridStepShown = camera_.transform.gridStep;
    bringUpToDate();
}

void CMareluneView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    onFocus();
}

void CMareluneView::onFocus()
{
    // Read on every focus, so a changed setting takes effect the next time a view gains focus.
    realTimeRecompute_ = host().settings().readInt("Recalcul", 0) != 0;
    if (host().isCartoucheShown())
        host().RefreshCartouche(board());
}

void CMareluneView::ensureDerivedData(Progress& progress)
{
    doc_->ensureDerived(drawingMode_, progress);
}

bool CMareluneView::isReadyToDraw() const
{
    return board().isReadyFor(drawingMode_);
}

void CMareluneView::bringUpToDate()
{
    // Marked and updated first, so that a hidden or busy view still repaints with a fresh picture
    // later.
    markDirty();
    viewport()->update();
    if (!isVisible())
        return;  // showEvent brings it up to date
    // The flag is shared by all views: the progress window lets events through, so another view's
    // call would otherwise start a second build inside this one.
    if (buildingDerivedData_) {
        queueBringUpToDate();
        return;
    }
    buildingDerivedData_ = true;
    // The guard clears the flag on every way out, including an exception other than UserError.
    const auto done = qScopeGuard([] { buildingDerivedData_ = false; });
    QtProgress progress(this);
    try {
        ensureDerivedData(progress);
    } catch (const UserError&) {
        // The command that changed the board reports its own errors; the view keeps what it
        // could build and draws that.
    }
    // A repaint let through by the progress window kept the old picture.
    markDirty();
    viewport()->update();
}

void CMareluneView::queueBringUpToDate()
{
    if (bringUpToDateQueued_)
        return;
    bringUpToDateQueued_ = true;
    // A zero timer runs once the current event is handled; if the build is still running then, the
    // call queues itself again.
    QTimer::singleShot(0, this, [this] {
        bringUpToDateQueued_ = false;
        bringUpToDate();
    });
}

}  // namespace marelune
