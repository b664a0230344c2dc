// Surface cells: construction, corner normals and the cell's plane (shaded and drawn in render/).
#include "geometry/Maille.h"

#include "geometry/Segment3d.h"
#include "geometry/Shading.h"

namespace marelune {

Maille::Neighbours Maille::neighboursOf(int i, int f, int rows)
{
    return {i % f == 0 ? -1 : i - 1, i % f == f - 1 ? -1 : i + 1, i < f ? -1 : i - f,
            i >= f * (rows - 1) ? -1 : i + f};
}

Maille::Maille() : Polygone3d(4, false, Mirror::None), highlightNorm_(lobeNorm(0)) {}

Maille::Maille(const Point3d& c0, const Point3d& c1, const Point3d& c2, const Point3d& c3, Colour colour_,
               int reflexion_, int index_, const Neighbours& neighbours_)
    : Polygone3d(4, false, Mirror::None), colour(colour_), index(index_), neighbours(neighbours_)
{
    store(0, c0);
    store(1, c1);
    store(2, c2);
    store(3, c3);
    setReflexion(reflexion_);
    // The cross product of the diagonals: the mean plane's normal even when the cell is warped.
    const Point3d n = cross(c1 - c3, c2 - c0);
    const double length = norm(n);
    if (length > 0)
        normal_ = n / length;
}

void Maille::setReflexion(int k)
{
    reflexion_ = k;
    highlightNorm_ = lobeNorm(k);
}

void Maille::resetVertexNormals()
{
    vertexNormals.fill(Point3d{});
    cornerFlags.fill(0);
}

int Maille::cornerIndex(const Point3d& p) const
{
    for (int i = 0; i < 4; ++i)
        if ((*this)[i] == p)
            return i;
    return -1;
}

double Maille::edgeLength(int i) const { return norm((*this)[(i + 1) % 4] - (*this)[i]); }

Point3d Maille::intersectLine(const Segment3d& line) const
{
    // Line-plane intersection: the plane through c0 with the cell's normal.
    const double along = dot(normal_, line.direction);
    if (along == 0)
        return line.first;
    const double t = dot(normal_, (*this)[0] - line.first) / along;
    return line.first + line.direction * t;
}

}  // namespace marelune
