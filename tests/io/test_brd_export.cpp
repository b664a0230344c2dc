// Exporting boards as .brd: a hand-made board is written line by line as the format wants it,
// every fixture reads back through our importer as the same board, and what the format cannot
// hold is named.
#include "IoTestSupport.h"

#include "board/BoardContents.h"
#include "io/BoardExport.h"
#include "io/BrdExport.h"
#include "io/BrdFile.h"
#include "io/BrdFileReader.h"
#include "io/BrdMapping.h"

#include <gtest/gtest.h>

namespace marelune {
namespace {

using test::dataPath;

// A curve's control data from (point, handle 1, handle 2) triples in its plane, all smooth.
CurveControl curve(std::initializer_list<std::array<Point3d, 3>> knots)
{
    CurveControl c;
    for (const auto& [p, h1, h2] : knots) {
        c.points.push_back(p);
        c.handles1.push_back(h1);
        c.handles2.push_back(h2);
        c.types.push_back(TangentType::Continuous);
    }
    return c;
}

// A 90 cm board on a flat bottom, so that developed and projected lengths agree and the deck is
// the thickness: an outline 40 cm wide at 45 cm, a thickness of 2 cm at the ends and 6 cm at
// 45 cm, and one real slice there, already the outline's width and the thickness's height.
BoardContents handMade()
{
    BoardContents c;
    c.nom = "Hand made";
    c.auteur = "A. Shaper\nNoosa";
    c.longueur = 90;
    c.largeur = 40;
    c.epaisseur = 6;
    c.hull = curve({{Point3d{0, 0, 0}, Point3d{0, 0, 0}, Point3d{30, 0, 0}},
                    {Point3d{90, 0, 0}, Point3d{60, 0, 0}, Point3d{90, 0, 0}}});
    c.thickness = curve({{Point3d{0, 0, 2}, Point3d{0, 0, 2}, Point3d{1.0 / 6, 0, 2}},
                         {Point3d{0.5, 0, 6}, Point3d{1.0 / 3, 0, 6}, Point3d{2.0 / 3, 0, 6}},
                         {Point3d{1, 0, 2}, Point3d{5.0 / 6, 0, 2}, Point3d{1, 0, 2}}});
    c.outline = curve({{Point3d{0, 0, 0}, Point3d{0, 0, 0}, Point3d{0, 10, 0}},
                       {Point3d{45, 20, 0}, Point3d{25, 20, 0}, Point3d{65, 20, 0}},
                       {Point3d{90, 0, 0}, Point3d{80, 10, 0}, Point3d{80, -10, 0}}});
    for (const double x : {0.0, 45.0, 90.0})
        c.slices.push_back({curve({{Point3d{x, 0, 0}, Point3d{x, -8, 0}, Point3d{x, 8, 0}},
                                   {Point3d{x, 20, 2}, Point3d{x, 20, 0.5}, Point3d{x, 20, 4}},
                                   {Point3d{x, 0, 6}, Point3d{x, 10, 6}, Point3d{x, -10, 6}}}),
                            1});
    c.precision = 2;
    c.intermediateSlices = 40;
    c.lineCount = 8;
    c.meshesPerSlice = 20;
    return c;
}

std::string brdText(PlancheStd& board)
{
    std::ostringstream out(std::ios::binary);
    exportBoard(board, ExportFormat::Brd, {}, out);
    return out.str();
}

TEST(BrdExport, HandMadeBoardIsWrittenLineByLine)
{
    PlancheStd board;
    board.takeContents(handMade());
    const std::vector<std::string> expected = {
        "p07 : V4.4",
        "p08 : Hand made",
        "p01 : 90.0",
        "p02 : 90.0",
        "p03 : 6.0",
        "p04 : 40.0",
        "p38 : 2",
        "p45 : A. Shaper\\nNoosa",
        "p32 : (",
        "(cp [0.0,0.0,0.0,0.0,0.0,10.0] true false)",
        "(cp [45.0,20.0,25.0,20.0,65.0,20.0] true false)",
        "(cp [90.0,0.0,80.0,10.0,80.0,-10.0] true false)",
        ")",
        "p33 : (",
        "(cp [0.0,0.0,0.0,0.0,30.0,0.0] true false)",
        "(cp [90.0,0.0,60.0,0.0,90.0,0.0] true false)",
        ")",
        "p34 : (",
        "(cp [0.0,2.0,0.0,2.0,15.0,2.0] true false)",
        "(cp [45.0,6.0,30.0,6.0,60.0,6.0] true false)",
        "(cp [90.0,2.0,75.0,2.0,90.0,2.0] true false)",
        ")",
        "p35 : (",
        "(p36 0.0",
        "(cp [0.0,0.0,0.0,0.0,0.0,0.0] false false)",
        ")",
        "(p36 45.0",
        "(cp [0.0,0.0,-8.0,0.0,8.0,0.0] true false)",
        "(cp [20.0,2.0,20.0,0.5,20.0,4.0] true false)",
        "(cp [0.0,6.0,10.0,6.0,-10.0,6.0] true false)",
        ")",
        "(p36 90.0",
        "(cp [0.0,0.0,0.0,0.0,0.0,0.0] false false)",
        ")",
        ")",
    };
    const std::string text = brdText(board);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_TRUE(text.ends_with(")\n"));
    EXPECT_EQ(test::splitLines(text), expected);
    EXPECT_FALSE(board.isModified());
}

TEST(BrdExport, EveryFixtureReadsBackAsTheSameBoard)
{
    struct Case {
        std::string board;
        double volume = 0.005;  // relative
    };
    // The fish's end slices have shapes of their own, lower at the rail than their neighbours'; a
    // .brd file holds no section at the very ends, where the readers copy the nearest one, so the
    // fish comes back fuller by 0.4 %.
    std::vector<Case> cases;
    for (const std::string& name : test::goodFixtures())
        cases.push_back({name, name == "retrofish_v1.mrl" ? 0.01 : 0.005});
    cases.push_back({"gun_v41-painted.mrl"});
    for (const char* more : {"brd/shortboard.brd", "brd/square_tail.brd",
                             "brd/guides_and_scalars.brd", "shapes/shortboard.mrl", "shapes/longboard.mrl",
                             "shapes/freeride_v4.mrl", "shapes/egg_v3.mrl", "shapes/fish_v1.mrl"})
        cases.push_back({more});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.board);
        const auto board = test::openedFixture(c.board);
        std::istringstream text(brdText(*board));
        PlancheStd back;
        back.takeContents(BrdMapping::map(BrdFileReader::read(text), "back"));
        // A .brd file has no place for how finely the surface is computed; the shape is compared
        // at the original's (the volume's sum moves by a few tenths of a percent with them).
        back.setIntermediateSlices(board->getIntermediateSlices());
        back.setPrecision(board->getPrecision());
        back.recompute(Recompute::Sections);
        EXPECT_NEAR(back.getLongueur(), board->getLongueur(), 0.05);
        EXPECT_NEAR(back.getLargeur(), board->getLargeur(), 0.05);
        EXPECT_NEAR(back.getEpaisseur(), board->getEpaisseur(), 0.05);
        EXPECT_NEAR(back.getVolume(), board->getVolume(), c.volume * board->getVolume());
    }
}

TEST(BrdExport, NamesWhatTheFormatHasNoPlaceFor)
{
    struct Case {
        const char* board;
        bool fittings, decoration;
    };
    const Case cases[] = {{"template.mrl", false, false},
                          {"shapes/freeride_v4.mrl", true, false},
                          {"gun_v41-painted.mrl", false, true},
                          {"windsurf_v4.mrl", true, true}};
    for (const Case& c : cases) {
        const BrdExport::LeftOut left = BrdExport::leftOut(*test::openedFixture(c.board));
        EXPECT_EQ(left.fittings, c.fittings) << c.board;
        EXPECT_EQ(left.decoration, c.decoration) << c.board;
        EXPECT_EQ(left.any(), c.fittings || c.decoration) << c.board;
    }
}

}  // namespace
}  // namespace marelune
