// A board's `info --json` object: its name and shaper, every measurement of the board summary
// (cm, cm^2 and cm^3), the volume in litres, the sections' stations, the volume distribution and
// the fittings. `compare --json` writes the same object for each of its two boards.
#pragma once

namespace marelune {
class PlancheStd;
}

namespace marelune::cli {

class JsonWriter;

// Writes the object as the next value of `json`.
void writeBoardInfo(JsonWriter& json, const PlancheStd& board);

}  // namespace marelune::cli
