// The STL, OBJ and DXF exports, checked by programs outside ours: admesh must find the STL a
// closed, consistently oriented solid holding the board's volume, and ezdxf must read the DXF's
// layers, unit and coordinates.
#include "IoTestSupport.h"
#include "TrueCurves.h"

#include "board/PlancheStd.h"
#include "io/BoardExport.h"
#include "io/BrdFile.h"
#include "io/SurfaceMesh.h"
#include "render/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <unistd.h>

namespace marelune {
namespace {

namespace fs = std::filesystem;
using test::dataPath;
using test::readBytes;

fs::path scratch(const std::string& name)
{
    return fs::temp_directory_path() / ("marelune-export-" + std::to_string(getpid()) + "-" + name);
}

std::string run(const std::string& command)
{
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 4096> buffer{};
    while (const std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
        out.append(buffer.data(), n);
    pclose(pipe);
    return out;
}

std::unique_ptr<PlancheStd> loadBoard(const std::string& name)
{
    auto board = std::make_unique<PlancheStd>();
    Scene scene;
    EXPECT_TRUE(test::readBoard(readBytes(dataPath(name)), *board, scene).board.ok()) << name;
    board->recompute(Recompute::Sections);
    return board;
}

void exportTo(PlancheStd& board, const fs::path& path, ExportUnits units)
{
    std::ofstream file(path, std::ios::binary);
    ExportOptions options;
    options.units = units;
    exportBoard(board, *exportFormatOf(path.string()), options, file);
}

// admesh's figures ("Volume   :  29155796.000000", "Backwards edges : 0") by their names.
std::map<std::string, double> admeshFigures(const fs::path& stl)
{
    std::map<std::string, double> figures;
    const std::string report = run("admesh " + stl.string() + " 2>&1");
    const std::regex line(R"((Number of parts|Volume|Degenerate facets|Edges fixed|Facets removed|Facets added|Backwards edges|Normals fixed|Number of facets)\s*:\s*([-0-9.]+))");
    for (auto it = std::sregex_iterator(report.begin(), report.end(), line); it != std::sregex_iterator(); ++it)
        figures[(*it)[1]] = std::stod((*it)[2]);
    return figures;
}

TEST(WorkshopExport, StlIsAClosedOrientedSolidOfTheBoardsVolume)
{
    struct Case {
        const char* board;
        bool fine;
        double tolerance;  // relative
    };
    const Case cases[] = {{"template.mrl", false, 0.01}, {"template.mrl", true, 0.001},
                          {"windsurf_v4.mrl", false, 0.01}, {"windsurf_v4.mrl", true, 0.001},
                          {"minimal_v3.mrl", true, 0.001},
                          // No thickness at the tail: a flat end for the gun, an end of no width for the fish,
                          // and the gun's deck running down the centre line for a stretch.
                          {"gun_v41.mrl", false, 0.01}, {"gun_v41.mrl", true, 0.001},
                          {"retrofish_v1.mrl", false, 0.01}, {"retrofish_v1.mrl", true, 0.001}};
    const fs::path stl = scratch("board.stl");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.board) + (c.fine ? " fine" : " normal"));
        auto board = loadBoard(c.board);
        board->setMeshLevel(c.fine);  // the board's volume is then integrated at the same resolution
        exportTo(*board, stl, ExportUnits::Mm);
        auto figures = admeshFigures(stl);
        ASSERT_TRUE(figures.count("Volume"));
        EXPECT_EQ(figures["Number of parts"], 1);
        for (const char* fix : {"Degenerate facets", "Edges fixed", "Facets removed", "Facets added",
                                "Backwards edges", "Normals fixed"})
            EXPECT_EQ(figures[fix], 0) << fix;
        EXPECT_NEAR(figures["Volume"] / 1000, board->getVolume(), c.tolerance * board->getVolume());  // mm^3 to cm^3
        EXPECT_FALSE(board->isModified());
    }
    fs::remove(stl);
}

