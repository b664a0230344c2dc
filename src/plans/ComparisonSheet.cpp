// The layout of the comparison sheet: legend, outlines, profiles and the graph of differences.
#include "plans/ComparisonSheet.h"

#include "board/PlancheStd.h"
#include "geometry/Tolerances.h"
#include "plans/ComparisonOverlay.h"
#include "plans/DrawingPens.h"
#include "units/Mesure.h"
#include "units/UnitFactors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace marelune {

namespace {

constexpr Pen kFirstPen{PenStyle::Solid, 0, 0x000000};
const Pen& kSecondPen = ComparisonOverlay::kPen;
constexpr Pen kAxisPen{PenStyle::Solid, 0, 0xA0A0A0};
constexpr Pen kGridPen{PenStyle::Dotted, 0, 0xC8C8C8};

// The three differences of the graph, each in a colour of its own.
struct Series {
    const char* name;
    double BoardReading::*value;
    Colour colour;
};
constexpr std::array<Series, 3> kSeries{{
    {"width", &BoardReading::width, 0xC00000},         // blue
    {"rocker", &BoardReading::rocker, 0x008000},       // green
    {"thickness", &BoardReading::thickness, 0x0000C0},  // red
}};

std::string length(double cm, int decimals = 1, StyleMesure style = StyleMesure::Normal)
{
    return Mesure(cm).format(decimals, style);
}

bool inFeetAndInches()
{
    return conversionSystem(systemeCourant()) == SystemeMesure::PiedsPouces;
}

// The step (cm) of 1, 2 or 5 times a power of ten of the display unit (centimetres, or inches in
// feet and inches) that cuts `largest` (cm) into at most four.
double roundStep(double largest)
{
    const double unit = inFeetAndInches() ? kCmPerInch : 1;
    for (double decade = 0.1;; decade *= 10)
        for (const double m : {1.0, 2.0, 5.0})
            if (largest <= 4 * m * decade * unit)
                return m * decade * unit;
}

// A box on the sheet and the board coordinates it shows: x to the right, y up, `sx` and `sy`
// logical units per cm, (x0, y0) at the box's left edge and vertical middle.
struct Panel {
    LogicalRect box;
    double x0 = 0;
    double y0 = 0;
    double sx = 1;
    double sy = 1;

