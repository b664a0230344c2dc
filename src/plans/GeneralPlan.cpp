// The general plan's top and side views with their dimension lines.
#include "plans/GeneralPlan.h"

#include "board/PlancheStd.h"
#include "geometry/Tolerances.h"
#include "plans/CurveReadings.h"
#include "plans/DrawingPens.h"
#include "plans/DrawnLines.h"
#include "plans/SheetFrame.h"
#include "render/Camera.h"
#include "plans/WireRenderer.h"
#include "render/Polygone3dDrawing.h"
#include "units/Mesure.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace marelune {

namespace {

class PlanPainter {
public:
    PlanPainter(DeviceContext& dc, const Camera& camera) : dc_(dc), camera_(camera) {}

    void polyline(std::initializer_list<Point3d> points) const
    {
        std::vector<LogicalPoint> logical;
        for (const Point3d& p : points)
            logical.push_back(camera_.transform.worldToLogicalPoint(camera_.project(p, true)));
        dc_.polyline(logical);
    }

    void label(const Point3d& at, double cm, StyleMesure style = StyleMesure::Normal,
               Camera::LabelPlace place = Camera::LabelPlace::Right) const
    {
        camera_.drawLabel(dc_, at, 0, place, Mesure(cm).format(1, style), true);
    }

    void text(const Point3d& at, const std::string& text) const
    {
        camera_.drawLabel(dc_, at, 0, Camera::LabelPlace::Right, text, true);
    }

private:
    DeviceContext& dc_;
    const Camera& camera_;
};

// The section at x turned about its station line into the plane of the top view.
Polygone3d sectionLaidFlat(const PlancheStd& board, double x)
{
    Polygone3d section = board.interpolateSection(x, true);
    section.rotateXZ({x, 0, 0}, std::numbers::pi / 2);
    return section;
}

// `camera` looking from `eye` (relative to its target) with `roll`, at `scale` logical units per
// cm, with the view-plane point `corner` at the logical point `at`.
Camera placedView(const Camera& camera, const Point3d& eye, double roll, double scale, const Point2d& corner,
                  const Point2d& at)
{
    Camera view = camera;
    view.eye = view.target + eye;
    view.roll = roll;
    view.updateAngles();
    ViewTransform& t = view.transform;
    t.scale = scale;
    t.offsetX = at.x - corner.x * scale;
    t.offsetY = at.y - corner.y * scale + t.deviceHeight;
    return view;
}

// The top view's box (view-plane cm: x along the board, -y up) and the side view's (x, z).
struct Boxes {
    Point2d topMin, topMax;
    Point2d sideMin, sideMax;
};

Boxes viewBoxes(const PlancheStd& board)
{
    const double l = board.getLongueur();
    const double w = board.getLargeur();
    const Polygone3d& hull = board.getHull().samples();
    const double low = std::min({hull.minZ(), board.getDeck().minZ(), 0.0});
    const double high = std::max(hull.maxZ(), board.getDeck().maxZ());
    return {Point2d{0.0, -w / 2}, Point2d{l, w / 2}, Point2d{0.0, low}, Point2d{l, high}};
}

void drawTopView(DeviceContext& dc, const PlancheStd& board, const Camera& camera, double gap)
{
    const PlanPainter plan(dc, camera);
    const double w = board.getLargeur();
    const double l = board.getLongueur();
    {
        PenScope dotted(dc, pens::kDottedBlack);
        plan.polyline({{28, w / 2, 0}, {30, w / 2, 0}, {30, board.tailRefWidth() / 2, 0}});
        plan.label({30 - gap, 0, 0}, board.getTailRefDistance());
        plan.label({20, w / 2, 0}, board.tailRefWidth(), StyleMesure::PoucesSeuls);
        plan.polyline({{l - 28, w / 2, 0}, {l - 30, w / 2, 0}, {l - 30, board.noseRefWidth() / 2, 0}});
        // The board keeps the front line walked back from the nose; the plan reads its distance.
        plan.label({l - 35, 0, 0}, std::fabs(board.getNoseRefDistance()));
        plan.label({l - 28, w / 2, 0}, board.noseRefWidth(), StyleMesure::PoucesSeuls);
        plan.label({board.maxWidthStation() - gap, 0, 0}, board.maxWidthStation());
        plan.label({board.maxWidthStation(), 0.52 * w, 0}, w, StyleMesure::PoucesSeuls);
        plan.polyline({{0, 0, 0}, {l, 0, 0}, {l, w / 2, 0}});
        plan.label({l - gap, 0, 0}, l);
    }
    PenScope solid(dc, pens::kSolidBlack);
    for (const double x : {30.0, board.maxWidthStation(), l - 30})
        draw(dc, camera, sectionLaidFlat(board, x), Projection::Absolute);
    const DrawnLines lines(board, drawingTolerance(dc, camera.transform));
    draw(dc, camera, lines.projectedOutline(), Projection::Absolute);
    WireRenderer::drawFittings(board, dc, camera, Projection::Absolute);
}

void drawSideView(DeviceContext& dc, const PlancheStd& board, const Camera& camera, double gap)
{
    const PlanPainter plan(dc, camera);
    const double l = board.getLongueur();
    const double textHeight = dc.textExtent("0").cy / camera.transform.scale;
    {
        PenScope dotted(dc, pens::kDottedBlack);
        plan.polyline({{0, 0, 0}, {l, 0, 0}});
        plan.polyline({{l, 0, board.getScoop()}, {l, 0, 0}});
        plan.label({l + gap, 0, board.getScoop() / 2}, board.getScoop(), StyleMesure::Normal, Camera::LabelPlace::BelowRight);
        plan.label({0, 0, -0.5}, heightAt(board.getHull().samples(), 0));
        const double x150 = PlancheStd::kHullHeightStation;
        const double h150 = heightAt(board.getHull().samples(), x150);
        plan.polyline({{x150, 0, 0}, {x150, 0, h150}});
        plan.text({x150, 0, -0.5}, Mesure(x150).format(0));
        plan.label({x150, 0, h150 + textHeight}, h150);
        const double xt = board.maxThicknessStation();
        const double zt = heightAt(board.getHull().samples(), xt);
        plan.polyline({{xt, 0, zt}, {xt, 0, zt + board.getEpaisseur()}});
        plan.label({xt - gap, 0, zt}, xt);
        plan.label({xt, 0, zt + 5}, board.getEpaisseur());
    }
    PenScope solid(dc, pens::kSolidBlack);
    const DrawnLines lines(board, drawingTolerance(dc, camera.transform));
    draw(dc, camera, lines.hull(), Projection::Absolute);
    draw(dc, camera, lines.deck(), Projection::Absolute);
    WireRenderer::drawFittings(board, dc, camera, Projection::Absolute);
}

}  // namespace

