// The mapping back from our board to the .brd curves, the inverse of the importer's.
#include "io/BrdExport.h"

#include "board/PlancheStd.h"
#include "io/BoardCurves.h"
#include "io/BrdFileWriter.h"

namespace marelune {

namespace {

// A section narrower or lower than this (cm) is a pressed-flat end, no shape to cut.
constexpr double kMinSectionSize = 0.01;

// The chain's knots measured from `origin`.
BrdCurve brdCurve(const BezierChain& chain, const Point2d& origin = {})
{
    BrdCurve curve;
    for (const BezierKnot& k : chain)
        curve.push_back({k.end - origin, k.prev - origin, k.next - origin, k.continuous});
    return curve;
}

// The slices strictly between the ends, heights from the bottom at the stringer, none pressed
// flat. The readers take no section at the very ends: they copy the nearest one there.
std::vector<BrdSection> sectionsOf(const PlancheStd& board)
{
    std::vector<BrdSection> sections;
    for (int i = 1; i + 1 < board.getSliceCount(); ++i) {
        const Polygone3d& samples = board.getSlices()[std::size_t(i)].samples();
        if (samples.maxY() < kMinSectionSize || samples.maxZ() - samples.minZ() < kMinSectionSize)
            continue;
        const BezierChain half = BoardCurves::slice(board, i);
        sections.push_back({samples[0].x, brdCurve(half, {0.0, half.front().end.y})});
    }
    return sections;
}

}  // namespace

BrdExport::LeftOut BrdExport::leftOut(const PlancheStd& board)
{
    return {board.hasFittings(), !board.getDecoration().fileName.empty()};
}

void BrdExport::write(std::ostream& file, const PlancheStd& board)
{
    BrdBoard brd;
    brd.outline = brdCurve(BoardCurves::outline(board, kTolerance));
    brd.bottom = brdCurve(BoardCurves::bottom(board));
    brd.deck = brdCurve(BoardCurves::deck(board, kTolerance));
    brd.sections = sectionsOf(board);
    const BrdScalars scalars{board.getNom(),      board.getAuteur(),   board.getLongueur(),
                             board.getHull().samples().length(), board.getEpaisseur(), board.getLargeur()};
    BrdFileWriter::write(file, brd, scalars);
}

}  // namespace marelune
