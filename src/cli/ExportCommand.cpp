// `marelune-cli export FILE OUT.{wrl,stl,obj,dxf} [--units mm|cm|in] [--fine]
// [--curves outline|profile|slices]`: the board in the format its extension names (VRML model,
// STL or OBJ mesh, DXF drawing), in millimetres unless asked otherwise (VRML stays in
// centimetres), at the normal mesh resolution or, with --fine, the threefold one the
// high-quality 3D drawing uses. --curves keeps one set of lines in a DXF drawing; a mesh or
// model is always the whole board. Like a save, the export replaces OUT only once it is all
// written. Exit codes: 0 written, 1 a wrong use or an output that cannot be written, 2 a board
// file that does not load.
#include "cli/BoardLoading.h"
#include "cli/Commands.h"
#include "io/AtomicFile.h"
#include "io/BoardExport.h"
#include "platform/UserError.h"

#include <iostream>
#include <optional>
#include <sstream>

namespace marelune::cli {

int runExport(const Arguments& args)
{
    std::vector<std::string> paths;
    bool fine = false;
    bool wrongUse = false;
    std::optional<ExportUnits> units = ExportUnits::Mm;
    std::optional<CurveSet> curves = CurveSet::All;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--fine")
            fine = true;
        else if (arg == "--units")
            units = i + 1 < args.size() ? unitsNamed(args[++i]) : std::nullopt;
        else if (arg == "--curves")
            curves = i + 1 < args.size() ? curveSetNamed(args[++i]) : std::nullopt;
        else if (!arg.starts_with("--") && !arg.empty())
            paths.push_back(arg);
        else
            wrongUse = true;
    }
    const std::optional<ExportFormat> format = paths.size() == 2 ? exportFormatOf(paths[1]) : std::nullopt;
    if (!format || !units || !curves || wrongUse || (*curves != CurveSet::All && !holdsCurveSets(*format))) {
        std::cerr << "Usage: marelune-cli export FILE OUT.{wrl,stl,obj,dxf} [--units mm|cm|in] [--fine]"
                     " [--curves outline|profile|slices (dxf only)]\n";
        return 1;
    }
    const auto loaded = loadBoard(paths[0], false);
    if (!loaded)
        return 2;
    PlancheStd& board = *loaded->board;
    if (fine)
        board.setMeshLevel(true);
    std::ostringstream model(std::ios::binary);
    exportBoard(board, *format, *units, model, *curves);
    try {
        AtomicFile::replace(paths[1], model.view());
    } catch (const UserError& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace marelune::cli