// Every edge of the skin has exactly two triangles, turned opposite ways: an edge with four is
// a pinch a slicer or a CAM program refuses. deck_on_stringer.brd has a section whose deck comes
// down onto the stringer 2 mm below its top and runs up the centre line to it, between sections
// that do not: the fine mesh once gave that stretch of the centre line four triangles.
TEST(WorkshopExport, EveryEdgeOfTheSkinHasTwoTrianglesTurnedOppositeWays)
{
    std::vector<std::pair<std::string, std::unique_ptr<PlancheStd>>> boards;
    auto imported = std::make_unique<PlancheStd>();
    BrdFile::load(dataPath("brd/deck_on_stringer.brd").string(), *imported);
    imported->recompute(Recompute::Sections);
    boards.emplace_back("deck_on_stringer.brd", std::move(imported));
    for (const char* name : {"template.mrl", "gun_v41.mrl", "retrofish_v1.mrl"})
        boards.emplace_back(name, loadBoard(name));
    for (auto& [name, board] : boards) {
        for (bool fine : {false, true}) {
            SCOPED_TRACE(name + (fine ? " fine" : " normal"));
            board->setMeshLevel(fine);
            const SurfaceMesh mesh(board->getMeshStrips());
            std::map<std::pair<int, int>, int> sides;  // each edge as a triangle runs along it
            for (const auto& t : mesh.triangles())
                for (int k = 0; k < 3; ++k)
                    ++sides[{t[std::size_t(k)], t[std::size_t((k + 1) % 3)]}];
            int faulty = 0;
            for (const auto& [edge, count] : sides) {
                const auto back = sides.find({edge.second, edge.first});
                faulty += count != 1 || back == sides.end() || back->second != 1;
            }
            EXPECT_EQ(faulty, 0);
            EXPECT_NEAR(mesh.volume(), board->getVolume(), board->getVolume() * (fine ? 0.001 : 0.01));
        }
    }
}

TEST(WorkshopExport, StlHeaderAndScaleFollowTheUnit)
{
    auto board = loadBoard("template.mrl");
    const fs::path stl = scratch("units.stl");
    std::map<ExportUnits, double> volumes;
    for (ExportUnits units : {ExportUnits::Mm, ExportUnits::Cm, ExportUnits::In}) {
        exportTo(*board, stl, units);
        EXPECT_EQ(readBytes(stl).substr(0, 30).find("units=" + std::string(unitName(units))), 16u);
        volumes[units] = admeshFigures(stl)["Volume"];
    }
    EXPECT_NEAR(volumes[ExportUnits::Mm], volumes[ExportUnits::Cm] * 1000, volumes[ExportUnits::Mm] * 1e-5);
    EXPECT_NEAR(volumes[ExportUnits::In] * 2.54 * 2.54 * 2.54, volumes[ExportUnits::Cm], volumes[ExportUnits::Cm] * 1e-5);
    fs::remove(stl);
}

TEST(WorkshopExport, ObjHasANormalPerVertexAndFacesOnThem)
{
    auto board = loadBoard("template.mrl");
    const fs::path obj = scratch("board.obj");
    exportTo(*board, obj, ExportUnits::Cm);
    std::ifstream in(obj);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "# Marelune board, units=cm");
    std::map<std::string, int> counts;
    int highest = 0;
    while (std::getline(in, line)) {
        const std::string tag = line.substr(0, line.find(' '));
        ++counts[tag];
        if (tag == "f") {
            const std::regex corner(R"((\d+)//(\d+))");
            for (auto it = std::sregex_iterator(line.begin(), line.end(), corner); it != std::sregex_iterator(); ++it) {
                EXPECT_EQ((*it)[1], (*it)[2]);
                highest = std::max(highest, std::stoi((*it)[1]));
            }
        }
    }
    EXPECT_GT(counts["v"], 100);
    EXPECT_EQ(counts["vn"], counts["v"]);
    EXPECT_EQ(highest, counts["v"]);
    fs::remove(obj);
}

