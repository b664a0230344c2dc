// Small boards built in code, with straight-sided curves whose sections, volumes and
// measurements can be worked out by hand, and the boards of tests/data read as the program
// opens them.
#pragma once

#include "board/PlancheStd.h"
#include "geometry/CourbeBezier.h"
#include "io/BoardFile.h"
#include "render/Scene.h"
#include "support/BoardTestAccess.h"

#include <memory>
#include <string>
#include <vector>

namespace marelune::test {

// A curve through the given points with straight segments: every handle lies on its chord, a
// third of the way to the neighbouring point, so the samples lie on the polyline itself.
inline CourbeBezier straightCurve(const std::vector<Point3d>& points, bool open, Mirror symetrique, PlaneCode plan,
                                  double precision = 1)
{
    const int n = int(points.size());
    CourbeBezier curve(n, precision);
    curve.setShape(open, symetrique, plan);
    {
        const CourbeBezier::Batch batch(curve);
        for (int i = 0; i < n; ++i) {
            const Point3d& p = points[std::size_t(i)];
            const Point3d h1 = i > 0 ? p + (points[std::size_t(i - 1)] - p) / 3 : p;
            const Point3d h2 = i + 1 < n ? p + (points[std::size_t(i + 1)] - p) / 3 : p;
            curve.setPoint(i, p, h1, h2, TangentType::Angular);
        }
    }
    return curve;
}

// A hull (rocker line, side view) through the given points with straight segments.
inline CourbeBezier hullThrough(const std::vector<Point3d>& points)
{
    return straightCurve(points, true, Mirror::None, PlaneCode::XZ);
}

// A rectangular half section at station x: bottom centre, bottom corner, rail edge half-way up
// the side (control point 2), deck corner, deck centre.
inline CourbeBezier boxSlice(double x, double width, double height)
{
    return straightCurve({{x, 0, 0}, {x, width / 2, 0}, {x, width / 2, height / 2}, {x, width / 2, height}, {x, 0, height}},
                         false, Mirror::AboutY, PlaneCode::YZ);
}

struct BoxShape {
    double length = 200;
    double width = 50;
    double thickness = 6;
    std::vector<double> stations{0, 100, 200};  // slices; the first and last bound the board
    // Half outline; empty: one straight run at half the width from tail to nose, so that the
    // width is the same at every station.
    std::vector<Point3d> outline;
    int intermediates = 10;
    int meshes = 8;
    int lines = 4;
};

// A flat box-like board: a straight hull on z = 0, a constant thickness, parallel sides and
// rectangular slices, with its dimensions set as a board file gives them.
inline std::unique_ptr<PlancheStd> boxBoard(const BoxShape& shape = {})
{
    auto board = std::make_unique<PlancheStd>();
    const double l = shape.length;
    const double w = shape.width;
    const double t = shape.thickness;
    BoardTestAccess::longueur(*board) = l;
    BoardTestAccess::largeur(*board) = w;
    BoardTestAccess::epaisseur(*board) = t;
    BoardTestAccess::precision(*board) = 1;
    BoardTestAccess::hull(*board) = straightCurve({{0, 0, 0}, {l, 0, 0}}, true, Mirror::None, PlaneCode::XZ);
    BoardTestAccess::thickness(*board) = straightCurve({{0, 0, t}, {1, 0, t}}, true, Mirror::None, PlaneCode::XZ);
    const std::vector<Point3d> parallel{{0, w / 2, 0}, {l, w / 2, 0}};
    BoardTestAccess::outline(*board) = straightCurve(shape.outline.empty() ? parallel : shape.outline, false, Mirror::AboutY, PlaneCode::XY);
    BoardTestAccess::sliceCount(*board) = int(shape.stations.size());
    for (std::size_t i = 0; i < shape.stations.size(); ++i) {
        BoardTestAccess::slices(*board)[i] = boxSlice(shape.stations[i], w, t);
        BoardTestAccess::carre(*board)[i] = 2;
    }
    BoardTestAccess::intermediateSlices(*board) = BoardTestAccess::activeIntermediates(*board) = shape.intermediates;
    BoardTestAccess::meshesPerSlice(*board) = BoardTestAccess::activeMeshes(*board) = shape.meshes;
    BoardTestAccess::lineCount(*board) = shape.lines;
    return board;
}

// The board file `name` of tests/data, loaded as the program opens it and recomputed.
inline std::unique_ptr<PlancheStd> loadedBoard(const std::string& name)
{
    auto board = std::make_unique<PlancheStd>();
    Scene scene;
    BoardFile::load(std::string(MARELUNE_TEST_DATA "/") + name, *board, scene);
    board->recompute(Recompute::Sections);
    return board;
}

// The volume of a board whose sections all have the same area: prisms between the sections,
// cones (a third of the summed areas) for the two end pieces.
inline double prismVolume(const PlancheStd& board, double area)
{
    const auto& s = board.getIntermediates();
    const std::size_t n = s.size();
    if (n == 2)
        return 2 * area / 3 * (s[1][0].x - s[0][0].x);
    return 2 * area / 3 * (s[1][0].x - s[0][0].x) + area * (s[n - 2][0].x - s[1][0].x) +
           2 * area / 3 * (s[n - 1][0].x - s[n - 2][0].x);
}

}  // namespace marelune::test
