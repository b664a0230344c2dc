// Scalars are "p" + two digits + " : " + the value, read from the seventh character on. A knot is
// "(cp [ex,ey,px,py,nx,ny] C false)": its point, the handle toward the previous knot, the handle
// toward the next, C "true" for a smooth knot. Four decimals keep a micrometre.
#include "io/BrdFileWriter.h"

#include "io/FixedNumber.h"

#include <ostream>

namespace marelune {

namespace {

constexpr int kDecimals = 4;
// The format version and the unit the other program shows, as in the files met.
constexpr const char* kVersion = "V4.4";
constexpr const char* kShownUnit = "2";

void scalar(std::string& out, const char* id, const std::string& value)
{
    if (!value.empty())
        out.append(id).append(" : ").append(value).append("\n");
}

std::string number(double v)
{
    std::string text;
    appendDecimal(text, v, kDecimals);
    return text;
}

// A text on one line: a line break becomes the two characters "\n".
std::string oneLine(const std::string& text)
{
    std::string line;
    for (const char c : text) {
        if (c == '\n')
            line += "\\n";
        else if (c != '\r')
            line += c;
    }
    return line;
}

void knot(std::string& out, const BrdKnot& k)
{
    out += "(cp [";
    const double values[] = {k.end.x, k.end.y, k.prev.x, k.prev.y, k.next.x, k.next.y};
    for (std::size_t i = 0; i < std::size(values); ++i)
        out.append(i ? "," : "").append(number(values[i]));
    out.append("] ").append(k.continuous ? "true" : "false").append(" false)\n");
}

void curve(std::string& out, const char* id, const BrdCurve& knots)
{
    out.append(id).append(" : (\n");
    for (const BrdKnot& k : knots)
        knot(out, k);
    out += ")\n";
}

void section(std::string& out, const BrdSection& s)
{
    out.append("(p36 ").append(number(s.station)).append("\n");
    for (const BrdKnot& k : s.knots)
        knot(out, k);
    out += ")\n";
}

}  // namespace

void BrdFileWriter::write(std::ostream& file, const BrdBoard& board, const BrdScalars& scalars)
{
    std::string out;
    scalar(out, "p07", kVersion);
    scalar(out, "p08", oneLine(scalars.name));
    scalar(out, "p01", number(scalars.length));
    scalar(out, "p02", number(scalars.bottomLength));
    scalar(out, "p03", number(scalars.thickness));
    scalar(out, "p04", number(scalars.width));
    scalar(out, "p38", kShownUnit);
    scalar(out, "p45", oneLine(scalars.designer));
    curve(out, "p32", board.outline);
    curve(out, "p33", board.bottom);
    curve(out, "p34", board.deck);
    out += "p35 : (\n";
    const BrdCurve placeholder{BrdKnot{{}, {}, {}, false}};
    section(out, {0, placeholder});
    for (const BrdSection& s : board.sections)
        section(out, s);
    section(out, {scalars.length, placeholder});
    out += ")\n";
    file.write(out.data(), std::streamsize(out.size()));
}

}  // namespace marelune
