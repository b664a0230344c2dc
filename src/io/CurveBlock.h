// How a defining curve of the board is read from and written to the file: the hull, the
// thickness profile, the half outline or a slice. After its header come six rows, the two
// coordinates of the control points, of the incoming handles and of the outgoing handles, and
// (in files since version 4.1) a row of tangent types. Coordinates are cm, except the thickness
// profile's x, a fraction 0..1 of the length.
#pragma once

#include "board/CurveControl.h"
#include "geometry/CourbeBezier.h"
#include "geometry/Point3d.h"

namespace marelune {

class FileText;
class LineReader;

class CurveBlock {
public:
    // Curves of fewer points cannot be drawn; far more than a shaper ever places is a broken
    // file, and the limit keeps a bad count from allocating without end.
    static constexpr int kMinPoints = 2;
    static constexpr int kMaxPoints = 1000;

    // The plane of a curve: which two coordinates its rows hold.
    enum class Plane { XZ, XY, YZ };
    // printf's width and decimals of one row's values.
    struct RowFormat {
        int width = 6;
        int precision = 2;
    };

    // Reads the rows of a curve of n control points (kMinPoints <= n <= kMaxPoints), the type row
    // when `withTypes`. A slice's points (plane YZ) all get x = station. Failures: the bad line.
    static CurveControl read(LineReader& lines, int n, Plane plane, bool withTypes, double station = 0);
    // Writes the rows and the type row of a curve.
    static void write(FileText& out, const CurveControl& curve, Plane plane, RowFormat first, RowFormat second);

    // The point of a curve in `plane` whose row values are a and b; a slice's lies at x = station.
    static Point3d place(Plane plane, double a, double b, double station = 0);
};

}  // namespace marelune
