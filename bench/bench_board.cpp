// The board's hot paths on the template shortboard: the full rebuild of the surface with its
// mesh strips (after a load or a change of all components) at the default and the maximum
// settings, the rebuild after one outline point is dragged (every mouse move with real-time
// recompute on), reading the board file, and importing a .brd board (goal: at most 0.2 ms).
#include "board/Composant.h"
#include "board/PlancheStd.h"
#include "io/BoardFile.h"
#include "io/BrdFile.h"
#include "render/Scene.h"
#include "support/BoardTestAccess.h"

#include <benchmark/benchmark.h>

namespace marelune {
namespace {

const char* const kTemplate = MARELUNE_TEST_DATA "/template.mrl";

void loadTemplate(PlancheStd& board)
{
    Scene scene;
    BoardFile::load(kTemplate, board, scene);
}

void BM_LoadTemplate(benchmark::State& state)
{
    for (auto _ : state) {
        PlancheStd board;
        loadTemplate(board);
        benchmark::DoNotOptimize(board.getSliceCount());
    }
}
BENCHMARK(BM_LoadTemplate)->Unit(benchmark::kMicrosecond);

// Reading a .brd file and turning it into a board: the outline developed along the rocker, the
// thickness refitted, the slices scaled.
void BM_LoadBrd(benchmark::State& state)
{
    for (auto _ : state) {
        PlancheStd board;
        BrdFile::load(MARELUNE_TEST_DATA "/brd/shortboard.brd", board);
        benchmark::DoNotOptimize(board.getSliceCount());
    }
}
BENCHMARK(BM_LoadBrd)->Unit(benchmark::kMicrosecond);

// Argument 0: the settings of the file; 1: the maximum settings (98 intermediate slices, 78
// meshes per slice, 38 lines, accuracy 20).
void BM_RecomputeWithMesh(benchmark::State& state)
{
    PlancheStd board;
    loadTemplate(board);
    if (state.range(0) == 1) {
        board.setIntermediateSlices(98);
        board.setMeshesPerSlice(78);
        board.setLineCount(38);
        board.setPrecision(20);
    }
    for (auto _ : state) {
        BoardTestAccess::built(board) = {};  // nothing built, as after reading the file
        board.recompute(Recompute::Sections);
        BoardTestAccess::buildMeshStrips(board);
        benchmark::DoNotOptimize(board.getVolume());
    }
    state.counters["sections"] = board.getActiveIntermediates();
    state.counters["hull samples"] = board.getHull().samples().count();
}
BENCHMARK(BM_RecomputeWithMesh)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_OutlineEdit(benchmark::State& state)
{
    PlancheStd board;
    loadTemplate(board);
    board.recompute(Recompute::Sections);
    double step = 0.1;
    for (auto _ : state) {
        BoardTestAccess::outline(board).move(2, {0, step, 0});
        board.changed(Composant::Outline);
        step = -step;
        benchmark::DoNotOptimize(board.getVolume());
    }
}
BENCHMARK(BM_OutlineEdit)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace marelune
