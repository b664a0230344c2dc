// The four full-scale drawings and their station marks.
#include "plans/FullScaleDrawing.h"

#include "board/PlancheStd.h"
#include "geometry/Boitier.h"
#include "plans/CurveReadings.h"
#include "plans/DrawingPens.h"
#include "plans/DrawnLines.h"
#include "plans/MarkStations.h"
#include "platform/StringTable.h"
#include "render/BoitierDrawing.h"
#include "render/Camera.h"
#include "plans/WireRenderer.h"
#include "render/Polygone3dDrawing.h"
#include "units/Mesure.h"

#include <algorithm>

namespace marelune {

namespace {

// Both ends go through the camera's projection before the view transform draws the line between
// them.
void segment(DeviceContext& dc, const Camera& camera, const Point3d& a, const Point3d& b)
{
    camera.transform.drawSegment(dc, camera.project(a, true), camera.project(b, true));
}

// A station mark is the segment, with value written to one decimal in the current measurement
// system, above and centred on its first end a.
void mark(DeviceContext& dc, const Camera& camera, const Point3d& a, const Point3d& b, double value)
{
    segment(dc, camera, a, b);
    camera.drawLabel(dc, a, 1, Camera::LabelPlace::AboveCentred, Mesure(value).format(1), true);
}

// Writes the mode's title with its top-left corner at the logical origin.
void drawTitle(DeviceContext& dc, DrawingMode mode)
{
    dc.setTextAlign(AlignLeft | AlignTop);
    dc.textOut(0, 0, fullScaleTitle(mode, 0));
}

// Draws the curve and the offset copy that offsetCurve makes from the sandwich and `inward`;
// callers pass as `inward` a point on the board's side of the curve.
void drawWithOffset(DeviceContext& dc, const Camera& camera, const Polygone3d& curve, double sandwich,
                    const Point3d& inward)
{
    draw(dc, camera, curve, Projection::Absolute);
    draw(dc, camera, curve.offsetCurve(sandwich, inward), Projection::Absolute);
}

void drawSlice(DeviceContext& dc, const PlancheStd& board, const Camera& camera, double x)
{
    Polygone3d section = board.interpolateSection(x, true);
    // A section with fewer than two points has no line to draw.
    if (section.count() < 2)
        return;
    // The section is raised so that its lowest point sits on z = 0: a minZ of -3 gives a lift of
    // 3.
    const double lift = -section.minZ();
    section.translate({0, 0, lift});
    const double top = section.maxZ();
    // The inward point lies on the centre plane at half the section's height.
    drawWithOffset(dc, camera, section, board.getSandwich(), {x, 0, top / 2});

    // The rail marker takes the same lift so that it stays on the raised section.
    const Point3d rail = board.railEdgeAt(x) + Point3d{0, 0, lift};
    camera.projectMarker(dc, rail, 10, true);
    const Point3d railInside = widestAt(board.getCoreRailEdge(), x);
    // The inner rail edge's height is taken relative to the hull at x and then lifted like the
    // section, and its marker of 8 tells it from the rail's marker of 10.
    camera.projectMarker(dc, {x, railInside.y, railInside.z - heightAt(board.getHull().samples(), x) + lift}, 8, true);
    segment(dc, camera, {x, 0, 0}, {x, 0, top});
    const std::string title = fullScaleTitle(DrawingMode::FullScaleSlice, x);
    camera.drawLabel(dc, {x, 1, top / 2}, 0, Camera::LabelPlace::BelowRight, title, true);
}

void drawProfile(DeviceContext& dc, const PlancheStd& board, const Camera& camera)
{
    drawTitle(dc, DrawingMode::FullScaleProfile);
    const double l = board.getLongueur();
    // Each mark rises as high as the larger of scoop and rocker.
    const double height = std::max(board.getScoop(), board.getRocker());
    segment(dc, camera, {0, 0, 0}, {l, 0, 0});
    // Marks stand at the stations markStations gives for the board's length, each one labelled
    // with its own x.
    for (const double x : markStations(l, systemeCourant()))
        mark(dc, camera, {x, 0, 0}, {x, 0, height}, x);
    const DrawnLines lines(board, drawingTolerance(dc, camera.transform));
    // The inward points lie at mid-length, far above the hull here and far below the deck on the
    // next line.
    drawWithOffset(dc, camera, lines.hull(), board.getSandwich(), {l / 2, 0, 1e6});
    drawWithOffset(dc, camera, lines.deck(), board.getSandwich(), {l / 2, 0, -1e6});
    if (board.getPiedDeMat())
        draw(dc, camera, *board.getPiedDeMat(), Projection::Absolute);
    if (board.getAileron())
        draw(dc, camera, *board.getAileron(), Projection::Absolute);
}

void drawOutline(DeviceContext& dc, const PlancheStd& board, const Camera& camera, bool developed)
{
    drawTitle(dc, developed ? DrawingMode::FullScaleOutlineDeveloped : DrawingMode::FullScaleOutlineProjected);
    const double l = board.getLongueur();
    const double w = board.getLargeur();
    const std::vector<double> stations = markStations(l, systemeCourant());
    // When developed, the baseline and the marks are measured along the hull's samples from the
    // first station, so they follow the curved bottom; when projected, they use x directly.
    const double end = developed ? board.getHull().samples().lengthBetweenX(stations.front(), l) : l;
    segment(dc, camera, {0, 0, 0}, {end, 0, 0});
    for (const double x : stations) {
        const double at = developed ? board.getHull().samples().lengthBetweenX(stations.front(), x) : x;
        // Each mark runs from -w to w, across the axis.
        mark(dc, camera, {at, -w, 0}, {at, w, 0}, at);
    }
    const DrawnLines lines(board, drawingTolerance(dc, camera.transform));
    const Polygone3d outline = developed ? lines.outline() : lines.projectedOutline();
    // The inward point sits on the axis at mid-length, at the outline's first z, or at 0 when the
    // outline is empty so that no element is read.
    drawWithOffset(dc, camera, outline, board.getSandwich(), {l / 2, 0, outline.count() > 0 ? outline[0].z : 0});
    // Fittings are drawn only on the projected outline.
    if (!developed)
        WireRenderer::drawFittings(board, dc, camera, Projection::Absolute);
}

}  // namespace

// `station` is used only for the slice title.
std::string fullScaleTitle(DrawingMode mode, double station)
{
    switch (mode) {
    case DrawingMode::FullScaleSlice:
        return formatString(Str::SliceAt, {Mesure(station).format(1)});
    case DrawingMode::FullScaleProfile:
        return std::string(loadString(Str::FullScaleProfile));
    case DrawingMode::FullScaleOutlineDeveloped:
        return std::string(loadString(Str::FullScaleDeveloped));
    // Any other mode gets the projected title.
    default:
        return std::string(loadString(Str::FullScaleProjected));
    }
}

void drawFullScale(DeviceContext& dc, const PlancheStd& board, const Camera& camera, DrawingMode mode,
                   double station)
{
    // Every drawing below is made with the solid black pen that this scope holds.
    PenScope solid(dc, pens::kSolidBlack);
    switch (mode) {
    case DrawingMode::FullScaleSlice:
        drawSlice(dc, board, camera, station);
        break;
    case DrawingMode::FullScaleProfile:
        drawProfile(dc, board, camera);
        break;
    case DrawingMode::FullScaleOutlineDeveloped:
        drawOutline(dc, board, camera, true);
        break;
    case DrawingMode::FullScaleOutlineProjected:
        drawOutline(dc, board, camera, false);
        break;
    default:
        break;
    }
}

}  // namespace marelune
