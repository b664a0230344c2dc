// The board's drawing operations hand over to the drawing code, which lives with the plan sheets
// and the renderer: the board holds the shape, those folders know how to show it.
#include "board/EtatCalcul.h"
#include "board/PlancheStd.h"
#include "plans/BoardDrawing.h"
#include "plans/GuidelinesDrawing.h"

namespace marelune {

// Every picture stands on the fitted curves and the intermediate sections; the wire picture
// also on the shape lines.
void PlancheStd::ensure(DrawingMode mode)
{
    if (!(computed & BaseCurvesFitted))
        fitBaseCurves();
    if (!(computed & IntermediatesBuilt))
        buildIntermediates();
    if (mode == DrawingMode::Wire && !(computed & ShapeLinesBuilt))
        buildShapeLines();
}

void PlancheStd::draw(DeviceContext& dc, const Camera& camera, DrawingMode drawingMode, int mouseMode, int displayFlags,
                      const std::string& fontFace, int fontPointSize) const
{
    BoardDrawing::draw(*this, dc, camera, drawingMode, mouseMode, displayFlags, fontFace, fontPointSize);
}

void Planche::drawReperes(DeviceContext& dc, const Camera& camera, int mask) const
{
    GuidelinesDrawing::draw(*this, dc, camera, mask);
}

}  // namespace marelune
