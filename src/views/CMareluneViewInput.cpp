// The view base's mouse and keys: the cursor of the mouse mode, zoom clicks, the start and end of
// a drag, and the arrow and page keys that scroll.
#include "views/CMareluneView.h"

#include "views/CMareluneDoc.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace marelune {

void CMareluneView::startDragging()
{
    dragging_ = true;
}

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

}  // namespace marelune
