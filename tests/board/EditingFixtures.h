// Helpers of the editing tests: a small board whose control points are known by heart, the
// fixture boards of tests/data, and the design view's cameras with the logical point under which
// a board point lies.
#pragma once

#include "BoardFixtures.h"

#include "board/Composant.h"
#include "board/PlancheStd.h"
#include "io/BoardFileReader.h"
#include "render/Camera.h"
#include "support/BoardTestAccess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace marelune::test {

// Stations (cm) of the small board's slices and their full widths and heights: every slice has
// its own size, so that all of them can be told apart when seen from the nose.
struct SliceSize {
    double station;
    double width;
    double height;
};
inline const std::vector<SliceSize>& smallSlices()
{
    static const std::vector<SliceSize> sizes = {{0, 20, 4}, {60, 50, 8}, {120, 40, 7}, {200, 10, 3}};
    return sizes;
}

// A 200 cm board of straight curves: the outline 0-(50, 20)-(150, 25)-200, a three-point hull
// and thickness profile, four box slices of smallSlices(); the current slice is slice 1.
inline std::unique_ptr<PlancheStd> smallBoard()
{
    auto board = std::make_unique<PlancheStd>();
    BoardTestAccess::longueur(*board) = 200;
    BoardTestAccess::largeur(*board) = 50;
    BoardTestAccess::epaisseur(*board) = 8;
    BoardTestAccess::outline(*board) = straightCurve({{0, 0, 0}, {50, 20, 0}, {150, 25, 0}, {200, 0, 0}}, false, Mirror::AboutY, PlaneCode::XY);
    BoardTestAccess::hull(*board) = straightCurve({{0, 0, 5}, {100, 0, 0}, {200, 0, 10}}, true, Mirror::None, PlaneCode::XZ);
    BoardTestAccess::thickness(*board) = straightCurve({{0, 0, 3}, {0.4, 0, 8}, {1, 0, 2}}, true, Mirror::None, PlaneCode::XZ);
    BoardTestAccess::thicknessScaled(*board) = straightCurve({{0, 0, 3}, {80, 0, 8}, {200, 0, 2}}, true, Mirror::None, PlaneCode::XZ);
    const auto& sizes = smallSlices();
    BoardTestAccess::sliceCount(*board) = int(sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        BoardTestAccess::slices(*board)[i] = boxSlice(sizes[i].station, sizes[i].width, sizes[i].height);
        BoardTestAccess::carre(*board)[i] = 2;
    }
    return board;
}

// A board file of tests/data read into `board`, its surface built; fails the test when the file
// does not read.
inline void loadFixture(const std::string& name, PlancheStd& board)
{
    std::ifstream in(std::filesystem::path(MARELUNE_TEST_DATA) / name, std::ios::binary);
    ASSERT_TRUE(in) << name;
    ASSERT_TRUE(BoardFileReader::read(in, board).ok()) << name;
    board.recompute(Recompute::Sections);
}

// The design view of one component: its preset and reference plane as the design view sets
// them (slices: the plane of the station given), at 10 logical units per cm, so that the pick
// tolerance is 1 cm.
inline Camera designView(Composant component, double station = 0, double scale = 10)
{
    Camera view;
    Eclairage light;
    const ViewPreset preset = component == Composant::Outline ? ViewPreset::Top
                              : component == Composant::Slices ? ViewPreset::Front
                                                    : ViewPreset::Side;
    view.applyPreset(preset, {200, 50, 10}, 150, light);
    view.transform.scale = scale;
    view.refPlane = component == Composant::Outline ? Plane{0, 0, 1, 0}
                    : component == Composant::Slices ? Plane{1, 0, 0, -station}
                                          : Plane{0, 1, 0, 0};
    return view;
}

// The logical point of the view under which the board point p (cm) lies.
inline Point2d logicalAt(const Camera& view, const Point3d& p)
{
    return view.transform.worldToLogical(view.project(p, true));
}

// Everything the shaper edits in one curve: its control points, handles and tangent types.
using ControlData = std::vector<ControlPoint>;

inline ControlData controlData(const CourbeBezier& curve)
{
    ControlData d;
    for (int i = 0; i < curve.pointCount(); ++i)
        d.push_back(curve.controlPoint(i));
    return d;
}

}  // namespace marelune::test
