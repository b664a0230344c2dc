// The program-wide slice station of the plans.
#include "plans/ShapeStation.h"

namespace marelune {

namespace {
// Only the window thread reads and sets it.
double station = -1;
}  // namespace

double shapeStation()
{
    return station;
}

void setShapeStation(double cm)
{
    station = cm;
}

double shapeStationFor(double length)
{
    return station < 0 ? length / 2 : station;
}

}  // namespace marelune
