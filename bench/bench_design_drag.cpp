// One step of a drag in the design view, as the shaper feels it with real-time recompute on: an
// outline control point of the template board moves, the document recomputes what the outline
// change makes stale, and a 1920 x 1080 design view redraws its back buffer; then the same with
// the board's 3D wire view redrawn as well. Runs the real widgets on the offscreen platform, in
// the tests' stand-in for the program around them.
#include "views/CMareluneDoc.h"
#include "board/ChangeMask.h"
#include "board/Composant.h"
#include "board/DisplayFlags.h"
#include "board/PlancheStd.h"
#include "support/FakeHost.h"
#include "views/Vue2d.h"
#include "views/Vue3d.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace marelune {
namespace {

struct DragScene {
    test::FakeHost host;
    CMareluneDoc doc{host};
    std::unique_ptr<Vue2d> design;
    std::unique_ptr<Vue3d> wire;
    Point2d from;

    explicit DragScene(bool with3d)
    {
        doc.OnOpenDocument(QStringLiteral(MARELUNE_TEST_DATA "/template.mrl"));
        design = std::make_unique<Vue2d>(doc);
        design->resize(1920, 1080);
        design->show();
        if (with3d) {
            wire = std::make_unique<Vue3d>(doc);
            wire->resize(1920, 1080);
            wire->show();
        }
        QApplication::processEvents();
        PlancheStd& board = doc.editedBoard();
        const int i = board.getOutline().pointCount() / 2;
        const Camera& camera = design->camera();
        from = camera.transform.worldToLogical(camera.project(board.getOutline().points()[i], true));
        bool redraw = false;
        board.selectAt(camera, from, design->displayFlags(), redraw);
    }

    // Moves the point 1 mm one way or the other, recomputes and redraws what shows the board.
    void step(int k)
    {
        const double d = (k % 2 ? 1 : -1) * design->camera().transform.scale * 0.1;
        doc.editedBoard().dragSelection(design->camera(), {from.x, from.y + d}, design->displayFlags());
        doc.OnBoardChanged(ChangeMask::ofEditIn(design->displayFlags()));
        design->viewport()->repaint();
        if (wire)
            wire->viewport()->repaint();
    }
};

void BM_DragStep(benchmark::State& state)
{
    DragScene scene(state.range(0) == 1);
    int k = 0;
    for (auto _ : state)
        scene.step(++k);
}
BENCHMARK(BM_DragStep)->Arg(0)->ArgName("with3dView")->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace marelune

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
