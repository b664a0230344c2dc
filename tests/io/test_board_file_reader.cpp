// Reading board files of every version, and refusing bad ones at the right line.
#include "IoTestSupport.h"

#include "board/Composant.h"
#include "board/DisplayFlags.h"
#include "geometry/Boitier.h"
#include "io/Cp1252.h"

#include <gtest/gtest.h>

#include <optional>

namespace marelune {
namespace {

using test::dataPath;
using test::readBoard;
using test::readBytes;

// One read fixture: its board, its scene, and the results of both reading steps.
struct Loaded {
    PlancheStd board;
    Scene scene;
    test::FileRead result;
};

// Reads the fixture's bytes through readBoard, which reads the scene block only if the board part
// read.
std::unique_ptr<Loaded> loadFixture(const std::string& name)
{
    auto l = std::make_unique<Loaded>();
    l->result = readBoard(readBytes(dataPath(name)), l->board, l->scene);
    return l;
}

// The tangent type of each control point, in order, for comparison with vectors built from C and
// A.
std::vector<TangentType> typesOf(const CourbeBezier& c)
{
    std::vector<TangentType> types;
    for (int i = 0; i < c.pointCount(); ++i)
        types.push_back(c.tangentType(i));
    return types;
}

// Short names for the two tangent types, so the expected type vectors stay readable.
constexpr auto C = TangentType::Continuous;
constexpr auto A = TangentType::Angular;

TEST(BoardFileVersions, Version1HasNoRockerNoReflectionAndTypesFromTheRailEdge)
{
    const auto l = loadFixture("retrofish_v1.mrl");
    ASSERT_TRUE(l->result.board.ok());
    const PlancheStd& b = l->board;
    EXPECT_EQ(b.getNom(), "Retro fish 5'6");
    // The length is compared exactly with 167.60f widened to double: the reader keeps the
    // single-precision value.
    EXPECT_EQ(b.getLongueur(), double(167.60f));
    EXPECT_DOUBLE_EQ(b.getScoop(), 10.00);
    // A version 1 file gives no rocker, and both reflection coefficients come out as 20.
    EXPECT_EQ(b.getRocker(), 0.0);
    EXPECT_EQ(b.getCoefReflexion(), 20);
    EXPECT_EQ(b.getFittingsCoef(), 20);
    EXPECT_EQ(b.getSliceCount(), 4);
    for (int i = 0; i < b.getSliceCount(); ++i) {
        // Every slice of this fixture reads with a Carre of 1 and the types C, A, C, C.
        EXPECT_EQ(b.getCarre()[std::size_t(i)], 1);
        EXPECT_EQ(typesOf(b.getSlices()[std::size_t(i)]), (std::vector<TangentType>{C, A, C, C})) << "slice " << i;
    }
    EXPECT_EQ(typesOf(b.getOutline()), (std::vector<TangentType>{C, C, C, C}));
    EXPECT_FALSE(b.getPiedDeMat() || b.getAileron());
    EXPECT_EQ(b.getFrontPairCount() + b.getRearPairCount(), 0);
    EXPECT_TRUE(b.getDecoration().fileName.empty());
    EXPECT_EQ(b.getRepereCount(), 0);
    // No scene block: the scene keeps its values, and the count stays that of the board part.
    EXPECT_EQ(l->result.scene.line(), l->result.board.line());
    EXPECT_EQ(l->scene.background, Scene().background);
    EXPECT_TRUE(b.isLoaded());
    EXPECT_FALSE(b.isModified());
    // Reading builds none of the derived parts; they wait for a call to recompute.
    EXPECT_EQ(b.builtState(), BuiltParts{});
}

TEST(BoardFileVersions, Version3SkipsTheOldBackgroundAndReadsTheScene)
{
    const auto l = loadFixture("minimal_v3.mrl");
    ASSERT_TRUE(l->result.board.ok());
    EXPECT_DOUBLE_EQ(l->board.getRocker(), 5.00);
    EXPECT_EQ(l->board.getCouleur(), 255u);
    EXPECT_EQ(l->board.getCoefReflexion(), 20);
    EXPECT_EQ(l->board.getFittingsCoef(), 20);
    EXPECT_EQ(l->board.getSliceCount(), 5);
    // A scene result past the board's line shows that a scene block was read after the board part.
    EXPECT_GT(l->result.scene.line(), l->result.board.line());
    EXPECT_EQ(l->scene.background, 0xFFFFFFu);
}

TEST(BoardFileVersions, Version4HasFittingsDecorationAndNoTypeRows)
{
    const auto l = loadFixture("windsurf_v4.mrl");
    ASSERT_TRUE(l->result.board.ok());
    const PlancheStd& b = l->board;
    EXPECT_EQ(b.getCoefReflexion(), 12);
    EXPECT_EQ(b.getSandwich(), double(0.35f));
    EXPECT_EQ(b.getCouleur(), 0x30C0F0u);

    ASSERT_TRUE(b.getPiedDeMat() && b.getAileron());
    EXPECT_EQ(b.getPiedDeMat()->nom(), "Pied_de_mat");
    EXPECT_EQ(b.getPiedDeMat()->position(), (Point3d{130, -1.5, 10}));
    EXPECT_DOUBLE_EQ(b.getPiedDeMat()->longueur(), 27);
    EXPECT_EQ(b.getAileron()->position(), (Point3d{14, -1.5, 3}));
    ASSERT_EQ(b.getFrontPairCount(), 2);
    ASSERT_EQ(b.getRearPairCount(), 1);
    EXPECT_EQ(b.getFrontPairs()[1]->position(), (Point3d{95, 13, 10}));
    EXPECT_TRUE(b.getFrontPairs()[1]->paire());
    const Boitier& rear = *b.getRearPairs()[0];
    EXPECT_EQ(rear.nom(), "Footstrap_arriere");
    EXPECT_DOUBLE_EQ(rear.angle(), 0.05);
    EXPECT_EQ(rear.reflexion(), 15);
    // The list of front pairs holds exactly as many fittings as its count.
    EXPECT_EQ(b.getFrontPairs().size(), 2u);
    // The common fitting colour and coefficient are the last fitting's.
    EXPECT_EQ(b.getFittingsColour(), 0x808080u);
    EXPECT_EQ(b.getFittingsCoef(), 15);

    // This version has no type rows: the hull gets C for every point, and the slice gets C, A, C,
    // C.
    EXPECT_EQ(typesOf(b.getHull()), (std::vector<TangentType>{C, C, C, C}));
    EXPECT_EQ(typesOf(b.getSlices()[2]), (std::vector<TangentType>{C, A, C, C}));

    EXPECT_EQ(b.getDecoration().fileName, "voile.bmp");
    EXPECT_DOUBLE_EQ(b.getDecoration().width, 40);
    EXPECT_DOUBLE_EQ(b.getDecoration().height, 25);
    // The transparent colour read from this file; the version 4.1 fixture gives -1 at the check
    // further on.
    EXPECT_EQ(b.getDecoration().transparentColour, 0x00FF00);
    EXPECT_EQ(b.getDecorationPosition(), (Point3d{90, -12.5, 0}));
    ASSERT_EQ(b.getRepereCount(), 1);
    EXPECT_EQ(b.getRepere(0).style, StyleRepere::Vertical);
    EXPECT_EQ(b.getRepere(0).position, (Point3d{130, 0, 0}));
}

// Fields written with "%f" have always been read into single precision and widened; the "%lf"
// ones (fittings, decoration, guides, scene) as doubles. The expected values are the nearest
// float and the nearest double of the decimals in windsurf_v4.mrl.
TEST(BoardFileVersions, PlainRealsAreSinglePrecisionLongOnesDouble)
{
    const auto l = loadFixture("windsurf_v4.mrl");
    ASSERT_TRUE(l->result.board.ok());
    const PlancheStd& b = l->board;
    struct Case {
        const char* field;
        double read;
        double expected;
    };
    // Each expected value is written to full precision. For example, 0.35 read as a float and
    // widened gives 0.3499999940395355, while the fitting angle read as a double stays exactly
    // 0.05.
    const Case cases[] = {
        {"Sandwich", b.getSandwich(), 0.3499999940395355},
        {"thickness profile X", b.getThicknessProfile().points()[1].x, 0.41999998688697815},
        {"thickness profile Z", b.getThicknessProfile().points()[0].z, 4.619999885559082},
        {"slice row Y", b.getSlices()[2].points()[2].y, 31.389999389648438},
        {"fitting angle (double)", b.getRearPairs()[0]->angle(), 0.05},
        {"guide position (double)", b.getRepere(0).position.x, 130.0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.read, c.expected) << c.field;
}

TEST(BoardFileVersions, Version41HasTypeRowsAccentsGuidesAndScene)
{
    const auto l = loadFixture("gun_v41.mrl");
    ASSERT_TRUE(l->result.board.ok());
    const PlancheStd& b = l->board;
    // Name and author come back as UTF-8 strings with their accented and quotation characters.
    EXPECT_EQ(b.getNom(), "Gun 7'6 \u00ab Pipeline \u00bb");
    EXPECT_EQ(b.getAuteur(), "J\u00e9r\u00f4me C\u00f4t\u00e9");
    EXPECT_EQ(typesOf(b.getOutline()), (std::vector<TangentType>{C, A, C, C}));
    EXPECT_EQ(b.getSliceCount(), 8);
    EXPECT_DOUBLE_EQ(b.getPrecision(), 3.0);
    EXPECT_EQ(b.getIntermediateSlices(), 60);
    EXPECT_EQ(b.getActiveIntermediates(), 60);
    EXPECT_EQ(b.getMeshesPerSlice(), 30);
    EXPECT_EQ(b.getActiveMeshes(), 30);
    EXPECT_EQ(b.getLineCount(), 10);

    // The slices lie in the plane of their station, control points and handles alike.
    const CourbeBezier& s = b.getSlices()[3];
    // The station's x is the float 102.87 widened, like the other plain reals.
    EXPECT_EQ(s.points()[0].x, double(102.87f));
    // The control points and both handles of the slice share its station's x exactly.
    for (int i = 0; i < s.pointCount(); ++i) {
        EXPECT_EQ(s.points()[i].x, s.points()[0].x);
        EXPECT_EQ(s.tangent1()[i].x, s.points()[0].x);
        EXPECT_EQ(s.tangent2()[i].x, s.points()[0].x);
    }
    EXPECT_EQ(b.getHull().plan(), PlaneCode::XZ);
    EXPECT_EQ(b.getOutline().symetrique(), Mirror::AboutY);
    // Having more samples than control points shows that reading also samples the curves.
    EXPECT_GT(b.getHull().samples().count(), b.getHull().pointCount());  // sampled

    EXPECT_EQ(b.getDecoration().transparentColour, -1);
    ASSERT_EQ(b.getRepereCount(), 3);
    // One guide can name several components; its element is their combined display flags.
    EXPECT_EQ(b.getRepere(2).element, DisplayFlags::ofComponents(Composant::Thickness | Composant::Slices));
    EXPECT_EQ(l->scene.background, 0x402010u);
    EXPECT_EQ(l->scene.eclairage.colour, 0xE0F0FFu);
    EXPECT_EQ(l->scene.eclairage.blue, 0xE0);
    EXPECT_DOUBLE_EQ(l->scene.eclairage.intensity, 0.75);
    EXPECT_EQ(l->scene.eclairage.position, (Point3d{114.3, -20, 120}));
    EXPECT_DOUBLE_EQ(l->scene.camera.transform.gridStep, 5.0);
}

// For every good fixture, the line reached after the scene equals the file's number of lines. So
// the reader's count covers the whole file, scene block included.
TEST(BoardFileVersions, LineCountsCoverTheWholeFile)
{
    for (const std::string& name : test::goodFixtures()) {
        const std::string bytes = readBytes(dataPath(name));
        const auto l = loadFixture(name);
        EXPECT_EQ(l->result.scene.line(), int(test::splitLines(bytes).size())) << name;
    }
}

TEST(BoardFileVersions, TheTemplateIsAShortboardOfShortboardVolume)
{
    const auto l = loadFixture("template.mrl");
    ASSERT_TRUE(l->result.board.ok());
    // Six feet at 30.48 each is 182.88.
    EXPECT_NEAR(l->board.getLongueur(), 6 * 30.48, 0.01);
    // The volume needs the sections computed first, since reading builds nothing.
    l->board.recompute(Recompute::Sections);
    // The volume divided by 1000 must fall between 25 and 32.
    EXPECT_GE(l->board.getVolume() / 1000, 25.0);
    EXPECT_LE(l->board.getVolume() / 1000, 32.0);
}

// --- the name and shaper lines ---

TEST(BoardFileIdentity, QuotesAndBlanksAtTheEndsGoQuotesInsideStay)
{
    // Blanks and quotes are stripped from both ends, as many as there are, while quotes inside
    // stay. For example `"6'2" "Rocket""` loses one quote at the front and two at the back. A name
    // with no quotes reads as written, and no space is needed around the colon.
    const struct {
        const char* line;
        const char* name;
    } cases[] = {
        {"Nom : \"\"", ""},
        {"Nom : \"Shortboard 6'0\"", "Shortboard 6'0"},
        {"Nom : \"6'2\" \"Rocket\"\"", "6'2\" \"Rocket"},
        {"Nom :   \"\"Quoted\"\"   ", "Quoted"},
        {"Nom : plain words", "plain words"},
        {"Nom :", ""},
        {"Nom:\"tight\"", "tight"},
    };
    // Index 1 is the second line of the template, the name line that follows the magic line.
    auto lines = test::splitLines(readBytes(dataPath("template.mrl")));
    for (const auto& c : cases) {
        lines[1] = c.line;
        PlancheStd board;
        Scene scene;
        ASSERT_TRUE(readBoard(test::joinLines(lines), board, scene).board.ok()) << c.line;
        EXPECT_EQ(board.getNom(), c.name) << c.line;
    }
}

// --- refusals: a line of a good file replaced, and where the reader must stop ---

// Line number (from 1) of the first line of `lines` that begins with `prefix`, from `from` on.
int lineOf(const std::vector<std::string>& lines, const std::string& prefix, int from = 1)
{
    // `from` counts from 1, like the line numbers the reader reports.
    for (std::size_t i = std::size_t(from - 1); i < lines.size(); ++i)
        if (lines[i].rfind(prefix, 0) == 0)
            return int(i + 1);
    // Returning 1 after the failure keeps the caller's indexing in range, so the test goes on and
    // reports its other checks.
    ADD_FAILURE() << "no line begins with " << prefix;
    return 1;
}

// One case: a line of a good fixture replaced, or the fixture cut before it, and whether the board
// part must refuse it.
struct Edit {
    const char* file;
    const char* prefix;       // the line replaced is the first that begins with this (UTF-8)
    int after;                // ... after this many matches skipped
    const char* replacement;  // UTF-8; nullptr cuts the file before that line
    bool refused;             // whether the board part must fail at that line
};

class BoardFileEdits : public ::testing::TestWithParam<Edit> {};

TEST_P(BoardFileEdits, FailAtTheEditedLineOrLoad)
{
    const Edit e = GetParam();
    auto lines = test::splitLines(readBytes(dataPath(e.file)));
    int at = 0;
    // Each search starts just past the previous match, so `after` = 2 with "Carre" finds the third
    // Carre line.
    for (int k = 0; k <= e.after; ++k)
        at = lineOf(lines, utf8ToCp1252(e.prefix), at + 1);
    if (e.replacement)
        lines[std::size_t(at - 1)] = utf8ToCp1252(e.replacement);
    else
        lines.resize(std::size_t(at - 1));
    PlancheStd board;
    Scene scene;
    const ReadResult result = readBoard(test::joinLines(lines), board, scene).board;
    if (e.refused) {
        EXPECT_EQ(result.status(), ReadResult::Status::BadLine);
        // The reader must stop at exactly the edited line. The board must not be marked loaded, so
        // a refused file leaves it as it was.
        EXPECT_EQ(result.line(), at);
        EXPECT_FALSE(board.isLoaded()) << "a refused file leaves the board untouched";
    } else {
        EXPECT_TRUE(result.ok());
    }
}

// The refused cases cover malformed, comma-decimal, NaN and out-of-range numbers; missing fields;
// point counts that are too small, huge, overflowing or negative; rows with too few or too many
// values or the wrong axis; a slice station behind the one before it; and out-of-range settings,
// fitting counts and guide counts. The last six cases touch optional parts or spacing, and the
// board must still load.
INSTANTIATE_TEST_SUITE_P(
    Refusals, BoardFileEdits,
    ::testing::Values(
        Edit{"template.mrl", "Longueur", 0, "Longueur : 18x.88  Largeur :  48.90 Epaisseur :   6.20 Scoop :  12.00 Rocker :   4.50", true},
        Edit{"template.mrl", "Longueur", 0, "Longueur : 182,88  Largeur :  48,90 Epaisseur :   6,20 Scoop :  12,00 Rocker :   4,50", true},
        Edit{"template.mrl", "Longueur", 0, "Longueur : nan  Largeur :  48.90 Epaisseur :   6.20 Scoop :  12.00 Rocker :   4.50", true},
        Edit{"template.mrl", "Longueur", 0, "Longueur : 1e300  Largeur :  48.90 Epaisseur :   6.20 Scoop :  12.00 Rocker :   4.50", true},
        Edit{"template.mrl", "Longueur", 0, "Longueur : 182.88  Largeur :  48.90 Epaisseur :   6.20 Scoop :  12.00", true},
        Edit{"template.mrl", "Profile dessous", 0, "Profile dessous : 1 points", true},
        Edit{"template.mrl", "Profile dessous", 0, "Profile dessous : 2147483647 points", true},
        Edit{"template.mrl", "Profile dessous", 0, "Profile dessous : 99999999999999999999 points", true},
        Edit{"template.mrl", "Profile dessous", 0, "Profile dessous : -4 points", true},
        Edit{"template.mrl", "     X", 0, "     X :    0.00   73.15  142.65", true},
        Edit{"template.mrl", "     X", 0, "     X :    0.00   73.15  142.65  182.88  190.00", true},
        Edit{"template.mrl", "     X", 0, "     Z :    0.00   73.15  142.65  182.88", true},
        Edit{"template.mrl", " 0  0  0  0", 0, " 0  3  0  0 ", true},
        Edit{"template.mrl", " 0  0  0  0", 0, " 0  0  0 ", true},
        Edit{"template.mrl", "Nombre de couples", 0, "Nombre de couples : 21", true},
        Edit{"template.mrl", "Nombre de couples", 0, "Nombre de couples : 1", true},
        Edit{"template.mrl", "Couples 3", 0, "Couples 3 : 4 points X =  10.00", true},  // behind slice 2
        Edit{"template.mrl", "Carre", 2, "Carre : 4", true},
        Edit{"template.mrl", "Carre", 2, "Carre : -1", true},
        Edit{"template.mrl", "Coef réflexion", 0, "Coef réflexion : 41", true},
        Edit{"template.mrl", "Nb de couples", 0, "Nb de couples intermédiaires : 99", true},
        Edit{"template.mrl", "Nb de couples", 0, "Nb de couples intermédiaires : 4", true},
        Edit{"template.mrl", "Nb de lignes", 0, "Nb de lignes : 39", true},
        Edit{"template.mrl", "Nb de mailles", 0, "Nb de mailles : 1000000", true},
        Edit{"template.mrl", "Précision", 0, "Précision :   0.50", true},
        Edit{"template.mrl", "Précision", 0, "Précision :  21.00", true},
        Edit{"template.mrl", "Boitiers", 0, nullptr, true},  // ends after the parameters
        Edit{"template.mrl", "Boitiers", 0, "Boitiers : 1", true},
        Edit{"template.mrl", "Boitiers", 0, "Boitiers : -2", true},
        Edit{"template.mrl", "Nb de paires de footstraps avants", 0, "Nb de paires de footstraps avants: 7", true},
        Edit{"windsurf_v4.mrl", "Nb de paires de footstraps arri", 0, "Nb de paires de footstraps arrières: 99", true},
        Edit{"windsurf_v4.mrl", "Couleur : 8421504", 1, "Couleur : 8421504 Coef réflexion : 12 Paire : 2", true},
        Edit{"windsurf_v4.mrl", "Pied_de_mat", 0, "Pied_de_mat", true},
        Edit{"template.mrl", "Nombre de rep", 0, "Nombre de repères : 21", true},
        Edit{"template.mrl", "Nombre de rep", 0, "Nombre de repères : -1", true},
        Edit{"template.mrl", "Auteur", 0, nullptr, true},
        // Optional blocks: a mismatch there is not a failure.
        Edit{"template.mrl", "Décoration", 0, "Décoration : logo.bmp", false},  // no Dimensions line
        Edit{"template.mrl", "Décoration", 0, nullptr, false},                  // ends before the decoration
        Edit{"template.mrl", "Nombre de rep", 0, "Nombre de repères : many", false},
        Edit{"gun_v41.mrl", "Style", 1, "Style : 7", false},
        Edit{"windsurf_v4.mrl", "Nb de paires de footstraps avants", 0, "Nb de paires de footstraps avants : 2", false},
        Edit{"template.mrl", "Coef réflexion", 0, "Coef réflexion:8", false}));

TEST(BoardFileOptionalBlocks, AGuideThatDoesNotReadStopsTheGuidesAndKeepsTheCount)
{
    auto lines = test::splitLines(readBytes(dataPath("gun_v41.mrl")));
    // The second guide is found by searching from just after the first "Element" line.
    const int second = lineOf(lines, "Element", lineOf(lines, "Element") + 1);
    lines[std::size_t(second - 1)] = "Element  : two";
    PlancheStd board;
    Scene scene;
    const auto r = readBoard(test::joinLines(lines), board, scene);
    ASSERT_TRUE(r.board.ok());
    // The count read from the file stands even though only the first guide was read.
    EXPECT_EQ(board.getRepereCount(), 3);
    EXPECT_EQ(board.getRepere(0).element, DisplayFlags(Composant::Outline));
    // The guides not read stay at the origin with no element, so they are never drawn.
    EXPECT_EQ(board.getRepere(1).position, Point3d());
    EXPECT_EQ(board.getRepere(1).element, DisplayFlags());
    EXPECT_EQ(board.getRepere(2).element, DisplayFlags());
    // What follows the broken guide is not a scene block: the scene keeps its values.
    EXPECT_EQ(r.scene.line(), r.board.line());
    EXPECT_EQ(scene.background, Scene().background);
}

TEST(BoardFileOptionalBlocks, AFileThatEndsAfterTheDecorationPositionHasNoGuidesAndNoScene)
{
    auto lines = test::splitLines(readBytes(dataPath("windsurf_v4.mrl")));
    // Cuts the file just before the guide count, dropping the guides and the scene with it.
    lines.resize(std::size_t(lineOf(lines, "Nombre de rep") - 1));
    PlancheStd board;
    Scene scene;
    const auto r = readBoard(test::joinLines(lines), board, scene);
    // Reading must end at the last line of the cut file, not fail there.
    EXPECT_EQ(r.board.line(), int(lines.size()));
    EXPECT_EQ(board.getRepereCount(), 0);
    // The decoration position, the last block left, is still read in full.
    EXPECT_EQ(board.getDecorationPosition(), (Point3d{90, -12.5, 0}));
    EXPECT_EQ(r.scene.line(), r.board.line());
}

TEST(BoardFileOptionalBlocks, BlankLinesAndLineFeedsAloneReadLikeCrLf)
{
    std::string bytes = readBytes(dataPath("gun_v41.mrl"));
    std::string lf;
    for (const char c : bytes)
        if (c != '\r')
            lf += c;
    const std::size_t nameLine = lf.find('\n');
    // Inserting before the first line feed gives three blank lines after the magic line: an empty
    // one, one of spaces only, then another empty one.
    lf.insert(nameLine, "\n\n   \n");  // three blank lines after the magic
    PlancheStd board;
    Scene scene;
    const auto r = readBoard(lf, board, scene);
    // Blank lines are counted in the line numbers, so the count grows by exactly 3. The later
    // fields still read: the author and the scene's grid step.
    EXPECT_EQ(r.scene.line(), int(test::splitLines(bytes).size()) + 3);
    EXPECT_EQ(board.getAuteur(), "J\u00e9r\u00f4me C\u00f4t\u00e9");
    EXPECT_EQ(scene.camera.transform.gridStep, 5.0);
}

// --- not a board file at all ---

TEST(BoardFileMagic, AnythingButTheMagicLineIsNotABoardFile)
{
    // Each first line lacks the exact magic: empty, no version, a version that is not a number,
    // NaN or overflowing, trailing words, other letter case, or another word. Each must be
    // reported as not a board file and leave the board unloaded.
    const char* firstLines[] = {"", "Marelune", "Marelune V", "Marelune Vx", "Marelune V4.1 beta", "marelune V4.1",
                                "Planche V4.1", "Marelune Vnan", "Marelune V1e999"};
    for (const char* first : firstLines) {
        PlancheStd board;
        Scene scene;
        EXPECT_EQ(readBoard(std::string(first) + "\r\nNom : \"x\"", board, scene).board.status(),
                  ReadResult::Status::NotABoardFile)
            << first;
        EXPECT_FALSE(board.isLoaded()) << first;
    }
}

TEST(BoardFileScene, ABadSceneLineFailsAtItsLine)
{
    const auto lines = test::splitLines(readBytes(dataPath("template.mrl")));
    const struct {
        const char* prefix;
        const char* replacement;
    } cases[] = {
        {"Couleur fond", "Couleur fond : ZZZ"},
        {"Couleur : FFFFFF", "Couleur : FFFFFF Intensite : 0,5"},
        {"Grille", "Grille :   0.0000"},
        {"Grille", "Grille :  -5.0000"},
        {"Eclairage", "Lumière :"},
    };
    for (const auto& c : cases) {
        auto edited = lines;
        // The search starts at the scene heading, so a board-part line with the same prefix, such
        // as a fitting's "Couleur", is never the one replaced.
        const int at = lineOf(edited, c.prefix, lineOf(edited, "Sc"));
        // The replacements are an unreadable colour, a comma decimal, a grid step of zero or
        // below, and a wrong keyword.
        edited[std::size_t(at - 1)] = utf8ToCp1252(c.replacement);
        PlancheStd board;
        Scene scene;
        const auto r = readBoard(test::joinLines(edited), board, scene);
        EXPECT_TRUE(r.board.ok());
        // The board part still reads. Only the scene fails, and at the edited line.
        EXPECT_EQ(r.scene.status(), ReadResult::Status::BadLine) << c.replacement;
        EXPECT_EQ(r.scene.line(), at) << c.replacement;
        // A scene that fails keeps its default values, including the background colour.
        EXPECT_EQ(scene.background, Scene().background) << "a bad scene block leaves the scene as it was";
    }
}

}  // namespace
}  // namespace marelune
