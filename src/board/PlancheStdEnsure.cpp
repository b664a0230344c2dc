// What a picture of the board needs up to date before it is drawn; the drawing code itself lives
// with the plan sheets (plans/BoardDrawing) and only reads the board.
#include "board/EtatCalcul.h"
#include "board/PlancheStd.h"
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
    if (isReadyFor(mode))
        return;
    if (!computed.has(EtatCalcul::BaseCurvesFitted))
        fitBaseCurves();
    if (!computed.has(EtatCalcul::IntermediatesBuilt))
        recompute(Recompute::Sections);
    // The board chart shows the wire frame and the decorated solid as well.
    const bool chart = mode == DrawingMode::BoardChart;
    if ((mode == DrawingMode::Wire || chart) && !computed.has(EtatCalcul::ShapeLinesBuilt))
        buildShapeLines();
    ensureSolid(chart ? DrawingMode::Decoration : mode, progress);
    if (mode < DrawingMode::GeneralPlan)
        return;
    if (!computed.has(EtatCalcul::CoreSectionsBuilt))
        buildCoreSections();
    const bool needsCuts = mode == DrawingMode::ShapePlansCheck || mode == DrawingMode::MarksShapeLines;
    if (needsCuts && !computed.has(EtatCalcul::AngleCutsBuilt))
        buildAngleCuts();
}

// The same steps as ensure, asked without building anything.
bool PlancheStd::isReadyFor(DrawingMode mode) const
{
    const auto built = [this](BuiltParts parts) { return computed.hasAll(parts); };
    if (!built(EtatCalcul::BaseCurvesFitted | EtatCalcul::IntermediatesBuilt))
        return false;
    const bool chart = mode == DrawingMode::BoardChart;
    if ((mode == DrawingMode::Wire || chart) && !built(EtatCalcul::ShapeLinesBuilt))
        return false;
    switch (chart ? DrawingMode::Decoration : mode) {
    case DrawingMode::SolidFast:
        if (fineMode || !built(EtatCalcul::MeshNormal))
            return false;
        break;
    case DrawingMode::SolidSmoothed:
    case DrawingMode::Decoration:
        if (!built(EtatCalcul::RenderSurfaceBuilt))
            return false;
        break;
    case DrawingMode::ShapeLines1:
        if (fineMode || !built(EtatCalcul::ShapeSolid1Built))
            return false;
        break;
    case DrawingMode::ShapeLines2:
        if (fineMode || !built(EtatCalcul::ShapeSolid2Built))
            return false;
        break;
    default:
        break;
    }
    if (mode < DrawingMode::GeneralPlan)
        return true;
    const bool needsCuts = mode == DrawingMode::ShapePlansCheck || mode == DrawingMode::MarksShapeLines;
    return built(EtatCalcul::CoreSectionsBuilt) && (!needsCuts || built(EtatCalcul::AngleCutsBuilt));
}

}  // namespace marelune
