// The design view's picture of one component.
#include "plans/DesignDrawing.h"

#include "board/Composant.h"
#include "board/PlancheStd.h"
#include "geometry/Polygone.h"
#include "plans/DecorationFrame.h"
#include "plans/DrawingPens.h"
#include "render/Camera.h"
#include "render/CourbeBezierDrawing.h"
#include "plans/WireRenderer.h"
#include "render/Polygone3dDrawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace marelune {

namespace {

constexpr double kMarkerRadius = 6;  // logical units
constexpr double kMiniatureSliceReach = 40;  // logical units from a slice's line that a click still takes it
constexpr double kCurvatureScale = 500;
constexpr double kCurvatureDrop = 100;  // logical units between a curve and its curvature line

// The curvature line of `curve`, drawn a little below the curve so that the two stay apart.
void drawCurvatureBelow(const Polygone3d& curve, DeviceContext& dc, const Camera& camera)
{
    Camera lowered = camera;
    lowered.transform.pan(0, -kCurvatureDrop);
    drawCurvature(dc, lowered, curve, kCurvatureScale);
}

// A list as one line of the design view (DesignDrawing's own draw hides the free one there).
void drawLine(DeviceContext& dc, const Camera& camera, const Polygone3d& list)
{
    draw(dc, camera, list, Projection::Absolute);
}

}  // namespace

DesignDrawing::DesignDrawing(const PlancheStd& board, DeviceContext& dc, const Camera& camera, MouseMode mouseMode,
                             DisplayFlags displayFlags)
    : board_(board),
      dc_(dc),
      camera_(camera),
      mouseMode_(mouseMode),
      flags_(displayFlags),
      lines_(board, drawingTolerance(dc, camera.transform))
{
}

