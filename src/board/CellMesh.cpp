// Building the cell mesh, its corner normals and its texture coordinates.
#include "board/CellMesh.h"

#include "geometry/Segment3d.h"
#include "platform/ProgressSteps.h"
#include "platform/StringTable.h"

#include <algorithm>

namespace marelune {

CellMesh CellMesh::build(std::span<const Polygone3d> sections, double boardLength, Colour colour, int reflexion,
                         Progress& progress)
{
    CellMesh mesh;
    const int s = int(sections.size());
    if (s < 2 || boardLength <= 0)
        return mesh;
    const double spacing = boardLength / s;
    const int d = int(sections[std::size_t(s / 2)].length() / spacing + 0.5);
    if (d < 2)
        return mesh;
    const int f = 2 * (d - 1);
    mesh.cellsPerRow = f;
    mesh.cells.reserve(std::size_t(f) * std::size_t(s - 1));
    const Point3d flip{1, -1, 1};

    ProgressSteps steps(progress, std::string(loadString(Str::ComputingMeshes)));
    Polygone3d a = sections[0].decimate(d);
    for (int i = 1; i < s; ++i) {
        Polygone3d b = sections[std::size_t(i)].decimate(d);
        // A section with fewer samples than d thins to fewer points: the row then stops short.
        const int points = std::min(a.count(), b.count());
        auto add = [&](const Point3d& c0, const Point3d& c1, const Point3d& c2, const Point3d& c3) {
            const int index = int(mesh.cells.size());
            mesh.cells.emplace_back(c0, c1, c2, c3, colour, reflexion, index, Maille::Neighbours{});
        };
        const std::size_t rowStart = mesh.cells.size();
        for (int j = 0; j + 1 < points; ++j)
            add(a[j], a[j + 1], b[j + 1], b[j]);
        for (int j = points - 2; j >= 0; --j)
            add(a[j + 1] * flip, a[j] * flip, b[j] * flip, b[j + 1] * flip);
        // Neighbours by place in a full mesh of rows of f cells.
        for (std::size_t k = rowStart; k < mesh.cells.size(); ++k) {
            const int index = int(k);
            mesh.cells[k].spare[0] = i - 1;  // row number
            mesh.cells[k].neighbours = Maille::neighboursOf(index, f, s - 1);
        }
        a = std::move(b);
        if (steps.step(100 * i / s))
            break;
    }
    return mesh;
}

void CellMesh::computeCornerNormals()
{
    for (Maille& cell : cells)
        cell.resetVertexNormals();
    const int count = int(cells.size());
    const int f = cellsPerRow;
    std::vector<std::pair<int, int>> sharing;  // (cell, corner)
    for (int i = 0; i < count; ++i) {
        for (int c = 0; c < 4; ++c) {
            if (cells[std::size_t(i)].cornerFlags[std::size_t(c)])
                continue;
            const Point3d corner = cells[std::size_t(i)][c];
            const Point3d& facing = cells[std::size_t(i)].normal();
            sharing.clear();
            // Cells turned the other way meet this one at a fold, not on a smooth surface: where
            // the deck and the bottom close on each other (a nose cut square ends on a section of
            // no thickness), their mean would point along the fold and shade the deck as facing
            // away, leaving a hole in the picture. They get their own corner normal.
            for (int k = std::max(0, i - f - 4); k < std::min(count, i + f + 4) && int(sharing.size()) < f + 9; ++k)
                if (const int at = cells[std::size_t(k)].cornerIndex(corner);
                    at >= 0 && dot(cells[std::size_t(k)].normal(), facing) >= 0)
                    sharing.emplace_back(k, at);
            Point3d sum;
            for (const auto& [k, at] : sharing)
                sum += cells[std::size_t(k)].normal();
            const Point3d mean = sum / double(sharing.size());
            for (const auto& [k, at] : sharing) {
                cells[std::size_t(k)].vertexNormals[std::size_t(at)] = mean;
                cells[std::size_t(k)].cornerFlags[std::size_t(at)] = 1;
            }
        }
    }
}

void CellMesh::computeTextureCoordinates(const Point2d& origin)
{
    textureOrigin = origin;
    const int f = cellsPerRow;
    if (cells.empty() || f <= 0)
        return;
    const double v0 = cells[0][0].y;
    double u = cells[0][0].x;
    for (std::size_t rowStart = 0; rowStart < cells.size(); rowStart += std::size_t(f)) {
        const std::size_t rowEnd = std::min(cells.size(), rowStart + std::size_t(f));
        double v = v0;
        for (std::size_t k = rowStart; k < rowEnd; ++k) {
            cells[k].u = u;
            cells[k].v = v;
            v += cells[k].edgeLength(0);
        }
        const std::size_t middle = rowStart + std::size_t(f / 2);
        const double vMiddle = middle < rowEnd ? cells[middle].v : 0;
        for (std::size_t k = rowStart; k < rowEnd; ++k)
            cells[k].v -= vMiddle;
        u += cells[rowStart].edgeLength(3);
    }
}

Point2d CellMesh::texturePoint(const Maille& cell, const Point3d& p) const
{
    const Point3d& c0 = cell[0];
    const double along = norm(footOnLine(Segment3d(c0, cell[3]), p) - c0);
    const double across = norm(footOnLine(Segment3d(c0, cell[1]), p) - c0);
    return {cell.u + along - textureOrigin.x, cell.v + across - textureOrigin.y};
}

}  // namespace marelune
