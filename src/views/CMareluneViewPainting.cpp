// The view base's painting: the board drawn once into a back buffer (oversampled and smoothed
// when asked), then copied to the window as often as the window needs.
#include "views/CMareluneView.h"

#include "views/CMareluneDoc.h"
#include "board/PlancheStd.h"
#include "platform/Progress.h"
#include "platform/UserError.h"
#include "plans/BoardDrawing.h"
#include "qt/BoardSmoothing.h"
#include "qt/QtDeviceContext.h"
#include "views/ViewHost.h"

#include <QElapsedTimer>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>

namespace marelune {

namespace {

Colour toColour(const QColor& c)
{
    return rgb(c.red(), c.green(), c.blue());
}

}  // namespace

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

}  // namespace marelune
