// The drawing surface of the desktop program and of the batch tool: a QPainter on the screen's
// back buffer or a PNG (a QImage), on a printed page (a QPrinter) or in a PDF (a QPdfWriter).
// The board's drawing code speaks in logical units of 0.1 mm with y up; this class turns them
// into device pixels at the device's resolution: px = X·dpi/254, py = -Y·dpi/254.
#pragma once

#include "platform/DeviceContext.h"

#include <QFont>
#include <QPainter>

#include <optional>

class QImage;
class QPaintDevice;

namespace marelune {

class QtDeviceContext final : public DeviceContext {
public:
    // Paints on `device` with a painter of its own, from construction to destruction. For a
    // QImage the resolution is the image's dots per metre; set them to the resolution wanted.
    // Throws UserError ("File %s missing or protected", with `outputName`) when the device
    // cannot be painted on, such as a PDF whose file cannot be written.
    explicit QtDeviceContext(QPaintDevice& device, std::string_view outputName = {});
    // Paints with a painter the caller has begun and keeps (a view's paint event, a print loop
    // that turns pages). Its coordinates are taken as device pixels; its state is saved here
    // and put back on destruction.
    explicit QtDeviceContext(QPainter& painter);
    ~QtDeviceContext() override;
    QtDeviceContext(const QtDeviceContext&) = delete;
    QtDeviceContext& operator=(const QtDeviceContext&) = delete;

    void setPen(const Pen& pen) override;
    Pen pen() const override { return pen_; }
    void setBrush(Colour colour) override;
    Colour brush() const override { return brush_; }
    void setFont(const Font& font) override;
    Font font() const override { return font_; }
    void setTextColour(Colour colour) override { textColour_ = colour; }
    void setTextAlign(TextAlign align) override { textAlign_ = align; }

    void textOut(int x, int y, std::string_view utf8) override;
    LogicalSize textExtent(std::string_view utf8) const override;

    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void polyline(std::span<const LogicalPoint> points) override;
    void polygon(std::span<const LogicalPoint> points) override;
    void ellipse(const LogicalRect& box) override;
    void rectangle(const LogicalRect& box) override;

    // Pixels can be read only from an image; elsewhere (paper) every pixel reads as white.
    Colour pixel(int px, int py) const override;
    void setPixel(int px, int py, Colour colour) override;
    void horizontalRun(int px0, int px1, int py, Colour colour) override;
    // The image's memory when the painter would write the same bytes there.
    std::optional<PixelMemory> pixelMemory() override;

    LogicalRect clipBox() const override;
    LogicalPoint deviceToLogical(int px, int py) const override;
    int pixelsPerInchX() const override { return dpiX_; }
    int pixelsPerInchY() const override { return dpiY_; }
    bool isPrinter() const override;  // a printed page or a PDF
    LogicalSize pageSize() const override;

private:
    void begin();
    QPointF toDevice(int x, int y) const;
    QRectF toDevice(const LogicalRect& box) const;
    QPolygonF toDevice(std::span<const LogicalPoint> points) const;

    std::optional<QPainter> ownPainter_;
    QPainter& painter_;
    QPaintDevice& device_;
    QImage* image_ = nullptr;  // the device when it is an image, for pixel reads
    int dpiX_ = 96;
    int dpiY_ = 96;

    Pen pen_;
    Colour brush_ = 0xFFFFFF;
    Font font_;
    QFont qfont_;
    Colour textColour_ = 0;
    TextAlign textAlign_;
    QPointF current_;  // the pen's position for lineTo, device pixels
};

}  // namespace marelune
