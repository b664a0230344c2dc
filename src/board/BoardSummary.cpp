// The list of a board's measurements, in the order they are printed.
#include "board/BoardSummary.h"

#include "board/PlancheStd.h"
#include "board/ShapeMeasurements.h"
#include "units/UnitFactors.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace marelune {

// Returns a dash for a NaN value whatever the kind; otherwise the kind picks the format: lengths
// go through Mesure with one decimal, volumes and areas are written into the local buffer.
std::string Measurement::formatted(SystemeMesure systeme) const
{
    if (std::isnan(value))
        return "-";
    // Shared by the volume and area branches; each returns a std::string copy before the buffer
    // goes out of scope.
    char text[400];  // room for the largest double written in full
    switch (kind) {
    case Kind::Length:
        // The measurement's own style applies here, so the widths built with PoucesSeuls read in
        // inches alone.
        return Mesure(value).format(1, style, systeme);
    case Kind::Volume:
        // cm^3 to litres with a field width of 5: 28500 cm^3 gives " 28.5 l", padded on the left.
        std::snprintf(text, sizeof text, "%5.1f l", value * 0.001);
        return text;
    case Kind::Area:
        // to_chars writes a decimal point whatever the desktop's language.
        if (conversionSystem(systeme) == SystemeMesure::PiedsPouces) {
            // cm^2 over the square of kCmPerFoot gives square feet, written with two decimals.
            const auto end = std::to_chars(text, text + sizeof text, value / (kCmPerFoot * kCmPerFoot), std::chars_format::fixed, 2);
            return std::string(text, end.ptr) + " sq ft";
        }
        // Rounded before writing with no decimals: 6543.6 cm^2 gives "6544 cm²".
        const auto end = std::to_chars(text, text + sizeof text, std::round(value), std::chars_format::fixed, 0);
        return std::string(text, end.ptr) + " cm\u00b2";
    }
    // Reached only by a Kind value outside the three handled, which gives an empty string.
    return {};
}

std::string Measurement::caption(SystemeMesure systeme) const
{
    if (!station)
        return std::string(label);
    // The station goes through stationText in the same system as the values, so a caption and its
    // value share units.
    return std::string(label) + ' ' + stationText(*station, systeme);
}

// Reads every value from the board as it stands, with no recompute; the order of the list is the
// order the panel, the CLI and the chart print in.
BoardSummary BoardSummary::of(const PlancheStd& board)
{
    using K = Measurement::Kind;
    constexpr StyleMesure normal = StyleMesure::Normal;
    // On a board shorter than the two reference distances the stations would lie off the board:
    // nothing is measured there.
    const bool referencesFit = board.referenceStationsFit();
    // A NaN makes formatted() print a dash for the reference station, width, rocker and thickness
    // on a board too short for them.
    const auto atReference = [referencesFit](double v) { return referencesFit ? v : std::nan(""); };
    constexpr StyleMesure across = StyleMesure::PoucesSeuls;  // widths read in inches alone
    // Computed once, before the list is built; its five figures are appended after the dimensions
    // below.
    const ShapeMeasurements shape = ShapeMeasurements::of(board);
    BoardSummary summary{
        board.getNom(),
        board.getAuteur(),
        {
            {"longueur", "Length", K::Length, normal, board.getLongueur()},
            {"largeur", "Width", K::Length, across, board.getLargeur()},
            {"epaisseur", "Thickness", K::Length, normal, board.getEpaisseur()},
            {"scoop", "Nose rocker", K::Length, normal, board.getScoop()},
            {"rocker", "Tail rocker", K::Length, normal, board.getRocker()},
            {"hullHeightAt150", "Hull height at", K::Length, normal, board.hullHeightAt150(),
             PlancheStd::kHullHeightStation},
            {"tailRefDistance", "Tail reference distance", K::Length, normal, board.getTailRefDistance()},
            {"tailRefStation", "Tail reference station x", K::Length, normal, atReference(board.tailRefStation())},
            {"tailRefWidth", "Tail reference width", K::Length, across, atReference(board.tailRefWidth())},
            {"tailRefRocker", "Tail reference rocker", K::Length, normal, atReference(board.tailRefRocker())},
            {"tailRefThickness", "Tail reference thickness", K::Length, normal, atReference(board.tailRefThickness())},
            // Kept negative by the board (walked back from the nose); shown as the distance.
            {"noseRefDistance", "Nose reference distance", K::Length, normal, std::fabs(board.getNoseRefDistance())},
            {"noseRefStation", "Nose reference station x", K::Length, normal, atReference(board.noseRefStation())},
            {"noseRefWidth", "Nose reference width", K::Length, across, atReference(board.noseRefWidth())},
            {"noseRefRocker", "Nose reference rocker", K::Length, normal, atReference(board.noseRefRocker())},
            {"noseRefThickness", "Nose reference thickness", K::Length, normal, atReference(board.noseRefThickness())},
            {"maxWidthStation", "Max width at", K::Length, normal, board.maxWidthStation()},
            {"maxThicknessStation", "Max thickness at", K::Length, normal, board.maxThicknessStation()},
            {"zeroPointStation", "Zero point at", K::Length, normal, board.zeroPointStation()},
            {"volume", "Volume", K::Volume, normal, board.getVolume()},
        },
    };
    // Taken before the insert, so it points at plan area: with the twenty dimension entries above,
    // it is 20.
    summary.firstShapeMeasurement = summary.measurements.size();
    summary.measurements.insert(
        summary.measurements.end(),
        {
            {"planArea", "Plan area", K::Area, normal, shape.planArea},
            {"planAreaCentre", "Plan area centre at", K::Length, normal, shape.planAreaCentre},
            {"volumeCentre", "Volume centre at", K::Length, normal, shape.volumeCentre},
            {"surfaceArea", "Surface area", K::Area, normal, shape.surfaceArea},
            {"bottomOverCurve", "Bottom over the curve", K::Length, normal, shape.bottomOverCurve},
        });
    return summary;
}

const Measurement& BoardSummary::at(std::string_view key) const
{
    // A linear search returning the first entry whose key matches by content.
    for (const Measurement& m : measurements) {
        if (m.key == key)
            return m;
    }
    // The message names the key that was asked for, which helps trace a mistyped JSON or CSV key.
    throw std::out_of_range("no measurement " + std::string(key));
}

}  // namespace marelune
