// The shape is put together from the board's true curves in mm (the outline and its mirror
// image; or the bottom, the nose edge, the deck run back and the tail edge) and handed to the
// offset path. Comments are in parentheses, the form every controller skips, so the board's name
// is kept to printable ASCII without parentheses.
#include "io/GCodeWriter.h"

#include "board/PlancheStd.h"
#include "geometry/OffsetPath.h"
#include "io/BoardCurves.h"
#include "io/FixedNumber.h"

#include <ostream>
#include <string>

namespace marelune {

namespace {

constexpr double kMmPerCm = 10;
// The share of the tolerance left to the curves carried through the hull (mm); the moves take
// the rest.
constexpr double kCurveTolerance = 0.005;

std::vector<CubicSegment> outlinePieces(const PlancheStd& board)
{
    const BezierChain half = BoardCurves::outline(board, kCurveTolerance / kMmPerCm);
    return segmentsOf(scaledChain(wholeShape(half, {1, -1}), {kMmPerCm, kMmPerCm}));
}

std::vector<CubicSegment> profilePieces(const PlancheStd& board)
{
    const Point2d mm(kMmPerCm, kMmPerCm);
    std::vector<CubicSegment> pieces = segmentsOf(scaledChain(BoardCurves::bottom(board), mm));
    const std::vector<CubicSegment> deck =
        segmentsOf(reversedChain(scaledChain(BoardCurves::deck(board, kCurveTolerance / kMmPerCm), mm)));
    if (pieces.empty() || deck.empty())
        return {};
    // Straight edges where the deck stands off the bottom at the nose and at the tail.
    pieces.push_back(CubicSegment::line(pieces.back().p3, deck.front().p0));
    pieces.insert(pieces.end(), deck.begin(), deck.end());
    pieces.push_back(CubicSegment::line(deck.back().p3, pieces.front().p0));
    return pieces;
}

std::string comment(std::string_view text)
{
    std::string line = "(";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '(' || c == ')')
            line += c == '(' ? '[' : ']';
        else if (byte >= 0x20 && byte < 0x7f)
            line += c;
        else if (byte < 0x80 || byte >= 0xc0)
            line += '?';  // one for a control character or a whole UTF-8 character
    }
    return line + ")\n";
}

std::string millimetres(double v, int decimals = 3)
{
    std::string text;
    appendFixed(text, v, decimals);
    return text;
}

std::string move(const char* code, const Point2d& p)
{
    return std::string(code) + " X" + millimetres(p.x) + " Y" + millimetres(p.y);
}

}  // namespace

std::vector<Point2d> GCodeWriter::path(const PlancheStd& board, const CutOptions& options)
{
    const OffsetPath::Settings settings{options.kerf / 2, kTolerance - kCurveTolerance, kMinSpacing};
    return OffsetPath::build(options.shape == CutShape::Outline ? outlinePieces(board) : profilePieces(board),
                             settings);
}

void GCodeWriter::write(std::ostream& file, const PlancheStd& board, const CutOptions& options)
{
    const std::vector<Point2d> points = path(board, options);
    std::string out = comment("Marelune cut file");
    out += comment("Board: " + board.getNom());
    out += comment(options.shape == CutShape::Outline
                       ? "Cut: outline - the whole plan shape; X along the board from the tail, Y across"
                       : "Cut: profile - the bottom and the deck from the side; X along the board from the tail, Y up");
    out += comment("Units: millimetres");
    out += comment("Kerf: " + millimetres(options.kerf) + " mm - the path runs " + millimetres(options.kerf / 2) +
                   " mm outside the shape");
    out += comment("Feed: " + millimetres(options.feed, 1) + " mm/min");
    out += "G21\nG90\n";
    if (!points.empty()) {
        const Point2d start = points.front() - Point2d(kLeadIn, 0.0);
        out += move("G0", start) + "\n";
        out += move("G1", points.front()) + " F" + millimetres(options.feed, 1) + "\n";
        for (std::size_t i = 1; i < points.size(); ++i)
            out += move("G1", points[i]) + "\n";
        out += move("G1", points.front()) + "\n";
        out += move("G1", start) + "\n";
    }
    out += "M2\n";
    file.write(out.data(), std::streamsize(out.size()));
}

}  // namespace marelune
