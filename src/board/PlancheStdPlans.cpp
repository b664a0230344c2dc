// What the plan sheets, the marks tables and the full-scale drawings read from the board, brought
// up to date before they are drawn: the drawing code only reads a const board.
#include "board/EtatCalcul.h"
#include "board/PlancheStd.h"

namespace marelune {

void PlancheStd::prepareDrawing(DrawingMode mode)
{
    if (mode < DrawingMode::GeneralPlan)
        return;
    if (!(computed & IntermediatesBuilt))
        recompute(1);
    if (!(computed & CoreSectionsBuilt))
        buildCoreSections();
    const bool needsCuts = mode == DrawingMode::ShapePlansCheck || mode == DrawingMode::MarksShapeLines;
    if (needsCuts && !(computed & AngleCutsBuilt))
        buildAngleCuts();
}

}  // namespace marelune
