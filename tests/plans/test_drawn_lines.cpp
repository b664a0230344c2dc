// The board's lines as the drawings show them: the deck and the projected outline, made from the
// curves flattened for drawing, stay within the drawing's tolerance of the same lines made from
// the curves flattened a hundred times finer, where the board's own lines, made from its coarser
// samples, stray by millimetres; and the tolerance follows the device and the scale.
#include "plans/DrawnLines.h"
#include "plans/PlansFixtures.h"

#include <gtest/gtest.h>

#include <limits>

namespace marelune::test {
namespace {

double distanceToSegment(const Point3d& p, const Point3d& a, const Point3d& b)
{
    const Point3d ab = b - a;
    const double length2 = dot(ab, ab);
    const double t = length2 > 0 ? std::clamp(dot(p - a, ab) / length2, 0.0, 1.0) : 0.0;
    return norm(p - (a + ab * t));
}

// The largest distance from a point of `reference` to the line `drawn`, in the plane the line is
// seen in (x and y from above, x and z from the side).
double strayFrom(const Polygone3d& reference, const Polygone3d& drawn, bool fromAbove)
{
    const auto flat = [fromAbove](const Point3d& p) { return fromAbove ? Point3d{p.x, p.y, 0} : Point3d{p.x, 0, p.z}; };
    double worst = 0;
    for (int i = 0; i < reference.count(); ++i) {
        double nearest = std::numeric_limits<double>::max();
        for (int s = 0; s + 1 < drawn.count(); ++s)
            nearest = std::min(nearest, distanceToSegment(flat(reference[i]), flat(drawn[s]), flat(drawn[s + 1])));
        worst = std::max(worst, nearest);
    }
    return worst;
}

TEST(DrawnLines, TheDeckAndTheProjectedOutlineFollowTheTrueCurves)
{
    const auto board = loadedBoard("shortboard_v41.mrl");
    const double tolerance = 0.01;  // 0.1 mm on paper at scale 1
    const DrawnLines drawn(*board, tolerance);
    const DrawnLines reference(*board, tolerance / 100);
    EXPECT_LE(strayFrom(reference.deck(), drawn.deck(), false), tolerance);
    EXPECT_LE(strayFrom(reference.projectedOutline(), drawn.projectedOutline(), true), tolerance);
    EXPECT_LE(strayFrom(reference.hull(), drawn.hull(), false), tolerance);
    EXPECT_GT(strayFrom(reference.deck(), board->getDeck(), false), 10 * tolerance);
    EXPECT_GT(strayFrom(reference.projectedOutline(), board->getProjectedOutline(), true), 10 * tolerance);
}

TEST(DrawnLines, TheToleranceIsHalfAPixelAndAtMostATenthOfAMillimetre)
{
    struct Case {
        int pixelsPerInch;
        double scale;     // logical units per cm
        double expected;  // cm
    };
    const Case cases[] = {
        {96, 100, 0.01},              // half a screen pixel is more than 0.1 mm: 0.1 mm at scale 1
        {96, 2, 0.5},                 // a whole board on the screen
        {600, 100, 0.5 * 254 / 600 / 100},  // a PDF page: half its dot
    };
    for (const Case& c : cases) {
        const RecordingDeviceContext dc(200, 100, c.pixelsPerInch);
        ViewTransform view;
        view.scale = c.scale;
        EXPECT_NEAR(drawingTolerance(dc, view), c.expected, 1e-12) << c.pixelsPerInch << " dpi, scale " << c.scale;
    }
}

}  // namespace
}  // namespace marelune::test
