// The board's operations on the decoration image and the rendered surface. The image itself is
// not loaded yet (only its file name and placement are kept from the board file), so there is no
// picture to hit or frame: the picks find nothing and the frame draws nothing, while the
// placement the file gave is kept and saved unchanged.
#include "board/PlancheStd.h"

namespace marelune {


int PlancheStd::pickSurface(const Segment3d&) { return -1; }
bool PlancheStd::isOnSurface(const Camera&, const Point2d&) { return false; }
void PlancheStd::drawDecorationFrame(DeviceContext&, const Camera&, DrawingMode) const {}

void PlancheStd::setDecorationFile(const std::string& name) { decoration.fileName = name; }
void PlancheStd::setDecorationPosition(const Point3d& p) { decorationPosition = p; }

void PlancheStd::setDecorationSize(double length, double width)
{
    decoration.width = length;
    decoration.height = width;
}

void PlancheStd::setDecorationTransparentColour(long colour) { decoration.transparentColour = colour; }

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

}  // namespace marelune
