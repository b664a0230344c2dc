// The design view's grid and its reference lines.
#include "plans/DesignGrid.h"

#include "platform/DeviceContext.h"
#include "render/Camera.h"

#include <algorithm>
#include <cmath>

namespace marelune {

namespace {

constexpr Colour kGridColour = 0xC8C8C8;
constexpr Colour kGridTextColour = 0x808080;
constexpr Colour kReferenceColour = 0xC89696;
constexpr int kLabelGap = 4;          // logical units between the grid and its row labels
constexpr int kMaxLinesPerAxis = 2000;  // a finer grid would be a grey wash, not a grid

// The view's small font: 26 logical units (2.6 mm) high.
Font smallFont()
{
    return Font{"Arial", 26 * 72.0 / 254.0};
}

// Selects the small font and a text colour for one drawing and restores the font and alignment.
class TextStyle {
public:
    TextStyle(DeviceContext& dc, Colour colour) : dc_(dc), font_(dc.font())
    {
        dc.setFont(smallFont());
        dc.setTextColour(colour);
    }
    ~TextStyle()
    {
        dc_.setFont(font_);
        dc_.setTextAlign(AlignLeft | AlignTop);
        dc_.setTextColour(0);
    }
    TextStyle(const TextStyle&) = delete;
    TextStyle& operator=(const TextStyle&) = delete;

private:
    DeviceContext& dc_;
    Font font_;
};

// Number of lines from `first` to `last` (logical) at `spacing`, none when it would be absurd.
int lineCount(double first, double last, double spacing)
{
    if (last < first)
        return 0;
    const double n = std::floor((last - first) / spacing) + 1;
    return n > kMaxLinesPerAxis ? 0 : int(n);
}

// The board coordinate (x, y or z) that changes most from a to b.
double Point3d::*boardAxis(const Point3d& a, const Point3d& b)
{
    const double dx = std::fabs(b.x - a.x);
    const double dy = std::fabs(b.y - a.y);
    const double dz = std::fabs(b.z - a.z);
    if (dx >= dy && dx >= dz)
        return &Point3d::x;
    return dy >= dz ? &Point3d::y : &Point3d::z;
}

// The fewest decimals (whole display units first) that tell a label from its neighbour one
// step on, so that a fine step never shows the same label twice.
int distinctDecimals(double first, double step)
{
    constexpr int kMostDecimals = 3;
    for (int d = 0; d < kMostDecimals; ++d)
        if (Mesure(first).format(d) != Mesure(first + step).format(d) &&
            Mesure(first + step).format(d) != Mesure(first + 2 * step).format(d))
            return d;
    return kMostDecimals;
}

}  // namespace

double DesignGrid::stepFor(double gridStepShown, bool sliceEditing)
{
    if (!sliceEditing)
        return gridStepShown;
    return std::max(std::trunc(gridStepShown / 4), 1.0);
}

DesignGrid::DesignGrid(const Camera& camera, double step) : camera_(camera), step_(step)
{
    const ViewTransform& t = camera.transform;
    spacing_ = step * t.scale;
    if (!std::isfinite(spacing_) || spacing_ < 1)
        return;
    const double e = spacing_;
    // The first and last lines sit one step inside the device area on each side.
    x0_ = t.offsetX - e * (std::trunc(t.offsetX / e) - 1);
    const double x1 = t.offsetX + e * (std::trunc((t.deviceWidth - t.offsetX) / e) - 1) + 1;
    const double originY = t.offsetY - t.deviceHeight;
    y0_ = originY - e * (std::trunc(t.offsetY / e) - 1);
    const double y1 = originY + e * (std::trunc((t.deviceHeight - t.offsetY) / e) - 1) + 1;
    lines_ = {lineCount(x0_, x1, e), lineCount(y0_, y1, e)};
}

void DesignGrid::drawGrid(DeviceContext& dc) const
{
    if (empty())
        return;
    const double e = spacing_;
    const int left = int(x0_);
    const int right = int(x0_ + (lines_.x - 1) * e);
    const int bottom = int(y0_);
    const int top = int(y0_ + (lines_.y - 1) * e);
    // A line is labelled with the board coordinate it stands at, the one the status bar shows
    // for a point on it (seen from above the view's y runs against the board's y). Labels are
    // counted in steps so that the line through 0 reads "0", not the "-0" of a rounding error.
    const Point3d origin = camera_.pickOnPlane({x0_, y0_});
    const Point3d nextColumn = camera_.pickOnPlane({x0_ + e, y0_});
    const Point3d nextRow = camera_.pickOnPlane({x0_, y0_ + e});
    const auto columns = boardAxis(origin, nextColumn);
    const auto rows = boardAxis(origin, nextRow);
    const double columnSign = nextColumn.*columns > origin.*columns ? 1 : -1;
    const double rowSign = nextRow.*rows > origin.*rows ? 1 : -1;
    const double firstColumn = std::round(origin.*columns / step_);
    const double firstRow = std::round(origin.*rows / step_);
    const int decimals = distinctDecimals(firstColumn * step_, step_);
    const auto label = [&](double first, double sign, int i) {
        return Mesure((first + sign * i) * step_).format(decimals);
    };

    PenScope pen(dc, Pen{PenStyle::Solid, 0, kGridColour});
    TextStyle text(dc, kGridTextColour);
    const int textHeight = dc.textExtent("0").cy;

    dc.setTextAlign(AlignCentre | AlignTop);
    for (int i = 0; i < lines_.x; ++i) {
        const int x = int(x0_ + i * e);
        dc.moveTo(x, bottom);
        dc.lineTo(x, top);
        dc.textOut(x, bottom - kLabelGap, label(firstColumn, columnSign, i));
    }
    dc.setTextAlign(AlignRight | AlignTop);
    for (int i = 0; i < lines_.y; ++i) {
        const int y = int(y0_ + i * e);
        dc.moveTo(left, y);
        dc.lineTo(right, y);
        dc.textOut(left - kLabelGap, y + textHeight / 2, label(firstRow, rowSign, i));
    }
}

void DesignGrid::drawReferenceLine(DeviceContext& dc, double station, double value, StyleMesure style,
                                   bool tail) const
{
    if (empty())
        return;
    const ViewTransform& t = camera_.transform;
    const int x = int(t.worldToLogical({station, 0.0}).x);
    const int bottom = int(y0_);
    const int top = int(y0_ + (lines_.y - 1) * spacing_);

    PenScope pen(dc, Pen{PenStyle::Dotted, 0, kReferenceColour});
    dc.moveTo(x, bottom);
    dc.lineTo(x, top);

    TextStyle text(dc, kReferenceColour);
    const int textHeight = dc.textExtent("0").cy;
    const int y = int(t.worldToLogical({station, -value / 2}).y) - textHeight / 2;
    dc.setTextAlign((tail ? AlignRight : AlignLeft) | AlignTop);
    dc.textOut(x, y, Mesure(value).format(1, style));
}

}  // namespace marelune
