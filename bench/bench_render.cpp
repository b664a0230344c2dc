// The 3D view's shaded pictures of the template board at 1920 x 1080 from the perspective preset,
// drawn into a Qt back buffer as the view draws them, through a painter clipped to the buffer:
// the fast solid, the smoothed solid (all cores, then one thread), the smoothed solid oversampled
// twice with its smoothing pass, the cell mesh build with its corner normals, and the board
// turned frame by frame.
#include "board/PlancheStd.h"
#include "io/BoardFile.h"
#include "plans/BoardDrawing.h"
#include "platform/Progress.h"
#include "qt/BoardSmoothing.h"
#include "qt/QtDeviceContext.h"
#include "render/Scene.h"
#include "support/BoardTestAccess.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace marelune {
namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

struct Setup {
    PlancheStd board;
    Scene scene;
    Setup()
    {
        BoardFile::load(MARELUNE_TEST_DATA "/template.mrl", board, scene);
        board.recompute(Recompute::Sections);
        Camera& camera = scene.camera;
        scene.eclairage.position = {camera.target.x, camera.target.y, 150};
        camera.transform.setDeviceSize(kWidth * 254.0 / 96, kHeight * 254.0 / 96, true);
        camera.applyPreset(ViewPreset::Perspective, board.dimensionsBox(), 150, scene.eclairage);
        Point2d min, max;
        board.viewExtent(camera, min, max, DrawingMode::SolidSmoothed);
        camera.transform.fitExtent(min, max, false);
    }
};

// The view's back buffer, kept from one frame to the next: its memory is touched once here, so
// that the system's first mapping of its pages is not counted as drawing time.
QImage backBuffer(int k)
{
    QImage image(kWidth * k, kHeight * k, QImage::Format_RGB32);
    const int dotsPerMetre = int(96 / 0.0254 + 0.5);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    return image;
}

// Argument 0: drawing mode; 1: worker threads (0: one per core); 2: oversampling factor (0: none).
void BM_Draw(benchmark::State& state)
{
    Setup s;
    const DrawingMode mode = DrawingMode(state.range(0));
    const int k = std::max(int(state.range(2)), 1);
    SilentProgress silent;
    s.board.ensure(mode, silent);
    QImage image = backBuffer(k);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setClipRect(image.rect());  // as the view clips its back buffer to the window
        QtDeviceContext dc(painter);
        Camera camera = s.scene.camera;
        camera.transform.scaleAll(k);
        camera.transform.clipRect = dc.clipBox();
        BoardDrawing::draw(s.board, dc, camera, mode,
                           {.render = RenderOptions{s.scene.eclairage, &silent, int(state.range(1))}});
        if (state.range(2) > 0)
            BoardSmoothing::run(s.board, dc, camera, mode, silent);
    }
}
// The CPU column counts every thread of the process (the workers too); the goals are on the
// wall time of a quiet machine.
BENCHMARK(BM_Draw)
    ->Args({4, 0, 0})
    ->Args({5, 0, 0})
    ->Args({5, 1, 0})
    ->Args({5, 0, 2})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// p turned by `angle` (radians) about the vertical through `centre`.
Point3d turnedAbout(const Point3d& p, const Point3d& centre, double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const Point3d d = p - centre;
    return centre + Point3d{c * d.x - s * d.y, s * d.x + c * d.y, d.z};
}

// The 3D view's turn of a shaded board (argument: drawing mode), one frame per iteration: the
// eye and the light go round the target by a degree, then the picture is drawn as the view
// draws it, every component and fitting shown. The board itself needs nothing for a turn.
void BM_Turn(benchmark::State& state)
{
    Setup s;
    const DrawingMode mode = DrawingMode(state.range(0));
    SilentProgress silent;
    s.board.ensure(mode, silent);
    QImage image = backBuffer(1);
    Camera camera = s.scene.camera;
    Eclairage lighting = s.scene.eclairage;
    constexpr double kStep = std::numbers::pi / 180;
    for (auto _ : state) {
        camera.eye = turnedAbout(camera.eye, camera.target, kStep);
        camera.updateAngles();
        lighting.position = turnedAbout(lighting.position, camera.target, kStep);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setClipRect(image.rect());
        QtDeviceContext dc(painter);
        camera.transform.clipRect = dc.clipBox();
        BoardDrawing::draw(s.board, dc, camera, mode,
            {.mouseMode = MouseMode::Rotate, .displayFlags = DisplayFlags::allComponents(),
             .render = RenderOptions{lighting, &silent}});
    }
    state.counters["frames_per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Turn)->Arg(5)->Arg(4)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_BuildMesh(benchmark::State& state)
{
    Setup s;
    SilentProgress silent;
    for (auto _ : state) {
        BoardTestAccess::buildMesh(s.board, silent);
        benchmark::DoNotOptimize(s.board.cellMesh().cells.data());
    }
}
BENCHMARK(BM_BuildMesh)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace marelune

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
