// Welding the VRML model's strips into one closed mesh. A strip between sections r and s, m
// points each, holds the facets (r[j-1], s[j-1], s[j]) and (r[j-1], s[j], r[j]) for j = 1..m-1
// followed by two unused facets at the origin; the rows are read back from those facets, so the
// exports never rebuild the surface their own way.
#include "io/SurfaceMesh.h"

#include "geometry/Facettes.h"

#include <algorithm>
#include <cmath>

namespace marelune {

namespace {

// Points closer than a micrometre are one: nearer than that, the 32-bit floats of an STL file
// cannot tell them apart, and a triangle between them would have no area.
constexpr double kGridPerCm = 1e4;

Point3d mirrored(const Point3d& p)
{
    return {p.x, -p.y, p.z};
}

// On the centre plane to the welding grid: the point is one vertex with its mirror image.
bool onCentrePlane(const Point3d& p)
{
    return std::llround(p.y * kGridPerCm) == 0;
}

struct StripRows {
    std::vector<Point3d> r, s;  // the strip's tail-side and nose-side section, half rows
};

// Twice the area between a half row (bottom centre, rail, deck centre) and the centre line, cm^2:
// the shoelace formula over the row closed along the centre line.
double doubleArea(const std::vector<Point3d>& halfRow)
{
    double sum = 0;
    for (std::size_t j = 0; j < halfRow.size(); ++j) {
        const Point3d& a = halfRow[j];
        const Point3d& b = halfRow[(j + 1) % halfRow.size()];
        sum += a.y * b.z - b.y * a.z;
    }
    return std::abs(sum);
}

double length(const std::vector<Point3d>& halfRow)
{
    double sum = 0;
    for (std::size_t j = 1; j < halfRow.size(); ++j) {
        const Point3d d = halfRow[j] - halfRow[j - 1];
        sum += std::sqrt(dot(d, d));
    }
    return sum;
}

// The middle of a section given as its half row: on the centre plane, as the whole section is
// symmetric about it.
Point3d centreOf(const std::vector<Point3d>& halfRow)
{
    Point3d centre;
    for (const Point3d& p : halfRow)
        centre += p;
    centre /= double(halfRow.size());
    centre.y = 0;
    return centre;
}

// A section with no thickness (an end where the deck comes down onto the bottom, or a tail
// of no width) encloses nothing, and its deck and bottom samples lie on one another without
// being the same points: skinned as it is, the halves and the deck and bottom would share its
// edges four at a time. It is drawn in to its centre point instead, so the skin closes on it
// as on a pointed nose. "No thickness": its mean thickness (area over half the row's length)
// is below the welding grid.
void drawInWhenFlat(std::vector<Point3d>& halfRow)
{
    constexpr double kThinnestCm = 1e-4;
    if (halfRow.empty() || doubleArea(halfRow) > kThinnestCm * length(halfRow))
        return;
    std::ranges::fill(halfRow, centreOf(halfRow));
}

// A half row that reaches the centre plane and then runs along it, at its deck end (the deck
// comes down onto the stringer and the section goes on up the centre line to its top point) or
// at its bottom end, holds there a fin of no thickness: the two halves would lie against each
// other along it, and where the next section has no such run its edges would have four
// triangles. The run is drawn back onto the point where the row reaches the plane; it encloses
// nothing, so the volume stays as it is.
void drawInCentreRuns(std::vector<Point3d>& halfRow)
{
    const std::size_t n = halfRow.size();
    std::size_t first = 0;  // the last point of the run along the plane at the bottom end
    while (first + 1 < n && onCentrePlane(halfRow[first]) && onCentrePlane(halfRow[first + 1]))
        ++first;
    std::fill(halfRow.begin(), halfRow.begin() + std::ptrdiff_t(first), halfRow[first]);
    std::size_t last = n - 1;  // the first point of the run along the plane at the deck end
    while (last > first && onCentrePlane(halfRow[last]) && onCentrePlane(halfRow[last - 1]))
        --last;
    std::fill(halfRow.begin() + std::ptrdiff_t(last) + 1, halfRow.end(), halfRow[last]);
}

StripRows rowsOf(const Facettes& strip)
{
    StripRows rows;
    const int m = strip.facetCount() / 2;  // points per section
    if (m < 2)
        return rows;
    for (int j = 0; j + 1 < m; ++j) {
        rows.r.push_back(strip[6 * j]);
        rows.s.push_back(strip[6 * j + 1]);
    }
    rows.r.push_back(strip[6 * (m - 2) + 5]);
    rows.s.push_back(strip[6 * (m - 2) + 2]);
    for (std::vector<Point3d>* row : {&rows.r, &rows.s}) {
        drawInWhenFlat(*row);
        drawInCentreRuns(*row);
    }
    return rows;
}

}  // namespace

SurfaceMesh::SurfaceMesh(const std::vector<std::unique_ptr<Facettes>>& strips)
{
    const StripRows* first = nullptr;
    std::vector<StripRows> rows;
    rows.reserve(strips.size());
    for (const auto& strip : strips)
        rows.push_back(rowsOf(*strip));
    for (const StripRows& row : rows) {
        const std::size_t m = row.r.size();
        for (std::size_t j = 1; j < m; ++j) {
            addTriangle(row.r[j - 1], row.s[j - 1], row.s[j]);
            addTriangle(row.r[j - 1], row.s[j], row.r[j]);
            // The other half: mirrored, so turned the other way round.
            addTriangle(mirrored(row.s[j]), mirrored(row.s[j - 1]), mirrored(row.r[j - 1]));
            addTriangle(mirrored(row.r[j]), mirrored(row.s[j]), mirrored(row.r[j - 1]));
        }
        if (m >= 2 && !first)
            first = &row;
    }
    if (!first)
        return;
    const StripRows* last = first;
    for (const StripRows& row : rows)
        if (row.r.size() >= 2)
            last = &row;
    // The strips run along the tail row backwards and along the nose row forwards; each cap
    // runs its row the other way so that every edge is shared by two triangles turned alike.
    closeEnd(first->r, false);
    closeEnd(last->s, true);
    removeFins();
    dropUnusedVertices();
    if (volume() < 0)
        for (auto& t : triangles_)
            std::swap(t[1], t[2]);
}

int SurfaceMesh::vertexAt(const Point3d& p)
{
    const std::array<long long, 3> key{std::llround(p.x * kGridPerCm), std::llround(p.y * kGridPerCm),
                                       std::llround(p.z * kGridPerCm)};
    const auto [it, added] = welded_.try_emplace(key, int(vertices_.size()));
    if (added)
        vertices_.push_back(p);
    return it->second;
}

void SurfaceMesh::addTriangle(const Point3d& a, const Point3d& b, const Point3d& c)
{
    const std::array<int, 3> t{vertexAt(a), vertexAt(b), vertexAt(c)};
    // A facet squeezed to a line where a section closes to a point takes no area: left out.
    if (t[0] != t[1] && t[1] != t[2] && t[0] != t[2])
        triangles_.push_back(t);
}

void SurfaceMesh::removeFins()
{
    // A triangle's corners turned to start at the lowest index: the same triangle facing the
    // other way then has its last two corners swapped.
    const auto turned = [](std::array<int, 3> t) {
        std::rotate(t.begin(), std::min_element(t.begin(), t.end()), t.end());
        return t;
    };
    std::map<std::array<int, 3>, std::vector<std::size_t>> unmatched;
    std::vector<bool> removed(triangles_.size(), false);
    for (std::size_t i = 0; i < triangles_.size(); ++i) {
        const std::array<int, 3> t = turned(triangles_[i]);
        const auto facingBack = unmatched.find({t[0], t[2], t[1]});
        if (facingBack != unmatched.end() && !facingBack->second.empty()) {
            removed[facingBack->second.back()] = removed[i] = true;
            facingBack->second.pop_back();
        } else {
            unmatched[t].push_back(i);
        }
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < triangles_.size(); ++i)
        if (!removed[i])
            triangles_[kept++] = triangles_[i];
    triangles_.resize(kept);
}

void SurfaceMesh::dropUnusedVertices()
{
    std::vector<int> renumbered(vertices_.size(), -1);
    std::vector<Point3d> used;
    for (auto& t : triangles_)
        for (int& corner : t) {
            int& number = renumbered[std::size_t(corner)];
            if (number < 0) {
                number = int(used.size());
                used.push_back(vertices_[std::size_t(corner)]);
            }
            corner = number;
        }
    vertices_ = std::move(used);
    welded_.clear();
}

void SurfaceMesh::closeEnd(const std::vector<Point3d>& halfRow, bool reversed)
{
    const Point3d centre = centreOf(halfRow);
    for (std::size_t j = 1; j < halfRow.size(); ++j) {
        const Point3d& a = halfRow[j - 1];
        const Point3d& b = halfRow[j];
        if (reversed) {
            addTriangle(centre, b, a);
            addTriangle(centre, mirrored(a), mirrored(b));
        } else {
            addTriangle(centre, a, b);
            addTriangle(centre, mirrored(b), mirrored(a));
        }
    }
}

double SurfaceMesh::volume() const
{
    double sixTimes = 0;
    for (const auto& t : triangles_)
        sixTimes += dot(vertices_[t[0]], cross(vertices_[t[1]], vertices_[t[2]]));
    return sixTimes / 6;
}

}  // namespace marelune
