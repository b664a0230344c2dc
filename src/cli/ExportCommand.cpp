// `marelune-cli export FILE OUT.{wrl,stl,obj,dxf,brd,nc} [--units mm|cm|in] [--fine]
// [--curves outline|profile|slices] [--splines] [--cut outline|profile] [--kerf MM]
// [--feed MM_PER_MIN]`: the board in the format its extension names (VRML model, STL or OBJ
// mesh, DXF drawing, .brd board, G-code cut file; ".ngc" and ".gcode" name a cut file too), in
// millimetres unless asked otherwise (VRML and .brd stay in centimetres, a cut file in
// millimetres), at the normal mesh resolution or, with --fine, the threefold one the
// high-quality 3D drawing uses. --curves keeps one set of lines in a DXF drawing and --splines
// draws them as true curves; a mesh or model is always the whole board. A cut file needs --cut,
// the shape to cut, and takes the kerf (mm, default 0) and the feed (mm/min, default 300). What a
// .brd file has no place for (fittings, decoration) is said on standard error. Like a save, the
// export replaces OUT only once it is all written. Exit codes: 0 written, 1 a wrong use or an
// output that cannot be written, 2 a board file that does not load.
#include "cli/BoardLoading.h"
#include "cli/Commands.h"
#include "io/AtomicFile.h"
#include "io/BoardExport.h"
#include "io/BrdExport.h"
#include "platform/UserError.h"

#include <charconv>
#include <cmath>
#include <iostream>
#include <optional>
#include <sstream>

namespace marelune::cli {

namespace {

// A number typed after an option, within [low, high]; none for anything else.
std::optional<double> numberIn(const std::string& text, double low, double high)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < low ||
        value > high)
        return std::nullopt;
    return value;
}

// Whether the options suit the format: lines and splines for a drawing, the cut's for a cut file,
// which needs its shape.
bool optionsSuit(ExportFormat format, const ExportOptions& options, bool cutGiven, bool cutOptionsGiven)
{
    if ((options.curves != CurveSet::All || options.splines) && !holdsCurveSets(format))
        return false;
    if (format == ExportFormat::GCode)
        return cutGiven;
    return !cutOptionsGiven;
}

void sayWhatBrdLeavesOut(const PlancheStd& board)
{
    const BrdExport::LeftOut left = BrdExport::leftOut(board);
    if (left.any())
        std::cerr << "Note: a .brd file has no place for the "
                  << (left.fittings && left.decoration ? "fittings and the decoration"
                      : left.fittings                  ? "fittings"
                                                       : "decoration")
                  << " of this board; they are left out.\n";
}

}  // namespace

int runExport(const Arguments& args)
{
    std::vector<std::string> paths;
    bool fine = false;
    bool wrongUse = false;
    bool cutGiven = false;
    bool cutOptionsGiven = false;
    ExportOptions options;
    const auto next = [&](std::size_t& i) { return i + 1 < args.size() ? std::optional(args[++i]) : std::nullopt; };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::optional<std::string> value;
        if (arg == "--fine") {
            fine = true;
        } else if (arg == "--splines") {
            options.splines = true;
        } else if (arg == "--units") {
            const auto units = (value = next(i)) ? unitsNamed(*value) : std::nullopt;
            wrongUse |= !units;
            options.units = units.value_or(options.units);
        } else if (arg == "--curves") {
            const auto curves = (value = next(i)) ? curveSetNamed(*value) : std::nullopt;
            wrongUse |= !curves;
            options.curves = curves.value_or(options.curves);
        } else if (arg == "--cut") {
            const auto shape = (value = next(i)) ? cutShapeNamed(*value) : std::nullopt;
            wrongUse |= !shape;
            options.cut.shape = shape.value_or(options.cut.shape);
            cutGiven = cutOptionsGiven = true;
        } else if (arg == "--kerf") {
            const auto kerf = (value = next(i)) ? numberIn(*value, 0, CutOptions::kMaxKerf) : std::nullopt;
            wrongUse |= !kerf;
            options.cut.kerf = kerf.value_or(options.cut.kerf);
            cutOptionsGiven = true;
        } else if (arg == "--feed") {
            const auto feed = (value = next(i)) ? numberIn(*value, 0, CutOptions::kMaxFeed) : std::nullopt;
            wrongUse |= !feed || *feed == 0;
            options.cut.feed = feed.value_or(options.cut.feed);
            cutOptionsGiven = true;
        } else if (!arg.starts_with("--") && !arg.empty()) {
            paths.push_back(arg);
        } else {
            wrongUse = true;
        }
    }
    const std::optional<ExportFormat> format = paths.size() == 2 ? exportFormatOf(paths[1]) : std::nullopt;
    if (!format || wrongUse || !optionsSuit(*format, options, cutGiven, cutOptionsGiven)) {
        std::cerr << "Usage: marelune-cli export FILE OUT.{wrl,stl,obj,dxf,brd,nc} [--units mm|cm|in] [--fine]\n"
                     "         [--curves outline|profile|slices] [--splines]   (dxf only)\n"
                     "         --cut outline|profile [--kerf MM] [--feed MM_PER_MIN]   (nc only)\n";
        return 1;
    }
    const auto loaded = loadBoard(paths[0], false);
    if (!loaded)
        return 2;
    PlancheStd& board = *loaded->board;
    if (fine)
        board.setMeshLevel(true);
    std::ostringstream model(std::ios::binary);
    exportBoard(board, *format, options, model);
    try {
        AtomicFile::replace(paths[1], model.view());
    } catch (const UserError& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    if (*format == ExportFormat::Brd)
        sayWhatBrdLeavesOut(board);
    return 0;
}

}  // namespace marelune::cli
