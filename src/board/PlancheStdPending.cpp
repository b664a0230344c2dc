// Board operations that belong to the editor, the fittings, the renderer, the decoration, the
// board file and the drawing entry. Each has a minimal sound body here, or stops loudly, until its
// own module takes it over; they are kept together so that each can be lifted out whole.
#include "board/PlancheStd.h"

#include "geometry/Boitier.h"

#include <stdexcept>

namespace marelune {

namespace {

[[noreturn]] void notBuilt()
{
    throw std::logic_error("not built yet");
}

}  // namespace

// --- Planche: board file guides block, editing, guides, drawing, undo ---

int Planche::read(std::istream&) { notBuilt(); }
void Planche::write(std::ostream&) { notBuilt(); }
void Planche::drawCursorReadout(DeviceContext&, const Camera&, const Point2d&, int) { notBuilt(); }
void Planche::draw(DeviceContext&, const Camera&, int, int, int, const std::string&, int) { notBuilt(); }

Boitier* Planche::fittingAt(const Camera&, const Point2d&) { return nullptr; }

// --- PlancheStd: renderer, decoration, board file, editing, fittings, drawing ---

int PlancheStd::pickSurface(const Segment3d&) { notBuilt(); }
bool PlancheStd::isOnSurface(const Camera&, const Point2d&) { notBuilt(); }

void PlancheStd::setDecorationFile(const std::string& name) { decoration.fileName = name; }
void PlancheStd::setDecorationPosition(const Point3d& p) { decorationPosition = p; }

Point3d PlancheStd::decorationCentre() const
{
    return {decorationPosition.x + decoration.width / 2, -(decorationPosition.y + decoration.height / 2),
            decorationPosition.z};
}

void PlancheStd::moveDecorationCentre(const Point3d& centre, bool apply)
{
    if (apply)
        setDecorationPosition({centre.x - decoration.width / 2, -centre.y - decoration.height / 2, centre.z});
}

void PlancheStd::drawDecorationFrame(DeviceContext&, const Camera&, int) { notBuilt(); }
int PlancheStd::read(std::istream&) { notBuilt(); }
void PlancheStd::write(std::ostream&) { notBuilt(); }

}  // namespace marelune
