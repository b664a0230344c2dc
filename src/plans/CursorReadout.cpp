// The cursor readout of the design view.
#include "plans/CursorReadout.h"

#include "board/Composant.h"
#include "board/PlancheStd.h"
#include "plans/DrawingPens.h"
#include "render/Camera.h"
#include "units/Mesure.h"

#include <array>
#include <cmath>
#include <string>

namespace marelune {

namespace {

constexpr Colour kTextColour = 0x500000;
constexpr Pen kLinePen{PenStyle::Solid, 1, 0xA0A0A0};
constexpr double kMarkerRadius = 2;

std::string length(double cm, int decimals)
{
    return Mesure(cm).format(decimals, StyleMesure::Normal);
}

// A vertical line at view-plane x across the whole device area.
void drawVerticalLine(DeviceContext& dc, const Camera& camera, double viewX)
{
    const ViewTransform& t = camera.transform;
    PenScope pen(dc, kLinePen);
    t.drawSegment(dc, {viewX, t.bottomLeftWorld().y}, {viewX, t.topRightWorld().y});
}

}  // namespace

void CursorReadout::draw(const PlancheStd& board, DeviceContext& dc, const Camera& camera, Composant component,
                         const Point3d& cursor)
{
    const CourbeBezier* curve = board.getSelectedCurve();
    if (!curve)
        return;
    // The font is saved only after the early return above, so every path that changes it reaches
    // the restore at the end.
    const Font previousFont = dc.font();
    dc.setFont(Font{"Arial", 7.4});
    dc.setTextColour(kTextColour);
    // Both coordinates are rounded to the display unit, so the line and the numbers stand at the
    // value the label shows.
    const double x = Mesure(cursor.x).roundToUnit();
    const double y = Mesure(cursor.y).roundToUnit();
    const auto label = [&](const Point3d& at, const std::string& text) {
        camera.drawLabel(dc, at, kMarkerRadius, Camera::LabelPlace::BelowCentred, text, true);
    };
    if (component == Composant::Slices) {
        // A slice is read at |y|, so both sides of the board give the same reading.
        drawVerticalLine(dc, camera, -y);
        std::array<double, 2> xs{};
        std::array<double, 2> zs{};
        // Up to two crossings are read. With none, both heights are 0. With one, low equals high
        // and a single label is drawn. With two, low is the bottom and high the deck.
        const int n = curve->samples().xzAtY(std::fabs(y), xs, zs);
        const double low = n == 0 ? 0 : n == 1 ? zs[0] : std::min(zs[0], zs[1]);
        const double high = n == 0 ? 0 : n == 1 ? zs[0] : std::max(zs[0], zs[1]);
        label({cursor.x, y, low}, length(std::fabs(y), 1) + " " + length(low, 2));
        if (high != low)
            label({cursor.x, y, high}, length(std::fabs(y), 1) + " " + length(high, 2));
    } else {
        drawVerticalLine(dc, camera, x);
        std::array<double, 1> ys{};
        std::array<double, 1> zs{};
        const bool found = curve->samples().yzAtX(x, ys, zs) > 0;
        const double yc = found ? ys[0] : 0;
        const double zc = found ? zs[0] : 0;
        std::string text;
        // Only the first crossing at x is used. On the hull the text adds, in brackets, the length
        // along the curve from x = 0 to the cursor.
        if (component == Composant::Outline)
            text = length(x, 1) + " " + length(yc, 2);
        else if (component == Composant::Hull)
            text = length(x, 1) + "(" + length(curve->samples().lengthBetweenX(0, x), 2) + ") " + length(zc, 2);
        else
            text = length(x, 1) + " " + length(zc, 2);
        // When the curve does not reach x, the label sits at y = z = 0 and reads 0.
        label({x, yc, zc}, text);
    }
    dc.setFont(previousFont);
}

}  // namespace marelune
