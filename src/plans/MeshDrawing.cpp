// Painting the cell mesh: the cells seen from the eye are projected once, then the workers
// paint their rows of every cell in mesh order into the canvas (the device's own memory where it
// has one).
#include "plans/MeshDrawing.h"

#include "board/PlancheStd.h"
#include "platform/ProgressSteps.h"
#include "platform/StringTable.h"
#include "render/BandWorkers.h"
#include "render/CellShader.h"
#include "render/MailleDrawing.h"
#include "render/PixelCanvas.h"
#include "render/QuadSpan.h"
#include "render/RowPainter.h"
#include "render/Scene.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <vector>

namespace marelune {

namespace {

// A cell facing the eye, projected, with the pixel rows it covers and its lighting.
struct ProjectedCell {
    ProjectedCell(const Maille& c, const Scene& scene) : cell(&c), shader(c, scene) {}
    const Maille* cell;
    CellShader shader;
    std::array<Point2d, 4> corners;
    Point2d min;       // bounding box, view-plane cm
    Point2d max;
    int lowerRow = 0;  // device pixel row of the box's lower corner (the larger row number)
    int upperRow = 0;
    int leftColumn = 0;
    int rightColumn = 0;
};

// The cells to paint, projected, with their lighting.
std::vector<ProjectedCell> projectedCells(const CellMesh& mesh, const Scene& scene)
{
    const Camera& camera = scene.camera;
    const ViewTransform& t = camera.transform;
    std::vector<ProjectedCell> cells;
    const std::vector<const Maille*> painted = MeshDrawing::cellsToPaint(mesh, camera);
    cells.reserve(painted.size());
    for (const Maille* cell : painted) {
        ProjectedCell& p = cells.emplace_back(*cell, scene);
        for (int k = 0; k < 4; ++k)
            p.corners[std::size_t(k)] = camera.project((*cell)[k], false);
        p.min = p.max = p.corners[0];
        for (const Point2d& c : p.corners) {
            p.min = {std::min(p.min.x, c.x), std::min(p.min.y, c.y)};
            p.max = {std::max(p.max.x, c.x), std::max(p.max.y, c.y)};
        }
        const PixelPoint lower = t.worldToPixel(p.min);
        const PixelPoint upper = t.worldToPixel(p.max);
        p.lowerRow = lower.y;
        p.upperRow = upper.y;
        p.leftColumn = lower.x;
        p.rightColumn = upper.x;
    }
    return cells;
}

// The canvas: the device pixels the cells' boxes cover, a pixel wider on each side for the
// rounding of span ends, within the area being repainted.
PixelCanvas canvasFor(const std::vector<ProjectedCell>& cells, DeviceContext& dc, const ViewTransform& t)
{
    const LogicalRect clip = dc.clipBox();
    const PixelPoint topLeft = t.logicalToPixel({double(clip.left), double(clip.top)});
    const PixelPoint bottomRight = t.logicalToPixel({double(clip.right), double(clip.bottom)});
    if (cells.empty())
        return PixelCanvas(dc, topLeft.x, topLeft.y, 0, 0);
    int left = cells.front().leftColumn, right = cells.front().rightColumn;
    int top = cells.front().upperRow, bottom = cells.front().lowerRow;
    for (const ProjectedCell& p : cells) {
        left = std::min(left, p.leftColumn);
        right = std::max(right, p.rightColumn);
        top = std::min(top, p.upperRow);
        bottom = std::max(bottom, p.lowerRow);
    }
    left = std::max(left - 1, topLeft.x);
    right = std::min(right + 1, bottomRight.x);
    top = std::max(top, topLeft.y);
    bottom = std::min(bottom, bottomRight.y);
    return PixelCanvas(dc, left, top, right - left + 1, bottom - top + 1);
}

struct Painting {
    const PlancheStd& board;
    const Scene& scene;  // the worker's own copy
    bool withDecoration;
    PixelShading shading;
};

// Paints the rows of `p` that worker `band` of `bands` owns into the canvas.
void paintCell(const ProjectedCell& p, const Painting& painting, int band, int bands, const PixelCanvas& canvas,
               RowPainter& painter)
{
    // The stride of the incremental shading without decoration (the image's colours change
    // from one pixel to the next); the exact formula works out every pixel, and so does a row
    // shorter than two strides, where the cell is a few pixels wide and its blended normal
    // turns quickly.
    constexpr int kStride = 8;
    const Camera& camera = painting.scene.camera;
    const ViewTransform& t = camera.transform;
    const Maille& cell = *p.cell;
    const CellMesh& mesh = painting.board.cellMesh();
    const bool incremental = painting.shading == PixelShading::Incremental;
    const int stride = incremental && !painting.withDecoration ? kStride : 1;
    const int first = std::min(p.lowerRow, canvas.top() + canvas.height() - 1);
    const int last = std::max(p.upperRow, canvas.top());
    // World y grows from the lower corner's pixel by one pixel's height per row, so that
    // neighbouring cells sample the same heights and meet without gaps.
    const double lowerY = t.pixelToWorld(0, p.lowerRow).y;
    const Point3d step = p.shader.stepX() * t.pixelWorldSizeX;
    // The colour under point q of the cell: the decoration's where it has one.
    const auto baseAt = [&](const Point3d& q) {
        if (painting.withDecoration) {
            const Point2d uv = mesh.texturePoint(cell, q);
            const long colour = painting.board.decorationColourAt(uv.x, uv.y);
            if (colour >= 0)
                return Colour(colour);
        }
        return cell.colour;
    };
    for (int row = first; row >= last; --row) {
        if (!BandWorkers::owns(band, bands, row))
            continue;
        const double y = lowerY + (p.lowerRow - row) * t.pixelWorldSizeY;
        const std::optional<RowSpan> span = quadRowSpan(p.corners, y, p.min.x, p.max.x);
        if (!span)
            continue;
        const int pxLeft = t.worldToPixel({span->left, y}).x;
        const int pxRight = t.worldToPixel({span->right, y}).x;
        const Point3d rowStart = p.shader.pointAt(span->left, y);
        // The colours of pixels at[0 .. count - 1]; pixel px sits (px - pxLeft) pixel widths right
        // of the span's left end.
        const auto coloursAt = [&](const RowPainter::Pixels& at, int count) {
            CellShader::Colours colours;
            if (!incremental) {
                for (std::size_t i = 0; i < std::size_t(count); ++i) {
                    const double x = span->left + (at[i] - pxLeft) * t.pixelWorldSizeX;
                    const Point3d q = cell.intersectLine(camera.unproject(x, y, false));
                    colours[i] = shadeAt(painting.scene, cell, q, baseAt(q));
                }
                return colours;
            }
            CellShader::Offsets offsets;
            for (std::size_t i = 0; i < offsets.size(); ++i)
                offsets[i] = at[i] - pxLeft;
            std::array<Colour, CellShader::kLanes> base;
            base.fill(cell.colour);
            if (painting.withDecoration)
                for (std::size_t i = 0; i < std::size_t(count); ++i)
                    base[i] = baseAt(rowStart + step * offsets[i]);
            return p.shader.shade(rowStart, step, offsets, base);
        };
        const int from = std::max(pxLeft, canvas.left());
        const int to = std::min(pxRight, canvas.left() + canvas.width() - 1);
        painter.paint(row, from, to, to - from >= 2 * stride ? stride : 1, coloursAt);
    }
}

}  // namespace

std::vector<const Maille*> MeshDrawing::cellsToPaint(const CellMesh& mesh, const Camera& camera)
{
    const ViewTransform& t = camera.transform;
    std::vector<const Maille*> cells;
    for (const Maille& cell : mesh.cells) {
        if (!facesEye(camera, cell))
            continue;
        Point2d min = camera.project(cell[0], false);
        Point2d max = min;
        for (int k = 1; k < 4; ++k) {
            const Point2d c = camera.project(cell[k], false);
            min = {std::min(min.x, c.x), std::min(min.y, c.y)};
            max = {std::max(max.x, c.x), std::max(max.y, c.y)};
        }
        const LogicalPoint box[] = {t.worldToLogicalPoint(min), t.worldToLogicalPoint(max)};
        if (t.anyPointInClip(box))
            cells.push_back(&cell);
    }
    return cells;
}

void MeshDrawing::draw(const PlancheStd& board, DeviceContext& dc, const Scene& sceneIn, bool withDecoration,
                       Progress& progress, int workers, PixelShading shading)
{
    Scene scene = sceneIn;
    ViewTransform& t = scene.camera.transform;
    t.setPixelMetrics(dc);
    withDecoration = withDecoration && board.decorationLoaded();

    const std::vector<ProjectedCell> cells = projectedCells(board.cellMesh(), scene);
    PixelCanvas canvas = canvasFor(cells, dc, t);

    const int bands = workers > 0 ? workers : BandWorkers::defaultCount();
    const long long total = static_cast<long long>(cells.size()) * bands;
    std::atomic<long long> done{0};
    ProgressSteps steps(progress, std::string(loadString(Str::PhongSmoothing)), !dc.isPrinter());
    BandWorkers::run(
        bands,
        [&](int band, const std::atomic<bool>& stop) {
            const Scene own = scene;  // the camera keeps per-call state; each worker has its own
            const Painting painting{board, own, withDecoration, shading};
            RowPainter painter(canvas);
            for (const ProjectedCell& cell : cells) {
                if (stop.load(std::memory_order_relaxed))
                    break;
                paintCell(cell, painting, band, bands, canvas, painter);
                done.fetch_add(1, std::memory_order_relaxed);
            }
        },
        [&] { return steps.step(total > 0 ? int(100 * done.load() / total) : 100); });
    canvas.writeTo(dc);
}

}  // namespace marelune
