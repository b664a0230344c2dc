// How a view lays the board on the screen or the page: fitting, zooming, panning, true scale,
// and the conversions between view-plane centimetres, logical units and device pixels.
#include "render/ViewTransform.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace marelune {

Point2d ViewTransform::worldToLogical(const Point2d& world) const
{
    // Example: world (1, 2), scale 100, offsets (50, 30), deviceHeight 1000 give (150, -770);
    // logical y runs from 0 at the top down to -deviceHeight.
    return {world.x * scale + offsetX, world.y * scale + offsetY - deviceHeight};
}

LogicalPoint ViewTransform::worldToLogicalPoint(const Point2d& world) const
{
    const Point2d logical = worldToLogical(world);
    // int() truncates toward zero, so negative coordinates move up or right by under a unit.
    return {int(logical.x), int(logical.y)};
}

Point2d ViewTransform::logicalToWorld(const Point2d& logical) const
{
    return {(logical.x - offsetX) / scale, (logical.y - (offsetY - deviceHeight)) / scale};
}

void ViewTransform::setWorldSize(double width, double height)
{
    worldWidth = width;
    worldHeight = height;
    fitScale();
}

void ViewTransform::setDeviceSize(double width, double height, bool recentre)
{
    height = std::abs(height);
    // k is the smaller ratio of new to old size, 1 when there was no old size: 800 x 600 to 400 x
    // 400 gives 0.5, halving the offsets below.
    const double k = deviceWidth > 0 && deviceHeight > 0 ? std::min(width / deviceWidth, height / deviceHeight) : 1.0;
    deviceWidth = width;
    deviceHeight = height;
    fitScale();
    // Recentring places the extent afresh about the origin last given to place().
    if (recentre) {
        place(originX, originY);
    } else {
        offsetX *= k;
        offsetY *= k;
    }
}

void ViewTransform::fitScale()
{
    const double byWidth = deviceWidth / (worldWidth * (1 + 2 * marginX));
    const double byHeight = deviceHeight / (worldHeight * (1 + 2 * marginY));
    // With both world sizes 0, scale is left as it was.
    if (worldWidth != 0 && worldHeight != 0)
        scale = std::min(byWidth, byHeight);
    else if (worldHeight != 0)
        scale = byHeight;
    else if (worldWidth != 0)
        scale = byWidth;
}

void ViewTransform::place(double cx, double cy)
{
    const double slack = (deviceHeight - scale * worldHeight) / 2;  // half the vertical room left
    // Example: deviceHeight 600 and a board 400 high on screen leave slack 100; with marginY 0.1
    // the margin is 40, so the width limits.
    if (slack > scale * worldHeight * marginY + 0.001) {
        // Limited by the width: left edge on the left margin, centred vertically.
        offsetX = scale * (marginX * worldWidth - cx);
        offsetY = slack - scale * cy;
    } else {
        // Limited by the height: centred horizontally, bottom edge on the bottom margin.
        offsetX = (deviceWidth - scale * worldWidth) / 2 - scale * cx;
        offsetY = scale * (worldHeight * marginY - cy);
    }
    // Kept for setDeviceSize to place again.
    originX = cx;
    originY = cy;
}

void ViewTransform::centreOn(const LogicalPoint& logical)
{
    // Moves the logical point to (deviceWidth / 2, -deviceHeight / 2), the centre of the area; y
    // subtracts because logical y is the offset less deviceHeight.
    offsetX += deviceWidth / 2 - logical.x;
    offsetY -= deviceHeight / 2 + logical.y;
}

void ViewTransform::zoom(double k)
{
    // Zooms about the centre: a point at logical x = deviceWidth / 2 = c maps to k * c - (k - 1) *
    // c = c afterwards, so it stays put.
    offsetX = k * offsetX - (k - 1) * deviceWidth / 2;
    offsetY = k * offsetY - (k - 1) * deviceHeight / 2;
    scale *= k;
    gridStepShown /= k;
}

void ViewTransform::scaleAll(double k)
{
    // Device size, scale and offsets all grow by k, so the picture keeps its place relative to the
    // device.
    scale *= k;
    offsetX *= k;
    offsetY *= k;
    deviceHeight *= k;
    deviceWidth *= k;
}

void ViewTransform::setTrueScale(double xMin, double yMax)
{
    scale = 100;  // 1 cm = 100 logical units of 0.1 mm: the drawing is 1:1
    // The device becomes the extent plus its margins at 100 units per cm; xMin lands on the left
    // margin and yMax on the top margin.
    deviceWidth = (1 + 2 * marginX) * worldWidth * 100;
    deviceHeight = (1 + 2 * marginY) * worldHeight * 100;
    offsetX = (marginX * worldWidth - xMin) * 100;
    offsetY = deviceHeight - marginY * worldHeight * 100 - yMax * 100;
}

