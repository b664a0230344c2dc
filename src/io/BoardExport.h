// Taking a board out of the program for other software: the format chosen by the file name's
// extension (".wrl" VRML model, ".stl" and ".obj" meshes for CNC and CAM, ".dxf" drawing for
// CAD), written at the mesh resolution the board has built, in the unit asked for.
#pragma once

#include "io/CurveSet.h"
#include "io/ExportUnits.h"

#include <iosfwd>
#include <optional>
#include <string_view>

namespace marelune {

class PlancheStd;

enum class ExportFormat { Vrml, Stl, Obj, Dxf };

// The format named by the path's extension, in any case; none for another extension.
std::optional<ExportFormat> exportFormatOf(std::string_view path);

// Whether `format` can hold one curve set alone: a drawing can, a mesh or model is the whole board.
constexpr bool holdsCurveSets(ExportFormat format)
{
    return format == ExportFormat::Dxf;
}

// Writes `board` in `format`; `curves` other than All only where `holdsCurveSets`. The mesh formats
// build the normal mesh when none is built; VRML is always in centimetres. The board's saved
// state and file on record do not change.
void exportBoard(PlancheStd& board, ExportFormat format, ExportUnits units, std::ostream& file,
                 CurveSet curves = CurveSet::All);

}  // namespace marelune
