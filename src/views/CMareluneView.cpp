// The view base: camera copy, back buffer, scroll bars, zoom clicks and the shared commands.
#include "views/CMareluneView.h"

#include "views/CMareluneDoc.h"
#include "board/Composant.h"
#include "board/PlancheStd.h"
#include "render/DrawingMode.h"
#include "platform/Settings.h"
#include "platform/UserError.h"
#include "plans/BoardDrawing.h"
#include "qt/BoardSmoothing.h"
#include "qt/QtDeviceContext.h"
#include "platform/Progress.h"
#include "qt/QtProgress.h"
#include "units/SystemeMesure.h"
#include "views/CommandIds.h"
#include "views/ViewHost.h"
#include "views/ViewPrinting.h"

#include <QPrinter>

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QScopeGuard>
#include <QScrollBar>
#include <QWheelEvent>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <exception>

namespace marelune {

namespace {

Colour toColour(const QColor& c)
{
    return rgb(c.red(), c.green(), c.blue());
}

// The scroll model's step for a scroll bar's action; none for a drag of the thumb.
std::optional<ScrollModel::Step> stepOf(int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        return ScrollModel::Step::LineBack;
    case QAbstractSlider::SliderSingleStepAdd:
        return ScrollModel::Step::LineForward;
    case QAbstractSlider::SliderPageStepSub:
        return ScrollModel::Step::PageBack;
    case QAbstractSlider::SliderPageStepAdd:
        return ScrollModel::Step::PageForward;
    default:
        return std::nullopt;
    }
}

}  // namespace

CMareluneView::CMareluneView(CMareluneDoc& doc, MenuBar menuBar, QWidget* parent)
    : QAbstractScrollArea(parent), doc_(&doc), menuBar_(menuBar)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (const auto axis : {ScrollModel::Axis::Horizontal, ScrollModel::Axis::Vertical}) {
        QScrollBar* bar = scrollBar(axis);
        // The picture moves when the thumb is released, not while it is dragged: each move
        // redraws the whole board.
        bar->setTracking(false);
        connect(bar, &QScrollBar::actionTriggered, this, [this, axis](int action) {
            if (const std::optional<ScrollModel::Step> step = stepOf(action))
                onScrollStep(axis, *step);
        });
        connect(bar, &QScrollBar::valueChanged, this, [this, axis](int value) { onScrollValue(axis, value); });
    }
    connect(&doc, &CMareluneDoc::boardChanged, this, [this] { refreshFromDocument(); });
    connect(&doc, &CMareluneDoc::overlaysChanged, this, [this] {
        markDirty();
        viewport()->update();
    });
}

CMareluneView::~CMareluneView() = default;

const PlancheStd& CMareluneView::board() const
{
    return doc_->board();
}

ViewHost& CMareluneView::host() const
{
    return doc_->host();
}

// --- coordinates ---

double CMareluneView::pixelsPerInch() const
{
    const int dpi = viewport()->logicalDpiX();
    return dpi > 0 ? dpi : 96;
}

Point2d CMareluneView::pixelToLogical(const QPoint& px) const
{
    const double k = kLogicalPerInch / pixelsPerInch();
    const Point2d scroll = pageScroll();
    return {px.x() * k + scroll.x, -px.y() * k - scroll.y};
}

Point2d CMareluneView::pageScroll() const
{
    if (!fixedPage())
        return {};
    return {double(scroll_.bar(ScrollModel::Axis::Horizontal).position),
            double(scroll_.bar(ScrollModel::Axis::Vertical).position)};
}

