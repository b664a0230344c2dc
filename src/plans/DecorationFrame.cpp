// The decoration's frame: four segments through the projected corners of the image.
#include "plans/DecorationFrame.h"

#include "board/PlancheStd.h"
#include "render/Camera.h"

namespace marelune {

void DecorationFrame::draw(const PlancheStd& board, DeviceContext& dc, const Camera& camera)
{
    if (!board.decorationLoaded())
        return;
    const Point3d p = board.getDecorationPosition();
    const double length = board.getDecoration().width;
    const double width = board.getDecoration().height;
    // The rectangle starts at -p.y and extends toward more negative y by the image's height, and
    // along x by its width.
    const Point3d corners[] = {{p.x, -p.y, p.z},
                               {p.x + length, -p.y, p.z},
                               {p.x + length, -p.y - width, p.z},
                               {p.x, -p.y - width, p.z}};
    // The index (k + 1) % 4 makes the fourth segment join the last corner back to the first,
    // closing the frame.
    for (int k = 0; k < 4; ++k)
        camera.transform.drawSegment(dc, camera.project(corners[k], true), camera.project(corners[(k + 1) % 4], true));
}

}  // namespace marelune
