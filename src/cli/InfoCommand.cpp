// `marelune-cli info FILE... [--units cm|mm|ft] [--json | --csv]`: the board's dimensions, rocker,
// reference measurements, volume and the shape's further numbers (plan area, centres, skin area,
// bottom over the curve), as a shaper reads them off the summary panel, or as JSON (always cm);
// with --csv, one row per board for comparing a whole folder of them.
#include "board/BoardSummary.h"
#include "cli/BoardInfoJson.h"
#include "cli/BoardLoading.h"
#include "cli/BoardsCsv.h"
#include "cli/Commands.h"
#include "cli/JsonWriter.h"
#include "cli/UnitsOption.h"
#include "qt/QtSettings.h"
#include "units/Mesure.h"

#include <algorithm>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace marelune::cli {

namespace {

struct InfoOptions {
    std::vector<std::string> files;
    std::optional<SystemeMesure> units;
    bool json = false;
    bool csv = false;
};

std::optional<InfoOptions> parseOptions(const Arguments& args)
{
    InfoOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--json") {
            options.json = true;
        } else if (args[i] == "--csv") {
            options.csv = true;
        } else if (args[i] == "--units" && i + 1 < args.size()) {
            options.units = unitsNamed(args[++i]);
            if (!options.units)
                return std::nullopt;
        } else if (!args[i].starts_with("--")) {
            options.files.push_back(args[i]);
        } else {
            return std::nullopt;
        }
    }
    // Several boards only as rows of a table.
    if (options.files.empty() || (options.json && options.csv) || (options.files.size() > 1 && !options.csv))
        return std::nullopt;
    return options;
}

void printJson(const PlancheStd& board)
{
    JsonWriter json(std::cout);
    writeBoardInfo(json, board);
    std::cout << "\n";
}

void printText(const PlancheStd& board, SystemeMesure units)
{
    const std::string label = conversionSystem(units) == SystemeMesure::PiedsPouces ? "" : " " + std::string(unitLabel(units));
    const auto line = [](std::string_view label, const std::string& value) {
        // Values line up after the longest label.
        std::cout << label << ":" << std::string(std::max<std::size_t>(26 - label.size(), 1), ' ') << value << "\n";
    };
    const BoardSummary summary = BoardSummary::of(board);
    line("Name", summary.nom);
    line("Shaper", summary.auteur);
    for (const Measurement& m : summary.measurements) {
        // Feet and inches carry their own marks; centimetres and millimetres get their label.
        const bool labelled = m.kind == Measurement::Kind::Length && !label.empty();
        std::string text = m.formatted(units) + (labelled ? label : "");
        text.erase(0, text.find_first_not_of(' '));
        line(m.caption(units), text);
    }
    line("Slices", std::to_string(board.getSliceCount()));
    line("Intermediate slices", std::to_string(board.getActiveIntermediates()));
}

}  // namespace

int runInfo(const Arguments& args)
{
    const auto options = parseOptions(args);
    if (!options) {
        std::cerr << "Usage: marelune-cli info FILE [--units cm|mm|ft] [--json]\n"
                     "       marelune-cli info FILE... --csv\n";
        return 1;
    }
    // Without --units the program's stored choice holds, as in the desktop program; it also
    // decides the reference distances a new board starts with (one foot, or 30 cm).
    const SystemeMesure units = options->units ? *options->units : readSystemeCourant(QtSettings());
    const bool feetAndInches = conversionSystem(units) == SystemeMesure::PiedsPouces;
    if (options->csv) {
        // The exit status counts the files that did not load, up to the largest a shell keeps
        // apart from its own codes.
        constexpr int kMostFailuresCounted = 125;
        return std::min(BoardsCsv::write(std::cout, options->files, feetAndInches), kMostFailuresCounted);
    }
    const auto loaded = loadBoard(options->files.front(), feetAndInches);
    if (!loaded)
        return 2;
    if (options->json)
        printJson(*loaded->board);
    else
        printText(*loaded->board, units);
    return 0;
}

}  // namespace marelune::cli
