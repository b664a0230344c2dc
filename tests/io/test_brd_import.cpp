// Importing .brd boards: the hand-made fixtures load into boards that the board's own fitting
// leaves unchanged, with the volume an independent estimate gives; the outline is developed along
// the rocker; the rail edge is found where the section turns up; and every bad file is refused
// with its own message, leaving the board as it was.
#include "IoTestSupport.h"

#include "io/BoardFile.h"
#include "io/BrdFile.h"
#include "io/BrdFileReader.h"
#include "io/BrdMapping.h"
#include "platform/UserError.h"

#include <gtest/gtest.h>

namespace marelune {
namespace {

using test::dataPath;

std::string brdPath(const std::string& name)
{
    return dataPath("brd/" + name).string();
}

std::unique_ptr<PlancheStd> imported(const std::string& name)
{
    auto board = std::make_unique<PlancheStd>(false);
    BrdFile::load(brdPath(name), *board);
    return board;
}

struct Dimensions {
    double longueur, largeur, epaisseur, scoop, rocker;
};

Dimensions dimensionsOf(const PlancheStd& board)
{
    return {board.getLongueur(), board.getLargeur(), board.getEpaisseur(), board.getScoop(), board.getRocker()};
}

TEST(BrdImport, FixturesLoadAsNewModifiedBoardsThatFittingLeavesAsTheyAre)
{
    for (const char* name : {"shortboard.brd", "square_tail.brd", "guides_and_scalars.brd"}) {
        SCOPED_TRACE(name);
        const auto owned = imported(name);
        PlancheStd& board = *owned;
        EXPECT_TRUE(board.isModified());
        EXPECT_TRUE(board.getFilePath().empty());
        EXPECT_EQ(board.getNom(), std::string(name).substr(0, std::string(name).size() - 4));

        const Dimensions read = dimensionsOf(board);
        EXPECT_NEAR(read.longueur, 183, 1e-9);
        EXPECT_NEAR(read.scoop, 11, 1e-9);
        EXPECT_NEAR(read.rocker, 4.5, 1e-9);
        EXPECT_NEAR(read.largeur, 49, 0.05);

        // Eight real sections between the two placeholders, and a slice at each end.
        ASSERT_EQ(board.getSliceCount(), 10);
        EXPECT_EQ(board.getSlices()[0].points()[0].x, 0);
        EXPECT_EQ(board.getSlices()[9].points()[0].x, 183);

        board.recompute(Recompute::Sections);
        const Dimensions fitted = dimensionsOf(board);
        EXPECT_NEAR(fitted.longueur, read.longueur, 1e-6);
        EXPECT_NEAR(fitted.largeur, read.largeur, 1e-6);
        EXPECT_NEAR(fitted.epaisseur, read.epaisseur, 1e-6);
        EXPECT_NEAR(fitted.scoop, read.scoop, 1e-6);
        EXPECT_NEAR(fitted.rocker, read.rocker, 1e-6);
        EXPECT_GT(board.getVolume(), 0);
    }
}

TEST(BrdImport, ShortboardVolumeMatchesAnIndependentEstimate)
{
    // The fixture's sections all have one shape, scaled to the outline's half width w and the
    // deck-to-bottom height t at their station. Its area is 0.7446 w t (polygon of the densely
    // sampled unit section), so the volume is about 0.7446 * integral of 2 w t dx over the
    // fixture's own outline, deck and bottom curves: 27232 cm3.
    const auto ownedBoard = imported("shortboard.brd");
    PlancheStd& board = *ownedBoard;
    board.recompute(Recompute::Sections);
    EXPECT_NEAR(board.getVolume(), 27232, 27232 * 0.02);
}

// Guide-point blocks stand between blocks, and inside a curve and a section after the last knot.
TEST(BrdImport, UnknownScalarsAndGuidePointBlocksChangeNothing)
{
    const auto ownedPlain = imported("shortboard.brd");
    PlancheStd& plain = *ownedPlain;
    const auto ownedExtra = imported("guides_and_scalars.brd");
    PlancheStd& extra = *ownedExtra;
    plain.recompute(Recompute::Sections);
    extra.recompute(Recompute::Sections);
    EXPECT_DOUBLE_EQ(extra.getVolume(), plain.getVolume());
    EXPECT_EQ(extra.getOutline().pointCount(), plain.getOutline().pointCount());
}

// deck_behind_tail.brd: the deck's first handle reaches behind the tail (to x = -1.56 cm), so
// that the curve loops back past the tail before it comes forward, rising fast. In
// deck_cut_at_tail.brd the same deck is cut (de Casteljau) where it comes back over the tail:
// no loop, the same curve over the board. Both make one board: the file's deck, as thick as the
// file has it, with no bulge near the tail and no volume added.
TEST(BrdImport, ADeckLoopingBehindTheTailGivesTheBoardOfTheDeckCutThere)
{
    const auto ownedLooping = imported("deck_behind_tail.brd");
    const auto ownedCut = imported("deck_cut_at_tail.brd");
    PlancheStd& looping = *ownedLooping;
    PlancheStd& cut = *ownedCut;
    looping.recompute(Recompute::Sections);
    cut.recompute(Recompute::Sections);

    // The file's deck minus bottom at its thickest, sampled every 0.5 mm on its Bezier curves.
    EXPECT_NEAR(looping.getEpaisseur(), 7.843, 0.01);
    EXPECT_NEAR(cut.getEpaisseur(), 7.843, 0.01);
    EXPECT_NEAR(looping.getVolume(), cut.getVolume(), cut.getVolume() * 0.002);

    // The file's deck heights there, on its Bezier curve.
    const struct {
        double x, deck;
    } stations[] = {{2, 7.40}, {5, 7.78}, {10, 8.07}, {40, 8.20}};
    for (const auto& s : stations) {
        double z[4];
        ASSERT_GT(looping.getDeck().zAtX(s.x, z), 0) << s.x;
        EXPECT_NEAR(z[0], s.deck, 0.1) << s.x;
        double zCut[4];
        ASSERT_GT(cut.getDeck().zAtX(s.x, zCut), 0) << s.x;
        EXPECT_NEAR(z[0], zCut[0], 0.01) << s.x;
    }
}

TEST(BrdImport, OutlineIsDevelopedAlongTheRocker)
{
    const auto ownedBoard = imported("shortboard.brd");
    PlancheStd& board = *ownedBoard;
    // The widest knot lies at x = 80 seen from above; developed, it sits at the length of the
    // bottom from the tail to x = 80, longer than 80 since the tail rocker rises.
    const double developed = board.getHull().samples().lengthBetweenX(0, 80);
    ASSERT_GT(developed, 80.05);
    bool found = false;
    for (int i = 0; i < board.getOutline().pointCount(); ++i) {
        if (std::abs(board.getOutline().points()[i].y - 24.5) < 1e-9) {
            EXPECT_NEAR(board.getOutline().points()[i].x, developed, 0.02);
            found = true;
        }
    }
    EXPECT_TRUE(found);
    // The nose end lies at the whole length of the bottom.
    EXPECT_NEAR(board.getOutline().samples().maxX(), board.getHull().samples().length(), 0.01);
}

TEST(BrdImport, SquareTailGetsAStraightEdgeToTheCentreLine)
{
    const auto ownedBoard = imported("square_tail.brd");
    const PlancheStd& board = *ownedBoard;
    const CourbeBezier& outline = board.getOutline();
    ASSERT_GE(outline.pointCount(), 3);
    EXPECT_EQ(outline.points()[0].x, 0);
    EXPECT_EQ(outline.points()[0].y, 0);
    EXPECT_EQ(outline.points()[1].x, 0);
    EXPECT_EQ(outline.points()[1].y, 12);
    EXPECT_EQ(outline.tangentType(0), TangentType::Angular);
    EXPECT_EQ(outline.tangentType(1), TangentType::Angular);
    // The edge is straight: the handles between the two corners lie on it.
    EXPECT_EQ(outline.tangent2()[0].x, 0);
    EXPECT_EQ(outline.tangent1()[1].x, 0);
}

TEST(BrdImport, RailEdgeIsWhereTheSectionTurnsUp)
{
    const auto knot = [](double x, double y) { return BrdKnot{{x, y}, {x, y}, {x, y}, true}; };
    struct Case {
        const char* what;
        BrdCurve section;
        int carre;
    };
    const Case cases[] = {
        {"hard rail: flat bottom then straight up", {knot(0, 0), knot(10, 0.2), knot(10.5, 3), knot(0, 6)}, 1},
        {"round section: no knot turns up before the widest", {knot(0, 0), knot(6, 0.3), knot(10, 2), knot(0, 6)}, 2},
        {"box: up at once from the stringer", {knot(0, 0), knot(0, 3), knot(10, 3), knot(0, 6)}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BrdMapping::railEdge(c.section), c.carre) << c.what;
}

// A .brd text with the given sections block after a plain outline, bottom and deck.
std::string brdText(const std::string& sections)
{
    return "p01 : test\n"
           "p32 : (\n(cp [0,0,0,-3,0,3] true false)\n(cp [100,20,60,20,140,20] true false)\n"
           "(cp [200,0,190,10,210,-10] true false)\n)\n"
           "p33 : (\n(cp [0,2,-10,2,50,0] true false)\n(cp [200,8,150,0,210,10] true false)\n)\n"
           "p34 : (\n(cp [0,6,-10,6,50,8] true false)\n(cp [200,10,150,8,210,11] true false)\n)\n" +
           sections;
}

const std::string kSection = "(cp [0,0,-5,0,5,0] true false)\n(cp [20,3,20,1,20,5] true false)\n"
                             "(cp [0,6,10,6,-10,6] true false)\n)\n";

std::string loadFailure(const std::string& text)
{
    PlancheStd board(false);
    board.changeNom("before");
    std::istringstream in(text);
    try {
        board.takeContents(BrdMapping::map(BrdFileReader::read(in), "new"));
    } catch (const BrdFileReader::Failure& failure) {
        EXPECT_EQ(board.getNom(), "before");
        return (failure.kind == BrdFileReader::Failure::Kind::Encrypted ? "encrypted" : "line ") +
               std::to_string(failure.line);
    } catch (const BrdMapping::Unusable&) {
        EXPECT_EQ(board.getNom(), "before");
        return "unusable";
    }
    return "loaded";
}

TEST(BrdImport, BadFilesAreRefusedAndTheBoardKeptAsItWas)
{
    const std::string threeSections =
        "p35 : (\n(p36 0\n" + kSection + "(p36 100\n" + kSection + "(p36 200\n" + kSection + ")\n";
    struct Case {
        const char* what;
        std::string text;
        std::string outcome;
    };
    const Case cases[] = {
        {"one real section between the placeholders", brdText(threeSections), "loaded"},
        {"only the two placeholders", brdText("p35 : (\n(p36 0\n" + kSection + "(p36 200\n" + kSection + ")\n"),
         "unusable"},
        {"flat sections: deck and bottom coincide",
         brdText("p35 : (\n(p36 0\n" + kSection + "(p36 100\n(cp [0,0,0,0,0,0] true false)\n"
                 "(cp [20,0,20,0,20,0] true false)\n)\n(p36 200\n" + kSection + ")\n"),
         "unusable"},
        {"no sections at all", brdText(""), "unusable"},
        {"encrypted", "%BRD-1.0\n\x01\x02\n", "encrypted1"},
        {"five numbers in a knot", brdText("p35 : (\n(p36 0\n(cp [0,0,0,0,0] true false)\n)\n)\n"), "line 17"},
        {"a number that is not finite", brdText("p35 : (\n(p36 0\n(cp [0,0,0,0,0,nan] true false)\n)\n)\n"),
         "line 17"},
        {"a number of no board's size", brdText("p35 : (\n(p36 0\n(cp [0,0,0,0,0,1e300] true false)\n)\n)\n"),
         "line 17"},
        {"no smooth flag", brdText("p35 : (\n(p36 0\n(cp [0,0,0,0,0,0] maybe false)\n)\n)\n"), "line 17"},
        {"a section without its station", brdText("p35 : (\n(p36\n" + kSection + ")\n"), "line 16"},
        {"a block left open", brdText("p35 : (\n(p36 0\n(cp [0,0,0,0,0,0] true false)\n"), "line 18"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(loadFailure(c.text), c.outcome) << c.what;
}

TEST(BrdImport, FileFailuresCarryTheProgramsMessages)
{
    struct Case {
        std::string path;
        std::string message;
    };
    const Case cases[] = {
        {brdPath("encrypted.brd"), "encrypted board files cannot be read"},
        {brdPath("broken_knot.brd"), "line 12 not valid"},
        {brdPath("missing.brd"), "missing or protected"},
    };
    for (const Case& c : cases) {
        PlancheStd board(false);
        try {
            BrdFile::load(c.path, board);
            ADD_FAILURE() << c.path << " loaded";
        } catch (const UserError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
            EXPECT_FALSE(board.isLoaded());
        }
    }
}

TEST(BrdImport, ImportedBoardSavesAndReadsBackAsOurs)
{
    const auto ownedBoard = imported("square_tail.brd");
    PlancheStd& board = *ownedBoard;
    board.recompute(Recompute::Sections);
    std::ostringstream text(std::ios::binary);
    BoardFileWriter::write(text, board);
    PlancheStd back(false);
    Scene scene;
    ASSERT_TRUE(test::readBoard(text.str(), back, scene).board.ok());
    back.recompute(Recompute::Sections);
    EXPECT_NEAR(back.getVolume(), board.getVolume(), board.getVolume() * 0.005);
}

}  // namespace
}  // namespace marelune
