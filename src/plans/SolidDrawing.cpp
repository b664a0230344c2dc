// The flat-shaded 3D pictures: strips, shape-line solids and fittings.
#include "plans/SolidDrawing.h"

#include "board/PlancheStd.h"
#include "geometry/Boitier.h"
#include "geometry/Facettes.h"
#include "platform/ProgressSteps.h"
#include "platform/StringTable.h"
#include "render/BoitierDrawing.h"
#include "render/FacettesDrawing.h"
#include "render/Scene.h"

namespace marelune {

void SolidDrawing::drawStrips(const PlancheStd& board, DeviceContext& dc, const Scene& scene, Progress& progress)
{
    const int strips = int(board.getMeshStrips().size());
    ProgressSteps steps(progress, std::string(loadString(Str::ImagePreparation)), !dc.isPrinter());
    // The strips are far below the size at which filling reports on its own.
    SilentProgress inner;
    for (int k = 0; k < strips; ++k) {
        drawShaded(dc, scene, *board.getMeshStrips()[std::size_t(k)], Projection::RelativeToTarget, inner);
        if (steps.step(100 * (k + 1) / strips))
            break;
    }
}

void SolidDrawing::drawShapeLines(const PlancheStd& board, DeviceContext& dc, const Scene& scene, CutSet set,
                                  Progress& progress)
{
    const Facettes* solid = board.shapeSolid(set);
    if (!solid)
        return;
    // In the board's colour and shine, as the fast solid: white without a highlight, every face
    // turned up toward the light came out within a few levels of white, and the facets between
    // the shape lines could not be told apart.
    drawShaded(dc, scene, *solid, Projection::RelativeToTarget, progress,
               {.colour = board.getCouleur(), .reflexion = board.getCoefReflexion()});
}

void SolidDrawing::drawFittings(const PlancheStd& board, DeviceContext& dc, const Scene& scene)
{
    board.forEachFitting([&](const Boitier& box) { drawFaces(dc, scene, box, BoxFaces::TopAndBottom); });
}

}  // namespace marelune
