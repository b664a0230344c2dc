// `marelune-cli import IN.brd OUT.mrl`: a .brd board saved as a board file of ours, with the
// default scene. Like a save, OUT is replaced only once it is all written. Exit codes: 0 written,
// 1 a wrong use or an output that cannot be written, 2 a file that does not load.
#include "cli/BoardLoading.h"
#include "cli/Commands.h"
#include "io/BoardFile.h"
#include "io/BrdFile.h"
#include "platform/UserError.h"

#include <iostream>

namespace marelune::cli {

int runImport(const Arguments& args)
{
    if (args.size() != 2 || !BrdFile::isBrdName(args[0]) || args[1].starts_with("--")) {
        std::cerr << "Usage: marelune-cli import IN.brd OUT.mrl\n";
        return 1;
    }
    const auto loaded = loadBoard(args[0], false);
    if (!loaded)
        return 2;
    try {
        BoardFile::save(args[1], *loaded->board, loaded->scene);
    } catch (const UserError& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace marelune::cli
