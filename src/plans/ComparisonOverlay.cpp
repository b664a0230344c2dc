// Drawing the compared board behind the edited one.
#include "plans/ComparisonOverlay.h"

#include "board/Composant.h"
#include "board/PlancheStd.h"
#include "plans/WireRenderer.h"
#include "render/Polygone3dDrawing.h"

namespace marelune {

void ComparisonOverlay::drawDesign(const PlancheStd& other, DeviceContext& dc, const Camera& camera,
                                   DisplayFlags flags, double sliceStation)
{
    // One dashed pen for every line of the other board, so it never looks like the board being
    // edited.
    PenScope pen(dc, kPen);
    switch (flags.component()) {
    case Composant::Outline:
        draw(dc, camera, other.getOutline().samples(), Projection::Absolute);
        break;
    case Composant::Hull:
        // The hull view shows both the bottom line and the deck of the other board.
        draw(dc, camera, other.getHull().samples(), Projection::Absolute);
        draw(dc, camera, other.getDeck(), Projection::Absolute);
        break;
    case Composant::Thickness:
        draw(dc, camera, other.getThicknessScaled().samples(), Projection::Absolute);
        break;
    // A section can only be interpolated between two or more slices; with fewer, the other board
    // shows nothing here.
    case Composant::Slices:
        // The slices are edited standing on z = 0, as the flat section is built.
        if (other.getSliceCount() >= 2)
            draw(dc, camera, other.interpolateSection(sliceStation, true), Projection::Absolute);
        break;
    // Other components have no line to compare, so only the pen is set.
    default:
        break;
    }
}

void ComparisonOverlay::drawWire(const PlancheStd& other, DeviceContext& dc, const Camera& camera)
{
    PenScope pen(dc, kPen);
    // The false leaves the other board's fittings out of the wire view.
    WireRenderer::drawWireView(other, dc, camera, false);
}

}  // namespace marelune
