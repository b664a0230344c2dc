// Writing the fittings as JSON.
#include "cli/FittingsJson.h"

#include "board/PlancheStd.h"
#include "cli/JsonWriter.h"
#include "geometry/Boitier.h"

#include <array>

namespace marelune::cli {

namespace {

// One box as a JSON object: the values the shaper set, then one [x, y, z] triple for each point
// the box holds, indexed from 0 below count().
void writeFitting(JsonWriter& json, const Boitier& box)
{
    json.beginObject();
    json.field("nom", box.nom());
    json.key("position");
    json.numbers(std::array{box.position().x, box.position().y, box.position().z});
    json.field("longueur", box.longueur());
    json.field("largeur", box.largeur());
    json.field("hauteur", box.hauteur());
    json.field("angle", box.angle());
    // The pair flag goes out as the number 1 or 0 rather than a JSON boolean.
    json.field("paire", box.paire() ? 1 : 0);
    json.key("points");
    json.beginArray();
    for (int i = 0; i < box.count(); ++i)
        json.numbers(std::array{box[i].x, box[i].y, box[i].z});
    json.endArray();
    json.endObject();
}

}  // namespace

void writeFittings(JsonWriter& json, const PlancheStd& board)
{
    json.key("fittings");
    json.beginArray();
    // Mast foot first, then fin box; either is skipped when the board returns null for it, so the
    // array may begin with the pairs.
    for (const Boitier* single : {board.getPiedDeMat(), board.getAileron()})
        if (single)
            writeFitting(json, *single);
    for (const Boitier* pair : board.getFrontPairs())
        writeFitting(json, *pair);
    for (const Boitier* pair : board.getRearPairs())
        writeFitting(json, *pair);
    json.endArray();
}

}  // namespace marelune::cli
