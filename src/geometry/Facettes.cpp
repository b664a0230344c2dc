// Facet meshes: their storage and the base colours of their facets.
#include "geometry/Facettes.h"

namespace marelune {

Facettes::Facettes(int k, int facetCount, Colour colour, int reflexion, Mirror symetrique)
    : Polygone3d(k * facetCount, true, symetrique), pointsPerFacet_(k), reflexion_(reflexion)
{
    // Colours cover the shown facets. A mirrored mesh of 5 facets gets 10 colours, all `colour`,
    // with its twins at 5..9.
    const std::size_t shown = std::size_t(symetrique != Mirror::None ? 2 * facetCount : facetCount);
    facetColours_.assign(shown, colour);
}

void Facettes::setFacet(int f, const Point3d& p0, const Point3d& p1, const Point3d& p2, const Point3d& p3)
{
    // Facet f's points start at f * k, so with k = 4, facet 2 holds points 8..11.
    const int first = f * pointsPerFacet_;
    set(first, p0);
    set(first + 1, p1);
    set(first + 2, p2);
    set(first + 3, p3);
}

void Facettes::setFacet(int f, const Point3d& p0, const Point3d& p1, const Point3d& p2)
{
    const int first = f * pointsPerFacet_;
    set(first, p0);
    set(first + 1, p1);
    set(first + 2, p2);
}

void Facettes::setAllColours(Colour c) { facetColours_.assign(facetColours_.size(), c); }

void Facettes::setSymetrique(Mirror s)
{
    // The base switches first. Colours are then sized from the stored facets, so switching off
    // trims them back to those.
    Polygone3d::setSymetrique(s);
    const std::size_t stored = std::size_t(facetCount());
    const std::size_t shown = s != Mirror::None ? 2 * stored : stored;
    const std::size_t before = facetColours_.size();
    // Resizing keeps colours already set. Twin t copies facet shown - 1 - t, so with 3 stored
    // facets, twins 3, 4 and 5 copy 2, 1 and 0.
    facetColours_.resize(shown);
    // New twins take the colour of the facet they mirror.
    for (std::size_t twin = before; twin < shown; ++twin)
        facetColours_[twin] = facetColours_[shown - 1 - twin];
}

}  // namespace marelune
