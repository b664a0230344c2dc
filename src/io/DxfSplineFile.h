// A DXF drawing of true curves, for CAD programs: each curve a SPLINE entity on its own layer,
// its cubic Bezier pieces as they are (a B-spline of degree 3 whose inner knots are triple, so
// that its control points are the pieces' points and handles). SPLINE entities came with DXF
// release 13, so this drawing is written as an AutoCAD 2000 file (AC1015) with the tables,
// blocks and objects such a file must hold; the unit is stated in the header.
#pragma once

#include "geometry/BezierChain.h"
#include "io/ExportUnits.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace marelune {

class DxfSplineFile {
public:
    struct Curve {
        std::string layer;
        BezierChain chain;  // in the drawing's unit
    };

    static void write(std::ostream& file, const std::vector<Curve>& curves, ExportUnits units);
};

}  // namespace marelune
