// Facet meshes: their storage and the colours of their facets (shaded and drawn in render/).
#include "geometry/Facettes.h"

namespace marelune {

Facettes::Facettes(int k, int facetCount, Colour colour, int reflexion_, Mirror symetrique_)
    : Polygone3d(k * facetCount, true, symetrique_), pointsPerFacet(k), reflexion(reflexion_)
{
    const std::size_t shown = std::size_t(symetrique_ != Mirror::None ? 2 * facetCount : facetCount);
    facetColours.assign(shown, colour);
    shadedColours.assign(shown, 0);
    visible.assign(shown, 0);
}

void Facettes::setFacet(int f, const Point3d& p0, const Point3d& p1, const Point3d& p2, const Point3d& p3)
{
    const int first = f * pointsPerFacet;
    set(first, p0);
    set(first + 1, p1);
    set(first + 2, p2);
    set(first + 3, p3);
}

void Facettes::setFacet(int f, const Point3d& p0, const Point3d& p1, const Point3d& p2)
{
    const int first = f * pointsPerFacet;
    set(first, p0);
    set(first + 1, p1);
    set(first + 2, p2);
}

void Facettes::setAllColours(Colour c) { facetColours.assign(facetColours.size(), c); }

void Facettes::setSymetrique(Mirror s)
{
    Polygone3d::setSymetrique(s);
    const std::size_t stored = std::size_t(facetCount());
    const std::size_t shown = s != Mirror::None ? 2 * stored : stored;
    const std::size_t before = facetColours.size();
    facetColours.resize(shown);
    shadedColours.resize(shown, 0);
    visible.resize(shown, 0);
    // New twins take the colour of the facet they mirror.
    for (std::size_t twin = before; twin < shown; ++twin)
        facetColours[twin] = facetColours[shown - 1 - twin];
}

}  // namespace marelune
