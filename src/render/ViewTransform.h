// How a view lays the board on the screen or the page. The camera gives a flat picture of the
// board in centimetres (the view plane); this transform scales and shifts that picture into
// logical units of 0.1 mm with y pointing up (the top edge of the area at y = 0, its bottom edge
// at y = -height). It fits the board into the window with margins, zooms, pans, gives the 1:1
// scale that full-size prints need, and knows the size of a device pixel for the renderer.
#pragma once

#include "geometry/Point2d.h"
#include "platform/DeviceContext.h"

#include <climits>
#include <span>

namespace marelune {

// A device pixel: (0, 0) at the top-left of the area, y growing downwards.
struct PixelPoint {
    int x = 0;
    int y = 0;
    bool operator==(const PixelPoint&) const = default;
};

// A pair of margins as whole percentages of the world box.
struct MarginPercent {
    int x = 0;
    int y = 0;
    bool operator==(const MarginPercent&) const = default;
};

class ViewTransform {
public:
    // World box to fit, view-plane cm, and its lower-left corner as last placed.
    double worldHeight = 1.0;
    double worldWidth = 1.0;
    double originX = 0;
    double originY = 0;
    // Device area, logical units, both positive.
    double deviceHeight = 1.0;
    double deviceWidth = 1.0;
    // Translation, logical units, and logical units per centimetre.
    double offsetX = 0;
    double offsetY = 0;
    double scale = 1.0;
    // Margin on each side as a fraction of the world box's width (height).
    double marginX = 0.05;
    double marginY = 0.05;
    // The area being repainted, logical units (left < right, top > bottom). Until a view sets it,
    // it covers everything, so that a picture drawn outside a paint pass is never skipped whole.
    LogicalRect clipRect{INT_MIN, INT_MAX, INT_MAX, INT_MIN};
    // Pixel metrics, filled by setPixelMetrics: logical units per device pixel, the size of a
    // pixel in view-plane cm, and the logical position of device pixel (0, 0).
    double logicalPerPixelX = 1.0;
    double logicalPerPixelY = 1.0;
    double pixelWorldSizeX = 1.0;
    double pixelWorldSizeY = 1.0;
    double pixelOriginX = 0;
    double pixelOriginY = 0;
    // The scene's grid value (cm) and the step the design view draws with after zooming.
    double gridStep = 10.0;
    double gridStepShown = 10.0;

    // View-plane cm -> logical units, exact.
    Point2d worldToLogical(const Point2d& world) const;
    // The same, each coordinate truncated toward zero: what lines and markers are drawn at.
    LogicalPoint worldToLogicalPoint(const Point2d& world) const;
    // Logical units -> view-plane cm, the exact inverse of worldToLogical.
    Point2d logicalToWorld(const Point2d& logical) const;

    // World box w x h (cm, >= 0), then fitScale.
    void setWorldSize(double width, double height);
    // Device area in logical units; the height's sign is ignored. Refits the scale (a zoom is
    // lost), then either places the world box again or scales the offsets with the area.
    void setDeviceSize(double width, double height, bool recentre);
    // The largest scale at which the world box and its margins fit the device area. A zero world
    // size in one direction uses the other only; zero in both leaves the scale as it is.
    void fitScale();
    // Puts the world box whose lower-left corner is (cx, cy) cm into the device area: at the left
    // margin and centred vertically when the width limits it, else centred horizontally with its
    // bottom on the bottom margin.
    void place(double cx, double cy);
    // Brings the logical point (X, Y) (Y negative inside the area) to the centre of the area.
    void centreOn(const LogicalPoint& logical);
    // Enlarges by k about the centre of the device area; the grid step shown shrinks by k.
    void zoom(double k);
    // Multiplies scale, offsets and device size by k (oversampled painting); 1/k undoes it.
    void scaleAll(double k);
    // 1:1 scale (100 logical units per cm) for printing, with the world point (xMin, yMax) at
    // the top-left margin corner of a device area just large enough for the box.
    void setTrueScale(double xMin, double yMax);
    // Sets the margins as whole percentages and returns the previous ones (truncated).
    MarginPercent setMargins(int percentX, int percentY);
    void pan(double dX, double dY);  // logical units
    void setOffsets(double x, double y);  // offsetX = x, offsetY = -y
    // Moves by a% of the area's width and b% of its height; returns the previous (offsetX, -offsetY).
    Point2d panPercent(double a, double b);

    // Fits the view to a board whose drawn extent runs from `min` to `max` (view-plane cm): the
    // world box becomes the extent; on screen the box is placed, for printing it is laid out at
    // true scale without margins (the margins are kept for the next screen fit).
    void fitExtent(const Point2d& min, const Point2d& max, bool printing);

    // World coordinates (cm) of the device area's lower-left and upper-right corners.
    Point2d bottomLeftWorld() const;
    Point2d topRightWorld() const;

    // Reads the device's resolution and pixel origin; the renderer calls it before working in pixels.
    void setPixelMetrics(const DeviceContext& dc);
    Point2d pixelToLogical(int px, int py) const;
    PixelPoint logicalToPixel(const Point2d& logical) const;
    PixelPoint worldToPixel(const Point2d& world) const;
    Point2d pixelToWorld(int px, int py) const;

    // True when at least one of the logical points lies inside clipRect (edges included).
    bool anyPointInClip(std::span<const LogicalPoint> points) const;

    // The control-point marker: a circle of `radius` logical units (truncated toward zero) filled
    // with the current brush, and a cross of the same half-length, centred on the world point.
    void drawMarker(DeviceContext& dc, const Point2d& world, double radius) const;
    // A straight line between two world points in the current pen.
    void drawSegment(DeviceContext& dc, const Point2d& a, const Point2d& b) const;
};

}  // namespace marelune
