// G-code cut files, read back by the test: the plan shape and the side profile come out as one
// closed path in millimetres, entered from outside the shape, spanning the board plus the kerf,
// every point and every move within 0.05 mm of the true curve offset by half the kerf, no two
// points closer than 0.2 mm. The true curves are rebuilt here from the board's control points,
// sampled a hundred times finer than the board samples them.
#include "IoTestSupport.h"
#include "TrueCurves.h"

#include "board/CurveControl.h"
#include "io/BoardExport.h"
#include "io/BrdFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <regex>

namespace marelune {
namespace {

using test::dataPath;

struct CutFile {
    std::vector<std::string> comments;
    std::vector<std::string> codes;  // G21, G90, M2 ... in order
    Point2d start;                   // the one rapid move's end
    int rapids = 0;
    std::vector<Point2d> cuts;       // the G1 moves' ends, in order
    std::vector<double> feeds;       // every F given
};

CutFile parsed(const std::string& text)
{
    CutFile file;
    const std::regex move(R"((G[01]) X(-?\d+\.\d{3}) Y(-?\d+\.\d{3})(?: F(\d+\.\d))?)");
    for (const std::string& line : test::splitLines(text)) {
        std::smatch m;
        if (line.starts_with("(") && line.ends_with(")")) {
            file.comments.push_back(line.substr(1, line.size() - 2));
        } else if (std::regex_match(line, m, move)) {
            const Point2d p(std::stod(m[2]), std::stod(m[3]));
            if (m[1] == "G0") {
                file.start = p;
                ++file.rapids;
            } else {
                file.cuts.push_back(p);
            }
            if (m[4].matched)
                file.feeds.push_back(std::stod(m[4]));
            file.codes.push_back(m[1]);
        } else {
            file.codes.push_back(line);
        }
    }
    return file;
}

struct Extent {
    double minX = std::numeric_limits<double>::infinity(), maxX = -minX, minY = minX, maxY = -minX;
};

Extent extentOf(const std::vector<Point2d>& points)
{
    Extent e;
    for (const Point2d& p : points) {
        e.minX = std::min(e.minX, p.x);
        e.maxX = std::max(e.maxX, p.x);
        e.minY = std::min(e.minY, p.y);
        e.maxY = std::max(e.maxY, p.y);
    }
    return e;
}

TEST(CutFile, IsOneClosedPathRoundTheTrueCurveOffsetByHalfTheKerf)
{
    struct Case {
        const char* board;
        CutShape shape;
        double kerf;      // mm
        const char* name; // as the header gives it
        double within = 0.05;  // mm from the offset true curve
    };
    // Where the bottom has a corner (the four-point hulls of the .mrl fixtures turn a little at
    // their third point), the thickness laid square to each side of it folds back on itself by a
    // millimetre or two; the board's deck line takes the fold, the cut turns the thickness with
    // the bottom instead, and stays within 0.15 mm of the fold there.
    const Case cases[] = {
        {"template.mrl", CutShape::Outline, 0, "Shortboard 6'0"},
        {"brd/shortboard.brd", CutShape::Profile, 1.5, "shortboard"},
        {"brd/square_tail.brd", CutShape::Outline, 2, "square_tail"},  // outer corners at the tail
        {"retrofish_v1.mrl", CutShape::Outline, 1.2, "Retro fish 5'6"},
        {"template.mrl", CutShape::Profile, 1.5, "Shortboard 6'0", 0.15},
        {"gun_v41.mrl", CutShape::Profile, 3, "Gun 7'6 ? Pipeline ?", 0.15},  // its name in ASCII
        {"windsurf_v4.mrl", CutShape::Profile, 0.8, "Freeride 250", 0.15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.board) + " " + std::string(cutShapeName(c.shape)));
        const auto board = test::openedFixture(c.board);
        ExportOptions options;
        options.cut = {c.shape, c.kerf, 450};
        std::ostringstream out(std::ios::binary);
        exportBoard(*board, ExportFormat::GCode, options, out);
        const CutFile file = parsed(out.str());

        // The header, then millimetres and absolute coordinates before the first move.
        const std::vector<std::string> header = {
            "Marelune cut file",
            "Board: " + std::string(c.name),
            "Cut: " + std::string(cutShapeName(c.shape)),
            "Units: millimetres",
            "Kerf: ",
            "Feed: 450.0 mm/min",
        };
        ASSERT_EQ(file.comments.size(), header.size());
        for (std::size_t i = 0; i < header.size(); ++i)
            EXPECT_TRUE(file.comments[i].starts_with(header[i])) << file.comments[i];
        EXPECT_DOUBLE_EQ(std::stod(file.comments[4].substr(6)), c.kerf);
        ASSERT_GE(file.codes.size(), 5u);
        EXPECT_EQ(std::vector<std::string>(file.codes.begin(), file.codes.begin() + 3),
                  (std::vector<std::string>{"G21", "G90", "G0"}));
        EXPECT_EQ(file.codes.back(), "M2");
        EXPECT_EQ(file.rapids, 1);
        EXPECT_EQ(file.feeds, std::vector<double>{450});

        // In from the start point, round the shape, back to where it came in, out to the start.
        ASSERT_GT(file.cuts.size(), 20u);
        const std::vector<Point2d> loop(file.cuts.begin(), file.cuts.end() - 2);
        EXPECT_EQ(file.cuts[file.cuts.size() - 2], loop.front());
        EXPECT_EQ(file.cuts.back(), file.start);
        const Extent path = extentOf(loop);
        EXPECT_LT(file.start.x, path.minX - 5);  // outside the shape, behind the tail

        const std::vector<Point2d> truth =
            c.shape == CutShape::Outline ? test::trueOutline(*board) : test::trueProfile(*board);
        const Extent shape = extentOf(truth);
        EXPECT_NEAR(path.maxX - path.minX, shape.maxX - shape.minX + c.kerf, 0.1);
        EXPECT_NEAR(path.maxY - path.minY, shape.maxY - shape.minY + c.kerf, 0.1);
        if (c.shape == CutShape::Outline) {
            EXPECT_NEAR(shape.maxX - shape.minX, board->getLongueur() * 10, 0.5);
            EXPECT_NEAR(shape.maxY - shape.minY, board->getLargeur() * 10, 0.5);
        }

        double nearest = std::numeric_limits<double>::infinity();
        double worst = 0;
        for (std::size_t i = 0; i < loop.size(); ++i) {
            const Point2d& a = loop[i];
            const Point2d& b = loop[(i + 1) % loop.size()];
            nearest = std::min(nearest, norm(b - a));
            for (const Point2d& p : {a, (a + b) * 0.5})
                worst = std::max(worst, std::abs(test::distanceTo(p, truth, true) - c.kerf / 2));
        }
        EXPECT_LE(worst, c.within);
        EXPECT_GE(nearest, 0.2);
    }
}

}  // namespace
}  // namespace marelune
