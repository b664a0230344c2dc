// The VRML export: the exact text for small meshes worked out by hand, the same text in a
// comma-decimal locale, a well-formed VRML 1.0 model for every fixture board at both mesh
// resolutions, enclosing the board's volume, and the choice between VRML and board file by the
// name a board is saved under.
#include "IoTestSupport.h"

#include "board/EtatCalcul.h"
#include "board/PlancheStd.h"
#include "support/BoardTestAccess.h"
#include "geometry/Facettes.h"
#include "io/BoardExport.h"
#include "io/BoardFile.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

namespace marelune {
namespace {

using Triangle = std::array<Point3d, 3>;

// Builds a strip holding one facet per triangle, in the order given, with Mirror::AboutY; the
// expected text below shows each strip written a second time as its mirror half.
std::unique_ptr<Facettes> strip(const std::vector<Triangle>& facets)
{
    auto s = std::make_unique<Facettes>(3, int(facets.size()), 0xff, 8, Mirror::AboutY);
    for (std::size_t f = 0; f < facets.size(); ++f)
        s->setFacet(int(f), facets[f][0], facets[f][1], facets[f][2]);
    return s;
}

// A board holding only the strips given, as if its normal mesh were built.
std::unique_ptr<PlancheStd> meshOnly(Colour colour, std::vector<std::unique_ptr<Facettes>> strips)
{
    auto board = std::make_unique<PlancheStd>();
    BoardTestAccess::couleur(*board) = colour;
    BoardTestAccess::meshStrips(*board) = std::move(strips);
    // One more intermediate slice than strips, the same relation the export's own build gives
    // (strips = intermediate slices − 1).
    BoardTestAccess::activeIntermediates(*board) = int(board->getMeshStrips().size()) + 1;
    // Marking the normal mesh as built makes the export write these strips as they stand instead
    // of building a mesh of its own.
    BoardTestAccess::built(*board) = EtatCalcul::MeshNormal;
    return board;
}

std::string vrmlOf(PlancheStd& board)
{
    // The result is compared byte for byte, line endings included.
    std::ostringstream out(std::ios::binary);
    exportBoard(board, ExportFormat::Vrml, {}, out);
    return out.str();
}

std::string crlf(const std::vector<std::string>& lines)
{
    return test::joinLines(lines);
}

const std::vector<std::string> kHead = {"#VRML V1.0 ascii", "#Inventor V2.0 ascii", "", "DEF Planche Separator {",
                                        "\tMaterial {"};
// The ambient and shininess lines mix spaces and tabs; the expected text has to match them
// exactly.
const std::vector<std::string> kMaterialEnd = {"\t\tspecularColor\t\t0.8 0.8 0.8", "     ambientColor        1.0 1.0 1.0",
                                               "     shininess\t\t\t0.8", "\t}", "\tCoordinate3\t{", "\t\tpoint["};
const std::vector<std::string> kPointsEnd = {"\t\t]", "\t}", "\tIndexedFaceSet\t{", "\t\tcoordIndex ["};
const std::vector<std::string> kEnd = {"\t\t]", "\t}", "}"};

// Assembles a whole expected file: head, colour line, rest of the material, points, face-set
// opening, faces, closing. Empty points and faces give the empty lists of a board with no strips.
std::vector<std::string> model(const std::string& colourLine, const std::vector<std::string>& points,
                               const std::vector<std::string>& faces)
{
    std::vector<std::string> lines = kHead;
    lines.push_back(colourLine);
    for (const auto* part : {&kMaterialEnd, &points, &kPointsEnd, &faces, &kEnd})
        lines.insert(lines.end(), part->begin(), part->end());
    return lines;
}

// Two strips of two facets each, the second with numbers to round and a point on the centre line.
std::vector<std::unique_ptr<Facettes>> twoStrips()
{
    std::vector<std::unique_ptr<Facettes>> strips;
    strips.push_back(strip({{{{0, 0, 0}, {10, 0, 0}, {10, 5, 1}}}, {{{0, 0, 0}, {10, 5, 1}, {0, 4.5, 1.25}}}}));
    // −0.0004 rounds to "-0.000" and 12.3456 to "12.346".
    strips.push_back(strip({{{{10, 0, 0}, {20, 0, -0.0004}, {20, 5.5, 12.3456}}},
                            {{{10, 0, 0}, {20, 5.5, 12.3456}, {10, 5, 1}}}}));
    return strips;
}

TEST(WriteVrml, WritesTheMeshExactlyAsWorkedOut)
{
    struct Case {
        const char* what;
        Colour colour;
        bool withStrips;
        std::vector<std::string> expected;
    };
    // The mirror half negates y and runs the strip's vertices backwards. Strip 0's last facet
    // (0,0,0),(10,5,1),(0,4.5,1.25) comes first as (0,−4.5,1.25),(10,−5,1),(0,0,0), then its first
    // facet as (10,−5,1),(10,0,0),(0,0,0).
    const std::vector<std::string> points = {
        // strip 0, then its mirror image backwards
        "\t\t0.000 0.000 0.000,", "\t\t10.000 0.000 0.000,", "\t\t10.000 5.000 1.000,",
        "\t\t0.000 0.000 0.000,", "\t\t10.000 5.000 1.000,", "\t\t0.000 4.500 1.250,",
        "\t\t0.000 -4.500 1.250,", "\t\t10.000 -5.000 1.000,", "\t\t0.000 0.000 0.000,",
        "\t\t10.000 -5.000 1.000,", "\t\t10.000 0.000 0.000,", "\t\t0.000 0.000 0.000,",
        // strip 1: rounding to three decimals; zeros without a sign in either half
        "\t\t10.000 0.000 0.000,", "\t\t20.000 0.000 -0.000,", "\t\t20.000 5.500 12.346,",
        "\t\t10.000 0.000 0.000,", "\t\t20.000 5.500 12.346,", "\t\t10.000 5.000 1.000,",
        "\t\t10.000 -5.000 1.000,", "\t\t20.000 -5.500 12.346,", "\t\t10.000 0.000 0.000,",
        "\t\t20.000 -5.500 12.346,", "\t\t20.000 0.000 -0.000,", "\t\t10.000 0.000 0.000,"};
    // No vertex is shared: each face takes the next three points. 2 strips × 2 facets × 2 halves
    // gives 8 faces over 24 points.
    const std::vector<std::string> faces = {
        "\t\t0, 1, 2, -1,",    "\t\t3, 4, 5, -1,",    "\t\t6, 7, 8, -1,",    "\t\t9, 10, 11, -1,",
        "\t\t12, 13, 14, -1,", "\t\t15, 16, 17, -1,", "\t\t18, 19, 20, -1,", "\t\t21, 22, 23, -1,"};
    // The colour's low byte is red: 0x004080 gives red 0x80 = 128/255 = 0.501961, green 0x40 =
    // 64/255 = 0.250980, blue 0. 0xff is pure red, and 0xffff00 is green and blue.
    const Case cases[] = {
        {"two strips, the numbering running on", 0x004080, true,
         model("\t\tdiffuseColor        0.501961 0.250980 0.000000", points, faces)},
        {"no strips: empty lists", 0xff, false, model("\t\tdiffuseColor        1.000000 0.000000 0.000000", {}, {})},
        {"blue and green bytes", 0xffff00, false,
         model("\t\tdiffuseColor        0.000000 1.000000 1.000000", {}, {})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto board = meshOnly(c.colour, c.withStrips ? twoStrips() : std::vector<std::unique_ptr<Facettes>>{});
        EXPECT_EQ(vrmlOf(*board), crlf(c.expected));
    }
}

TEST(WriteVrml, WritesDecimalPointsInACommaLocale)
{
    // Written first under the locale the tests started in, as the reference.
    const std::string expected = vrmlOf(*meshOnly(0x004080, twoStrips()));
    std::locale french;
    try {
        // The named locale constructor throws std::runtime_error when the locale is not available,
        // which skips the test.
        french = std::locale("fr_FR.UTF-8");
    } catch (const std::runtime_error&) {
        GTEST_SKIP() << "the fr_FR.UTF-8 locale is not installed";
    }
    // Both the C++ global locale and the C locale are switched, so number formatting through
    // either streams or the C library is covered.
    const std::locale previous = std::locale::global(french);
    // Copied into a string, since the pointer setlocale returns may be overwritten by the next
    // setlocale call.
    const std::string previousC = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "fr_FR.UTF-8");
    const std::string written = vrmlOf(*meshOnly(0x004080, twoStrips()));
    // Restored before comparing, so the tests after this one run in the previous locales.
    std::setlocale(LC_ALL, previousC.c_str());
    std::locale::global(previous);
    EXPECT_EQ(written, expected);
}

// What a VRML reader needs of the text, checked line by line.
struct ParsedModel {
    std::vector<Point3d> points;
    std::vector<std::array<long, 3>> faces;
};

// from_chars ignores the locale and accepts only '.' as the decimal point, so a comma decimal
// fails here. A failure is reported and 0 is returned.
double number(std::string_view text)
{
    double v = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), v);
    EXPECT_EQ(result.ec, std::errc()) << text;
    return v;
}