void CMareluneView::scrollPageHome()
{
    scroll_.home();
    updateScrollBars();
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

// --- life of the view ---

void CMareluneView::OnInitialUpdate()
{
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
    lighting_.setColour(scene.eclairage.colour);
    lighting_.intensity = scene.eclairage.intensity;
    background_ = scene.background;
    camera_.transform.gridStep = scene.camera.transform.gridStep;
    camera_.transform.gridStepShown = camera_.transform.gridStep;
    bringUpToDate();
}

// --- derived data ---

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
    markDirty();
    viewport()->update();
    if (!isVisible())
        return;  // showEvent brings it up to date
    if (buildingDerivedData_) {
        queueBringUpToDate();
        return;
    }
    buildingDerivedData_ = true;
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
    QTimer::singleShot(0, this, [this] {
        bringUpToDateQueued_ = false;
        bringUpToDate();
    });
}

void CMareluneView::startDragging()
{
    dragging_ = true;
}

// --- painting ---

Colour CMareluneView::backgroundColour() const
{
    if (is3d(drawingMode_))
        return background_;
    return toColour(palette().color(QPalette::Base));
}

DrawingOptions CMareluneView::drawingOptions() const
{
    DrawingOptions options{mouseMode_, displayFlags_};
    options.fontFace = host().planFontFace();
    options.fontPointSize = host().planFontPointSize();
    options.station = document()->shapeStation();
    options.render.lighting = lighting_;
    return options;
}

void CMareluneView::drawContent(DeviceContext& dc)
{
    // A paint lets no window event through: it takes milliseconds, and a progress window
    // would let the board be rebuilt or another picture drawn under it.
    SilentProgress silent;
    DrawingOptions options = drawingOptions();
    options.render.progress = &silent;
    BoardDrawing::draw(board(), dc, camera_, drawingMode_, options);
    if (oversampling_ > 0)
        BoardSmoothing::run(board(), dc, camera_, drawingMode_, silent);
}

void CMareluneView::drawBackdrop(QPainter&, double) {}

// The whole buffer is redrawn whenever the picture changed, even when only part of the window
// is to be repainted: drawing just the exposed part and then calling the buffer clean would
// leave the rest of it showing the old picture at the next repaint.
void CMareluneView::redrawBackBuffer()
{
    // A repaint let through while a build shows its progress keeps the old picture.
    if (buildingDerivedData_)
        return;
    const int k = std::max(oversampling_, 1);
    const QSize size = viewport()->size() * k;
    if (size.isEmpty())
        return;
    if (backBuffer_.size() != size)
        backBuffer_ = QImage(size, QImage::Format_RGB32);
    const int dotsPerMetre = int(std::lround(pixelsPerInch() / 0.0254));
    backBuffer_.setDotsPerMeterX(dotsPerMetre);
    backBuffer_.setDotsPerMeterY(dotsPerMetre);
    QElapsedTimer clock;
    clock.start();
    const auto timed = qScopeGuard([this, &clock] { lastFrameMs_ = clock.nsecsElapsed() / 1e6; });
    const Colour background = backgroundColour();
    backBuffer_.fill(QColor(redOf(background), greenOf(background), blueOf(background)));
    dirty_ = false;
    // A page of its own is moved under the window by the painter, so that its texts and frames
    // move with what is drawn through the camera.
    QPainter painter(&backBuffer_);
    const Point2d scroll = pageScroll();
    const double pixelsPerLogical = k * pixelsPerInch() / kLogicalPerInch;
    const QPointF shift(scroll.x * pixelsPerLogical, scroll.y * pixelsPerLogical);
    painter.translate(-shift);
    painter.setClipRect(QRectF(shift, QSizeF(size)));
    QtDeviceContext dc(painter);
    dc.setBrush(background);
    dc.setPen(Pen{PenStyle::Solid, 0, 0xFFFFFF - background});
    camera_.transform.scaleAll(k);
    // However the drawing ends, the camera is back at the window's scale.
    const auto restore = qScopeGuard([this, k] { camera_.transform.scaleAll(1.0 / k); });
    camera_.transform.clipRect = dc.clipBox();
    drawBackdrop(painter, pixelsPerInch() / kLogicalPerInch);
    try {
        drawContent(dc);
    } catch (const UserError&) {
        // A paint has nobody to report to: what was drawn before the failure stays shown, and
        // the command that changed the board reports its own errors. Any other exception is a
        // fault of the program and goes on up.
    }
}

