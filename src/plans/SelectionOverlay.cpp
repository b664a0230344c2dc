// The selection highlight of the design view.
#include "plans/SelectionOverlay.h"

#include "board/Composant.h"
#include "board/PlancheStd.h"
#include "geometry/Boitier.h"
#include "plans/DecorationFrame.h"
#include "render/BoitierDrawing.h"
#include "render/DrawingMode.h"
#include "plans/DrawingPens.h"
#include "render/Camera.h"
#include "render/CourbeBezierDrawing.h"

namespace marelune {

namespace {


// A filled marker of `radius` logical units at a board point (absolute projection).
void fillMarker(DeviceContext& dc, const Camera& camera, const Point3d& p, double radius, Colour colour)
{
    // The brush lasts only for this call, and projectMarker fills the marker with it.
    BrushScope brush(dc, colour);
    camera.projectMarker(dc, p, radius, true);
}

void drawSelectedPoint(const PlancheStd& board, DeviceContext& dc, const Camera& camera)
{
    const CourbeBezier* curve = board.getSelectedCurve();
    const int i = board.getSelectedPoint();
    // Nothing is drawn when no curve is selected or the selected index is negative or past the
    // curve's last point.
    if (!curve || i < 0 || i >= curve->pointCount())
        return;
    // The handles are drawn before the marker, so the filled marker lies on top of them.
    drawHandles(dc, camera, *curve, i, 12, 10);
    // The first tangent is tested first. If both tangent selections equal i, only the first
    // tangent is filled, and the point itself is filled only when neither is selected.
    if (board.getSelectedTangent1() == i)
        fillMarker(dc, camera, curve->tangent1()[i], 10, 0x00FF00);
    else if (board.getSelectedTangent2() == i)
        fillMarker(dc, camera, curve->tangent2()[i], 10, 0xFF0000);
    else
        fillMarker(dc, camera, curve->points()[i], 12, 0x0000FF);
}

}  // namespace

void SelectionOverlay::draw(const PlancheStd& board, DeviceContext& dc, const Camera& camera, DrawingMode drawingMode)
{
    // Only the design view shows a selection; any other mode draws nothing here.
    if (drawingMode == DrawingMode::Design) {
        drawSelectedPoint(board, dc, camera);
        if (board.getSelectedFitting()) {
            // Each pen is scoped to its block, so the device's pen is back as it was before the
            // next part is drawn.
            PenScope pen(dc, pens::kSolidRed);
            marelune::draw(dc, camera, *board.getSelectedFitting(), Projection::Absolute);
        }
        if (board.isDecorationSelected()) {
            PenScope pen(dc, pens::kSolidRed);
            DecorationFrame::draw(board, dc, camera);
        }
    }
}

}  // namespace marelune
