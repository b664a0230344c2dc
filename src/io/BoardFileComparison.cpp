// Line by line comparison of two board file texts, each line taken apart into its named fields.
#include "io/BoardFileComparison.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <span>

namespace marelune {

namespace {

constexpr double kTextDiffers = std::numeric_limits<double>::quiet_NaN();

// Lines that open a block; the lines of the keywords below belong to the block they follow.
constexpr std::array<std::string_view, 11> kBlockHeads{
    "Profile dessous", "Profile epaisseur", "Outline", "Couples", "Pied_de_mat", "Aileron",
    "Footstrap_avant", "Footstrap_arriere", "D\xe9" "coration", "Nombre de rep\xe8" "res", "Sc\xe8" "ne"};
constexpr std::array<std::string_view, 8> kBlockMembers{"Carre",   "Position", "Dimensions", "Couleur",
                                                        "Style",   "Element",  "Eclairage",  "Grille"};

struct Field {
    std::string name;
    std::vector<double> values;
    std::string text;  // the words where numbers were expected (a name)
};

std::vector<std::string_view> splitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

std::vector<std::string_view> words(std::string_view line)
{
    std::vector<std::string_view> result;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ')
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ')
            ++i;
        if (i > start)
            result.push_back(line.substr(start, i - start));
    }
    return result;
}

bool number(std::string_view word, double& v)
{
    const auto result = std::from_chars(word.data(), word.data() + word.size(), v);
    return result.ec == std::errc() && result.ptr == word.data() + word.size();
}

// A keyword line as its fields: the words up to a colon name a field, the numbers after it are
// its values; a word after values starts the next field.
std::vector<Field> recordFields(std::string_view line)
{
    std::vector<Field> fields(1);
    bool named = false;  // the current field's colon was met
    for (std::string_view w : words(line)) {
        double v = 0;
        Field& f = fields.back();
        if (named && number(w, v)) {
            f.values.push_back(v);
        } else if (named && !f.values.empty()) {
            fields.push_back({std::string(w), {}, {}});
            named = false;
        } else if (w == ":" || w.ends_with(':')) {
            w.remove_suffix(1);
            if (!w.empty())
                f.name += (f.name.empty() ? "" : " ") + std::string(w);
            named = true;
        } else if (named) {
            f.text += std::string(w) + " ";
        } else {
            f.name += (f.name.empty() ? "" : " ") + std::string(w);
        }
    }
    return fields;
}

// A row of a curve block: "     X :  1.00 2.00" (five blanks and a label), or the type row.
bool isRow(std::string_view line)
{
    return line.starts_with("     ") || (line.starts_with(' ') && line.find(':') == std::string_view::npos);
}

// Names of a curve block's rows, in their order in the block.
std::string rowName(int row, std::string_view line)
{
    static const std::array<std::string_view, 3> owners{"control points", "handle 1", "handle 2"};
    const auto w = words(line);
    if (row >= 6 || w.empty() || w.size() < 2 || w[1] != ":")
        return "types";
    return std::string(owners[std::size_t(row / 2)]) + " " + std::string(w[0]);
}

std::vector<Field> rowFields(int row, std::string_view line)
{
    Field f{rowName(row, line), {}, {}};
    for (std::string_view w : words(line)) {
        double v = 0;
        if (number(w, v))
            f.values.push_back(v);
    }
    return {f};
}

bool startsWithAny(std::string_view line, std::span<const std::string_view> keywords)
{
    return std::any_of(keywords.begin(), keywords.end(), [line](std::string_view k) { return line.starts_with(k); });
}

// Follows the blocks of a file as its lines go by.
class BlockTracker {
public:
    // The block the line belongs to and its fields.
    std::pair<std::string, std::vector<Field>> take(std::string_view line)
    {
        if (isRow(line))
            return {block_, rowFields(row_++, line)};
        row_ = 0;
        std::vector<Field> fields = recordFields(line);
        if (startsWithAny(line, kBlockHeads))
            block_ = fields.front().name;
        else if (!startsWithAny(line, kBlockMembers))
            block_ = "board";
        return {block_, std::move(fields)};
    }

private:
    std::string block_ = "board";
    int row_ = 0;
};

double largestDifference(const Field& a, const Field& b)
{
    if (a.name != b.name || a.text != b.text || a.values.size() != b.values.size())
        return kTextDiffers;
    double largest = 0;
    for (std::size_t i = 0; i < a.values.size(); ++i)
        largest = std::max(largest, std::fabs(a.values[i] - b.values[i]));
    return largest;
}

void note(std::vector<BoardFileComparison::Difference>& found, const std::string& block, const std::string& field,
          double difference)
{
    const auto same = std::find_if(found.begin(), found.end(), [&](const auto& d) { return d.block == block && d.field == field; });
    if (same == found.end())
        found.push_back({block, field, difference});
    else if (std::isnan(difference) || same->largest < difference)
        same->largest = difference;
}

}  // namespace

std::vector<BoardFileComparison::Difference> BoardFileComparison::compare(std::string_view saved,
                                                                          std::string_view readBack)
{
    const auto a = splitLines(saved);
    const auto b = splitLines(readBack);
    std::vector<Difference> found;
    BlockTracker blocksA;
    BlockTracker blocksB;
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto [block, fieldsA] = blocksA.take(a[i]);
        const auto fieldsB = blocksB.take(b[i]).second;
        if (a[i] == b[i])
            continue;
        if (fieldsA.size() != fieldsB.size()) {
            note(found, block, fieldsA.front().name, kTextDiffers);
            continue;
        }
        for (std::size_t f = 0; f < fieldsA.size(); ++f) {
            const double d = largestDifference(fieldsA[f], fieldsB[f]);
            if (d != 0)
                note(found, block, fieldsA[f].name, d);
        }
    }
    if (a.size() != b.size()) {
        const auto& longer = a.size() > b.size() ? a : b;
        BlockTracker blocks;
        for (std::size_t i = 0; i < common; ++i)
            blocks.take(longer[i]);
        note(found, blocks.take(longer[common]).first, "number of lines", kTextDiffers);
    }
    return found;
}

}  // namespace marelune
