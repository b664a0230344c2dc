// The section, its block and the labelled cut points at one station.
#include "plans/ShapePlanDrawing.h"

#include "board/PlancheStd.h"
#include "plans/CurveReadings.h"
#include "plans/DrawingPens.h"
#include "render/Camera.h"
#include "render/Polygone3dDrawing.h"

#include <array>
#include <utility>
#include <vector>

namespace marelune {

void drawShapePlan(DeviceContext& dc, const PlancheStd& board, const Camera& camera, double x)
{
    const Polygone3d section = board.interpolateSection(x, false);
    // With fewer than two points there is no outline. Nothing is drawn, not even the block or the
    // cut labels.
    if (section.count() < 2)
        return;
    // The block spans the section's largest y on both sides of y = 0 and runs from the section's
    // lowest z to its highest.
    const double w = section.maxY();
    const double top = section.maxZ();
    const double bottom = section.minZ();
    {
        PenScope dotted(dc, pens::kDottedBlack);
        std::vector<LogicalPoint> block;
        // The fifth corner repeats the first, so the polyline closes the block. Each corner is
        // projected and then turned into logical units.
        for (const Point3d& p : {Point3d{x, -w, bottom}, Point3d{x, w, bottom}, Point3d{x, w, top},
                                 Point3d{x, -w, top}, Point3d{x, -w, bottom}})
            block.push_back(camera.transform.worldToLogicalPoint(camera.project(p, true)));
        dc.polyline(block);
    }
    PenScope solid(dc, pens::kSolidBlack);
    draw(dc, camera, section, Projection::Absolute);
    // The skin offset is taken about the point at the station on the centre line at mid-height: a
    // section from z 0 to 8 is offset about z 4.
    draw(dc, camera, section.offsetCurve(board.getSandwich(), {x, 0, (top + bottom) / 2}), Projection::Absolute);

    const HotWireCuts& cuts = board.getCuts();
    // This array and `places` are parallel. Entry i of one goes with entry i of the other, so both
    // must keep the same order and the same count of 8.
    const std::array<std::pair<const Polygone3d*, const char*>, 8> labelled{{{&cuts.s1Y, "S1Y"},
                                                                             {&cuts.s1Z, "S1Z"},
                                                                             {&cuts.s2Y, "S2Y"},
                                                                             {&cuts.s2Z, "S2Z"},
                                                                             {&cuts.a1Y, "A1Y"},
                                                                             {&cuts.a1, "(A1y, A1z)"},
                                                                             {&cuts.a2Z, "A2Z"},
                                                                             {&cuts.a2, "(A2y, A2z)"}}};
    using enum Camera::LabelPlace;
    constexpr std::array<Camera::LabelPlace, 8> places{BelowCentred, BelowLeft,    AboveCentred, BelowLeft,
                                                       BelowCentred, AboveCentred, BelowLeft,    BelowCentred};
    for (std::size_t i = 0; i < labelled.size(); ++i)
        camera.drawLabel(dc, crossingAt(*labelled[i].first, x), 0.15, places[i], labelled[i].second, true);
    // The four touch lines get an unlabelled marker at their crossing with the station.
    for (const Polygone3d* line : {&cuts.touchS1, &cuts.touchS2, &cuts.touchA1, &cuts.touchA2})
        camera.projectMarker(dc, crossingAt(*line, x), 0.225, true);
}

}  // namespace marelune
