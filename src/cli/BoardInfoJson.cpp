// The board's info object in JSON.
#include "cli/BoardInfoJson.h"

#include "board/BoardSummary.h"
#include "board/PlancheStd.h"
#include "cli/FittingsJson.h"
#include "cli/JsonWriter.h"

#include <algorithm>
#include <vector>

namespace marelune::cli {

namespace {

// Each active intermediate section's station is the x of its first sample, or 0 for an empty
// section; the loop stops at whichever is fewer, the active count or the sections built.
std::vector<double> intermediateStations(const PlancheStd& board)
{
    std::vector<double> stations;
    for (int i = 0; i < board.getActiveIntermediates() && i < int(board.getIntermediates().size()); ++i) {
        const Polygone3d& section = board.getIntermediates()[std::size_t(i)];
        stations.push_back(section.count() > 0 ? section[0].x : 0);
    }
    return stations;
}

std::vector<double> volumeDistribution(const PlancheStd& board)
{
    // One value per interval between active sections, so 12 active sections give 11 values; an
    // active count of 0 or 1 gives none.
    const int intervals = std::max(board.getActiveIntermediates() - 1, 0);
    return {board.getVolumeDistribution().begin(), board.getVolumeDistribution().begin() + intervals};
}

}  // namespace

void writeBoardInfo(JsonWriter& json, const PlancheStd& board)
{
    json.beginObject();
    const BoardSummary summary = BoardSummary::of(board);
    json.field("nom", summary.nom);
    json.field("auteur", summary.auteur);
    // Each summary measurement becomes a field named by its own key.
    for (const Measurement& m : summary.measurements)
        json.field(m.key, m.value);
    // The volume is held in cm^3; times 0.001 gives litres, so 120000 cm^3 is written as 120.
    json.field("volumeLitres", board.getVolume() * 0.001);
    json.field("sliceCount", board.getSliceCount());
    json.field("intermediateSections", board.getActiveIntermediates());
    json.key("stations");
    json.numbers(intermediateStations(board));
    json.key("volumeDistribution");
    json.numbers(volumeDistribution(board));
    writeFittings(json, board);
    json.endObject();
}

}  // namespace marelune::cli
