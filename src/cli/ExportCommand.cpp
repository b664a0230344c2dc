// `marelune-cli export FILE OUT.wrl [--fine]`: the board's surface as a VRML model, at the
// normal mesh resolution or, with --fine, the threefold one the high-quality 3D drawing uses.
// Like a save, the model replaces OUT only once it is all written. Exit codes: 0 written,
// 1 a wrong use or an output that cannot be written, 2 a board file that does not load.
#include "cli/BoardLoading.h"
#include "cli/Commands.h"
#include "io/AtomicFile.h"
#include "platform/UserError.h"

#include <iostream>
#include <sstream>

namespace marelune::cli {

int runExport(const Arguments& args)
{
    std::vector<std::string> paths;
    bool fine = false;
    bool wrongUse = false;
    for (const std::string& arg : args) {
        if (arg == "--fine")
            fine = true;
        else if (!arg.starts_with("--") && !arg.empty())
            paths.push_back(arg);
        else
            wrongUse = true;
    }
    if (paths.size() != 2 || wrongUse) {
        std::cerr << "Usage: marelune-cli export FILE OUT.wrl [--fine]\n";
        return 1;
    }
    const auto loaded = loadBoard(paths[0], false);
    if (!loaded)
        return 2;
    PlancheStd& board = *loaded->board;
    if (fine)
        board.setMeshLevel(true);
    std::ostringstream model(std::ios::binary);
    board.writeVrml(model);
    try {
        AtomicFile::replace(paths[1], model.view());
    } catch (const UserError& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace marelune::cli