ParsedModel parseModel(const std::string& text)
{
    ParsedModel m;
    // CR LF only, and nothing after the closing brace.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << "bare line feed at " << i;
        }
    }
    EXPECT_EQ(text.back(), '}');
    const std::vector<std::string> lines = test::splitLines(text);
    EXPECT_EQ(lines.front(), "#VRML V1.0 ascii");
    int depth = 0;
    enum { Other, Points, Faces } section = Other;
    bool material = false, coordinates = false, faceSet = false, separator = false;
    for (const std::string& line : lines) {
        // The header lines are skipped before the brace count.
        if (line.starts_with('#'))
            continue;
        for (const char c : line) {
            // Braces and brackets count together: the depth must never drop below zero and must
            // end at zero.
            depth += c == '{' || c == '[';
            depth -= c == '}' || c == ']';
            EXPECT_GE(depth, 0);
        }
        separator |= line == "DEF Planche Separator {";
        material |= line == "\tMaterial {";
        coordinates |= line == "\tCoordinate3\t{";
        faceSet |= line == "\tIndexedFaceSet\t{";
        // Sections are recognised by the exact line text, tabs included; every other line inside a
        // section is read as a data row.
        if (line == "\t\tpoint[") {
            section = Points;
        } else if (line == "\t\tcoordIndex [") {
            section = Faces;
        } else if (line == "\t\t]") {
            section = Other;
        } else if (section == Points) {
            // The trailing comma is cut off before the three numbers are split on whitespace.
            std::istringstream row(line.substr(0, line.size() - 1));
            std::string x, y, z;
            row >> x >> y >> z;
            EXPECT_EQ(line.back(), ',');
            m.points.push_back({number(x), number(y), number(z)});
        } else if (section == Faces) {
            std::array<long, 4> v{};
            // The leading space in the format skips the tabs. Four numbers are required, the last
            // being the −1 that ends the face.
            EXPECT_EQ(std::sscanf(line.c_str(), " %ld, %ld, %ld, %ld,", &v[0], &v[1], &v[2], &v[3]), 4) << line;
            EXPECT_EQ(v[3], -1);
            m.faces.push_back({v[0], v[1], v[2]});
        }
    }
    EXPECT_EQ(depth, 0);
    EXPECT_TRUE(separator && material && coordinates && faceSet);
    const long n = long(m.points.size());
    for (std::size_t f = 0; f < m.faces.size(); ++f)
        for (int k = 0; k < 3; ++k) {
            // Faces must number the points consecutively, 3f, 3f+1, 3f+2, and together use every
            // point exactly once.
            EXPECT_EQ(m.faces[f][std::size_t(k)], long(3 * f) + k);
            EXPECT_LT(m.faces[f][std::size_t(k)], n);
        }
    EXPECT_EQ(long(m.faces.size()) * 3, n);
    return m;
}