// What ezdxf reads in a DXF file: its version, unit, layers, and each polyline's layer, length
// along x and closure ("span ROCKER 2550.00 False").
std::string ezdxfReport(const fs::path& dxf)
{
    const std::string script =
        "import ezdxf, sys\n"
        "doc = ezdxf.readfile(sys.argv[1])\n"
        "print('version', doc.dxfversion)\n"
        "print('insunits', doc.header.get('$INSUNITS'))\n"
        "print('layers', ' '.join(sorted(l.dxf.name for l in doc.layers if l.dxf.name not in ('0', 'Defpoints'))))\n"
        "for e in doc.modelspace().query('POLYLINE'):\n"
        "    xs = [v.dxf.location.x for v in e.vertices]\n"
        "    print('span', e.dxf.layer, '%.2f' % (max(xs) - min(xs)), e.is_closed)\n";
    const fs::path reader = scratch("read_dxf.py");
    std::ofstream(reader) << script;
    const std::string out = run("/usr/bin/python3 " + reader.string() + " " + dxf.string() + " 2>&1");
    fs::remove(reader);
    return out;
}

std::string sliceLayers(const PlancheStd& board)
{
    std::string layers;
    for (int i = 1; i <= board.getSliceCount(); ++i)
        layers += " SLICE_" + std::to_string(i);
    return layers;
}

TEST(WorkshopExport, DxfOpensInEzdxfWithItsLayersUnitAndCoordinates)
{
    auto board = loadBoard("windsurf_v4.mrl");
    const fs::path dxf = scratch("board.dxf");
    for (ExportUnits units : {ExportUnits::Mm, ExportUnits::Cm}) {
        SCOPED_TRACE(std::string(unitName(units)));
        exportTo(*board, dxf, units);
        const std::string out = ezdxfReport(dxf);
        EXPECT_NE(out.find("version AC1009"), std::string::npos) << out;
        EXPECT_NE(out.find(units == ExportUnits::Mm ? "insunits 4" : "insunits 5"), std::string::npos) << out;
        EXPECT_NE(out.find("layers DECK OUTLINE ROCKER" + sliceLayers(*board) + "\n"), std::string::npos) << out;
        // The rocker runs the board's whole length; the outline is closed, the rocker is not.
        char span[64];
        std::snprintf(span, sizeof span, "span ROCKER %.2f False", board->getLongueur() * perCentimetre(units));
        EXPECT_NE(out.find(span), std::string::npos) << out;
        EXPECT_NE(out.find("span OUTLINE"), std::string::npos) << out;
        EXPECT_NE(out.find(" True"), std::string::npos) << out;
    }
    fs::remove(dxf);
}

TEST(WorkshopExport, DxfOfOneCurveSetHoldsItsLayersAlone)
{
    auto board = loadBoard("windsurf_v4.mrl");
    const fs::path dxf = scratch("curves.dxf");
    const std::pair<CurveSet, std::string> cases[] = {
        {CurveSet::Outline, "layers OUTLINE\n"},
        {CurveSet::Profile, "layers DECK ROCKER\n"},
        {CurveSet::Slices, "layers" + sliceLayers(*board) + "\n"},
    };
    for (const auto& [curves, layers] : cases) {
        SCOPED_TRACE(std::string(curveSetName(curves)));
        {
            std::ofstream file(dxf, std::ios::binary);
            ExportOptions options;
            options.curves = curves;
            exportBoard(*board, ExportFormat::Dxf, options, file);
        }
        const std::string out = ezdxfReport(dxf);
        EXPECT_NE(out.find("insunits 4"), std::string::npos) << out;
        EXPECT_NE(out.find(layers), std::string::npos) << out;
        // One polyline on each layer of the set, none elsewhere.
        std::istringstream lines(out);
        std::string drawn;
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with("span "))
                drawn += " " + line.substr(5, line.find(' ', 5) - 5);
        std::istringstream sorted(drawn);
        std::vector<std::string> names{std::istream_iterator<std::string>(sorted), {}};
        std::ranges::sort(names);
        std::string joined = "layers";
        for (const std::string& name : names)
            joined += " " + name;
        EXPECT_EQ(joined + "\n", layers);
    }
    fs::remove(dxf);
}

