// The station tables of the two kinds of measurement system.
#include "plans/MarkStations.h"

namespace marelune {

namespace {

constexpr int kTableEntries = 43;
constexpr double kInch = 2.54;

// Entry i of the centimetre table: 0, 2, 5, then every 10 from 10.
double centimetreEntry(int i)
{
    return i == 0 ? 0 : i == 1 ? 2 : i == 2 ? 5 : 10.0 * (i - 2);
}

// Entry i of the inch table in cm: 0, 1, 2 inches, then every 4 inches from 4.
double inchEntry(int i)
{
    return (i < 3 ? i : 4.0 * (i - 2)) * kInch;
}

}  // namespace

std::vector<double> markStations(double length, SystemeMesure systeme)
{
    const bool inches = conversionSystem(systeme) == SystemeMesure::PiedsPouces;
    int n = 0;
    while (n < kTableEntries && centimetreEntry(n) < length)
        ++n;
    std::vector<double> stations;
    for (int i = 0; i < n; ++i)
        stations.push_back(inches ? inchEntry(i) : centimetreEntry(i));
    if (inches)
        stations.insert(stations.end(), {length - 2 * kInch, length - kInch, length});
    else
        stations.insert(stations.end(), {length - 5, length - 2, length});
    return stations;
}

}  // namespace marelune
