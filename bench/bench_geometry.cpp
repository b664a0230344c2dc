// The curve work that runs on every mouse move of the design view: resampling a dragged curve,
// projecting a dense outline for drawing, and the curvature stations of the intermediate sections.
#include "geometry/CourbeBezier.h"
#include "geometry/Polygone3d.h"
#include "render/Camera.h"
#include "render/Polygone3dDrawing.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace marelune {
namespace {

// A half outline of ten control points from the tail (x = 0) to the nose (x = 230 cm) with
// continuous handles a third of the way to the neighbours.
CourbeBezier outline(double precision)
{
    constexpr int n = 10;
    CourbeBezier curve(n, precision);
    curve.setShape(false, Mirror::AboutY, PlaneCode::XY);
    {
        const CourbeBezier::Batch batch(curve);
        for (int i = 0; i < n; ++i) {
            const double x = 230.0 * i / (n - 1);
            const Point3d p{x, 28 * std::sin(3.14159 * i / (n - 1)), 0};
            const Point3d step{230.0 / (n - 1) / 3, 0, 0};
            curve.setPoint(i, p, p - step, p + step, TangentType::Continuous);
        }
    }
    return curve;
}

// A dense half outline: n samples along a smooth plan shape.
Polygone3d denseOutline(int n)
{
    Polygone3d list(n, false, Mirror::AboutY);
    list.setPlan(PlaneCode::XY);
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / (n - 1);
        list[i] = {230 * t, 28 * std::sin(3.14159 * t) * (1 - 0.3 * t * t), 0};
    }
    return list;
}

void resampleOutline(benchmark::State& state)
{
    CourbeBezier curve = outline(double(state.range(0)));
    for (auto _ : state) {
        curve.resample();
        benchmark::DoNotOptimize(&curve.samples()[0]);
    }
    state.counters["samples"] = curve.samples().count();
}
BENCHMARK(resampleOutline)->Arg(1)->Arg(20);

void curvatureStations(benchmark::State& state)
{
    const Polygone3d list = denseOutline(2000);
    for (auto _ : state)
        benchmark::DoNotOptimize(list.curvatureStations(98));
}
BENCHMARK(curvatureStations);

void projectMirroredOutline(benchmark::State& state)
{
    const Polygone3d list = denseOutline(2000);
    Camera camera;
    camera.eye = {0, 0, 200};
    camera.roll = -1.5707963267948966;
    camera.updateAngles();
    for (auto _ : state)
        benchmark::DoNotOptimize(projectThrough(camera, list, Projection::Absolute));
}
BENCHMARK(projectMirroredOutline);

}  // namespace
}  // namespace marelune
