// The command-line program: board measurements and exports without a window.
#include "cli/Commands.h"

#include <cstring>
#include <iostream>

namespace {

// A command word and the function that runs it; that function's return value becomes the program's
// exit status, and it receives only the words after the command word.
struct Command {
    const char* name;
    int (*run)(const marelune::cli::Arguments&);
};

// Searched in order with an exact, case-sensitive match, so the first entry with a given name
// wins. The usage text below is separate from this table: a new command needs an entry in both.
const Command commands[] = {
    {"info", marelune::cli::runInfo},
    {"check", marelune::cli::runCheck},
    {"export", marelune::cli::runExport},
    {"cuts", marelune::cli::runCuts},
    {"marks", marelune::cli::runMarks},
    {"plans", marelune::cli::runPlans},
    {"import", marelune::cli::runImport},
    {"render", marelune::cli::runRender},
    {"compare", marelune::cli::runCompare},
    {"scale", marelune::cli::runScale},
};

// Printed on stdout for --help and when no command is given, and on stderr after an unknown
// command.
const char* const usage =
    "Usage: marelune-cli COMMAND [OPTIONS]\n"
    "Surfboard and windsurf board design, in batch.\n"
    "\n"
    "Commands:\n"
    "  info FILE [--units cm|mm|ft] [--json]\n"
    "               dimensions, rocker, reference measurements and volume of a board\n"
    "  info FILE... --csv\n"
    "               the same for many boards, one CSV row each (cm, volume in litres);\n"
    "               the exit status is the number of files that did not load\n"
    "  check FILE   save the board to a temporary file, read it back, and print \"ok\"\n"
    "               when it comes back the same, or where it differs\n"
    "  export FILE OUT.{wrl,stl,obj,dxf} [--units mm|cm|in] [--fine] [--curves outline|profile|slices]\n"
    "         [--splines]\n"
    "               the board as a VRML model, an STL or OBJ mesh or a DXF drawing, chosen\n"
    "               by the extension; millimetres by default; normal or fine mesh; a DXF\n"
    "               drawing of one set of lines only with --curves, of true curves (SPLINE)\n"
    "               with --splines\n"
    "  export FILE OUT.brd\n"
    "               the board in the .brd format (cm); fittings and decoration are left out\n"
    "  export FILE OUT.nc --cut outline|profile [--kerf MM] [--feed MM_PER_MIN]\n"
    "               a G-code cut file (mm) for a hot-wire foam cutter or a router: the plan\n"
    "               shape or the side profile as one closed path, outside the shape by half\n"
    "               the kerf (default 0), at the feed (default 300 mm/min)\n"
    "  cuts FILE [--json]\n"
    "               the hot-wire cuts of the shape plans at every intermediate station (cm)\n"
    "  marks FILE [--units cm|mm|ft] [--json|--csv] [--table outline|slices|shapelines] [--station X]\n"
    "               the numbers of the marks tables, as the marks sheets print them\n"
    "  plans FILE OUT.pdf --sheet general|volume|chart|marks-outline|marks-slices|marks-shapelines|\n"
    "               check|slice:X|profile|outline-developed|outline-projected [--paper a4|letter]\n"
    "               a plan sheet, or a full-scale drawing tiled at scale 1, as a PDF\n"
    "  import IN.brd OUT.mrl\n"
    "               a board in the .brd format saved as a board file (info reads .brd too)\n"
    "  render FILE OUT.png [--mode 3..8] [--size WxH] [--view top|bottom|side|front|rear|perspective]\n"
    "         [--oversample 1|2]\n"
    "               the 3D view's picture of the board as a PNG (default: mode 5, 800x600)\n"
    "  compare A B [--json] [--step CM] [--plot OUT.png|OUT.pdf] [--units cm|mm|ft]\n"
    "               two boards side by side: their measurements and volumes, and their width,\n"
    "               rocker and thickness every CM (default 5) from the tail of A; --plot draws\n"
    "               the outlines, the profiles and the differences\n"
    "  scale IN OUT [--length CM] [--width CM] [--thickness CM] [--volume L] [--thickness-only]\n"
    "         [--scale-rocker]\n"
    "               the board taken to a new size or volume, written as a board file; a volume\n"
    "               is reached by the width and thickness, or the thickness alone\n"
    "\n"
    "Options:\n"
    "  --help       show this text\n"
    "  --version    show the program's version\n";

}  // namespace

int main(int argc, char** argv)
{
    // --help and --version count only as the first word. Later, they reach the command's own
    // Arguments: "marelune-cli info --help" runs info with "--help" as its argument.
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0) {
        std::cout << usage;
        // A bare call with no command is treated as a usage error and exits with 1, while an
        // explicit --help succeeds with 0.
        return argc < 2 ? 1 : 0;
    }
    // Prints the program name and version on stdout and exits with 0, whatever words follow.
    if (std::strcmp(argv[1], "--version") == 0) {
        std::cout << "marelune-cli " << MARELUNE_VERSION << "\n";
        return 0;
    }
    for (const Command& command : commands) {
        // The Arguments hold the words after the command name: "marelune-cli info board.mrl
        // --json" passes "board.mrl" and "--json" to runInfo, without the program name or "info".
        if (std::strcmp(argv[1], command.name) == 0)
            return command.run(marelune::cli::Arguments(argv + 2, argv + argc));
    }
    // An unknown command prints the message and the full usage on stderr and exits with 1, the
    // same status as a bare call.
    std::cerr << "marelune-cli: unknown command '" << argv[1] << "'\n" << usage;
    return 1;
}
