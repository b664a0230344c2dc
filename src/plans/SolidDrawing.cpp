// The flat-shaded 3D pictures: strips, shape-line solids and fittings.
#include "plans/SolidDrawing.h"

#include "board/PlancheStd.h"
#include "geometry/Boitier.h"
#include "geometry/Facettes.h"
#include "platform/ProgressSteps.h"
#include "platform/StringTable.h"
#include "render/Scene.h"

namespace marelune {

namespace {

// Projection mode of every 3D picture: relative to the camera's target.

// Shading keeps its colours in the facet list; the board's own lists stay as they are.
void drawShadedCopy(const Facettes& facets, DeviceContext& dc, const Scene& scene, Progress& progress)
{
    Facettes copy(facets);
    copy.drawShaded(dc, scene, Projection::RelativeToTarget, progress);
}

}  // namespace

void SolidDrawing::drawStrips(const PlancheStd& board, DeviceContext& dc, const Scene& scene, Progress& progress)
{
    const int strips = int(board.getMeshStrips().size());
    ProgressSteps steps(progress, std::string(loadString(Str::ImagePreparation)), !dc.isPrinter());
    // The strips are far below the size at which filling reports on its own.
    SilentProgress inner;
    for (int k = 0; k < strips; ++k) {
        drawShadedCopy(*board.getMeshStrips()[std::size_t(k)], dc, scene, inner);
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
    Facettes copy(*solid);
    copy.setAllColours(board.getCouleur());
    copy.setReflexion(board.getCoefReflexion());
    copy.drawShaded(dc, scene, Projection::RelativeToTarget, progress);
}

void SolidDrawing::drawFittings(const PlancheStd& board, DeviceContext& dc, const Scene& scene)
{
    board.forEachFitting([&](const Boitier& box) {
        Boitier copy(box);
        copy.drawFaces(dc, scene, Boitier::Faces::TopAndBottom);
    });
}

}  // namespace marelune
