// The STL, OBJ and DXF exports, checked by programs outside ours: admesh must find the STL a
// closed, consistently oriented solid holding the board's volume, and ezdxf must read the DXF's
// layers, unit and coordinates.
#include "IoTestSupport.h"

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
    EXPECT_GT(test::readBoard(readBytes(dataPath(name)), *board, scene).boardLines, 0) << name;
    board->recompute(Recompute::Sections);
    return board;
}

void exportTo(PlancheStd& board, const fs::path& path, ExportUnits units)
{
    std::ofstream file(path, std::ios::binary);
    exportBoard(board, *exportFormatOf(path.string()), units, file);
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
            exportBoard(*board, ExportFormat::Dxf, ExportUnits::Mm, file, curves);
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

TEST(WorkshopExport, FormatComesFromTheExtensionInAnyCase)
{
    const std::pair<const char*, std::optional<ExportFormat>> cases[] = {
        {"board.wrl", ExportFormat::Vrml}, {"a.b/board.STL", ExportFormat::Stl}, {"board.Obj", ExportFormat::Obj},
        {"board.dxf", ExportFormat::Dxf},  {"board.mrl", std::nullopt},         {"board", std::nullopt},
        {"dir.stl/board", std::nullopt},
    };
    for (const auto& [path, format] : cases)
        EXPECT_EQ(exportFormatOf(path), format) << path;
}

}  // namespace
}  // namespace marelune
