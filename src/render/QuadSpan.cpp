// The row span of a projected cell.
#include "render/QuadSpan.h"

#include <algorithm>
#include <cmath>

namespace marelune {

std::optional<RowSpan> quadRowSpan(const std::array<Point2d, 4>& v, double y, double minX, double maxX)
{
    constexpr double kTolerance = 1e-6;
    // Each of the four edges adds at most two crossings, so eight slots always suffice.
    std::array<double, 8> crossings{};
    int found = 0;
    for (int k = 0; k < 4; ++k) {
        const Point2d& a = v[std::size_t(k)];
        const Point2d& b = v[std::size_t((k + 1) % 4)];
        const double dy = b.y - a.y;
        if (std::fabs(dy) < kTolerance) {
            // A horizontal edge is skipped unless it lies on the row, where both its ends count,
            // since interpolating along it would divide by nearly zero.
            if (std::fabs(y - a.y) < kTolerance) {
                crossings[std::size_t(found++)] = a.x;
                crossings[std::size_t(found++)] = b.x;
            }
            continue;
        }
        // Example: edge (0, 0) to (4, 2) at y = 1 gives x = 2.
        const double x = a.x + (b.x - a.x) * (y - a.y) / dy;
        const bool inX = x >= minX - kTolerance && x <= maxX + kTolerance;
        const bool inY = y >= std::min(a.y, b.y) - kTolerance && y <= std::max(a.y, b.y) + kTolerance;
        if (inX && inY)
            crossings[std::size_t(found++)] = x;
    }
    if (found == 0)
        return std::nullopt;
    const double first = crossings[0];
    // A vertex on the row is found by both its edges, so duplicates are passed over: crossings 2,
    // 2, 5 give the span 2 to 5.
    for (int k = 1; k < found; ++k)
        if (crossings[std::size_t(k)] != first)
            return RowSpan{std::min(first, crossings[std::size_t(k)]), std::max(first, crossings[std::size_t(k)])};
    return RowSpan{first, first};
}

}  // namespace marelune