void drawGeneralPlan(DeviceContext& dc, const PlancheStd& board, const Camera& camera, const LogicalRect& area,
                     bool withDataBlock)
{
    // Logical room around the views for their labels: a line of text above and under each view
    // and two under the top view (the widths), a label's width after the nose (the scoop).
    const LogicalSize label = dc.textExtent("100.0");
    const int line = label.cy;
    const int bottom = withDataBlock ? dataBlockBox(dc, board, area).top : area.bottom;
    const double width = area.right - area.left - 2.0 * line - label.cx;
    const double height = (area.top - bottom) - 7.0 * line;
    const Boxes box = viewBoxes(board);
    const double length = std::max(box.topMax.x - box.topMin.x, kMinSpan);
    const double tall = (box.topMax.y - box.topMin.y) + (box.sideMax.y - box.sideMin.y);
    const double scale = std::max(std::min(width / length, tall > 0 ? height / tall : width / length), kRoundingSlack);

    // The free height is shared out above, between and under the two views.
    const double spare = std::max(height - scale * tall, 0.0) / 3;
    const double left = area.left + line + std::max(width - scale * length, 0.0) / 2;
    const double topY = area.top - line - spare;
    const double sideY = topY - scale * (box.topMax.y - box.topMin.y) - 4.0 * line - spare;
    const double gap = label.cx / scale / 4;  // between a dimension line and its label, cm
    drawTopView(dc, board,
                placedView(camera, {0, 0, 10000}, -std::numbers::pi / 2, scale, {box.topMin.x, box.topMax.y},
                           {left, topY}),
                gap);
    drawSideView(dc, board, placedView(camera, {0, 10000, 0}, 0, scale, {box.sideMin.x, box.sideMax.y}, {left, sideY}),
                 gap);
    if (withDataBlock)
        drawPlanDataBlock(dc, board, area);
}

}  // namespace marelune