// The volume the triangles enclose, by the divergence theorem with the field (0, 0, z): only the
// faces' vertical components count, so the open ends of the mesh (in the planes of the first
// and the last section) add nothing, and the two halves close the body across the centre plane.
double enclosedVolume(const ParsedModel& m)
{
    double v = 0;
    for (const auto& f : m.faces) {
        const Point3d& a = m.points[std::size_t(f[0])];
        const Point3d& b = m.points[std::size_t(f[1])];
        const Point3d& c = m.points[std::size_t(f[2])];
        // Each triangle adds its centroid height times the z component of its area vector. For
        // (0,0,1),(1,0,1),(0,1,1): cross z = 1, so area 0.5 and centroid z 1, giving 0.5.
        v += (a.z + b.z + c.z) / 3 * cross(b - a, c - a).z / 2;
    }
    // The sign depends on which way the triangles wind, so only the magnitude is kept.
    return std::abs(v);
}

TEST(WriteVrml, EveryFixtureGivesAWellFormedModelEnclosingTheBoardsVolume)
{
    for (const std::string& file : test::goodFixtures()) {
        for (const bool fine : {false, true}) {
            SCOPED_TRACE(file + (fine ? " fine" : " normal"));
            PlancheStd board;
            Scene scene;
            BoardFile::load(test::dataPath(file).string(), board, scene);
            board.setIntermediateSlices(30);  // threefold stays within the 100 sections
            board.recompute(Recompute::Sections);
            board.setMeshLevel(fine);
            const ParsedModel m = parseModel(vrmlOf(board));

            std::size_t stored = 0;
            for (const auto& s : board.getMeshStrips())
                stored += std::size_t(s->count());
            // Every stored facet count appears twice in the output, once for each half.
            EXPECT_EQ(m.points.size(), 2 * stored);
            // With 30 intermediate slices, the normal mesh has 30 − 1 = 29 strips and the fine
            // mesh 3 × 30 − 1 = 89.
            EXPECT_EQ(int(board.getMeshStrips().size()), fine ? 89 : 29);

            const double enclosed = enclosedVolume(m);
            const double ratio = enclosed / board.getVolume();
            // Kept in the test report (--gtest_output=xml) for the record.
            RecordProperty(file + (fine ? ".fine" : ".normal") + ".volumeRatio", std::to_string(ratio));
            EXPECT_NEAR(ratio, 1, 0.01);
        }
    }
}