    LogicalPoint at(double x, double y) const
    {
        const double middle = (box.top + box.bottom) / 2.0;
        return {int(std::lround(box.left + (x - x0) * sx)), int(std::lround(middle + (y - y0) * sy))};
    }
};

struct Extent {
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
};

using Lines = std::vector<std::vector<Point2d>>;

Extent extentOf(const Lines& lines)
{
    Extent e{1e300, -1e300, 1e300, -1e300};
    for (const auto& line : lines)
        for (const Point2d& p : line) {
            e.minX = std::min(e.minX, p.x);
            e.maxX = std::max(e.maxX, p.x);
            e.minY = std::min(e.minY, p.y);
            e.maxY = std::max(e.maxY, p.y);
        }
    if (e.minX > e.maxX)
        return {};
    return e;
}

// The board's whole outline as drawn (the half and its mirror image), in plan.
std::vector<Point2d> wholeOutline(const PlancheStd& board)
{
    const Polygone3d& half = board.getOutline().samples();
    std::vector<Point2d> points;
    for (int i = 0; i < half.count(); ++i)
        points.push_back({half[i].x, half[i].y});
    for (int i = half.count() - 1; i >= 0; --i)
        points.push_back({half[i].x, -half[i].y});
    return points;
}

std::vector<Point2d> sideView(const Polygone3d& line)
{
    std::vector<Point2d> points;
    for (int i = 0; i < line.count(); ++i)
        points.push_back({line[i].x, line[i].z});
    return points;
}

void drawLine(DeviceContext& dc, const Panel& panel, const std::vector<Point2d>& line)
{
    std::vector<LogicalPoint> points;
    points.reserve(line.size());
    for (const Point2d& p : line)
        points.push_back(panel.at(p.x, p.y));
    if (points.size() >= 2)
        dc.polyline(points);
}

void drawSegment(DeviceContext& dc, const LogicalPoint& a, const LogicalPoint& b)
{
    dc.moveTo(a.x, a.y);
    dc.lineTo(b.x, b.y);
}

// A short stroke in `pen` and a text after it, at (x, y) the top-left of the line.
void legendEntry(DeviceContext& dc, int x, int y, int lineHeight, const Pen& pen, const std::string& text)
{
    {
        PenScope scope(dc, pen);
        drawSegment(dc, {x, y - lineHeight / 2}, {x + 3 * lineHeight, y - lineHeight / 2});
    }
    dc.setTextAlign(AlignLeft | AlignTop);
    dc.textOut(x + 4 * lineHeight, y, text);
}

std::string boardLine(const std::string& name, const PlancheStd& board)
{
    char volume[32];
    std::snprintf(volume, sizeof volume, "%.1f l", board.getVolume() * 0.001);
    return name + "   " + length(board.getLongueur()) + " x " + length(board.getLargeur(), 1, StyleMesure::PoucesSeuls) + " x " +
           length(board.getEpaisseur()) + "   " + volume;
}

// The lines of the second board, then those of the first over them.
void drawPair(DeviceContext& dc, const Panel& panel, const Lines& first, const Lines& second)
{
    {
        PenScope pen(dc, kSecondPen);
        for (const auto& line : second)
            drawLine(dc, panel, line);
    }
    PenScope pen(dc, kFirstPen);
    for (const auto& line : first)
        drawLine(dc, panel, line);
}

Lines outlines(const PlancheStd& board)
{
    return {wholeOutline(board)};
}

Lines profiles(const PlancheStd& board)
{
    return {sideView(board.getHull().samples()), sideView(board.getDeck())};
}

Extent extentOf(const Lines& first, const Lines& second)
{
    Lines all = first;
    all.insert(all.end(), second.begin(), second.end());
    return extentOf(all);
}

double largestDifference(std::span<const ComparedStation> stations)
{
    double largest = 0.5;  // cm: small differences still draw inside a readable scale
    for (const ComparedStation& s : stations)
        for (const Series& series : kSeries)
            largest = std::max(largest, std::fabs(s.a.*series.value - s.b.*series.value));
    return largest;
}

// The differences of every series at the stations, with the zero line, a dotted grid, the
// differences' values at the left and the stations' below.
void drawDifferences(DeviceContext& dc, const Panel& panel, std::span<const ComparedStation> stations,
                     double largest, int lineHeight)
{
    if (stations.empty())
        return;
    const double last = stations.back().x;
    // Horizontal lines at a round step of difference (in inches alone in feet and inches).
    const double step = roundStep(largest);
    dc.setTextAlign(AlignRight | AlignBaseline);
    for (int k = -int(largest / step); k <= int(largest / step); ++k) {
        const double d = k * step;
        PenScope pen(dc, k == 0 ? kAxisPen : kGridPen);
        drawSegment(dc, panel.at(0, d), panel.at(last, d));
        const LogicalPoint label = panel.at(0, d);
        dc.textOut(label.x - lineHeight / 2, label.y - lineHeight / 3, length(d, 2, StyleMesure::PoucesSeuls));
    }
    // Stations labelled every 30 cm (one foot in feet and inches) or more, ten labels at most.
    const double unit = inFeetAndInches() ? kCmPerFoot : 30;
    const double labelStep = unit * std::max(1.0, std::ceil(last / unit / 10));
    dc.setTextAlign(AlignCentre | AlignTop);
    for (double x = 0; x <= last + kRoundingSlack; x += labelStep) {
        const LogicalPoint bottom = panel.at(x, -1.1 * largest);
        PenScope pen(dc, kGridPen);
        drawSegment(dc, bottom, panel.at(x, 1.1 * largest));
        dc.textOut(bottom.x, bottom.y - lineHeight / 4, length(x, 0));
    }
    for (const Series& series : kSeries) {
        std::vector<Point2d> line;
        for (const ComparedStation& s : stations)
            line.push_back({s.x, s.a.*series.value - s.b.*series.value});
        PenScope pen(dc, Pen{PenStyle::Solid, 0, series.colour});
        drawLine(dc, panel, line);
    }
}

}  // namespace

