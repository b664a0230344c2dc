// The length unit a workshop export is written in. The board holds centimetres; a CNC or CAD
// program is told the unit in the file (STL header, OBJ comment, DXF header variable).
#pragma once

#include <optional>
#include <string_view>

namespace marelune {

enum class ExportUnits { Mm, Cm, In };

// Board centimetres to one unit.
constexpr double perCentimetre(ExportUnits u)
{
    return u == ExportUnits::Mm ? 10.0 : u == ExportUnits::Cm ? 1.0 : 1 / 2.54;
}

// "mm", "cm" or "in", as written in the files and typed after --units.
constexpr std::string_view unitName(ExportUnits u)
{
    return u == ExportUnits::Mm ? "mm" : u == ExportUnits::Cm ? "cm" : "in";
}

constexpr std::optional<ExportUnits> unitsNamed(std::string_view name)
{
    for (ExportUnits u : {ExportUnits::Mm, ExportUnits::Cm, ExportUnits::In})
        if (unitName(u) == name)
            return u;
    return std::nullopt;
}

}  // namespace marelune
