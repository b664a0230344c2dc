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

}  // namespace

VolumeIntegral VolumeIntegral::of(std::span<const Polygone3d> sections)
{
    VolumeIntegral result;
    const std::size_t n = sections.size();
    if (n < 2)
        return result;
    result.distribution.resize(n - 1);
    double areaBefore = sections[0].sectionArea();
    for (std::size_t j = 0; j + 1 < n; ++j) {
        const double areaAfter = sections[j + 1].sectionArea();
        const bool endPiece = j == 0 || j == n - 2;
        const double mean = (areaBefore + areaAfter) / (endPiece ? 3 : 2);
        result.distribution[j] = mean;
        result.volume += mean * (stationOf(sections[j + 1]) - stationOf(sections[j]));
        areaBefore = areaAfter;
    }
    if (result.volume != 0)
        for (double& d : result.distribution)
            d /= result.volume;
    return result;
}

}  // namespace marelune
