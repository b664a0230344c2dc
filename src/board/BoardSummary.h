// The figures a shaper judges a board by, in one list that every place showing them reads: the
// summary panel, `marelune-cli info` as text, JSON and CSV, the board chart. Each measurement
// carries the key machines read it by, the label people read it by, and how it is shown (a
// length in the current units, across-the-board widths in inches only, a volume in litres, an
// area in cm^2 or square feet).
#pragma once

#include "units/Mesure.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace marelune {

class PlancheStd;

struct Measurement {
    enum class Kind { Length, Volume, Area };

    Measurement(std::string_view key, std::string_view label, Kind kind, StyleMesure style, double value,
                std::optional<double> station = std::nullopt)
        : key(key), label(label), kind(kind), style(style), value(value), station(station)
    {
    }

    std::string_view key;    // stable name: JSON and CSV keys, the panel's look-up
    std::string_view label;  // what a shaper reads beside it
    Kind kind;
    StyleMesure style;  // lengths only
    // cm, cm^3 for a volume, cm^2 for an area; NaN for a measurement the board cannot take (a
    // reference station beyond a board too short for it)
    double value;
    std::optional<double> station;  // cm from the tail, for a value read at a fixed station

    // The value as shown: a length with one decimal in `systeme`, a volume as "%5.1f l", an
    // area in whole cm^2, or in square feet with two decimals in feet and inches; a measurement
    // not taken as a dash.
    std::string formatted(SystemeMesure systeme = systemeCourant()) const;
    // The label, followed by the station the value is read at in `systeme` when it has one:
    // "Hull height at 4'11\"", "Hull height at 1500 mm".
    std::string caption(SystemeMesure systeme = systemeCourant()) const;
};

struct BoardSummary {
    std::string nom;
    std::string auteur;
    std::vector<Measurement> measurements;
    // Where `measurements` starts the numbers of the shape beyond the dimensions (plan area,
    // centres, skin area, bottom over the curve), which the summary panel keeps in its "More" part.
    std::size_t firstShapeMeasurement = 0;

    // The board's measurements as they stand (the caller brings them up to date).
    static BoardSummary of(const PlancheStd& board);

    // The measurement named `key`; throws std::out_of_range for a key not in the list.
    const Measurement& at(std::string_view key) const;
};

}  // namespace marelune
