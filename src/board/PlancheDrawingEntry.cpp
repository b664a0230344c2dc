// The board's drawing operations hand over to the drawing code, which lives with the plan sheets
// and the renderer: the board holds the shape, those folders know how to show it.
#include "board/EtatCalcul.h"
#include "board/PlancheStd.h"
#include "plans/BoardDrawing.h"
#include "plans/DecorationFrame.h"
#include "plans/GuidelinesDrawing.h"
#include "platform/Progress.h"

namespace marelune {

// Every picture stands on the fitted curves and the intermediate sections; the wire picture
// also on the shape lines; the plan sheets, marks tables and full-scale drawings on the core
// sections, and the shape plans and their marks on the hot-wire cuts.
void PlancheStd::ensure(DrawingMode mode)
{
    SilentProgress silent;
    ensure(mode, silent);
}

void PlancheStd::ensure(DrawingMode mode, Progress& progress)
{
    if (!(computed & BaseCurvesFitted))
        fitBaseCurves();
    if (!(computed & IntermediatesBuilt))
        recompute(1);  // the sections, and the fittings seated on them
    // The board chart shows the wire frame and the decorated solid as well.
    const bool chart = mode == DrawingMode::BoardChart;
    if ((mode == DrawingMode::Wire || chart) && !(computed & ShapeLinesBuilt))
        buildShapeLines();
    ensureSolid(chart ? DrawingMode::Decoration : mode, progress);
    if (mode < DrawingMode::GeneralPlan)
        return;
    if (!(computed & CoreSectionsBuilt))
        buildCoreSections();
    const bool needsCuts = mode == DrawingMode::ShapePlansCheck || mode == DrawingMode::MarksShapeLines;
    if (needsCuts && !(computed & AngleCutsBuilt))
        buildAngleCuts();
}

void PlancheStd::draw(DeviceContext& dc, const Camera& camera, DrawingMode drawingMode, int mouseMode, int displayFlags,
                      const std::string& fontFace, int fontPointSize, const RenderOptions& render) const
{
    BoardDrawing::draw(*this, dc, camera, drawingMode, mouseMode, displayFlags, fontFace, fontPointSize, render);
}

void PlancheStd::drawDecorationFrame(DeviceContext& dc, const Camera& view, DrawingMode) const
{
    DecorationFrame::draw(*this, dc, view);
}

void Planche::drawReperes(DeviceContext& dc, const Camera& camera, int mask) const
{
    GuidelinesDrawing::draw(*this, dc, camera, mask);
}

}  // namespace marelune
