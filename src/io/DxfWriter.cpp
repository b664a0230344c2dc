// A DXF file is a list of (group code, value) pairs, one per line. Release 12 polylines are a
// POLYLINE entity followed by its VERTEX entities and a SEQEND.
#include "io/DxfWriter.h"

#include "board/PlancheStd.h"
#include "io/FixedNumber.h"

#include <ostream>
#include <string>
#include <vector>

namespace marelune {

namespace {

struct Layer {
    std::string name;
    std::vector<Point2d> points;  // in the drawing's unit
    bool closed = false;
};

// The drawing's two coordinates of a board point: from above, from the side or from the tail.
enum class Plane { Top, Side, Section };

Point2d flatten(const Point3d& p, Plane plane)
{
    switch (plane) {
    case Plane::Top:
        return {p.x, p.y};
    case Plane::Side:
        return {p.x, p.z};
    default:
        return {p.y, p.z};
    }
}

// A curve as drawn: its points in order, then, for a half shape, the mirrored half back to the
// start, so that the whole outline or slice is one closed line.
Layer layerOf(std::string name, const Polygone3d& curve, Plane plane, bool bothHalves, double scale)
{
    Layer layer{std::move(name), {}, bothHalves};
    for (int j = 0; j < curve.count(); ++j)
        layer.points.push_back(flatten(curve[j], plane) * scale);
    if (bothHalves)
        for (int j = curve.count() - 1; j >= 0; --j) {
            Point3d p = curve[j];
            p.y = -p.y;
            layer.points.push_back(flatten(p, plane) * scale);
        }
    return layer;
}

class DxfText {
public:
    DxfText& pair(int code, std::string_view value)
    {
        text_ += std::to_string(code) + "\r\n";
        text_ += value;
        text_ += "\r\n";
        return *this;
    }
    DxfText& number(int code, double value)
    {
        text_ += std::to_string(code) + "\r\n";
        appendFixed(text_, value, 4);
        text_ += "\r\n";
        return *this;
    }
    DxfText& integer(int code, int value) { return pair(code, std::to_string(value)); }
    const std::string& str() const { return text_; }

private:
    std::string text_;
};

void writeHeader(DxfText& dxf, ExportUnits units)
{
    // $INSUNITS: 1 inches, 4 millimetres, 5 centimetres; $MEASUREMENT: 0 imperial, 1 metric.
    const int insUnits = units == ExportUnits::Mm ? 4 : units == ExportUnits::Cm ? 5 : 1;
    dxf.pair(0, "SECTION").pair(2, "HEADER");
    dxf.pair(9, "$ACADVER").pair(1, "AC1009");
    dxf.pair(9, "$INSUNITS").integer(70, insUnits);
    dxf.pair(9, "$MEASUREMENT").integer(70, units == ExportUnits::In ? 0 : 1);
    dxf.pair(0, "ENDSEC");
}

void writeTables(DxfText& dxf, const std::vector<Layer>& layers)
{
    dxf.pair(0, "SECTION").pair(2, "TABLES");
    dxf.pair(0, "TABLE").pair(2, "LTYPE").integer(70, 1);
    dxf.pair(0, "LTYPE").pair(2, "CONTINUOUS").integer(70, 0).pair(3, "Solid line").integer(72, 65)
        .integer(73, 0).number(40, 0);
    dxf.pair(0, "ENDTAB");
    dxf.pair(0, "TABLE").pair(2, "LAYER").integer(70, int(layers.size()));
    for (std::size_t i = 0; i < layers.size(); ++i)  // colours 1..7 in turn, 7 being black on white
        dxf.pair(0, "LAYER").pair(2, layers[i].name).integer(70, 0).integer(62, int(i % 7) + 1)
            .pair(6, "CONTINUOUS");
    dxf.pair(0, "ENDTAB").pair(0, "ENDSEC");
}

void writePolyline(DxfText& dxf, const Layer& layer)
{
    dxf.pair(0, "POLYLINE").pair(8, layer.name).integer(66, 1).integer(70, layer.closed ? 1 : 0);
    dxf.number(10, 0).number(20, 0).number(30, 0);
    for (const Point2d& p : layer.points)
        dxf.pair(0, "VERTEX").pair(8, layer.name).number(10, p.x).number(20, p.y).number(30, 0);
    dxf.pair(0, "SEQEND").pair(8, layer.name);
}

}  // namespace

void DxfWriter::write(std::ostream& file, const PlancheStd& board, ExportUnits units, CurveSet curves)
{
    const double scale = perCentimetre(units);
    const auto wanted = [curves](CurveSet set) { return curves == CurveSet::All || curves == set; };
    std::vector<Layer> layers;
    if (wanted(CurveSet::Outline))
        layers.push_back(layerOf("OUTLINE", board.getProjectedOutline(), Plane::Top, true, scale));
    if (wanted(CurveSet::Profile)) {
        layers.push_back(layerOf("ROCKER", board.getHull().samples(), Plane::Side, false, scale));
        layers.push_back(layerOf("DECK", board.getDeck(), Plane::Side, false, scale));
    }
    if (wanted(CurveSet::Slices))
        for (int i = 0; i < board.getSliceCount(); ++i)
            layers.push_back(layerOf("SLICE_" + std::to_string(i + 1), board.getSlices()[std::size_t(i)].samples(),
                                     Plane::Section, true, scale));

    DxfText dxf;
    writeHeader(dxf, units);
    writeTables(dxf, layers);
    dxf.pair(0, "SECTION").pair(2, "ENTITIES");
    for (const Layer& layer : layers)
        writePolyline(dxf, layer);
    dxf.pair(0, "ENDSEC").pair(0, "EOF");
    file.write(dxf.str().data(), std::streamsize(dxf.str().size()));
}

}  // namespace marelune
