// The drawing entry: the pens and font of one drawing, the guard against nested drawings and the
// choice of picture by drawing mode.
#include "plans/BoardDrawing.h"

#include "board/EditCodes.h"
#include "plans/DesignDrawing.h"
#include "render/DrawingMode.h"
#include "plans/SelectionOverlay.h"
#include "platform/DeviceContext.h"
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

void BoardDrawing::draw(const PlancheStd& board, DeviceContext& dc, const Camera& camera, DrawingMode drawingMode, int mouseMode,
                        int displayFlags, const std::string& fontFace, int fontPointSize)
{
    if (isDrawing())
        return;
    DrawingGuard guard;
    FontScope font(dc, Font{fontFace, fontPointSize / 10.0});

    switch (drawingMode) {
    case DrawingMode::Design:
        DesignDrawing(board, dc, camera, mouseMode, displayFlags).draw();
        break;
    case DrawingMode::WireDragging:
        WireRenderer::drawPreview(board, dc, camera);
        break;
    case DrawingMode::Wire:
        WireRenderer::drawWireView(board, dc, camera, (displayFlags & kShowFittings) != 0);
        break;
    default:
        break;
    }
    SelectionOverlay::draw(board, dc, camera, drawingMode);
}

}  // namespace marelune
