// The general plan's top and side views with their dimension lines.
#include "plans/GeneralPlan.h"

#include "board/PlancheStd.h"
#include "plans/CurveReadings.h"
#include "plans/DrawingPens.h"
#include "plans/SheetFrame.h"
#include "render/Camera.h"
#include "plans/WireRenderer.h"
#include "units/Mesure.h"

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

void drawTopView(DeviceContext& dc, const PlancheStd& board, Camera camera, double gap)
{
    camera.eye = camera.target + Point3d{0, 0, 10000};
    camera.roll = -std::numbers::pi / 2;
    camera.updateAngles();
    camera.transform.panPercent(0, 20);
    const PlanPainter plan(dc, camera);
    const double w = board.getLargeur();
    const double l = board.getLongueur();
    {
        PenScope dotted(dc, pens::kDottedBlack);
        plan.polyline({{28, w / 2, 0}, {30, w / 2, 0}, {30, board.tailRefWidth() / 2, 0}});
        plan.label({30 - gap, 0, 0}, board.getTailRefDistance());
        plan.label({20, w / 2, 0}, board.tailRefWidth(), StyleMesure::PoucesSeuls);
        plan.polyline({{l - 28, w / 2, 0}, {l - 30, w / 2, 0}, {l - 30, board.noseRefWidth() / 2, 0}});
        plan.label({l - 35, 0, 0}, board.getNoseRefDistance());
        plan.label({l - 28, w / 2, 0}, board.noseRefWidth(), StyleMesure::PoucesSeuls);
        plan.label({board.maxWidthStation() - gap, 0, 0}, board.maxWidthStation());
        plan.label({board.maxWidthStation(), 0.52 * w, 0}, w, StyleMesure::PoucesSeuls);
        plan.polyline({{0, 0, 0}, {l, 0, 0}, {l, w / 2, 0}});
        plan.label({l - gap, 0, 0}, l);
    }
    PenScope solid(dc, pens::kSolidBlack);
    for (const double x : {30.0, board.maxWidthStation(), l - 30})
        sectionLaidFlat(board, x).draw(dc, camera, Projection::Absolute);
    board.getProjectedOutline().draw(dc, camera, Projection::Absolute);
    WireRenderer::drawFittings(board, dc, camera, Projection::Absolute);
}

void drawSideView(DeviceContext& dc, const PlancheStd& board, Camera camera, double gap)
{
    camera.eye = camera.target + Point3d{0, 10000, 0};
    camera.roll = 0;
    camera.updateAngles();
    camera.transform.panPercent(0, -45);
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
    board.getHull().samples().draw(dc, camera, Projection::Absolute);
    board.getDeck().draw(dc, camera, Projection::Absolute);
    WireRenderer::drawFittings(board, dc, camera, Projection::Absolute);
}

}  // namespace

void drawGeneralPlan(DeviceContext& dc, const PlancheStd& board, const Camera& camera, const LogicalRect& inner,
                     bool withDataBlock)
{
    const int textWidth = dc.textExtent("100.0").cx;
    const double gap = textWidth / camera.transform.scale / 4;
    drawTopView(dc, board, camera, gap);
    drawSideView(dc, board, camera, gap);
    if (withDataBlock)
        drawPlanDataBlock(dc, board, inner);
}

}  // namespace marelune
