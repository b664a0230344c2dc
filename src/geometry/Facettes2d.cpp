// Projected facets and their hit test (drawn by render/Facettes2dDrawing.h).
#include "geometry/Facettes2d.h"

#include <algorithm>
#include <cassert>

namespace marelune {

Facettes2d::Facettes2d(const Polygone& projected, int k, std::span<const Colour> colours,
                       std::span<const std::uint8_t> flags)
    : Polygone(projected), k_(k)
{
    assert(k_ > 0);
    // A shorter array leaves the remaining polygons black and unfilled rather than reading past it.
    const std::size_t polygons = std::size_t(polygonCount());
    colours_.assign(polygons, 0);
    flags_.assign(polygons, 0);
    std::copy_n(colours.begin(), std::min(polygons, colours.size()), colours_.begin());
    std::copy_n(flags.begin(), std::min(polygons, flags.size()), flags_.begin());
}

bool Facettes2d::contains(const Point2d& q) const
{
    Polygone polygon(k_, false);
    for (int first = 0; first + k_ <= count(); first += k_) {
        for (int i = 0; i < k_; ++i)
            polygon.set(i, (*this)[first + i]);
        if (polygon.contains(q))
            return true;
    }
    return false;
}

}  // namespace marelune