void CMareluneView::paintEvent(QPaintEvent* event)
{
    const int k = std::max(oversampling_, 1);
    if (dirty_ || backBuffer_.size() != viewport()->size() * k) {
        // A picture whose data is not built yet (something changed the board without telling
        // the views) keeps the old one until the data is built outside the paint.
        if (isReadyToDraw())
            redrawBackBuffer();
        else
            queueBringUpToDate();
    }
    QPainter painter(viewport());
    const QRect area = event->rect();
    // Shrinking drops pixels (no filtering): the picture was smoothed before.
    painter.drawImage(area, backBuffer_, QRect(area.topLeft() * k, area.size() * k));
}

void CMareluneView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    if (!initialised_ || viewport()->width() <= 0 || viewport()->height() <= 0)
        return;
    if (board().isLoaded()) {
        if (fixedPage()) {
            updateScrollBars();  // the page keeps its size and place whatever the window's size
        } else if (autoFit_) {
            fitToClient();
        } else {
            // Keep the scale and the picture's place under the top-left corner; the device area
            // follows the window so that zoom clicks still centre on the window.
            ViewTransform& t = camera_.transform;
            t.offsetY += clientHeight() - t.deviceHeight;
            t.deviceWidth = clientWidth();
            t.deviceHeight = clientHeight();
            updateScrollBars();
        }
    }
    markDirty();
    viewport()->update();
}

// --- fitting, zoom, scroll bars ---

void CMareluneView::setView(ViewPreset preset, bool printing)
{
    preset_ = preset;
    camera_.applyPreset(preset, board().dimensionsBox(), lightDistance_, lighting_);
    fitView(printing);
    doc_->clearSelection();
    markDirty();
    updateScrollBars();
    viewport()->update();
}

void CMareluneView::fitView(bool printing)
{
    Point2d min;
    Point2d max;
    fittedBox(min, max);
    camera_.transform.fitExtent(min, max, printing);
}

void CMareluneView::fittedBox(Point2d& min, Point2d& max)
{
    doc_->viewExtent(camera_, min, max, drawingMode_, doc_->shapeStationOnBoard());
}

void CMareluneView::fitToClient()
{
    camera_.transform.setDeviceSize(clientWidth(), clientHeight(), true);
    updateScrollBars();
}

void CMareluneView::zoomAt(const QPoint& px, double factor)
{
    const Point2d at = pixelToLogical(px);
    camera_.transform.centreOn(LogicalPoint{int(at.x), int(at.y)});
    camera_.transform.zoom(factor);
    markDirty();
    updateScrollBars();
    viewport()->update();
}

void CMareluneView::pictureExtent(Point2d& min, Point2d& max)
{
    doc_->viewExtent(camera_, min, max, drawingMode_);
}

void CMareluneView::updateScrollBars()
{
    if (updatingScrollBars_ || !board().isLoaded())
        return;
    updatingScrollBars_ = true;
    const int width = int(clientWidth());
    const int height = int(clientHeight());
    if (const std::optional<LogicalSize> page = fixedPage()) {
        scroll_.followPage(ScrollModel::Axis::Horizontal, page->cx, width);
        scroll_.followPage(ScrollModel::Axis::Vertical, page->cy, height);
    } else {
        Point2d min;
        Point2d max;
        pictureExtent(min, max);
        const Point2d margin = (max - min) * 0.03;
        const Point2d low = camera_.transform.worldToLogical(min - margin);
        const Point2d high = camera_.transform.worldToLogical(max + margin);
        const Point2d drawnLow = camera_.transform.worldToLogical(min);
        const Point2d drawnHigh = camera_.transform.worldToLogical(max);
        // Down the window is minus y in logical units.
        scroll_.followPicture(ScrollModel::Axis::Horizontal, {drawnLow.x, drawnHigh.x}, {low.x, high.x}, width);
        scroll_.followPicture(ScrollModel::Axis::Vertical, {-drawnHigh.y, -drawnLow.y}, {-high.y, -low.y}, height);
    }
    mirrorScrollBar(ScrollModel::Axis::Horizontal);
    mirrorScrollBar(ScrollModel::Axis::Vertical);
    updatingScrollBars_ = false;
}

