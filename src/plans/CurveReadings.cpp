// Reading lines at a station.
#include "plans/CurveReadings.h"

#include <algorithm>
#include <array>

namespace marelune {

namespace {
// Each reading takes at most this many crossings of a line at one station.
constexpr std::size_t kMaxCrossings = 16;
}

double heightAt(const Polygone3d& line, double x)
{
    std::array<double, kMaxCrossings> z{};
    // Only the first crossing's height is read; 0 when the line does not reach x.
    return line.zAtX(x, z) > 0 ? z[0] : 0;
}

Point3d widestAt(const Polygone3d& line, double x)
{
    std::array<double, kMaxCrossings> y{};
    std::array<double, kMaxCrossings> z{};
    const int n = line.yzAtX(x, y, z);
    if (n <= 0)
        return {x, 0, 0};
    // Only the n crossings found are searched, not the zero-filled rest; for y {3, 7} the reading
    // is 7 with that crossing's z.
    const auto widest = std::size_t(std::max_element(y.begin(), y.begin() + n) - y.begin());
    return {x, y[widest], z[widest]};
}

Point3d crossingAt(const Polygone3d& line, double x)
{
    std::array<double, kMaxCrossings> y{};
    std::array<double, kMaxCrossings> z{};
    return line.yzAtX(x, y, z) > 0 ? Point3d{x, y[0], z[0]} : Point3d{x, 0, 0};
}

double withinReach(const Polygone3d& line, double x)
{
    // An empty line leaves x as it is; with a range of [2, 180], x = 0 becomes 2.
    return line.count() == 0 ? x : std::clamp(x, line.minX(), line.maxX());
}

}  // namespace marelune
