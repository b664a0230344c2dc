// The .brd text, line by line. A knot line reads "(cp [ex,ey,px,py,nx,ny] C O)": the end point,
// the handle toward the previous knot, the handle toward the next one, C "true" for a smooth
// knot; the second flag is not needed.
#include "io/BrdFileReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace marelune {

namespace {

using Failure = BrdFileReader::Failure;

// Beyond this a coordinate is no board's (cm).
constexpr double kMaxCoordinate = 10000;

std::string_view trimmed(std::string_view s)
{
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// The non-blank lines of the file, trimmed, with their numbers.
class Lines {
public:
    explicit Lines(std::istream& in) : in_(in) {}

    std::optional<std::string_view> next()
    {
        while (std::getline(in_, text_)) {
            ++number_;
            const std::string_view line = trimmed(text_);
            if (!line.empty())
                return line;
        }
        return std::nullopt;
    }
    // The next line, which must exist: a block left open fails after the last line.
    std::string_view expectNext()
    {
        const auto line = next();
        if (!line)
            fail(number_ + 1);
        return *line;
    }
    int number() const { return number_; }
    [[noreturn]] void fail() const { fail(number_); }
    [[noreturn]] static void fail(int line) { throw Failure{Failure::Kind::BadLine, line}; }

private:
    std::istream& in_;
    std::string text_;
    int number_ = 0;
};

// "NAME : (" opens a block; the name, or nothing for any other line.
std::optional<std::string_view> blockName(std::string_view line)
{
    const auto colon = line.find(':');
    if (colon == std::string_view::npos || line.back() != '(' || trimmed(line.substr(colon + 1)) != "(")
        return std::nullopt;
    return trimmed(line.substr(0, colon));
}

// Passes over the rest of a block whose opening line was read, nested blocks included.
void skipBlock(Lines& lines)
{
    long depth = 1;
    while (depth > 0) {
        const std::string_view line = lines.expectNext();
        depth += std::count(line.begin(), line.end(), '(') - std::count(line.begin(), line.end(), ')');
    }
}

bool parseNumber(std::string_view text, double& value)
{
    text = trimmed(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(value) &&
           std::abs(value) <= kMaxCoordinate;
}

std::optional<BrdKnot> parseKnot(std::string_view line)
{
    if (!line.starts_with("(cp") || line.back() != ')')
        return std::nullopt;
    const auto open = line.find('[');
    const auto close = line.find(']');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open)
        return std::nullopt;
    double v[6];
    std::string_view numbers = line.substr(open + 1, close - open - 1);
    for (int i = 0; i < 6; ++i) {
        const auto comma = numbers.find(',');
        if ((comma == std::string_view::npos) != (i == 5) || !parseNumber(numbers.substr(0, comma), v[i]))
            return std::nullopt;
        numbers = comma == std::string_view::npos ? std::string_view() : numbers.substr(comma + 1);
    }
    const std::string_view flags = trimmed(line.substr(close + 1));
    BrdKnot knot{{v[0], v[1]}, {v[2], v[3]}, {v[4], v[5]}, true};
    if (flags.starts_with("true"))
        knot.continuous = true;
    else if (flags.starts_with("false"))
        knot.continuous = false;
    else
        return std::nullopt;
    return knot;
}

// Knot lines up to the ")" that closes the curve. A guide-point block after the last knot
// ("gps : (") is passed over.
BrdCurve readKnots(Lines& lines)
{
    BrdCurve knots;
    for (;;) {
        const std::string_view line = lines.expectNext();
        if (line == ")")
            return knots;
        if (blockName(line)) {
            skipBlock(lines);
            continue;
        }
        const auto knot = parseKnot(line);
        if (!knot || int(knots.size()) >= BrdFileReader::kMaxKnots)
            lines.fail();
        knots.push_back(*knot);
    }
}

// "(p36 POSITION" sub-blocks, each with its knots, up to the ")" that closes the block.
std::vector<BrdSection> readSections(Lines& lines)
{
    std::vector<BrdSection> sections;
    for (;;) {
        const std::string_view line = lines.expectNext();
        if (line == ")")
            return sections;
        if (blockName(line)) {
            skipBlock(lines);  // a guide-point block after a section
            continue;
        }
        BrdSection section;
        if (!line.starts_with("(p36") || !parseNumber(line.substr(4), section.station) ||
            int(sections.size()) >= BrdFileReader::kMaxSections)
            lines.fail();
        section.knots = readKnots(lines);
        sections.push_back(std::move(section));
    }
}

}  // namespace

BrdBoard BrdFileReader::read(std::istream& in)
{
    Lines lines(in);
    BrdBoard board;
    while (const auto line = lines.next()) {
        if (lines.number() == 1 && line->starts_with("%BRD-1.0"))
            throw Failure{Failure::Kind::Encrypted, 1};
        const auto name = blockName(*line);
        if (!name)
            continue;  // a scalar: name, shaper, units, settings
        if (*name == "p32")
            board.outline = readKnots(lines);
        else if (*name == "p33")
            board.bottom = readKnots(lines);
        else if (*name == "p34")
            board.deck = readKnots(lines);
        else if (*name == "p35")
            board.sections = readSections(lines);
        else
            skipBlock(lines);
    }
    return board;
}

}  // namespace marelune
