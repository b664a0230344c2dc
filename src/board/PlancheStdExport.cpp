// Saving the board under a name the shaper chose: a name ending in "wrl" exports the surface as
// a VRML model instead of the board file. The export is no save of the board: the file on
// record and the unsaved-changes mark stay as they were, so closing still asks to save.
#include "board/PlancheStd.h"

#include "board/EtatCalcul.h"
#include "io/VrmlWriter.h"

#include <string_view>

namespace marelune {

namespace {

// The three characters after the last dot are exactly "wrl" (lower case; more may follow).
bool isVrmlPath(std::string_view path)
{
    const std::size_t dot = path.rfind('.');
    return dot != std::string_view::npos && path.substr(dot + 1, 3) == "wrl";
}

}  // namespace

void PlancheStd::saveAs(const std::string& path, std::ostream& file)
{
    if (isVrmlPath(path)) {
        writeVrml(file);
        return;
    }
    if (!path.empty())
        filePath = path;
    write(file);
    modified = false;
}

void PlancheStd::writeVrml(std::ostream& file)
{
    // The mesh goes out at the resolution last built; with none, the normal one is built.
    if (!(computed & (MeshNormal | MeshFine)))
        setMeshLevel(false);
    VrmlWriter::write(file, *this);
}

}  // namespace marelune
