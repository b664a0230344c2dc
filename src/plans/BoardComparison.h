// Two boards side by side, as a shaper compares a new shape with an earlier one: the width, the
// rocker and the thickness of each read at the same stations from the tail, each read the way
// the board's own reference measurements are (the outline as drawn, the hull's height, the
// thickness profile's height; 0 where a line does not reach the station).
#pragma once

#include <vector>

namespace marelune {

class PlancheStd;

// One board's lines at a station, cm.
struct BoardReading {
    double width = 0;      // full width of the outline
    double rocker = 0;     // height of the bottom above z = 0
    double thickness = 0;  // from the bottom to the deck, square to the bottom

    bool operator==(const BoardReading&) const = default;
};

BoardReading readingAt(const PlancheStd& board, double x);

// The two boards at one station; `a` minus `b` is what `a` has more.
struct ComparedStation {
    double x = 0;  // cm from the tail
    BoardReading a;
    BoardReading b;
};

// Stations every `step` cm (> 0) from the tail of `a` to its length, at most kMaxStations of them.
std::vector<ComparedStation> compareStations(const PlancheStd& a, const PlancheStd& b, double step);
constexpr int kMaxComparedStations = 10000;

}  // namespace marelune
