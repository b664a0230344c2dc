// `marelune-cli cuts FILE [--json]`: the hot-wire cuts of the shape plans at every intermediate
// station, in centimetres: for the bevels S1 and S2 and the angle passes A1 and A2, where each
// touches the core and where it leaves the block or meets the S1 bevel. The text is for reading
// at the bench; the JSON gives each line as one point per station.
#include "cli/BoardLoading.h"
#include "cli/Commands.h"
#include "cli/JsonWriter.h"

#include <array>
#include <charconv>
#include <iostream>
#include <utility>

namespace marelune::cli {

namespace {

using CutLine = std::pair<const char*, const Polygone3d*>;

// The twelve lines under the names the shape plans' columns use.
std::array<CutLine, 12> cutLines(const PlancheStd& board)
{
    const HotWireCuts& cuts = board.getCuts();
    return {{{"touchS1", &cuts.touchS1},
             {"touchS2", &cuts.touchS2},
             {"S1Y", &cuts.s1Y},
             {"S1Z", &cuts.s1Z},
             {"S2Y", &cuts.s2Y},
             {"S2Z", &cuts.s2Z},
             {"touchA1", &cuts.touchA1},
             {"touchA2", &cuts.touchA2},
             {"A1Y", &cuts.a1Y},
             {"A1", &cuts.a1},
             {"A2", &cuts.a2},
             {"A2Z", &cuts.a2Z}}};
}

double stationOf(const PlancheStd& board, int i)
{
    const Polygone3d& section = board.getIntermediates()[std::size_t(i)];
    return section.count() > 0 ? section[0].x : 0;
}

// cm with two decimals, right-aligned in `width`, with a decimal point whatever the locale.
std::string fixed2(double v, int width)
{
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v + 0.0,
                                      std::chars_format::fixed, 2);
    std::string text(buffer.data(), result.ptr);
    return std::string(std::size_t(std::max(width - int(text.size()), 0)), ' ') + text;
}

void printJson(const PlancheStd& board, int n)
{
    JsonWriter json(std::cout);
    json.beginObject();
    json.key("stations");
    json.beginArray();
    for (int i = 0; i < n; ++i)
        json.value(stationOf(board, i));
    json.endArray();
    json.key("lines");
    json.beginObject();
    for (const auto& [name, line] : cutLines(board)) {
        json.key(name);
        json.beginArray();
        for (int i = 0; i < n; ++i) {
            const Point3d& p = (*line)[i];
            json.numbers(std::array{p.x, p.y, p.z});
        }
        json.endArray();
    }
    json.endObject();
    json.endObject();
    std::cout << "\n";
}

void printText(const PlancheStd& board, int n)
{
    std::cout << "Hot-wire cuts at " << n << " stations (cm; y across, z up)\n";
    for (int i = 0; i < n; ++i) {
        std::cout << "\nStation " << i + 1 << " at x =" << fixed2(stationOf(board, i), 8) << "\n";
        for (const auto& [name, line] : cutLines(board)) {
            const Point3d& p = (*line)[i];
            const std::string label = std::string(name) + std::string(9 - std::string(name).size(), ' ');
            std::cout << "  " << label << "y" << fixed2(p.y, 8) << "   z" << fixed2(p.z, 8) << "\n";
        }
    }
}

}  // namespace

int runCuts(const Arguments& args)
{
    std::string file;
    bool json = false;
    bool wrongUse = false;
    for (const std::string& arg : args) {
        if (arg == "--json")
            json = true;
        else if (file.empty() && !arg.starts_with("--"))
            file = arg;
        else
            wrongUse = true;
    }
    if (file.empty() || wrongUse) {
        std::cerr << "Usage: marelune-cli cuts FILE [--json]\n";
        return 1;
    }
    const auto loaded = loadBoard(file, false);
    if (!loaded)
        return 2;
    PlancheStd& board = *loaded->board;
    board.recompute(Recompute::AngleCuts);  // the angle set, and the bevel set it reads
    const int n = int(board.getCoreSections().size());
    if (json)
        printJson(board, n);
    else
        printText(board, n);
    return 0;
}

}  // namespace marelune::cli
