// The board's drawing operations hand over to the drawing code, which lives with the plan sheets
// and the renderer: the board holds the shape, those folders know how to show it.
#include "board/PlancheStd.h"
#include "plans/BoardDrawing.h"
#include "plans/DecorationFrame.h"
#include "plans/GuidelinesDrawing.h"

namespace marelune {

void PlancheStd::draw(DeviceContext& dc, const Camera& camera, DrawingMode drawingMode, int mouseMode, int displayFlags,
                      const std::string& fontFace, int fontPointSize, const RenderOptions& render)
{
    BoardDrawing::draw(*this, dc, camera, drawingMode, mouseMode, displayFlags, fontFace, fontPointSize, render);
}

void PlancheStd::drawDecorationFrame(DeviceContext& dc, const Camera& view, DrawingMode)
{
    DecorationFrame::draw(*this, dc, view);
}

void Planche::drawReperes(DeviceContext& dc, const Camera& camera, int mask)
{
    GuidelinesDrawing::draw(*this, dc, camera, mask);
}

}  // namespace marelune
