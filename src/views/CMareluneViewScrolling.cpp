// The view base's scrolling and zoom: fitting the board to the window, camera presets, zoom about
// a point, and the scroll bars, whose arithmetic ScrollModel does and which move the picture
// through the camera (or move a page of its own under the window).
#include "views/CMareluneView.h"

#include "views/CMareluneDoc.h"
#include "board/PlancheStd.h"

#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <optional>

namespace marelune {

namespace {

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

void CMareluneView::connectScrollBars()
{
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

}  // namespace marelune
