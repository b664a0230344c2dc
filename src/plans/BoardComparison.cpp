// Reading two boards at the same stations.
#include "plans/BoardComparison.h"

#include "board/PlancheStd.h"
#include "geometry/Tolerances.h"
#include "plans/CurveReadings.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace marelune {

BoardReading readingAt(const PlancheStd& board, double x)
{
    return {2 * widestAt(board.getOutline().samples(), x).y, heightAt(board.getHull().samples(), x),
            heightAt(board.getThicknessScaled().samples(), x)};
}

std::vector<ComparedStation> compareStations(const PlancheStd& a, const PlancheStd& b, double step)
{
    assert(step > 0);
    const double length = std::isfinite(a.getLongueur()) ? std::max(a.getLongueur(), 0.0) : 0.0;
    // A hair over the last whole step keeps a station that rounding puts just past the nose.
    const double steps = std::floor(length / step + kRoundingSlack);
    const int count = int(std::min(steps + 1, double(kMaxComparedStations)));
    std::vector<ComparedStation> stations;
    stations.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const double x = i * step;
        stations.push_back({x, readingAt(a, x), readingAt(b, x)});
    }
    return stations;
}

}  // namespace marelune
