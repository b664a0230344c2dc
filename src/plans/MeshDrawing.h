// The smoothed solid of the 3D view (drawing modes 5 and 6): every cell of the board's cell mesh
// that faces the eye is painted pixel by pixel, each pixel lit with a normal blended from the
// cell's corner normals, in mesh order over one another (there is no depth buffer). In the
// decoration mode a pixel takes the decoration image's colour where the image covers it.
//
// The pixels are worked out by a few threads, each owning blocks of rows, into a canvas that
// then goes to the device as runs of one colour; the picture is the same for any number of
// threads.
#pragma once

#include <vector>

namespace marelune {

class Camera;
struct CellMesh;
class DeviceContext;
class Maille;
class PlancheStd;
class Progress;
struct Scene;

// How a pixel's colour is worked out: along the row from the cell's constant parts, every few
// pixels where the colours change slowly and blended between (the drawing's way), or for every
// pixel by unprojecting it and asking shadeAt (render/MailleDrawing.h), the formula as it
// stands, which the fast way is held against.
enum class PixelShading { Incremental, PerPixel };

class MeshDrawing {
public:
    // Paints the board's cell mesh as it stands (the caller builds it first). `workers` threads
    // (0: one per core); Stop in `progress` leaves what was painted so far. A printer gets no
    // progress window.
    static void draw(const PlancheStd& board, DeviceContext& dc, const Scene& scene, bool withDecoration,
                     Progress& progress, int workers = 0, PixelShading shading = PixelShading::Incremental);
    // The cells painted from `camera`, in mesh order: those facing the eye whose bounding box
    // has a corner in the transform's clip rectangle.
    static std::vector<const Maille*> cellsToPaint(const CellMesh& mesh, const Camera& camera);
};

}  // namespace marelune