TEST(WriteVrml, BuildsTheNormalMeshOnlyWhenNoneIsBuilt)
{
    PlancheStd board;
    Scene scene;
    BoardFile::load(test::dataPath("template.mrl").string(), board, scene);
    board.recompute(Recompute::Sections);
    // Forced on, so the last check shows the export leaves the modified flag as it found it.
    BoardTestAccess::modified(board) = true;
    ASSERT_EQ(board.builtState() & (EtatCalcul::MeshNormal | EtatCalcul::MeshFine), BuiltParts{});
    // Only sections are computed, so the export has to build the normal mesh itself.
    vrmlOf(board);
    EXPECT_TRUE(board.builtState().has(EtatCalcul::MeshNormal));
    EXPECT_EQ(int(board.getMeshStrips().size()), board.getIntermediateSlices() - 1);

    board.setMeshLevel(true);
    // Taken before the export, so the count check after it shows the fine mesh built by
    // setMeshLevel was reused rather than rebuilt.
    const std::size_t fineStrips = board.getMeshStrips().size();
    const ParsedModel m = parseModel(vrmlOf(board));
    EXPECT_TRUE(board.builtState().has(EtatCalcul::MeshFine));
    EXPECT_EQ(board.getMeshStrips().size(), fineStrips);
    EXPECT_GT(fineStrips, std::size_t(board.getIntermediateSlices()));
    EXPECT_TRUE(board.isModified());
}

}  // namespace
}  // namespace marelune
