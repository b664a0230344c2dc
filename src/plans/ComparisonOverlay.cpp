// Drawing the compared board behind the edited one.
#include "plans/ComparisonOverlay.h"

#include "board/Composant.h"
#include "board/PlancheStd.h"
#include "plans/WireRenderer.h"

namespace marelune {

void ComparisonOverlay::drawDesign(const PlancheStd& other, DeviceContext& dc, const Camera& camera,
                                   DisplayFlags flags, double sliceStation)
{
    PenScope pen(dc, kPen);
    switch (flags.component()) {
    case Composant::Outline:
        other.getOutline().samples().draw(dc, camera, Projection::Absolute);
        break;
    case Composant::Hull:
        other.getHull().samples().draw(dc, camera, Projection::Absolute);
        other.getDeck().draw(dc, camera, Projection::Absolute);
        break;
    case Composant::Thickness:
        other.getThicknessScaled().samples().draw(dc, camera, Projection::Absolute);
        break;
    case Composant::Slices:
        // The slices are edited standing on z = 0, as the flat section is built.
        if (other.getSliceCount() >= 2)
            other.interpolateSection(sliceStation, true).draw(dc, camera, Projection::Absolute);
        break;
    default:
        break;
    }
}

void ComparisonOverlay::drawWire(const PlancheStd& other, DeviceContext& dc, const Camera& camera)
{
    PenScope pen(dc, kPen);
    WireRenderer::drawWireView(other, dc, camera, false);
}

}  // namespace marelune