MarginPercent ViewTransform::setMargins(int percentX, int percentY)
{
    const MarginPercent previous{int(marginX * 100), int(marginY * 100)};
    marginX = percentX / 100.0;
    marginY = percentY / 100.0;
    return previous;
}

void ViewTransform::pan(double dX, double dY)
{
    offsetX += dX;
    offsetY += dY;
}

void ViewTransform::setOffsets(double x, double y)
{
    offsetX = x;
    // y is stored negated, the form panPercent returns, so setOffsets(panPercent(a, b)) restores
    // the offsets.
    offsetY = -y;
}

Point2d ViewTransform::panPercent(double a, double b)
{
    const Point2d previous{offsetX, -offsetY};
    offsetX += a * deviceWidth / 100;
    offsetY += b * deviceHeight / 100;
    return previous;
}

void ViewTransform::fitExtent(const Point2d& min, const Point2d& max, bool printing)
{
    const Point2d extent = max - min;
    setWorldSize(extent.x, extent.y);
    if (printing) {
        // Printing is exact 1:1 with no margins, which are zeroed only for setTrueScale and then
        // restored.
        const MarginPercent saved = setMargins(0, 0);
        setTrueScale(min.x, max.y);
        setMargins(saved.x, saved.y);
    } else {
        place(min.x, min.y);
    }
}

Point2d ViewTransform::bottomLeftWorld() const
{
    return {-offsetX / scale, -offsetY / scale};
}

Point2d ViewTransform::topRightWorld() const
{
    return {(deviceWidth - offsetX) / scale, (deviceHeight - offsetY) / scale};
}

void ViewTransform::setPixelMetrics(const DeviceContext& dc)
{
    const LogicalPoint origin = dc.deviceToLogical(0, 0);
    pixelOriginX = origin.x;
    pixelOriginY = origin.y;
    // Each pixel spans kLogicalPerInch / dpi logical units on its axis.
    logicalPerPixelX = kLogicalPerInch / dc.pixelsPerInchX();
    logicalPerPixelY = kLogicalPerInch / dc.pixelsPerInchY();
    // The difference of two conversions cancels the offsets, leaving one pixel's size in
    // view-plane cm.
    const Point2d pixel = logicalToWorld({logicalPerPixelX, logicalPerPixelY}) - logicalToWorld({0.0, 0.0});
    pixelWorldSizeX = pixel.x;
    pixelWorldSizeY = pixel.y;
}

Point2d ViewTransform::pixelToLogical(int px, int py) const
{
    // Pixel y grows downward while logical y grows up, hence the minus.
    return {pixelOriginX + px * logicalPerPixelX, pixelOriginY - py * logicalPerPixelY};
}

PixelPoint ViewTransform::logicalToPixel(const Point2d& logical) const
{
    // Rounds to the nearest pixel. Rounding by floor rather than truncation keeps pixels left of
    // or above the area (negative) exact too, which a cell partly off screen relies on.
    return {int(std::floor((logical.x - pixelOriginX) / logicalPerPixelX + 0.5)),
            int(std::floor((pixelOriginY - logical.y) / logicalPerPixelY + 0.5))};
}

PixelPoint ViewTransform::worldToPixel(const Point2d& world) const
{
    return logicalToPixel(worldToLogical(world));
}

Point2d ViewTransform::pixelToWorld(int px, int py) const
{
    return logicalToWorld(pixelToLogical(px, py));
}

bool ViewTransform::anyPointInClip(std::span<const LogicalPoint> points) const
{
    return std::any_of(points.begin(), points.end(), [this](const LogicalPoint& p) {
        // With y up, the clip rectangle has its top above its bottom.
        return p.x >= clipRect.left && p.x <= clipRect.right && p.y <= clipRect.top && p.y >= clipRect.bottom;
    });
}

void ViewTransform::drawMarker(DeviceContext& dc, const Point2d& world, double radius) const
{
    const LogicalPoint c = worldToLogicalPoint(world);
    const int r = int(radius);
    // The circle's box is given with top at c.y + r, as y runs up; the radius was truncated to
    // whole units.
    dc.ellipse({c.x - r, c.y + r, c.x + r, c.y - r});
    dc.moveTo(c.x - r, c.y);
    dc.lineTo(c.x + r, c.y);
    dc.moveTo(c.x, c.y - r);
    dc.lineTo(c.x, c.y + r);
}

void ViewTransform::drawSegment(DeviceContext& dc, const Point2d& a, const Point2d& b) const
{
    const LogicalPoint from = worldToLogicalPoint(a);
    const LogicalPoint to = worldToLogicalPoint(b);
    dc.moveTo(from.x, from.y);
    dc.lineTo(to.x, to.y);
}

}  // namespace marelune
