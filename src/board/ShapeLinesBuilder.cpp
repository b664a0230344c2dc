// Spreading the shape lines between the deck centre and the rail edge.
#include "board/ShapeLinesBuilder.h"
#include "geometry/Tolerances.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace marelune {

std::vector<Polygone3d> ShapeLinesBuilder::build(std::span<const Polygone3d> sections, const Polygone3d& railEdge) const
{
    const int n = int(sections.size());
    std::vector<Polygone3d> lines(std::size_t(std::max(lineCount, 0) + 1), Polygone3d(n, true, Mirror::AboutY));
    const int half = lineCount / 2;
    for (int k = 0; k < n; ++k) {
        const Polygone3d& section = sections[std::size_t(k)];
        const int e = section.count();
        if (e == 0)
            continue;
        // The section's last sample is the deck centre; walk back from it toward the rail edge.
        const int f = k < railEdge.count() ? section.nearestPoint(railEdge[k]) : e - 1;
        const double g = section.lengthBetween(f, e - 1);
        const double step = half > 0 ? g / half : 0;
        for (int i = 0; i <= half; ++i) {
            Point3d p = section.last();
            if (std::abs(step) > kMinSpan && section.pointAtDistance(e - 1, -i * step, p) == 0)
                continue;  // a walk that fails leaves the line's point where it was
            lines[std::size_t(i)][k] = p;
        }
    }
    return lines;
}

}  // namespace marelune
