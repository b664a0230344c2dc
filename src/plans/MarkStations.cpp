// The station tables of the two kinds of measurement system.
#include "plans/MarkStations.h"

#include "units/UnitFactors.h"

#include <array>

namespace marelune {

namespace {

constexpr int kTableEntries = 43;
constexpr double kSameStation = 0.005;  // cm: closer stations print the same numbers

// Entry i of the centimetre table: 0, 2, 5, then every 10 from 10.
double centimetreEntry(int i)
{
    return i == 0 ? 0 : i == 1 ? 2 : i == 2 ? 5 : 10.0 * (i - 2);
}

// Entry i of the inch table in cm: 0, 1, 2 inches, then every 4 inches from 4.
double inchEntry(int i)
{
    return (i < 3 ? i : 4.0 * (i - 2)) * kCmPerInch;
}

}  // namespace

std::vector<double> markStations(double length, SystemeMesure systeme)
{
    const bool inches = conversionSystem(systeme) == SystemeMesure::PiedsPouces;
    int n = 0;
    while (n < kTableEntries && centimetreEntry(n) < length)
        ++n;
    const std::array<double, 3> nose =
        inches ? std::array{length - 2 * kCmPerInch, length - kCmPerInch, length} : std::array{length - 5, length - 2, length};
    // A table entry on or past the first nose station would repeat it or come after it.
    std::vector<double> stations;
    for (int i = 0; i < n; ++i) {
        const double x = inches ? inchEntry(i) : centimetreEntry(i);
        if (x < nose.front() - kSameStation)
            stations.push_back(x);
    }
    stations.insert(stations.end(), nose.begin(), nose.end());
    return stations;
}

}  // namespace marelune