void DesignDrawing::widenByCurvatureLine(const PlancheStd& board, const Camera& camera, DisplayFlags displayFlags,
                                         Point2d& min, Point2d& max)
{
    const CourbeBezier* curve = nullptr;
    switch (displayFlags.component()) {
    case Composant::Outline:
        curve = &board.getOutline();
        break;
    case Composant::Hull:
        curve = &board.getHull();
        break;
    case Composant::Thickness:
        curve = &board.getThicknessScaled();
        break;
    default:
        return;
    }
    // The hull's and the thickness's lines sit kCurvatureDrop logical units below their curve.
    Point2d drop;
    if (curve != &board.getOutline())
        drop = camera.transform.logicalToWorld(Point2d{0.0, -kCurvatureDrop}) - camera.transform.logicalToWorld(Point2d{});
    // Without a device, one logical unit stands for the screen's half pixel: the curvature of
    // curves that fine has settled.
    const Polygone3d fine = DrawnLines(board, 1 / camera.transform.scale).curve(*curve);
    const Polygone graph = projectThrough(camera, curvatureGraph(camera, fine, kCurvatureScale), Projection::Absolute);
    for (int i = 0; i < graph.count(); ++i) {
        const Point2d p = graph[i] + drop;
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
}

void DesignDrawing::draw()
{
    switch (flags_.component()) {
    case Composant::Outline:
        drawOutline();
        break;
    case Composant::Hull:
        drawHull();
        break;
    case Composant::Thickness:
        drawThickness();
        break;
    case Composant::Slices:
        drawSlices();
        break;
    default:
        break;
    }
}

void DesignDrawing::drawOutline()
{
    const Polygone3d outline = lines_.outline();
    drawLine(dc_, camera_, outline);
    drawControlMarkers(dc_, camera_, board_.getOutline(), kMarkerRadius);
    drawCurvature(dc_, camera_, outline, kCurvatureScale);
    drawFittingsWhenShown();
    if (flags_.shows(Shown::Decoration))
        DecorationFrame::draw(board_, dc_, camera_);
}

void DesignDrawing::drawHull()
{
    Point2d min;
    Point2d max;
    board_.drawnExtent(camera_, min, max, DrawingMode::Design);
    const ViewTransform& t = camera_.transform;
    {
        PenScope pen(dc_, pens::kSolidGrey);
        t.drawSegment(dc_, {min.x - 2, 0.0}, {max.x + 2, 0.0});
    }
    if (mouseMode_ == MouseMode::Rotate) {
        // The box around the rocked hull and deck is the foam blank the board is cut from.
        PenScope pen(dc_, pens::kDottedGrey);
        t.drawSegment(dc_, {min.x, min.y}, {max.x, min.y});
        t.drawSegment(dc_, {max.x, min.y}, {max.x, max.y});
        t.drawSegment(dc_, {max.x, max.y}, {min.x, max.y});
        t.drawSegment(dc_, {min.x, max.y}, {min.x, min.y});
    }
    drawFittingsWhenShown();
    {
        PenScope pen(dc_, pens::kDottedGrey);
        drawLine(dc_, camera_, lines_.deck());
    }
    const Polygone3d hull = lines_.hull();
    drawLine(dc_, camera_, hull);
    drawControlMarkers(dc_, camera_, board_.getHull(), kMarkerRadius);
    drawCurvatureBelow(hull, dc_, camera_);
}

void DesignDrawing::drawThickness()
{
    // The side profile stands on top of the thickness curve, as a reminder of the shape the
    // thickness gives; copies are raised so that the board's own lines never move.
    Polygone3d deck = lines_.deck();
    Polygone3d hull = lines_.hull();
    const Point3d lift{0, 0, board_.getDeck().maxZ()};
    deck.translate(lift);
    hull.translate(lift);
    {
        PenScope pen(dc_, pens::kDottedLightGrey);
        drawLine(dc_, camera_, deck);
        drawLine(dc_, camera_, hull);
    }
    const Polygone3d thickness = lines_.thicknessScaled();
    drawControlMarkers(dc_, camera_, board_.getThicknessScaled(), kMarkerRadius);
    drawLine(dc_, camera_, thickness);
    drawCurvatureBelow(thickness, dc_, camera_);
}

void DesignDrawing::drawSlices()
{
    if (const Polygone3d* widest = board_.widestSection()) {
        PenScope pen(dc_, pens::kDottedTeal);
        drawLine(dc_, camera_, *widest);
    }
    {
        PenScope pen(dc_, pens::kDottedLightGrey);
        for (int i = 0; i < board_.getSliceCount(); ++i)
            drawLine(dc_, camera_, lines_.curve(board_.getSlices()[std::size_t(i)]));
    }
    const CourbeBezier* current = board_.currentSliceCurve();
    if (current) {
        PenScope pen(dc_, pens::kSolidBlack);
        drawLine(dc_, camera_, lines_.curve(*current));
        drawControlMarkers(dc_, camera_, *current, kMarkerRadius);
    }
    drawMiniatureTopView();
}

Camera DesignDrawing::miniatureCamera(const PlancheStd& board, const Camera& view)
{
    Camera top = view;
    top.target = {board.getLongueur() / 2, 0, 0};
    top.eye = {board.getLongueur() / 2, 0, 1000};
    top.roll = -std::numbers::pi / 2;
    top.updateAngles();
    top.transform.deviceWidth = view.transform.deviceWidth;
    top.transform.deviceHeight = view.transform.deviceHeight / 4;
    Point2d min;
    Point2d max;
    board.drawnExtent(top, min, max, DrawingMode::Design);
    top.transform.fitExtent(min, max, false);
    return top;
}

std::optional<int> DesignDrawing::sliceInMiniature(const PlancheStd& board, const Camera& view, const Point2d& logical)
{
    const Camera top = miniatureCamera(board, view);
    if (logical.y < -top.transform.deviceHeight || logical.y > 0)
        return std::nullopt;
    std::optional<int> nearest;
    double nearestDistance = 0;
    for (int i = 1; i < board.getSliceCount() - 1; ++i) {
        const Polygone3d& samples = board.getSlices()[std::size_t(i)].samples();
        if (samples.count() == 0)
            continue;
        const Point2d at = top.transform.worldToLogical(top.project({samples[0].x, 0, 0}, true));
        const double distance = std::abs(at.x - logical.x);
        if (distance <= kMiniatureSliceReach && (!nearest || distance < nearestDistance)) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// A strip along the top of the view showing the board from above, with every slice seen edge-on
// and the current one in red: where along the board the slice being edited lies.
void DesignDrawing::drawMiniatureTopView()
{
    const Camera top = miniatureCamera(board_, camera_);
    {
        PenScope pen(dc_, pens::kSolidGrey);
        const DrawnLines small(board_, drawingTolerance(dc_, top.transform));
        drawLine(dc_, top, small.projectedOutline());
        for (int i = 0; i < board_.getSliceCount(); ++i)
            drawLine(dc_, top, board_.getSlices()[std::size_t(i)].samples());
    }
    if (const CourbeBezier* current = board_.currentSliceCurve()) {
        PenScope pen(dc_, pens::kSolidRed);
        drawLine(dc_, top, current->samples());
    }
}

void DesignDrawing::drawFittingsWhenShown()
{
    if (flags_.shows(Shown::Fittings))
        WireRenderer::drawFittings(board_, dc_, camera_, Projection::Absolute);
}

}  // namespace marelune
