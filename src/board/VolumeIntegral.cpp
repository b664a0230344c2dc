// Integrating the section areas along the board.
#include "board/VolumeIntegral.h"

#include "geometry/Polygone3d.h"

#include <cstddef>

namespace marelune {

namespace {

double stationOf(const Polygone3d& section)
{
    return section.count() > 0 ? section[0].x : 0;
}

// Where the volume of the piece between stations a and b lies along the board, its section area
// going linearly from areaA to areaB (the centroid of a trapezoid).
double pieceCentre(double a, double b, double areaA, double areaB)
{
    const double sum = areaA + areaB;
    if (sum == 0)
        return (a + b) / 2;
    return a + (b - a) * (areaA + 2 * areaB) / (3 * sum);
}

}  // namespace

VolumeIntegral VolumeIntegral::of(std::span<const Polygone3d> sections)
{
    VolumeIntegral result;
    const std::size_t n = sections.size();
    if (n < 2)
        return result;
    result.distribution.resize(n - 1);
    double areaBefore = sections[0].sectionArea();
    double solid = 0;   // cm^3, every piece with its area going straight between its sections
    double moment = 0;  // cm^4: each such piece's volume times the station of its centre
    for (std::size_t j = 0; j + 1 < n; ++j) {
        const double areaAfter = sections[j + 1].sectionArea();
        const bool endPiece = j == 0 || j == n - 2;
        const double mean = (areaBefore + areaAfter) / (endPiece ? 3 : 2);
        const double a = stationOf(sections[j]);
        const double b = stationOf(sections[j + 1]);
        result.distribution[j] = mean;
        result.volume += mean * (b - a);
        const double piece = (areaBefore + areaAfter) / 2 * (b - a);
        solid += piece;
        moment += piece * pieceCentre(a, b, areaBefore, areaAfter);
        areaBefore = areaAfter;
    }
    if (result.volume != 0)
        for (double& d : result.distribution)
            d /= result.volume;
    if (solid != 0)
        result.centre = moment / solid;
    return result;
}

}  // namespace marelune