// What ezdxf reads of the SPLINE entities of a DXF file, after its audit: "audit ERRORS FIXES",
// then per spline "spline LAYER DEGREE", its knots, its control points and 200 points along it.
std::string ezdxfSplines(const fs::path& dxf)
{
    const std::string script =
        "import ezdxf, sys\n"
        "doc = ezdxf.readfile(sys.argv[1])\n"
        "print('version', doc.dxfversion, 'insunits', doc.header.get('$INSUNITS'))\n"
        "auditor = doc.audit()\n"
        "print('audit', len(auditor.errors), len(auditor.fixes))\n"
        "print('entities', ' '.join(sorted(set(e.dxftype() for e in doc.modelspace()))))\n"
        "for e in doc.modelspace().query('SPLINE'):\n"
        "    print('spline', e.dxf.layer, e.dxf.degree)\n"
        "    print('knots', ' '.join('%g' % k for k in e.knots))\n"
        "    print('control', ' '.join('%.4f %.4f' % (p[0], p[1]) for p in e.control_points))\n"
        "    print('along', ' '.join('%.4f %.4f' % (p[0], p[1]) for p in e.construction_tool().approximate(200)))\n";
    const fs::path reader = scratch("read_splines.py");
    std::ofstream(reader) << script;
    const std::string out = run("/usr/bin/python3 " + reader.string() + " " + dxf.string() + " 2>&1");
    fs::remove(reader);
    return out;
}

struct SplineRead {
    int degree = 0;
    std::vector<double> knots;
    std::vector<Point2d> control, along;
};

std::vector<Point2d> pointsIn(std::istringstream& in)
{
    std::vector<Point2d> points;
    for (double x, y; in >> x >> y;)
        points.emplace_back(x, y);
    return points;
}

std::map<std::string, SplineRead> splinesIn(const std::string& report)
{
    std::map<std::string, SplineRead> splines;
    std::istringstream lines(report);
    SplineRead* current = nullptr;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream in(line);
        std::string tag, layer;
        in >> tag;
        if (tag == "spline") {
            in >> layer;
            current = &splines[layer];
            in >> current->degree;
        } else if (current && tag == "knots") {
            for (double k; in >> k;)
                current->knots.push_back(k);
        } else if (current && tag == "control") {
            current->control = pointsIn(in);
        } else if (current && tag == "along") {
            current->along = pointsIn(in);
        }
    }
    return splines;
}

// The control points a chain of Bezier pieces has as a spline: every point, with the outgoing
// handle before the next point's incoming one (mm), then for a half shape the mirror half back.
std::vector<Point2d> controlOf(const CourbeBezier& curve, Point2d (*plane)(const Point3d&), bool mirrored)
{
    std::vector<Point2d> points;
    for (int i = 0; i < curve.pointCount(); ++i) {
        if (i > 0)
            points.push_back(plane(curve.tangent1()[i]) * 10.0);
        points.push_back(plane(curve.points()[i]) * 10.0);
        if (i + 1 < curve.pointCount())
            points.push_back(plane(curve.tangent2()[i]) * 10.0);
    }
    if (mirrored)
        for (std::size_t i = points.size() - 1; i-- > 0;)
            points.emplace_back(-points[i].x, points[i].y);  // a slice: y across is the drawing's x
    return points;
}

