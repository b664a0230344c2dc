// Taking a board out of the program for other software and for the shop: the format chosen by
// the file name's extension (".wrl" VRML model, ".stl" and ".obj" meshes for CNC and CAM, ".dxf"
// drawing for CAD, ".brd" board for the shops that cut blanks from that format, ".nc", ".ngc" or
// ".gcode" cut file for hot-wire foam cutters and routers), written at the mesh resolution the
// board has built, in the unit asked for.
#pragma once

#include "io/CurveSet.h"
#include "io/ExportUnits.h"
#include "io/GCodeWriter.h"

#include <iosfwd>
#include <optional>
#include <string_view>

namespace marelune {

class PlancheStd;

enum class ExportFormat { Vrml, Stl, Obj, Dxf, Brd, GCode };

// The format named by the path's extension, in any case; none for another extension.
std::optional<ExportFormat> exportFormatOf(std::string_view path);

// Whether `format` can hold one curve set alone, or the curves as splines: a drawing can; a mesh,
// a model or a board is the whole board.
constexpr bool holdsCurveSets(ExportFormat format)
{
    return format == ExportFormat::Dxf;
}

// Whether the length unit is the user's to choose: VRML and .brd are in centimetres, a cut file
// in millimetres.
constexpr bool takesUnits(ExportFormat format)
{
    return format == ExportFormat::Stl || format == ExportFormat::Obj || format == ExportFormat::Dxf;
}

struct ExportOptions {
    ExportUnits units = ExportUnits::Mm;  // where takesUnits
    CurveSet curves = CurveSet::All;      // other than All only where holdsCurveSets
    bool splines = false;                 // a drawing's lines as SPLINE entities, where holdsCurveSets
    CutOptions cut;                       // a cut file's
};

// Writes `board` in `format`. The mesh formats build the normal mesh when none is built; the
// drawings, boards and cut files bring the curves up to date. The board's saved state and file
// on record do not change.
void exportBoard(PlancheStd& board, ExportFormat format, const ExportOptions& options, std::ostream& file);

}  // namespace marelune
