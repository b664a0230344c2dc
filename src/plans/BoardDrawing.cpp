// The drawing entry: the font of one drawing and the choice of picture by drawing mode.
#include "plans/BoardDrawing.h"

#include "board/EditCodes.h"
#include "plans/BoardChart.h"
#include "plans/DesignDrawing.h"
#include "plans/FullScaleDrawing.h"
#include "plans/GeneralPlan.h"
#include "plans/MarksSheets.h"
#include "plans/MeshDrawing.h"
#include "plans/SheetFrame.h"
#include "plans/ShapeStation.h"
#include "plans/SolidDrawing.h"
#include "plans/VolumeCurve.h"
#include "board/PlancheStd.h"
#include "platform/StringTable.h"
#include "render/Camera.h"
#include "render/DrawingMode.h"
#include "plans/SelectionOverlay.h"
#include "platform/DeviceContext.h"
#include "platform/Progress.h"
#include "render/Scene.h"
#include "plans/WireRenderer.h"

namespace marelune {

namespace {

// The sheet title of modes 9 to 15.
int sheetTitle(DrawingMode mode)
{
    // Reached only from drawSheet with the seven sheet modes, so the default branch gives
    // MarksShapeLines its title; any other mode passed here would get that title too.
    switch (mode) {
    case DrawingMode::GeneralPlan: return Str::SheetGeneralPlan;
    case DrawingMode::ShapePlansCheck: return Str::SheetShapePlansCheck;
    case DrawingMode::VolumeCurve: return Str::SheetVolume;
    case DrawingMode::BoardChart: return Str::SheetBoardChart;
    case DrawingMode::MarksOutline: return Str::SheetMarksOutline;
    case DrawingMode::MarksSlices: return Str::SheetMarksSlices;
    default: return Str::SheetMarksShapeLines;
    }
}

// The page a sheet is laid on: the A4 sheets (chart and marks) on the camera's world box, which
// their commands set to the sheet's size in logical units; the sheets fitted to the window or the
// paper (general plan, shape plans, volume) on the whole device area.
LogicalRect sheetPage(const Camera& camera, DrawingMode mode)
{
    // The rectangle starts at the origin and runs down to -h, since logical y grows upwards; sizes
    // are cut to whole units.
    const ViewTransform& t = camera.transform;
    const bool fitted = mode == DrawingMode::GeneralPlan || mode == DrawingMode::ShapePlansCheck ||
                        mode == DrawingMode::VolumeCurve;
    const double w = fitted ? t.deviceWidth : t.worldWidth;
    const double h = fitted ? t.deviceHeight : t.worldHeight;
    return {0, 0, int(w), -int(h)};
}

// Draws the frame and title block first; the rectangle it returns is the only area the chosen
// sheet lays itself out in.
void drawSheet(const PlancheStd& board, DeviceContext& dc, const Camera& camera, DrawingMode mode,
               const RenderOptions& render, double station)
{
    // The title is loaded once here because the volume sheet prints it again inside its own
    // drawing.
    const std::string title(loadString(sheetTitle(mode)));
    const LogicalRect inner = drawSheetFrame(dc, board, sheetPage(camera, mode), title);
    switch (mode) {
    case DrawingMode::GeneralPlan: drawGeneralPlan(dc, board, camera, inner, true); break;
    case DrawingMode::ShapePlansCheck: drawShapePlansCheck(dc, board, camera, inner, station); break;
    case DrawingMode::VolumeCurve: drawVolumeCurve(dc, board, inner, title); break;
    case DrawingMode::BoardChart: drawBoardChart(dc, board, camera, inner, render); break;
    case DrawingMode::MarksOutline: drawOutlineMarksSheet(dc, board, inner); break;
    case DrawingMode::MarksSlices: drawSliceMarksSheet(dc, board, inner, station); break;
    // Only MarksShapeLines reaches this branch, as draw sends drawSheet nothing but the seven
    // sheet modes.
    default: drawShapeLineMarksSheet(dc, board, camera, inner); break;
    }
}

}  // namespace

void BoardDrawing::draw(const PlancheStd& board, DeviceContext& dc, const Camera& camera, DrawingMode drawingMode,
                        const DrawingOptions& options)
{
    // The size is held in tenths of a point, so 80 becomes 8.0 pt. The scope object lives until
    // draw returns, so every picture and the overlay use this font.
    FontScope font(dc, Font{options.fontFace, options.fontPointSize / 10.0});
    const RenderOptions& render = options.render;
    // The station is worked out once from the board's length, so the shape plans, slice marks and
    // full-scale slice all use the same one.
    const double station = shapeStationOn(options.station, board.getLongueur());
    const Scene scene{camera, render.lighting};
    SilentProgress silent;
    // Without a progress sink the pictures report to a silent one, so they never need to check for
    // null.
    Progress& progress = render.progress ? *render.progress : silent;
    // Only the wire view and the two shaded pictures read this; the shape-line pictures never draw
    // fittings.
    const bool withFittings = options.displayFlags.shows(Shown::Fittings);

    switch (drawingMode) {
    case DrawingMode::Design:
        DesignDrawing(board, dc, camera, options.mouseMode, options.displayFlags).draw();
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
        // The same mesh painting serves both modes. Only Decoration asks for the decoration to be
        // painted on the skin.
        MeshDrawing::draw(board, dc, scene, drawingMode == DrawingMode::Decoration, progress, render.workers);
        if (withFittings)
            SolidDrawing::drawFittings(board, dc, scene);
        break;
    case DrawingMode::ShapeLines1:
    case DrawingMode::ShapeLines2: {
        // ShapeLines1 draws the bevel cuts and ShapeLines2 the angle cuts.
        const CutSet set = drawingMode == DrawingMode::ShapeLines1 ? CutSet::Bevel : CutSet::Angle;
        SolidDrawing::drawShapeLines(board, dc, scene, set, progress);
        break;
    }
    case DrawingMode::GeneralPlan:
    case DrawingMode::ShapePlansCheck:
    case DrawingMode::VolumeCurve:
    case DrawingMode::BoardChart:
    case DrawingMode::MarksOutline:
    case DrawingMode::MarksSlices:
    case DrawingMode::MarksShapeLines:
        drawSheet(board, dc, camera, drawingMode, render, station);
        break;
    case DrawingMode::FullScaleSlice:
    case DrawingMode::FullScaleProfile:
    case DrawingMode::FullScaleOutlineDeveloped:
    case DrawingMode::FullScaleOutlineProjected:
        drawFullScale(dc, board, camera, drawingMode, station);
        break;
    // Modes with no picture draw nothing here, but the selection overlay below still runs.
    default:
        break;
    }
    // Drawn last and for every mode, so the selection marks sit on top of whatever picture was
    // chosen.
    SelectionOverlay::draw(board, dc, camera, drawingMode);
}

}  // namespace marelune