void drawComparisonSheet(DeviceContext& dc, const ComparedBoards& boards, const LogicalRect& page)
{
    const int h = dc.textExtent("0").cy;
    const int margin = (page.right - page.left) / 40;
    int y = page.top - margin;
    legendEntry(dc, page.left + margin, y, h, kFirstPen, boardLine(boards.nameA, boards.a));
    y -= h * 3 / 2;
    legendEntry(dc, page.left + margin, y, h, kSecondPen, boardLine(boards.nameB, boards.b));
    y -= h * 2;

    // One horizontal scale for the three parts, so that a station reads straight down from the
    // outlines through the profiles to the graph; the outlines keep their true proportions.
    const Lines outlinesA = outlines(boards.a);
    const Lines outlinesB = outlines(boards.b);
    const Lines profilesA = profiles(boards.a);
    const Lines profilesB = profiles(boards.b);
    const Extent plan = extentOf(outlinesA, outlinesB);
    const Extent side = extentOf(profilesA, profilesB);
    const double x0 = std::min({plan.minX, side.minX, 0.0});
    const double x1 = std::max({plan.maxX, side.maxX, boards.stations.empty() ? 0.0 : boards.stations.back().x});
    const int left = page.left + margin + 5 * h;  // room for the graph's values
    const int right = page.right - margin;
    const int height = y - (page.bottom + margin);
    const int outlineHeight = height * 40 / 100;
    const int profileHeight = height * 18 / 100;
    const double sx =
        std::min((right - left) / std::max(x1 - x0, kMinSpan), outlineHeight / std::max(plan.maxY - plan.minY, kMinSpan));

    const LogicalRect outlineBox{left, y, right, y - outlineHeight};
    drawPair(dc, {outlineBox, x0, 0, sx, sx}, outlinesA, outlinesB);
    y = outlineBox.bottom - h;

    // The profiles' heights drawn up to five times larger, so that rocker and thickness read.
    const double sideHeight = std::max(side.maxY - side.minY, kMinSpan);
    const int factor = std::clamp(int(std::floor(profileHeight / sideHeight / sx)), 1, 5);
    dc.setTextAlign(AlignLeft | AlignTop);
    dc.textOut(page.left + margin, y, "Profiles, heights x " + std::to_string(factor));
    y -= h * 3 / 2;
    const LogicalRect profileBox{left, y, right, y - profileHeight};
    drawPair(dc, {profileBox, x0, (side.minY + side.maxY) / 2, sx, sx * factor}, profilesA, profilesB);
    y = profileBox.bottom - h;

    dc.setTextAlign(AlignLeft | AlignTop);
    // Feet and inches carry their marks; centimetres and millimetres are named.
    const std::string unit = inFeetAndInches() ? std::string() : " (" + std::string(unitLabel(systemeCourant())) + ")";
    const std::string caption = "First board minus second" + unit + ":";
    dc.textOut(page.left + margin, y, caption);
    int x = page.left + margin + dc.textExtent(caption).cx + 2 * h;
    for (const Series& series : kSeries) {
        legendEntry(dc, x, y, h, Pen{PenStyle::Solid, 0, series.colour}, series.name);
        x += 6 * h + dc.textExtent(series.name).cx;
    }
    y -= h * 2;
    // Past the shorter board's nose the other has nothing to be compared with.
    const double common = std::min(boards.a.getLongueur(), boards.b.getLongueur());
    const auto beyond = std::find_if(boards.stations.begin(), boards.stations.end(),
                                     [common](const ComparedStation& s) { return s.x > common + kRoundingSlack; });
    const std::span<const ComparedStation> shared(boards.stations.begin(), beyond);
    const double largest = largestDifference(shared);
    const LogicalRect graphBox{left, y, right, page.bottom + margin + h * 2};
    drawDifferences(dc, {graphBox, x0, 0, sx, (graphBox.top - graphBox.bottom) / (2.2 * largest)}, shared, largest, h);
}

}  // namespace marelune
