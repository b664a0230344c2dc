// Reading and writing the rows of a curve block. Each row is a label ("     X : ") and one value
// per control point; the type row has one number per point.
#include "io/CurveBlock.h"

#include "io/FileText.h"
#include "io/LineReader.h"

#include <array>

namespace marelune {

namespace {

// The labels of the two coordinates of a plane's rows.
std::array<const char*, 2> labels(CurveBlock::Plane plane)
{
    // Any plane other than XZ and XY leaves the switch and gets the Y and Z labels, so every value
    // of the enum has a return.
    switch (plane) {
    case CurveBlock::Plane::XZ:
        return {"X :", "Z :"};
    case CurveBlock::Plane::XY:
        return {"X :", "Y :"};
    case CurveBlock::Plane::YZ:
        break;
    }
    return {"Y :", "Z :"};
}

}  // namespace

// Puts a row's two values into the plane's two coordinates and zeroes the third; a slice uses x =
// station instead, e.g. place(YZ, 12.5, 3, 80) gives (80, 12.5, 3).
Point3d CurveBlock::place(Plane plane, double a, double b, double station)
{
    switch (plane) {
    case CurveBlock::Plane::XZ:
        return {a, 0, b};
    case CurveBlock::Plane::XY:
        return {a, b, 0};
    case CurveBlock::Plane::YZ:
        break;
    }
    return {station, a, b};
}

namespace {

// The inverse of place, used by write; the third coordinate, including a slice's station, is not
// written.
std::array<double, 2> coordinates(CurveBlock::Plane plane, const Point3d& p)
{
    switch (plane) {
    case CurveBlock::Plane::XZ:
        return {p.x, p.z};
    case CurveBlock::Plane::XY:
        return {p.x, p.y};
    case CurveBlock::Plane::YZ:
        break;
    }
    return {p.y, p.z};
}

// One row of n values after its label.
std::vector<double> readRow(LineReader& lines, const char* label, int n)
{
    std::vector<double> values(std::size_t(n), 0.0);
    // One line must hold the label, then exactly n numbers; the record call rejects the line
    // otherwise.
    lines.record([&](LineScanner& s) {
        s.expect(label);
        for (double& v : values)
            s.single(v);
    });
    return values;
}

}  // namespace

CurveControl CurveBlock::read(LineReader& lines, int n, Plane plane, bool withTypes, double station)
{
    const auto label = labels(plane);
    CurveControl block;
    // Rows come in this order: points, then incoming handles, then outgoing handles, each as a
    // first-coordinate row then a second-coordinate row, the same order write uses.
    std::vector<Point3d>* targets[] = {&block.points, &block.handles1, &block.handles2};
    for (std::vector<Point3d>* target : targets) {
        const std::vector<double> first = readRow(lines, label[0], n);
        const std::vector<double> second = readRow(lines, label[1], n);
        for (std::size_t i = 0; i < first.size(); ++i)
            target->push_back(place(plane, first[i], second[i], station));
    }
    // Without a type row, every point is Continuous.
    block.types.assign(std::size_t(n), TangentType::Continuous);
    if (withTypes) {
        lines.record([&](LineScanner& s) {
            for (TangentType& type : block.types) {
                int t = 0;
                // The range check bounds each value from Continuous to Symmetric before the cast.
                s.integer(t, int(TangentType::Continuous), int(TangentType::Symmetric));
                type = TangentType(t);
            }
        });
    }
    return block;
}

void CurveBlock::write(FileText& out, const CurveControl& curve, Plane plane, RowFormat first, RowFormat second)
{
    const auto label = labels(plane);
    for (const std::vector<Point3d>* row : {&curve.points, &curve.handles1, &curve.handles2}) {
        for (int axis = 0; axis < 2; ++axis) {
            const RowFormat format = axis == 0 ? first : second;
            // Each row starts on a new line with five spaces, the label and a space; each value is
            // padded with a space on both sides.
            out.newLine().text("     ").text(label[std::size_t(axis)]).text(" ");
            for (const Point3d& p : *row)
                out.text(" ").fixed(coordinates(plane, p)[std::size_t(axis)], format.width, format.precision).text(" ");
        }
    }
    // The type row is always written on its own line, whatever the plane.
    out.newLine();
    for (const TangentType type : curve.types)
        out.text(" ").integer(int(type)).text(" ");
}

}  // namespace marelune
