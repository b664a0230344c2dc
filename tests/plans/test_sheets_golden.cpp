// Every sheet, marks table and full-scale drawing of one box board, recorded call by call and
// compared with its golden text in tests/data/golden/. After an intended change of drawing, run
// the test with MARELUNE_UPDATE_GOLDEN=1 to rewrite the files, then review their diff.
#include "plans/BoardDrawing.h"
#include "plans/PlanCamera.h"
#include "plans/PlansFixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace marelune::test {
namespace {

// Writes one line per recorded call, in drawing order: the kind's name, the pen as dotted or
// solid, the pen colour in hex, every point, and the string of a text call, so any change of
// order, pen or coordinate changes the text compared with the golden file.
std::string asText(const RecordingDeviceContext& dc)
{
    // r.kind indexes this array directly, so the names must stay in the order of Recorded's kind
    // values.
    static const char* const kinds[] = {"line", "polyline", "polygon", "ellipse", "rectangle", "text", "run"};
    std::ostringstream out;
    for (const Recorded& r : dc.calls) {
        // std::dec is restored after the colour so that the coordinates that follow print in
        // decimal.
        out << kinds[r.kind] << " pen " << (r.pen.style == PenStyle::Dotted ? "dotted" : "solid") << " " << std::hex
            << r.pen.colour << std::dec;
        for (const LogicalPoint& p : r.points)
            out << " (" << p.x << "," << p.y << ")";
        if (r.kind == Recorded::Text)
            out << " \"" << r.text << "\"";
        out << "\n";
    }
    return out.str();
}

// A file that cannot be opened gives an empty string, so the comparison below fails and shows the
// recorded text instead of throwing.
std::string readFile(const std::string& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class SheetsGolden : public testing::TestWithParam<std::pair<const char*, DrawingMode>> {};

TEST_P(SheetsGolden, DrawsAsRecorded)
{
    const auto [name, mode] = GetParam();
    auto board = boxBoard();
    // Name, author and sandwich are fixed so that nothing outside this test changes the text drawn
    // on the sheets.
    board->changeNom("Box");
    board->changeAuteur("Tester");
    board->setSandwich(0.5);
    board->recompute(Recompute::Sections);
    board->ensure(mode);
    const Camera camera = planCamera(*board, mode, {1900, 2770}, 100);
    RecordingDeviceContext dc;
    BoardDrawing::draw(*board, dc, camera, mode, {.displayFlags = DisplayFlags::all(), .station = 100});
    const std::string recorded = asText(dc);
    const std::string path = std::string(MARELUNE_TEST_DATA "/golden/") + name + ".txt";
    const char* update = std::getenv("MARELUNE_UPDATE_GOLDEN");
    // Only the value "1" rewrites the file; that run then skips, so it makes no comparison against
    // what it has just written.
    if (update && std::string(update) == "1") {
        std::ofstream(path) << recorded;
        GTEST_SKIP() << "rewrote " << path;
    }
    // Without this, an empty recording would pass against an empty or missing golden file.
    EXPECT_FALSE(recorded.empty());
    EXPECT_EQ(recorded, readFile(path)) << "golden file " << path;
}

INSTANTIATE_TEST_SUITE_P(
    EverySheet, SheetsGolden,
    testing::Values(std::pair{"general", DrawingMode::GeneralPlan}, std::pair{"check", DrawingMode::ShapePlansCheck},
                    std::pair{"volume", DrawingMode::VolumeCurve}, std::pair{"chart", DrawingMode::BoardChart},
                    std::pair{"marks-outline", DrawingMode::MarksOutline},
                    std::pair{"marks-slices", DrawingMode::MarksSlices},
                    std::pair{"marks-shapelines", DrawingMode::MarksShapeLines},
                    std::pair{"slice", DrawingMode::FullScaleSlice},
                    std::pair{"profile", DrawingMode::FullScaleProfile},
                    std::pair{"outline-developed", DrawingMode::FullScaleOutlineDeveloped},
                    std::pair{"outline-projected", DrawingMode::FullScaleOutlineProjected}),
    [](const auto& info) {
        // Google Test accepts only letters, digits and underscores in parameter names, so
        // "marks-outline" becomes "marks_outline".
        std::string n = info.param.first;
        std::replace(n.begin(), n.end(), '-', '_');
        return n;
    });

}  // namespace
}  // namespace marelune::test
