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
    lines.record([&](LineScanner& s) {
        s.expect(label);
        for (double& v : values)
            s.single(v);
    });
    return values;
}

}  // namespace

CurveBlock CurveBlock::read(LineReader& lines, int n, Plane plane, bool withTypes, double station)
{
    const auto label = labels(plane);
    CurveBlock block;
    std::vector<Point3d>* targets[] = {&block.points, &block.handles1, &block.handles2};
    for (std::vector<Point3d>* target : targets) {
        const std::vector<double> first = readRow(lines, label[0], n);
        const std::vector<double> second = readRow(lines, label[1], n);
        for (std::size_t i = 0; i < first.size(); ++i)
            target->push_back(place(plane, first[i], second[i], station));
    }
    block.types.assign(std::size_t(n), TangentType::Continuous);
    if (withTypes) {
        lines.record([&](LineScanner& s) {
            for (TangentType& type : block.types) {
                int t = 0;
                s.integer(t, int(TangentType::Continuous), int(TangentType::Symmetric));
                type = TangentType(t);
            }
        });
    }
    return block;
}

void CurveBlock::write(FileText& out, const CourbeBezier& curve, Plane plane, RowFormat first, RowFormat second)
{
    const auto label = labels(plane);
    const Polygone3d* rows[] = {&curve.points, &curve.tangent1, &curve.tangent2};
    const int n = curve.pointCount();
    for (const Polygone3d* row : rows) {
        for (int axis = 0; axis < 2; ++axis) {
            const RowFormat format = axis == 0 ? first : second;
            out.newLine().text("     ").text(label[std::size_t(axis)]).text(" ");
            for (int i = 0; i < n; ++i)
                out.text(" ").fixed(coordinates(plane, (*row)[i])[std::size_t(axis)], format.width, format.precision)
                    .text(" ");
        }
    }
    out.newLine();
    for (int i = 0; i < n; ++i) {
        const std::size_t k = std::size_t(i);
        out.text(" ").integer(k < curve.tangentTypes.size() ? int(curve.tangentTypes[k]) : 0).text(" ");
    }
}

CourbeBezier CurveBlock::build(double precision, bool open, int symetrique, int plan) const
{
    const int n = int(points.size());
    CourbeBezier curve(n, precision);
    curve.setShape(open, symetrique, plan);
    curve.autoRecompute = false;
    for (int i = 0; i < n; ++i) {
        const std::size_t k = std::size_t(i);
        curve.setPoint(i, points[k], handles1[k], handles2[k], types[k]);
    }
    curve.resample();
    curve.autoRecompute = true;
    return curve;
}

}  // namespace marelune
