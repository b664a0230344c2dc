// One entry for the desktop program's Export... dialog and the command-line export.
#include "io/BoardExport.h"

#include "board/EtatCalcul.h"
#include "board/PlancheStd.h"
#include "io/BrdExport.h"
#include "io/DxfWriter.h"
#include "io/ObjWriter.h"
#include "io/StlWriter.h"
#include "io/SurfaceMesh.h"
#include "io/VrmlWriter.h"
#include "render/DrawingMode.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <string>

namespace marelune {

// The extension is the text after the last dot, lowercased, so "Board.STL" gives "stl" and Stl. A
// path with no dot gives none, and so does a dot only in a folder name: "dir.v2/board" gives
// "v2/board", which matches nothing.
std::optional<ExportFormat> exportFormatOf(std::string_view path)
{
    const std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos)
        return std::nullopt;
    std::string extension(path.substr(dot + 1));
    // Each char goes through unsigned char because std::tolower takes only non-negative values or
    // EOF, and accented letters in a path can be negative chars.
    std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (extension == "wrl")
        return ExportFormat::Vrml;
    if (extension == "stl")
        return ExportFormat::Stl;
    if (extension == "obj")
        return ExportFormat::Obj;
    if (extension == "dxf")
        return ExportFormat::Dxf;
    if (extension == "brd")
        return ExportFormat::Brd;
    if (extension == "nc" || extension == "ngc" || extension == "gcode")
        return ExportFormat::GCode;
    return std::nullopt;
}

void exportBoard(PlancheStd& board, ExportFormat format, const ExportOptions& options, std::ostream& file)
{
    // Only a format that holds curve sets may ask for one curve set alone or for splines; the
    // others always write the whole board.
    assert((options.curves == CurveSet::All && !options.splines) || holdsCurveSets(format));
    // These three formats work from the fitted curves, so they bring the curves up to date and
    // return before any mesh is built.
    switch (format) {
    case ExportFormat::Dxf:
        board.ensure(DrawingMode::Design);  // the fitted curves and the sections between the slices
        DxfWriter::write(file, board, options.units, options.curves, options.splines);
        return;
    case ExportFormat::Brd:
        board.ensure(DrawingMode::Design);
        BrdExport::write(file, board);
        return;
    case ExportFormat::GCode:
        board.ensure(DrawingMode::Design);
        GCodeWriter::write(file, board, options.cut);
        return;
    default:
        break;
    }
    // The model and the meshes go out at the resolution last built; with none, the normal one.
    if (!board.builtState().has(EtatCalcul::MeshNormal) && !board.builtState().has(EtatCalcul::MeshFine))
        board.setMeshLevel(false);
    // VRML is written straight from the board; only STL and OBJ reach the SurfaceMesh below, so
    // the else branch is OBJ.
    if (format == ExportFormat::Vrml) {
        VrmlWriter::write(file, board);
        return;
    }
    const SurfaceMesh mesh(board.getMeshStrips());
    if (format == ExportFormat::Stl)
        StlWriter::write(file, mesh, options.units);
    else
        ObjWriter::write(file, mesh, options.units);
}

}  // namespace marelune
