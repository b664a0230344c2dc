// The guide lines of the design view.
#include "plans/GuidelinesDrawing.h"

#include "board/PlancheStd.h"
#include "render/Camera.h"

namespace marelune {

namespace {

// These colours serve as pen colours for every guide style; the selected colour is also the brush
// for the selected cross's marker.
constexpr Colour kGuideColour = 0xC86464;
constexpr Colour kSelectedColour = 0x0000C8;
// Each arm runs 20 units either side of the point, so a cross is 40 units across, 4 mm at 0.1 mm
// per unit.
constexpr int kCrossHalf = 20;  // logical units

}  // namespace

void GuidelinesDrawing::draw(const PlancheStd& board, DeviceContext& dc, const Camera& camera, DisplayFlags shown)
{
    const ViewTransform& t = camera.transform;
    for (int i = 0; i < board.getRepereCount(); ++i) {
        const Repere& r = board.getRepere(i);
        // A guide whose components the view does not show is skipped entirely rather than drawn
        // faintly.
        if (!r.element.sharesComponentWith(shown))
            continue;
        const Colour colour = r.selected ? kSelectedColour : kGuideColour;
        // The point is projected and converted once, and each of the three styles is laid out from
        // this logical point.
        const LogicalPoint at = t.worldToLogicalPoint(camera.project(r.position, true));
        switch (r.style) {
        case StyleRepere::Croix: {
            // The pen is scoped to this case's block, so each style sets up its own.
            PenScope pen(dc, Pen{PenStyle::Solid, 1, colour});
            dc.moveTo(at.x - kCrossHalf, at.y);
            dc.lineTo(at.x + kCrossHalf, at.y);
            dc.moveTo(at.x, at.y - kCrossHalf);
            dc.lineTo(at.x, at.y + kCrossHalf);
            // A selected cross also gets a filled marker at its point, with the brush set before
            // the marker is drawn.
            if (r.selected) {
                BrushScope brush(dc, kSelectedColour);
                camera.projectMarker(dc, r.position, 8, true);
            }
            break;
        }
        case StyleRepere::Horizontal: {
            PenScope pen(dc, Pen{PenStyle::Dotted, 1, colour});
            // The line runs from x = 0 to the device width at the point's height, so only the
            // point's y matters.
            dc.moveTo(0, at.y);
            dc.lineTo(int(t.deviceWidth), at.y);
            break;
        }
        case StyleRepere::Vertical: {
            PenScope pen(dc, Pen{PenStyle::Dotted, 1, colour});
            // The line runs from y = 0 to minus the device height at the point's x, crossing the
            // view whatever the point's height.
            dc.moveTo(at.x, 0);
            dc.lineTo(at.x, -int(t.deviceHeight));
            break;
        }
        // Any other style draws nothing.
        default:
            break;
        }
    }
}

}  // namespace marelune
