// Drawing the board with a QPainter: logical 0.1 mm units with y up turned into device pixels,
// pens, brushes, fonts and texts turned into Qt's, and the pixel access the renderer needs.
#include "qt/QtDeviceContext.h"

#include "platform/StringTable.h"
#include "platform/UserError.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPaintDevice>
#include <QPen>
#include <QPolygonF>
#include <QRegion>

#include <algorithm>
#include <cassert>
#include <cmath>

namespace marelune {

namespace {

QColor toQColor(Colour c)
{
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

QPaintDevice& activeDevice(QPainter& painter)
{
    // Only checked in debug builds; the borrowed painter's device supplies the dpi and the image
    // access.
    assert(painter.isActive() && "the caller begins the painter it lends");
    return *painter.device();
}

QString toQString(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

}  // namespace

// The owned painter begins on `device` as it is built; if it fails to begin, a UserError naming
// `outputName` is thrown.
QtDeviceContext::QtDeviceContext(QPaintDevice& device, std::string_view outputName)
    : ownPainter_(std::in_place, &device), painter_(*ownPainter_), device_(device)
{
    if (!painter_.isActive())
        throw UserError(formatString(Str::FileMissing, {std::string(outputName)}));
    begin();
}

QtDeviceContext::QtDeviceContext(QPainter& painter) : painter_(painter), device_(activeDevice(painter))
{
    // The lender's painter state is saved here and restored by the destructor, so the pen, brush,
    // font and hints set through this context do not outlast it.
    painter_.save();
    begin();
}

QtDeviceContext::~QtDeviceContext()
{
    // An owned painter was never saved, so there is nothing to restore; it ends painting when it
    // is destroyed.
    if (!ownPainter_)
        painter_.restore();
}

void QtDeviceContext::begin()
{
    // Only an image device gets pixel reads and direct memory; on any other device pixel returns
    // white and pixelMemory returns none.
    if (device_.devType() == QInternal::Image)
        image_ = static_cast<QImage*>(&device_);
    // A device that reports no dpi is treated as 96 dpi, so the conversions never divide by zero.
    dpiX_ = device_.logicalDpiX() > 0 ? device_.logicalDpiX() : 96;
    dpiY_ = device_.logicalDpiY() > 0 ? device_.logicalDpiY() : 96;
    // Lines and fills land on whole pixels, as the renderer's runs and the markers expect.
    painter_.setRenderHint(QPainter::Antialiasing, false);
    // Dotted and dashed pens leave their gaps unpainted instead of filling them with the
    // background.
    painter_.setBackgroundMode(Qt::TransparentMode);
    // The stored pen, brush and font are pushed onto the painter, which may carry state of its
    // own; this has to follow the dpi, because a wide pen's pixel width depends on it.
    setPen(pen_);
    setBrush(brush_);
    setFont(font_);
}

QPointF QtDeviceContext::toDevice(int x, int y) const
{
    // At 600 dpi, logical (254, 100) becomes (600, -236): y is negated, so logical y up becomes
    // device y down, and the point is rounded to a whole pixel.
    return {std::round(double(x) * dpiX_ / kLogicalPerInch), std::round(-double(y) * dpiY_ / kLogicalPerInch)};
}

QRectF QtDeviceContext::toDevice(const LogicalRect& box) const
{
    // Negating y swaps which corner is on top, so the rectangle is normalized.
    return QRectF(toDevice(box.left, box.top), toDevice(box.right, box.bottom)).normalized();
}

QPolygonF QtDeviceContext::toDevice(std::span<const LogicalPoint> points) const
{
    QPolygonF out;
    out.reserve(qsizetype(points.size()));
    for (const LogicalPoint& p : points)
        out.append(toDevice(p.x, p.y));
    return out;
}

void QtDeviceContext::setPen(const Pen& pen)
{
    pen_ = pen;
    QPen qpen(toQColor(pen.colour));
    switch (pen.style) {
    case PenStyle::Solid:
        qpen.setStyle(Qt::SolidLine);
        break;
    case PenStyle::Dotted:
        qpen.setStyle(Qt::DotLine);
        break;
    case PenStyle::Dashed:
        qpen.setStyle(Qt::DashLine);
        break;
    }
    if (pen.width <= 0) {
        qpen.setWidth(0);  // cosmetic: one pixel at any resolution
        qpen.setCapStyle(Qt::FlatCap);
    } else {
        // A wide pen keeps its width on paper; on a coarse screen it never falls below a pixel.
        qpen.setWidthF(std::max(1.0, std::round(pen.width * dpiX_ / kLogicalPerInch)));
        qpen.setCapStyle(Qt::RoundCap);
        qpen.setJoinStyle(Qt::RoundJoin);
    }
    painter_.setPen(qpen);
}

void QtDeviceContext::setBrush(Colour colour)
{
    brush_ = colour;
    painter_.setBrush(toQColor(colour));
}

void QtDeviceContext::setFont(const Font& font)
{
    font_ = font;
    qfont_ = QFont(QString::fromStdString(font.face));
    // A point size of zero or less falls back to 10.
    qfont_.setPointSizeF(font.pointSize > 0 ? font.pointSize : 10);
    qfont_.setBold(font.bold);
    painter_.setFont(qfont_);
}

void QtDeviceContext::textOut(int x, int y, std::string_view utf8)
{
    const QString text = toQString(utf8);
    // The metrics are measured on the target device, so widths come out in the same pixels as
    // toDevice; a printer's widths differ from a screen's.
    const QFontMetricsF metrics(qfont_, &device_);
    const QPointF at = toDevice(x, y);
    const double width = metrics.horizontalAdvance(text);

    double left = at.x();
    switch (textAlign_.horizontal) {
    case HorizontalAlign::Left:
        break;
    case HorizontalAlign::Right:
        left -= width;
        break;
    case HorizontalAlign::Centre:
        left -= width / 2;
        break;
    }

    double baseline = at.y();
    switch (textAlign_.vertical) {
    case VerticalAlign::Top:
        // Device y grows downward, so for a text hung from its top the baseline is one ascent
        // below y; for Bottom it is one descent above.
        baseline += metrics.ascent();
        break;
    case VerticalAlign::Bottom:
        baseline -= metrics.descent();
        break;
    case VerticalAlign::Baseline:
        break;
    }

    // The text colour is set only between save and restore, so the line pen chosen by setPen stays
    // in force afterwards.
    painter_.save();
    painter_.setPen(toQColor(textColour_));
    painter_.drawText(QPointF(left, baseline), text);
    painter_.restore();
}

LogicalSize QtDeviceContext::textExtent(std::string_view utf8) const
{
    const QFontMetricsF metrics(qfont_, &device_);
    const double width = metrics.horizontalAdvance(toQString(utf8));
    // The height is the font's line height, whatever characters the text contains.
    return {int(std::lround(width * kLogicalPerInch / dpiX_)),
            int(std::lround(metrics.height() * kLogicalPerInch / dpiY_))};
}

void QtDeviceContext::moveTo(int x, int y)
{
    // The current position is kept in device pixels; lineTo draws from it and then moves it to the
    // line's end.
    current_ = toDevice(x, y);
}

void QtDeviceContext::lineTo(int x, int y)
{
    const QPointF to = toDevice(x, y);
    painter_.drawLine(current_, to);
    current_ = to;
}

void QtDeviceContext::polyline(std::span<const LogicalPoint> points)
{
    painter_.drawPolyline(toDevice(points));
}

void QtDeviceContext::polygon(std::span<const LogicalPoint> points)
{
    // With odd-even filling, the regions where a self-crossing outline overlaps itself are left
    // unfilled.
    painter_.drawPolygon(toDevice(points), Qt::OddEvenFill);
}

void QtDeviceContext::ellipse(const LogicalRect& box)
{
    painter_.drawEllipse(toDevice(box));
}

void QtDeviceContext::rectangle(const LogicalRect& box)
{
    painter_.drawRect(toDevice(box));
}

Colour QtDeviceContext::pixel(int px, int py) const
{
    // Off the image, or on a device that is not an image, white is returned.
    if (!image_ || !image_->valid(px, py))
        return 0xFFFFFF;
    const QRgb c = image_->pixel(px, py);
    return rgb(qRed(c), qGreen(c), qBlue(c));
}

void QtDeviceContext::setPixel(int px, int py, Colour colour)
{
    horizontalRun(px, px, py, colour);
}

void QtDeviceContext::horizontalRun(int px0, int px1, int py, Colour colour)
{
    if (px1 < px0)
        return;
    // Takes device pixels, not logical units, and both ends are inclusive: a run from 3 to 5 fills
    // three pixels; a reversed run draws nothing.
    painter_.fillRect(QRect(px0, py, px1 - px0 + 1, 1), toQColor(colour));
}

// A 32-bit image painted without a transform, a clip that leaves part of it out (the views clip
// their back buffer to all of it) or a blending mode that would change what fillRect writes. The
// painter writes into the image's own memory without detaching it, so the renderer does the
// same: the pointer comes from constScanLine, which never detaches.
std::optional<PixelMemory> QtDeviceContext::pixelMemory()
{
    if (!image_ || image_->width() == 0 || image_->height() == 0)
        return std::nullopt;
    const bool wholeImage =
        !painter_.hasClipping() || QRegion(image_->rect()).subtracted(painter_.clipRegion()).isEmpty();
    const bool direct = (image_->format() == QImage::Format_RGB32 || image_->format() == QImage::Format_ARGB32) &&
                        wholeImage && painter_.worldTransform().isIdentity() && painter_.opacity() == 1.0 &&
                        painter_.compositionMode() == QPainter::CompositionMode_SourceOver;
    if (!direct)
        return std::nullopt;
    auto* first = reinterpret_cast<std::uint32_t*>(const_cast<uchar*>(image_->constScanLine(0)));
    // The stride is in 32-bit words: 4000 bytes per line gives 1000.
    return PixelMemory{first, std::ptrdiff_t(image_->bytesPerLine() / 4), image_->width(), image_->height()};
}

LogicalRect QtDeviceContext::clipBox() const
{
    // Without clipping, the whole device counts as the clip box.
    const QRectF area = painter_.hasClipping() ? painter_.clipBoundingRect()
                                               : QRectF(0, 0, device_.width(), device_.height());
    // The top-left corner is floored and the bottom-right corner ceiled, so a partly covered edge
    // pixel stays inside the box.
    const LogicalPoint topLeft = deviceToLogical(int(std::floor(area.left())), int(std::floor(area.top())));
    const LogicalPoint bottomRight = deviceToLogical(int(std::ceil(area.right())), int(std::ceil(area.bottom())));
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

LogicalPoint QtDeviceContext::deviceToLogical(int px, int py) const
{
    // The inverse of toDevice without rounding to whole pixels; negating py turns device y down
    // back into logical y up.
    return {int(std::lround(px * kLogicalPerInch / dpiX_)), int(std::lround(-py * kLogicalPerInch / dpiY_))};
}

bool QtDeviceContext::isPrinter() const
{
    // Printers and PDF writers are paged devices; screens and images are not.
    return dynamic_cast<const QPagedPaintDevice*>(&device_) != nullptr;
}

LogicalSize QtDeviceContext::pageSize() const
{
    // At 600 dpi, a device 4800 px wide gives 2032 logical units (203.2 mm).
    return {int(std::lround(device_.width() * kLogicalPerInch / dpiX_)),
            int(std::lround(device_.height() * kLogicalPerInch / dpiY_))};
}

}  // namespace marelune