// Two lists of points alike to the 0.0001 mm the file and the report round to.
void expectSamePoints(const std::vector<Point2d>& read, const std::vector<Point2d>& expected)
{
    ASSERT_EQ(read.size(), expected.size());
    for (std::size_t i = 0; i < read.size(); ++i)
        EXPECT_LT(norm(read[i] - expected[i]), 2e-4) << i;
}

TEST(WorkshopExport, DxfSplinesHoldTheBezierPiecesOfTheCurves)
{
    auto board = loadBoard("windsurf_v4.mrl");
    const fs::path dxf = scratch("splines.dxf");
    {
        std::ofstream file(dxf, std::ios::binary);
        ExportOptions options;
        options.splines = true;
        exportBoard(*board, ExportFormat::Dxf, options, file);
    }
    const std::string report = ezdxfSplines(dxf);
    EXPECT_NE(report.find("version AC1015 insunits 4\n"), std::string::npos) << report;
    EXPECT_NE(report.find("audit 0 0\n"), std::string::npos) << report;
    EXPECT_NE(report.find("entities SPLINE\n"), std::string::npos) << report;
    const auto splines = splinesIn(report);
    ASSERT_EQ(splines.size(), std::size_t(3 + board->getSliceCount())) << report;

    for (const auto& [layer, spline] : splines) {
        SCOPED_TRACE(layer);
        // Cubic pieces joined end to end: knots 0 0 0 0, 1 1 1, ..., n n n n.
        EXPECT_EQ(spline.degree, 3);
        const std::size_t pieces = (spline.control.size() - 1) / 3;
        ASSERT_EQ(spline.control.size(), 3 * pieces + 1);
        ASSERT_EQ(spline.knots.size(), 3 * pieces + 5);
        for (std::size_t k = 0; k < spline.knots.size(); ++k)
            EXPECT_EQ(spline.knots[k], k < 4 ? 0.0 : double(std::min((k - 1) / 3, pieces)));
    }
    // The rocker and the slices are the board's own Bezier pieces.
    expectSamePoints(splines.at("ROCKER").control, controlOf(board->getHull(), Point2d::xz, false));
    for (int i = 0; i < board->getSliceCount(); ++i)
        expectSamePoints(splines.at("SLICE_" + std::to_string(i + 1)).control,
                         controlOf(board->getSlices()[std::size_t(i)], Point2d::yz, true));
    // The outline and the deck are carried through the hull onto the true curves; where the
    // bottom has a corner (at 195 cm) the deck turns with it instead of folding back.
    const std::vector<Point2d> outline = test::trueOutline(*board), deck = test::trueDeck(*board);
    for (const Point2d& p : splines.at("OUTLINE").along)
        EXPECT_LT(test::distanceTo(p, outline, true), 0.05);
    for (const Point2d& p : splines.at("DECK").along)
        EXPECT_LT(test::distanceTo(p, deck, false), 0.15);
    EXPECT_EQ(splines.at("OUTLINE").control.front(), splines.at("OUTLINE").control.back());
    fs::remove(dxf);
}

TEST(WorkshopExport, FormatComesFromTheExtensionInAnyCase)
{
    const std::pair<const char*, std::optional<ExportFormat>> cases[] = {
        {"board.wrl", ExportFormat::Vrml}, {"a.b/board.STL", ExportFormat::Stl}, {"board.Obj", ExportFormat::Obj},
        {"board.dxf", ExportFormat::Dxf},  {"board.mrl", std::nullopt},         {"board", std::nullopt},
        {"dir.stl/board", std::nullopt},   {"board.BRD", ExportFormat::Brd},    {"cut.nc", ExportFormat::GCode},
        {"cut.NGC", ExportFormat::GCode},  {"cut.gcode", ExportFormat::GCode},
    };
    for (const auto& [path, format] : cases)
        EXPECT_EQ(exportFormatOf(path), format) << path;
}

}  // namespace
}  // namespace marelune
