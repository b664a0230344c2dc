// The board's reach from the camera's target.
#include "plans/TurningBox.h"

#include "board/PlancheStd.h"

#include <algorithm>
#include <cmath>

namespace marelune {

namespace {

// The largest distance from t of [a, b] along one axis.
double farthest(double a, double b, double t)
{
    return std::max(std::abs(a - t), std::abs(b - t));
}

}  // namespace

void widenToTurningBox(const PlancheStd& board, const Point3d& target, Point2d& min, Point2d& max)
{
    // The board lies within the box of its hull's length, its width and the heights from the
    // bottom of the hull to the top of the deck: the box's farthest corner bounds its reach.
    const Polygone3d& hull = board.getHull().samples();
    const Polygone3d& deck = board.getDeck();
    const double halfWidth = board.getLargeur() / 2;
    const double low = std::min(hull.minZ(), deck.minZ());
    const double high = std::max(hull.maxZ(), deck.maxZ());
    const Point3d reach{farthest(hull.minX(), hull.maxX(), target.x), farthest(-halfWidth, halfWidth, target.y),
                        farthest(low, high, target.z)};
    const double r = norm(reach);
    const Point2d centre = (min + max) * 0.5;
    min = {centre.x - r, centre.y - r};
    max = {centre.x + r, centre.y + r};
}

}  // namespace marelune