QScrollBar* CMareluneView::scrollBar(ScrollModel::Axis axis) const
{
    return axis == ScrollModel::Axis::Horizontal ? horizontalScrollBar() : verticalScrollBar();
}

void CMareluneView::mirrorScrollBar(ScrollModel::Axis axis)
{
    const ScrollModel::Bar& model = scroll_.bar(axis);
    QScrollBar* bar = scrollBar(axis);
    {
        const QSignalBlocker blocker(bar);
        bar->setRange(0, model.last());
        bar->setPageStep(std::max(1, model.page));
        bar->setSingleStep(std::max(1, model.lineStep()));
        bar->setValue(model.position);
    }
    const auto policy = model.shown() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    if (axis == ScrollModel::Axis::Horizontal)
        setHorizontalScrollBarPolicy(policy);
    else
        setVerticalScrollBarPolicy(policy);
}

void CMareluneView::onScrollStep(ScrollModel::Axis axis, ScrollModel::Step step)
{
    scrollBy(axis, scroll_.scroll(axis, step));
    QScrollBar* bar = scrollBar(axis);
    const QSignalBlocker blocker(bar);
    bar->setSliderPosition(scroll_.bar(axis).position);
}

// A value the view did not set itself: the thumb was released (or the wheel turned) there.
void CMareluneView::onScrollValue(ScrollModel::Axis axis, int value)
{
    scrollBy(axis, scroll_.scrollTo(axis, value));
}

void CMareluneView::scrollBy(ScrollModel::Axis axis, int d)
{
    if (d == 0)
        return;
    if (!fixedPage()) {
        if (axis == ScrollModel::Axis::Horizontal)
            camera_.transform.offsetX -= d;
        else
            camera_.transform.offsetY += d;
    }
    markDirty();
    viewport()->update();
}

void CMareluneView::scrollContentsBy(int, int)
{
    // The view moves its picture through the camera's offsets (scrollBy), not by shifting pixels.
}

// --- mouse and keys ---

QCursor CMareluneView::cursorFor(const Point2d&)
{
    switch (mouseMode_) {
    case MouseMode::Rotate:
        return Qt::OpenHandCursor;
    case MouseMode::Zoom:
        return Qt::CrossCursor;
    case MouseMode::SpotLight:
        return Qt::PointingHandCursor;
    default:
        return Qt::ArrowCursor;
    }
}

void CMareluneView::onLeftButtonDown(const QPoint& px, Qt::KeyboardModifiers)
{
    if (mouseMode_ == MouseMode::Zoom)
        zoomAt(px, zoomFactor_);
}

void CMareluneView::onRightButtonDown(const QPoint& px)
{
    if (mouseMode_ == MouseMode::Zoom)
        zoomAt(px, 1 / zoomFactor_);
}

void CMareluneView::onLeftButtonUp(const QPoint&)
{
    dragging_ = false;
    updateScrollBars();
}

void CMareluneView::onMouseMove(const QPoint& px, Qt::MouseButtons)
{
    viewport()->setCursor(cursorFor(pixelToLogical(px)));
}

void CMareluneView::mousePressEvent(QMouseEvent* event)
{
    mouseModifiers_ = event->modifiers();
    const QPoint px = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        onLeftButtonDown(px, event->modifiers());
    else if (event->button() == Qt::RightButton)
        onRightButtonDown(px);
}

void CMareluneView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        onLeftButtonUp(event->position().toPoint());
    else if (event->button() == Qt::RightButton)
        onRightButtonUp(event->position().toPoint());
}

