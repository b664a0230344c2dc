// Painting the cell mesh: the cells seen from the eye are projected once, then the workers
// paint their rows of every cell in mesh order, and the canvas goes to the device.
#include "plans/MeshDrawing.h"

#include "board/PlancheStd.h"
#include "platform/ProgressSteps.h"
#include "platform/StringTable.h"
#include "render/BandWorkers.h"
#include "render/PixelCanvas.h"
#include "render/QuadSpan.h"
#include "render/Scene.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <vector>

namespace marelune {

namespace {

// A cell facing the eye, projected, with the pixel rows it covers.
struct ProjectedCell {
    const Maille* cell = nullptr;
    std::array<Point2d, 4> corners;
    Point2d min;       // bounding box, view-plane cm
    Point2d max;
    int lowerRow = 0;  // device pixel row of the box's lower corner (the larger row number)
    int upperRow = 0;
};

// The cells to paint, in mesh order: those facing the eye whose box has a corner in the area
// being repainted.
std::vector<ProjectedCell> visibleCells(const CellMesh& mesh, const Camera& camera)
{
    const ViewTransform& t = camera.transform;
    std::vector<ProjectedCell> cells;
    cells.reserve(mesh.cells.size());
    for (const Maille& cell : mesh.cells) {
        if (!cell.facesEye(camera))
            continue;
        ProjectedCell p;
        p.cell = &cell;
        for (int k = 0; k < 4; ++k)
            p.corners[std::size_t(k)] = camera.project(cell[k], false);
        p.min = p.max = p.corners[0];
        for (const Point2d& c : p.corners) {
            p.min = {std::min(p.min.x, c.x), std::min(p.min.y, c.y)};
            p.max = {std::max(p.max.x, c.x), std::max(p.max.y, c.y)};
        }
        const LogicalPoint box[] = {t.worldToLogicalPoint(p.min), t.worldToLogicalPoint(p.max)};
        if (!t.anyPointInClip(box))
            continue;
        p.lowerRow = t.worldToPixel(p.min).y;
        p.upperRow = t.worldToPixel(p.max).y;
        cells.push_back(p);
    }
    return cells;
}

// Paints the rows of `cell` that worker `band` of `bands` owns into the canvas.
void paintCell(const ProjectedCell& p, const Scene& scene, const PlancheStd& board, bool withDecoration, int band,
               int bands, PixelCanvas& canvas)
{
    const Camera& camera = scene.camera;
    const ViewTransform& t = camera.transform;
    const Maille& cell = *p.cell;
    const CellMesh& mesh = board.cellMesh();
    const int first = std::min(p.lowerRow, canvas.top() + canvas.height() - 1);
    const int last = std::max(p.upperRow, canvas.top());
    // World y grows from the lower corner's pixel by one pixel's height per row, so that
    // neighbouring cells sample the same heights and meet without gaps.
    const double lowerY = t.pixelToWorld(0, p.lowerRow).y;
    for (int row = first; row >= last; --row) {
        if (!BandWorkers::owns(band, bands, row))
            continue;
        const double y = lowerY + (p.lowerRow - row) * t.pixelWorldSizeY;
        const std::optional<RowSpan> span = quadRowSpan(p.corners, y, p.min.x, p.max.x);
        if (!span)
            continue;
        const int pxLeft = t.worldToPixel({span->left, y}).x;
        const int pxRight = t.worldToPixel({span->right, y}).x;
        const int from = std::max(pxLeft, canvas.left());
        const int to = std::min(pxRight, canvas.left() + canvas.width() - 1);
        for (int px = from; px <= to; ++px) {
            const double x = span->left + (px - pxLeft) * t.pixelWorldSizeX;
            const Point3d q = cell.intersectLine(camera.unproject(x, y, false));
            std::optional<Colour> base;
            if (withDecoration) {
                const Point2d uv = mesh.texturePoint(cell, q);
                const long colour = board.decorationColourAt(uv.x, uv.y);
                if (colour >= 0)
                    base = Colour(colour);
            }
            if (const std::optional<Colour> colour = cell.shadeAt(q, base, scene))
                canvas.set(px, row, *colour);
        }
    }
}

}  // namespace

void MeshDrawing::draw(const PlancheStd& board, DeviceContext& dc, const Scene& sceneIn, bool withDecoration,
                       Progress& progress, int workers)
{
    Scene scene = sceneIn;
    ViewTransform& t = scene.camera.transform;
    t.setPixelMetrics(dc);
    withDecoration = withDecoration && board.decorationLoaded();

    const std::vector<ProjectedCell> cells = visibleCells(board.cellMesh(), scene.camera);
    const LogicalRect clip = dc.clipBox();
    const PixelPoint topLeft = t.logicalToPixel({double(clip.left), double(clip.top)});
    const PixelPoint bottomRight = t.logicalToPixel({double(clip.right), double(clip.bottom)});
    PixelCanvas canvas(topLeft.x, topLeft.y, bottomRight.x - topLeft.x + 1, bottomRight.y - topLeft.y + 1);

    const int bands = workers > 0 ? workers : BandWorkers::defaultCount();
    const long long total = static_cast<long long>(cells.size()) * bands;
    std::atomic<long long> done{0};
    ProgressSteps steps(progress, std::string(loadString(Str::PhongSmoothing)), !dc.isPrinter());
    BandWorkers::run(
        bands,
        [&](int band, const std::atomic<bool>& stop) {
            const Scene own = scene;  // the camera keeps per-call state; each worker has its own
            for (const ProjectedCell& cell : cells) {
                if (stop.load(std::memory_order_relaxed))
                    return;
                paintCell(cell, own, board, withDecoration, band, bands, canvas);
                done.fetch_add(1, std::memory_order_relaxed);
            }
        },
        [&] { return steps.step(total > 0 ? int(100 * done.load() / total) : 100); });
    canvas.writeTo(dc);
}

}  // namespace marelune
