// Where a row of the picture crosses a projected four-sided cell: the smoothed solid is painted
// row by row, and each row of a cell is the stretch between two of its edges.
#pragma once

#include "geometry/Point2d.h"

#include <array>
#include <optional>

namespace marelune {

struct RowSpan {
    double left = 0;
    double right = 0;
};

// The span of the quadrilateral `v` (view-plane cm) at height y, or nothing when the row misses
// it. An edge counts where it crosses the row inside the cell's x range [minX, maxX] and its own
// y range (both within 1e-6); a horizontal edge on the row gives both its ends. The span runs
// between the first two distinct crossings; a single crossing gives a span of one point.
std::optional<RowSpan> quadRowSpan(const std::array<Point2d, 4>& v, double y, double minX, double maxX);

}  // namespace marelune