void CMareluneView::wheelEvent(QWheelEvent* event)
{
    const int steps = event->angleDelta().y();
    if (steps == 0 || !board().isLoaded())
        return;
    if (fixedPage()) {
        // A page of its own keeps its scale (its texts would not follow a zoom): the wheel
        // scrolls it instead, a line step a notch.
        const auto step = steps < 0 ? ScrollModel::Step::LineForward : ScrollModel::Step::LineBack;
        for (int notch = 0; notch < std::max(1, std::abs(steps) / 120); ++notch)
            onScrollStep(ScrollModel::Axis::Vertical, step);
        event->accept();
        return;
    }
    const double k = std::pow(zoomFactor_, steps / 120.0);
    const Point2d at = pixelToLogical(event->position().toPoint());
    ViewTransform& t = camera_.transform;
    // Bring the point to the centre, enlarge there, then move the centre back under the mouse.
    t.centreOn(LogicalPoint{int(std::lround(at.x)), int(std::lround(at.y))});
    t.zoom(k);
    const Point2d centre{t.deviceWidth / 2, -t.deviceHeight / 2};
    t.centreOn(LogicalPoint{int(std::lround(2 * centre.x - at.x)), int(std::lround(2 * centre.y - at.y))});
    autoFit_ = false;
    markDirty();
    updateScrollBars();
    viewport()->update();
    event->accept();
}

void CMareluneView::mouseMoveEvent(QMouseEvent* event)
{
    mouseModifiers_ = event->modifiers();
    onMouseMove(event->position().toPoint(), event->buttons());
}

bool CMareluneView::onKey(int key, int, Qt::KeyboardModifiers)
{
    using Axis = ScrollModel::Axis;
    using Step = ScrollModel::Step;
    struct KeyStep {
        int key;
        Axis axis;
        Step step;
    };
    static constexpr KeyStep keys[] = {
        {Qt::Key_PageUp, Axis::Vertical, Step::PageBack},   {Qt::Key_PageDown, Axis::Vertical, Step::PageForward},
        {Qt::Key_Left, Axis::Horizontal, Step::LineBack},   {Qt::Key_Right, Axis::Horizontal, Step::LineForward},
        {Qt::Key_Up, Axis::Vertical, Step::LineBack},       {Qt::Key_Down, Axis::Vertical, Step::LineForward},
    };
    for (const KeyStep& k : keys) {
        if (k.key != key)
            continue;
        if (scroll_.bar(k.axis).shown())
            onScrollStep(k.axis, k.step);
        return true;
    }
    return false;
}

void CMareluneView::keyPressEvent(QKeyEvent* event)
{
    // Keys a view does not use go to the frame, never to the scroll area's own scrolling.
    if (!onKey(event->key(), std::max(1, event->count()), event->modifiers()))
        event->ignore();
}

bool CMareluneView::focusNextPrevChild(bool)
{
    // Tab belongs to the views (next slice, next camera preset), not to focus moves.
    return false;
}

void CMareluneView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    onFocus();
}

void CMareluneView::onFocus()
{
    realTimeRecompute_ = host().settings().readInt("Recalcul", 0) != 0;
    if (host().isCartoucheShown())
        host().RefreshCartouche(board());
}

// --- printing ---

PrintJob CMareluneView::printJob()
{
    doc_->ensureDerived(drawingMode_);
    return PrintJob{&board(), camera_, drawingMode_, drawingOptions()};
}

void CMareluneView::printOrPreview(bool print)
{
    static QPrinter ownPrinter;
    QPrinter* const shared = host().printer();
    QPrinter& printer = shared ? *shared : ownPrinter;
    const PrintJob job = printJob();
    if (print)
        ViewPrinting::print(this, job, printer);
    else
        ViewPrinting::preview(this, job, printer);
    markDirty();
    viewport()->update();
}

}  // namespace marelune
