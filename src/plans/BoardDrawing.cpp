// The drawing entry: the pens and font of one drawing, the guard against nested drawings and the
// choice of picture by drawing mode.
#include "plans/BoardDrawing.h"

#include "board/EditCodes.h"
#include "plans/DesignDrawing.h"
#include "plans/MeshDrawing.h"
#include "plans/SolidDrawing.h"
#include "render/DrawingMode.h"
#include "plans/SelectionOverlay.h"
#include "platform/DeviceContext.h"
#include "platform/Progress.h"
#include "render/Scene.h"
#include "render/WireRenderer.h"

namespace marelune {

namespace {

// Number of drawings under way in the process; only the window thread draws.
int drawingsRunning = 0;

// Holds the counter up for one drawing, and lets it down even when the drawing throws, so that a
// failed picture does not leave every later repaint blank.
class DrawingGuard {
public:
    DrawingGuard() { ++drawingsRunning; }
    ~DrawingGuard() { --drawingsRunning; }
    DrawingGuard(const DrawingGuard&) = delete;
    DrawingGuard& operator=(const DrawingGuard&) = delete;
};

// Selects the plan font for one drawing and puts the previous font back.
class FontScope {
public:
    FontScope(DeviceContext& dc, const Font& font) : dc_(dc), previous_(dc.font()) { dc.setFont(font); }
    ~FontScope() { dc_.setFont(previous_); }
    FontScope(const FontScope&) = delete;
    FontScope& operator=(const FontScope&) = delete;

private:
    DeviceContext& dc_;
    Font previous_;
};


}  // namespace

bool BoardDrawing::isDrawing()
{
    return drawingsRunning > 0;
}

void BoardDrawing::draw(PlancheStd& board, DeviceContext& dc, const Camera& camera, DrawingMode drawingMode, int mouseMode,
                        int displayFlags, const std::string& fontFace, int fontPointSize, const RenderOptions& render)
{
    if (isDrawing())
        return;
    DrawingGuard guard;
    FontScope font(dc, Font{fontFace, fontPointSize / 10.0});
    const Scene scene{camera, render.lighting};
    SilentProgress silent;
    Progress& progress = render.progress ? *render.progress : silent;
    const bool withFittings = (displayFlags & kShowFittings) != 0;

    switch (drawingMode) {
    case DrawingMode::Design:
        DesignDrawing(board, dc, camera, mouseMode, displayFlags).draw();
        break;
    case DrawingMode::WireDragging:
        WireRenderer::drawPreview(board, dc, camera);
        break;
    case DrawingMode::Wire:
        WireRenderer::drawWireView(board, dc, camera, withFittings);
        break;
    case DrawingMode::SolidFast:
        SolidDrawing::drawStrips(board, dc, scene, progress);
        if (withFittings)
            SolidDrawing::drawFittings(board, dc, scene);
        break;
    case DrawingMode::SolidSmoothed:
    case DrawingMode::Decoration:
        MeshDrawing::draw(board, dc, scene, drawingMode == DrawingMode::Decoration, progress, render.workers);
        if (withFittings)
            SolidDrawing::drawFittings(board, dc, scene);
        break;
    case DrawingMode::ShapeLines1:
    case DrawingMode::ShapeLines2:
        SolidDrawing::drawShapeLines(board, dc, scene, drawingMode == DrawingMode::ShapeLines1 ? 1 : 2, progress);
        break;
    default:
        break;
    }
    SelectionOverlay::draw(board, dc, camera, drawingMode, displayFlags & 0xff);
}

}  // namespace marelune
