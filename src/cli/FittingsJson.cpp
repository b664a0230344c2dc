// Writing the fittings as JSON.
#include "cli/FittingsJson.h"

#include "board/PlancheStd.h"
#include "cli/JsonWriter.h"
#include "geometry/Boitier.h"

#include <array>

namespace marelune::cli {

namespace {

void writeFitting(JsonWriter& json, const Boitier& box)
{
    json.beginObject();
    json.field("nom", box.nom);
    json.key("position");
    json.numbers(std::array{box.position.x, box.position.y, box.position.z});
    json.field("longueur", box.longueur);
    json.field("largeur", box.largeur);
    json.field("hauteur", box.hauteur);
    json.field("angle", box.angle);
    json.field("paire", box.paire ? 1 : 0);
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
    for (const Boitier* single : {board.piedDeMat.get(), board.aileron.get()})
        if (single)
            writeFitting(json, *single);
    for (int k = 0; k < board.frontPairCount; ++k)
        writeFitting(json, *board.footstrapsAvant[std::size_t(k)]);
    for (int k = 0; k < board.rearPairCount; ++k)
        writeFitting(json, *board.footstrapsArriere[std::size_t(k)]);
    json.endArray();
}

}  // namespace marelune::cli
