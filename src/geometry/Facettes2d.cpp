// Projected facets and their hit test (drawn in render/).
#include "geometry/Facettes2d.h"

#include <algorithm>
#include <cassert>

namespace marelune {

Facettes2d::Facettes2d(const Polygone& projected, int k_, std::span<const Colour> colours_,
                       std::span<const std::uint8_t> flags_)
    : Polygone(projected), k(k_)
{
    assert(k > 0);
    // A shorter array leaves the remaining polygons black and unfilled rather than reading past it.
    const std::size_t polygons = std::size_t(polygonCount());
    colours.assign(polygons, 0);
    flags.assign(polygons, 0);
    std::copy_n(colours_.begin(), std::min(polygons, colours_.size()), colours.begin());
    std::copy_n(flags_.begin(), std::min(polygons, flags_.size()), flags.begin());
}

bool Facettes2d::contains(const Point2d& q) const
{
    Polygone polygon(k, false);
    for (int first = 0; first + k <= count(); first += k) {
        for (int i = 0; i < k; ++i)
            polygon.set(i, (*this)[first + i]);
        if (polygon.contains(q))
            return true;
    }
    return false;
}

}  // namespace marelune
