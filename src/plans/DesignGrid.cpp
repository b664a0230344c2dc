// The design view's grid and its reference lines.
#include "plans/DesignGrid.h"

#include "platform/DeviceContext.h"
#include "render/Camera.h"
#include "units/UnitFactors.h"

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
    return Font{"Arial", 26 * 72.0 / kLogicalPerInch};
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

// Number of lines from whole step `first` to whole step `last`, none when it would be absurd.
int lineCount(double first, double last)
{
    if (last < first)
        return 0;
    const double n = last - first + 1;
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

// The step of the inch ladder (1, 2, 3 and 6 times a power of twelve) nearest to `inches` in
// proportion; every one of them divides a foot or is a whole number of feet.
double nearestInchStep(double inches)
{
    constexpr double kBases[] = {1, 2, 3, 6};
    constexpr int kPowersOfTwelve = 5;  // up to 6 x 12^4 inches, wider than any window shows
    double best = 1;
    double power = 1;
    for (int k = 0; k < kPowersOfTwelve; ++k, power *= 12)
        for (const double base : kBases)
            if (std::fabs(std::log(base * power / inches)) < std::fabs(std::log(best / inches)))
                best = base * power;
    return best;
}

}  // namespace

double DesignGrid::stepFor(double gridStepShown, bool sliceEditing, SystemeMesure systeme)
{
    if (conversionSystem(systeme) == SystemeMesure::PiedsPouces)
        return nearestInchStep((sliceEditing ? gridStepShown / 4 : gridStepShown) / kCmPerInch) * kCmPerInch;
    if (!sliceEditing)
        return gridStepShown;
    return std::max(std::trunc(gridStepShown / 4), 1.0);
}

DesignGrid::DesignGrid(const Camera& camera, double step, DeviceContext& dc)
    : camera_(camera), step_(step),
      wholeInches_(conversionSystem(systemeCourant()) == SystemeMesure::PiedsPouces)
{
    const ViewTransform& t = camera.transform;
    spacing_ = step * t.scale;
    if (!std::isfinite(spacing_) || spacing_ < 1)
        return;
    const double e = spacing_;
    const double w = t.deviceWidth;
    const double h = t.deviceHeight;

    // A line is labelled with the board coordinate it stands at, the one the status bar shows
    // for a point on it (seen from above the view's y runs against the board's y).
    const Point3d bottomLeft = camera.pickOnPlane({0.0, -h});
    const Point3d bottomRight = camera.pickOnPlane({w, -h});
    const Point3d topLeft = camera.pickOnPlane({0.0, 0.0});
    const auto axisOf = [&](const Point3d& to) {
        Axis axis;
        axis.coordinate = boardAxis(bottomLeft, to);
        axis.sign = to.*axis.coordinate > bottomLeft.*axis.coordinate ? 1 : -1;
        // Across the board, feet and inches read in inches alone, as widths do.
        axis.style = axis.coordinate == &Point3d::y ? StyleMesure::PoucesSeuls : StyleMesure::Normal;
        return axis;
    };
    columns_ = axisOf(bottomRight);
    rows_ = axisOf(topLeft);
    const auto labelAt = [&](const Point3d& p, const Axis& axis) {
        return label(std::round(p.*axis.coordinate / step), axis);
    };
    decimals_ = distinctDecimals(std::round(bottomLeft.*columns_.coordinate / step) * step, step);

    // The labels take a strip left of the grid and one under it; the lines cover the rest of the
    // area, on whole steps from the view plane's origin.
    LogicalSize room;
    int halfColumnLabel = 0;
    {
        TextStyle text(dc, kGridTextColour);
        room.cx = std::max(dc.textExtent(labelAt(bottomLeft, rows_)).cx, dc.textExtent(labelAt(topLeft, rows_)).cx) +
                  kLabelGap;
        room.cy = dc.textExtent("0").cy + kLabelGap;
        halfColumnLabel = dc.textExtent(labelAt(bottomRight, columns_)).cx / 2;
    }
    const double originX = t.offsetX;
    const double originY = t.offsetY - h;
    const double firstColumn = std::ceil((room.cx - originX) / e);
    const double lastColumn = std::floor((w - 1 - halfColumnLabel - originX) / e);
    const double firstRow = std::ceil((room.cy - h - originY) / e);
    const double lastRow = std::floor((-1 - room.cy / 2 - originY) / e);
    x0_ = originX + e * firstColumn;
    y0_ = originY + e * firstRow;
    lines_ = {lineCount(firstColumn, lastColumn), lineCount(firstRow, lastRow)};
}

std::string DesignGrid::label(double steps, const Axis& axis) const
{
    // Counted in steps, so that the line through 0 reads "0", not the "-0" of a rounding error;
    // in feet and inches counted in whole inches, so that 36" reads 3'0", never 2'12".
    if (wholeInches_)
        return Mesure::ofInches(steps * std::round(step_ / kCmPerInch)).format(0, axis.style);
    return Mesure(steps * step_).format(decimals_, axis.style);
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
    const Point3d origin = camera_.pickOnPlane({x0_, y0_});
    const double firstColumn = std::round(origin.*columns_.coordinate / step_);
    const double firstRow = std::round(origin.*rows_.coordinate / step_);

    PenScope pen(dc, Pen{PenStyle::Solid, 0, kGridColour});
    TextStyle text(dc, kGridTextColour);
    const int textHeight = dc.textExtent("0").cy;

    dc.setTextAlign(AlignCentre | AlignTop);
    for (int i = 0; i < lines_.x; ++i) {
        const int x = int(x0_ + i * e);
        dc.moveTo(x, bottom);
        dc.lineTo(x, top);
        dc.textOut(x, bottom - kLabelGap, label(firstColumn + columns_.sign * i, columns_));
    }
    dc.setTextAlign(AlignRight | AlignTop);
    for (int i = 0; i < lines_.y; ++i) {
        const int y = int(y0_ + i * e);
        dc.moveTo(left, y);
        dc.lineTo(right, y);
        dc.textOut(left - kLabelGap, y + textHeight / 2, label(firstRow + rows_.sign * i, rows_));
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
