// The fittings of a board in the command-line program's JSON: what the shaper set for each one
// (name, reference corner, sizes, pitch, pair flag) and where its box lies once seated on the
// surface (its 24 face points, six faces of four).
#pragma once

namespace marelune {
class PlancheStd;
}

namespace marelune::cli {

class JsonWriter;

// Writes the member "fittings": an array, mast foot, fin box, front pairs, rear pairs, in cm
// and radians.
void writeFittings(JsonWriter& json, const PlancheStd& board);

}  // namespace marelune::cli
