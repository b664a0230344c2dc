// `marelune-cli info FILE [--units cm|mm|ft] [--json]`: the board's dimensions, rocker, reference
// measurements and volume, as a shaper reads them off the summary panel, or as JSON (always cm).
#include "cli/BoardLoading.h"
#include "cli/Commands.h"
#include "cli/FittingsJson.h"
#include "cli/JsonWriter.h"
#include "cli/UnitsOption.h"
#include "qt/QtSettings.h"
#include "units/Mesure.h"

#include <cstdio>
#include <iostream>
#include <optional>

namespace marelune::cli {

namespace {

struct InfoOptions {
    std::string file;
    std::optional<SystemeMesure> units;
    bool json = false;
};

std::optional<InfoOptions> parseOptions(const Arguments& args)
{
    InfoOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--json") {
            options.json = true;
        } else if (args[i] == "--units" && i + 1 < args.size()) {
            options.units = unitsNamed(args[++i]);
            if (!options.units)
                return std::nullopt;
        } else if (options.file.empty() && !args[i].starts_with("--")) {
            options.file = args[i];
        } else {
            return std::nullopt;
        }
    }
    if (options.file.empty())
        return std::nullopt;
    return options;
}

std::vector<double> intermediateStations(const PlancheStd& board)
{
    std::vector<double> stations;
    for (int i = 0; i < board.activeIntermediates && i < int(board.intermediates.size()); ++i)
        stations.push_back(board.intermediates[std::size_t(i)].count > 0 ? board.intermediates[std::size_t(i)][0].x : 0);
    return stations;
}

std::vector<double> volumeDistribution(const PlancheStd& board)
{
    const int intervals = std::max(board.activeIntermediates - 1, 0);
    return {board.volumeDistribution.begin(), board.volumeDistribution.begin() + intervals};
}

void printJson(const PlancheStd& board)
{
    JsonWriter json(std::cout);
    json.beginObject();
    json.field("nom", board.getNom());
    json.field("auteur", board.getAuteur());
    json.field("longueur", board.getLongueur());
    json.field("largeur", board.getLargeur());
    json.field("epaisseur", board.getEpaisseur());
    json.field("scoop", board.getScoop());
    json.field("rocker", board.getRocker());
    json.field("volume", board.getVolume());
    json.field("volumeLitres", board.getVolume() * 0.001);
    json.field("hullHeightAt150", board.hullHeightAt150());
    json.field("tailRefStation", board.tailRefStation());
    json.field("tailRefWidth", board.tailRefWidth());
    json.field("tailRefRocker", board.tailRefRocker());
    json.field("tailRefThickness", board.tailRefThickness());
    json.field("noseRefStation", board.noseRefStation());
    json.field("noseRefWidth", board.noseRefWidth());
    json.field("noseRefRocker", board.noseRefRocker());
    json.field("noseRefThickness", board.noseRefThickness());
    json.field("maxWidthStation", board.maxWidthStation());
    json.field("maxThicknessStation", board.maxThicknessStation());
    json.field("zeroPointStation", board.zeroPointStation());
    json.field("sliceCount", board.sliceCount);
    json.field("intermediateSections", board.activeIntermediates);
    json.key("stations");
    json.numbers(intermediateStations(board));
    json.key("volumeDistribution");
    json.numbers(volumeDistribution(board));
    writeFittings(json, board);
    json.endObject();
    std::cout << "\n";
}

void printText(const PlancheStd& board, SystemeMesure units)
{
    // Feet and inches carry their own marks; centimetres and millimetres get their label.
    const std::string label = conversionSystem(units) == SystemeMesure::PiedsPouces ? "" : " " + std::string(unitLabel(units));
    const auto length = [units, &label](double cm, StyleMesure style = StyleMesure::Normal) {
        return Mesure(cm).format(1, style, units) + label;
    };
    const auto line = [](const char* label, const std::string& value) {
        std::cout << label << value << "\n";
    };
    const StyleMesure across = StyleMesure::PoucesSeuls;
    line("Name:                ", board.getNom());
    line("Shaper:              ", board.getAuteur());
    line("Length:              ", length(board.getLongueur()));
    line("Width:               ", length(board.getLargeur(), across));
    line("Thickness:           ", length(board.getEpaisseur()));
    line("Nose rocker:         ", length(board.getScoop()));
    line("Tail rocker:         ", length(board.getRocker()));
    line("Hull height at 150:  ", length(board.hullHeightAt150()));
    line("Tail reference at:   ", length(board.tailRefStation()));
    line("  width:             ", length(board.tailRefWidth(), across));
    line("  rocker:            ", length(board.tailRefRocker()));
    line("  thickness:         ", length(board.tailRefThickness()));
    line("Nose reference at:   ", length(board.noseRefStation()));
    line("  width:             ", length(board.noseRefWidth(), across));
    line("  rocker:            ", length(board.noseRefRocker()));
    line("  thickness:         ", length(board.noseRefThickness()));
    line("Max width at:        ", length(board.maxWidthStation()));
    line("Max thickness at:    ", length(board.maxThicknessStation()));
    line("Zero point at:       ", length(board.zeroPointStation()));
    char litres[32];
    std::snprintf(litres, sizeof litres, "%.1f l", board.getVolume() * 0.001);
    line("Volume:              ", litres);
    line("Slices:              ", std::to_string(board.sliceCount));
    line("Intermediate slices: ", std::to_string(board.activeIntermediates));
}

}  // namespace

int runInfo(const Arguments& args)
{
    const auto options = parseOptions(args);
    if (!options) {
        std::cerr << "Usage: marelune-cli info FILE [--units cm|mm|ft] [--json]\n";
        return 1;
    }
    // Without --units the program's stored choice holds, as in the desktop program; it also
    // decides the reference distances a new board starts with (one foot, or 30 cm).
    const SystemeMesure units = options->units ? *options->units : readSystemeCourant(QtSettings());
    const auto loaded = loadBoard(options->file, conversionSystem(units) == SystemeMesure::PiedsPouces);
    if (!loaded)
        return 2;
    if (options->json)
        printJson(*loaded->board);
    else
        printText(*loaded->board, units);
    return 0;
}

}  // namespace marelune::cli
