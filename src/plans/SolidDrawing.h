// The 3D view's flat-shaded pictures of the board: the fast solid (the board's mesh strips, each
// facet lit once and filled by the device), the faceted solids whose edges are the shape lines,
// and the fittings as shaded boxes. There is no depth buffer: the strips go in slice order and
// facets turned away from the eye are left out.
#pragma once

#include "board/HotWireCuts.h"

namespace marelune {

class DeviceContext;
class PlancheStd;
class Progress;
struct Scene;

class SolidDrawing {
public:
    // Drawing mode 4: every mesh strip in slice order, reporting each strip to `progress` (not
    // when drawing for a printer); Stop leaves the strips drawn so far.
    static void drawStrips(const PlancheStd& board, DeviceContext& dc, const Scene& scene, Progress& progress);
    // Drawing modes 7 and 8: the shape-line solid of one set of cuts, as the board last built it.
    static void drawShapeLines(const PlancheStd& board, DeviceContext& dc, const Scene& scene, CutSet set,
                               Progress& progress);
    // The mast foot, the fin box and the footstrap pairs as shaded boxes.
    static void drawFittings(const PlancheStd& board, DeviceContext& dc, const Scene& scene);
};

}  // namespace marelune
