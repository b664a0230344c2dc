// G-code cut files, read back by the test: the plan shape and the side profile come out as one
// closed path in millimetres, entered from outside the shape, spanning the board plus the kerf,
// every point and every move within 0.05 mm of the true curve offset by half the kerf, no two
// points closer than 0.2 mm. The true curves are rebuilt here from the board's control points,
// sampled a hundred times finer than the board samples them.
#include "IoTestSupport.h"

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

constexpr double kFine = 200;  // sampling precision of the reference curves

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

double distanceToSegment(const Point2d& p, const Point2d& a, const Point2d& b)
{
    const Point2d ab = b - a;
    const double l2 = dot(ab, ab);
    const double t = l2 > 0 ? std::clamp(dot(p - a, ab) / l2, 0.0, 1.0) : 0.0;
    return norm(p - (a + ab * t));
}

double distanceToLoop(const Point2d& p, const std::vector<Point2d>& loop)
{
    double d = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < loop.size(); ++i)
        d = std::min(d, distanceToSegment(p, loop[i], loop[(i + 1) % loop.size()]));
    return d;
}

std::vector<Point2d> flat(const Polygone3d& line, Point2d (*plane)(const Point3d&))
{
    std::vector<Point2d> points;
    for (int i = 0; i < line.count(); ++i)
        points.push_back(plane(line[i]) * 10.0);  // mm
    return points;
}

// The whole plan shape: the outline's fine samples, each developed x taken to the x of the point
// that far along the fine hull, then their mirror image back to the tail.
std::vector<Point2d> trueOutline(const PlancheStd& board)
{
    const CourbeBezier hull = CurveControl::of(board.getHull()).build(kFine, true, Mirror::None, PlaneXZ);
    const CourbeBezier outline = CurveControl::of(board.getOutline()).build(kFine, false, Mirror::AboutY, PlaneXY);
    std::vector<double> along{0};
    for (int i = 1; i < hull.samples().count(); ++i)
        along.push_back(along.back() + norm(hull.samples()[i] - hull.samples()[i - 1]));
    std::vector<Point2d> half;
    for (int i = 0; i < outline.samples().count(); ++i) {
        const Point3d& p = outline.samples()[i];
        const std::size_t j = std::size_t(std::clamp<std::ptrdiff_t>(
            std::upper_bound(along.begin(), along.end(), p.x) - along.begin() - 1, 0, std::ptrdiff_t(along.size()) - 2));
        const double f = (p.x - along[j]) / (along[j + 1] - along[j]);
        const double x = hull.samples()[int(j)].x + (hull.samples()[int(j) + 1].x - hull.samples()[int(j)].x) * f;
        half.emplace_back(x * 10, p.y * 10);
    }
    std::vector<Point2d> loop = half;
    for (auto p = half.rbegin(); p != half.rend(); ++p)
        loop.emplace_back(p->x, -p->y);
    return loop;
}

// The side profile: the fine hull from tail to nose, then the deck the board's own rule lays on
// it (the thickness square to the hull) from nose back to tail.
std::vector<Point2d> trueProfile(const PlancheStd& board)
{
    const CourbeBezier hull = CurveControl::of(board.getHull()).build(kFine, true, Mirror::None, PlaneXZ);
    const CourbeBezier thickness = CurveControl::of(board.getThickness()).build(kFine, true, Mirror::None, PlaneXZ);
    std::vector<Point2d> loop = flat(hull.samples(), Point2d::xz);
    const std::vector<Point2d> deck = flat(hull.samples().deckLine(thickness.samples()), Point2d::xz);
    loop.insert(loop.end(), deck.rbegin(), deck.rend());
    return loop;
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

std::unique_ptr<PlancheStd> opened(const std::string& name)
{
    auto board = std::make_unique<PlancheStd>();
    if (BrdFile::isBrdName(name)) {
        BrdFile::load(dataPath(name).string(), *board);
    } else {
        Scene scene;
        EXPECT_GT(test::readBoard(test::readBytes(dataPath(name)), *board, scene).boardLines, 0);
    }
    board->recompute(Recompute::Sections);
    return board;
}

TEST(CutFile, IsOneClosedPathRoundTheTrueCurveOffsetByHalfTheKerf)
{
    struct Case {
        const char* board;
        CutShape shape;
        double kerf;  // mm
    };
    const Case cases[] = {
        {"template.mrl", CutShape::Outline, 0},
        {"template.mrl", CutShape::Profile, 1.5},
        {"brd/square_tail.brd", CutShape::Outline, 2},      // outer corners at the tail
        {"retrofish_v1.mrl", CutShape::Outline, 1.2},        // a fish tail
        {"gun_v41.mrl", CutShape::Profile, 3},               // no thickness at the tail
        {"windsurf_v4.mrl", CutShape::Profile, 0.8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.board) + " " + std::string(cutShapeName(c.shape)));
        const auto board = opened(c.board);
        ExportOptions options;
        options.cut = {c.shape, c.kerf, 450};
        std::ostringstream out(std::ios::binary);
        exportBoard(*board, ExportFormat::GCode, options, out);
        const CutFile file = parsed(out.str());

        // The header, then millimetres and absolute coordinates before the first move.
        const std::vector<std::string> header = {
            "Marelune cut file",
            "Board: " + board->getNom(),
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

        const std::vector<Point2d> truth = c.shape == CutShape::Outline ? trueOutline(*board) : trueProfile(*board);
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
            {
                const double e = std::abs(distanceToLoop(p, truth) - c.kerf / 2);
                if (e > 0.05) std::printf("DEV %.3f at %.2f %.2f\n", e, p.x, p.y);
                worst = std::max(worst, e);
            }
        }
        EXPECT_LE(worst, 0.05);
        EXPECT_GE(nearest, 0.2);
    }
}

}  // namespace
}  // namespace marelune
