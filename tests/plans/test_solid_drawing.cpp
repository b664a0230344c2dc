// The shaded 3D pictures: the smoothed solid painted by several threads is the picture one
// thread paints, Stop leaves a usable board, and the flat-shaded pictures fill what they should.
#include "board/BoardFixtures.h"
#include "board/EtatCalcul.h"
#include "geometry/Boitier.h"
#include "geometry/Facettes.h"
#include "plans/BoardDrawing.h"
#include "plans/MeshDrawing.h"
#include "plans/PlansFixtures.h"
#include "platform/Progress.h"
#include "support/StoppingProgress.h"
#include "render/ImageDecoder.h"
#include "render/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace marelune::test {
namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 120;
// A picture the size of a screen, for what shows only on large cells or takes a while to paint.
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 720;

class OneImageDecoder : public ImageDecoder {
public:
    DecodedImage decode(const std::string&) const override
    {
        std::vector<std::uint32_t> pixels(16 * 8);
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = i % 3 == 0 ? 0x2040C0 : 0x10E0F0;
        return {DecodedImage::Status::Decoded, CDib(16, 8, 256, std::move(pixels))};
    }
};

struct Picture {
    std::vector<Colour> pixels;
    int painted = 0;  // pixels that are not the white the device starts with
    int polygons = 0;  // filled by the device (the flat-shaded pictures)
    std::vector<Colour> fills;  // their colours, in drawing order
};

Picture paint(PlancheStd& board, DrawingMode mode, int workers, Progress& progress, ViewPreset preset,
              DisplayFlags flags = DisplayFlags())
{
    RecordingDeviceContext dc(kWidth, kHeight, 254);
    Scene scene;
    scene.camera = fittedCamera(board, preset, mode, kWidth, kHeight);
    scene.eclairage.position = scene.camera.target + Point3d{0, 0, 150};
    SilentProgress silent;
    board.ensure(mode, silent);
    BoardDrawing::draw(board, dc, scene.camera, mode,
        {.displayFlags = flags, .render = RenderOptions{scene.eclairage, &progress, workers}});
    Picture picture;
    picture.polygons = int(dc.of(Recorded::Polygon).size());
    for (const Recorded& polygon : dc.of(Recorded::Polygon))
        picture.fills.push_back(polygon.brush);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            picture.pixels.push_back(dc.pixel(x, y));
            picture.painted += dc.pixel(x, y) != 0xFFFFFF;
        }
    return picture;
}

TEST(MeshDrawing, ThreadsPaintTheSamePictureAsOneThread)
{
    auto board = loadedBoard("gun_v41.mrl");
    BoardTestAccess::decoration(*board).width = 60;
    BoardTestAccess::decoration(*board).height = 30;
    board->loadDecoration(OneImageDecoder());
    SilentProgress silent;
    for (const DrawingMode mode : {DrawingMode::SolidSmoothed, DrawingMode::Decoration})
        for (const ViewPreset preset : {ViewPreset::Perspective, ViewPreset::Bottom}) {
            const Picture one = paint(*board, mode, 1, silent, preset);
            EXPECT_GT(one.painted, kWidth * kHeight / 20) << "the board covers part of the picture";
            for (const int workers : {2, 3, 5})
                EXPECT_EQ(paint(*board, mode, workers, silent, preset).pixels, one.pixels)
                    << int(mode) << " with " << workers << " workers";
        }
    EXPECT_NE(paint(*board, DrawingMode::Decoration, 2, silent, ViewPreset::Perspective).pixels,
              paint(*board, DrawingMode::SolidSmoothed, 2, silent, ViewPreset::Perspective).pixels)
        << "the image shows on the deck";
}

// The board's cell mesh alone, painted into a white picture of width x height pixels.
std::vector<Colour> meshPicture(PlancheStd& board, ViewPreset preset, int width, int height, PixelShading shading,
                               Progress& progress)
{
    RecordingDeviceContext dc(width, height, 254);
    Scene scene;
    scene.camera = fittedCamera(board, preset, DrawingMode::SolidSmoothed, width, height);
    scene.eclairage.position = scene.camera.target + Point3d{0, 0, 150};
    SilentProgress silent;
    board.ensure(DrawingMode::SolidSmoothed, silent);
    MeshDrawing::draw(board, dc, scene, false, progress, 2, shading);
    std::vector<Colour> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(dc.pixel(x, y));
    return pixels;
}

// The drawing works each pixel out along the row from the cell's constant parts and takes some
// pixels from their neighbours; at the size of a screen, against the formula applied to every
// pixel, at most one pixel of the board in a thousand may be off by more than one level.
TEST(MeshDrawing, FastShadingStaysWithinOneLevelOfTheFormula)
{
    for (const char* file : {"gun_v41.mrl", "windsurf_v4.mrl"})
        for (const ViewPreset preset : {ViewPreset::Perspective, ViewPreset::Bottom, ViewPreset::Side}) {
            auto board = loadedBoard(file);
            SilentProgress silent;
            const std::vector<Colour> exact =
                meshPicture(*board, preset, kScreenWidth, kScreenHeight, PixelShading::PerPixel, silent);
            const std::vector<Colour> fast =
                meshPicture(*board, preset, kScreenWidth, kScreenHeight, PixelShading::Incremental, silent);
            int painted = 0;
            int offByMore = 0;
            for (std::size_t i = 0; i < exact.size(); ++i) {
                painted += exact[i] != 0xFFFFFF;
                const Colour a = exact[i];
                const Colour b = fast[i];
                offByMore += std::abs(redOf(a) - redOf(b)) > 1 || std::abs(greenOf(a) - greenOf(b)) > 1 ||
                             std::abs(blueOf(a) - blueOf(b)) > 1;
            }
            EXPECT_GT(painted, kScreenWidth * kScreenHeight / 50) << file << " " << int(preset);
            EXPECT_LE(offByMore * 1000, painted)
                << file << " " << int(preset) << ": " << offByMore << " of " << painted;
        }
}

TEST(MeshDrawing, StopLeavesWhatWasPaintedAndTheNextDrawingIsWhole)
{
    auto board = loadedBoard("gun_v41.mrl");
    StoppingProgress stop(1);
    const Picture stopped = paint(*board, DrawingMode::SolidSmoothed, 2, stop, ViewPreset::Perspective);
    EXPECT_EQ(stopped.painted, 0) << "Stop at the first look paints nothing";
    EXPECT_EQ(stop.opened, stop.closed);

    SilentProgress silent;
    const Picture whole = paint(*board, DrawingMode::SolidSmoothed, 2, silent, ViewPreset::Perspective);
    EXPECT_GT(whole.painted, 0);
    EXPECT_EQ(paint(*board, DrawingMode::SolidSmoothed, 1, silent, ViewPreset::Perspective).pixels, whole.pixels);
}

int paintedPixels(const std::vector<Colour>& picture)
{
    return int(std::count_if(picture.begin(), picture.end(), [](Colour c) { return c != 0xFFFFFF; }));
}

// Stop pressed while two workers paint (at the third look, a few milliseconds into a screen-sized
// picture worked out pixel by pixel): the drawing ends there with part of the board painted, the board
// and its mesh are as they were, and the next drawing is whole.
TEST(MeshDrawing, StopPartWayThroughAThreadedDrawingLeavesAPartialPictureAndTheBoardIntact)
{
    constexpr int kStopAt = 3;
    auto board = loadedBoard("gun_v41.mrl");
    SilentProgress silent;
    const std::vector<Colour> whole =
        meshPicture(*board, ViewPreset::Perspective, kScreenWidth, kScreenHeight, PixelShading::PerPixel, silent);
    const std::size_t cells = board->cellMesh().cells.size();
    const Maille firstCell = board->cellMesh().cells.front();

    StoppingProgress stop(kStopAt);
    const std::vector<Colour> stopped =
        meshPicture(*board, ViewPreset::Perspective, kScreenWidth, kScreenHeight, PixelShading::PerPixel, stop);
    EXPECT_EQ(stop.pumps, kStopAt) << "no look after Stop";
    EXPECT_EQ(stop.opened, 1);
    EXPECT_EQ(stop.closed, 1);
    EXPECT_LT(paintedPixels(stopped), paintedPixels(whole));

    EXPECT_EQ(board->cellMesh().cells.size(), cells);
    EXPECT_TRUE(board->builtState().has(EtatCalcul::RenderSurfaceBuilt));
    EXPECT_EQ(board->cellMesh().cells.front().vertexNormals, firstCell.vertexNormals);
    EXPECT_EQ(
        meshPicture(*board, ViewPreset::Perspective, kScreenWidth, kScreenHeight, PixelShading::PerPixel, silent),
        whole);
}

// A cell turned away from the eye is never painted: from above the cells of the deck are painted
// and those of the bottom are not, from below the other way round. Deck and bottom are told
// apart by the direction of the cells' normals, not by the drawing's own test.
TEST(MeshDrawing, CellsTurnedAwayFromTheEyeAreNeverPainted)
{
    auto board = loadedBoard("gun_v41.mrl");
    SilentProgress silent;
    board->ensure(DrawingMode::SolidSmoothed, silent);
    const CellMesh& mesh = board->cellMesh();
    for (const ViewPreset preset : {ViewPreset::Top, ViewPreset::Bottom}) {
        const Camera camera = fittedCamera(*board, preset, DrawingMode::SolidSmoothed, kWidth, kHeight);
        const std::vector<const Maille*> painted = MeshDrawing::cellsToPaint(mesh, camera);
        const double up = preset == ViewPreset::Top ? 1 : -1;  // towards the eye
        int facing = 0;
        for (const Maille& cell : mesh.cells) {
            const bool isPainted = std::find(painted.begin(), painted.end(), &cell) != painted.end();
            if (cell.normal().z * up < -0.05)
                EXPECT_FALSE(isPainted) << "cell " << cell.index << " faces away from the eye";
            else if (cell.normal().z * up > 0.05) {
                EXPECT_TRUE(isPainted) << "cell " << cell.index << " faces the eye";
                ++facing;
            }
        }
        EXPECT_GT(facing, int(mesh.cells.size()) / 4);
        EXPECT_LT(painted.size(), mesh.cells.size());
    }
}

TEST(SolidDrawing, EveryShadedModeFillsTheBoardAndAPrinterGetsNoProgressWindow)
{
    auto board = loadedBoard("windsurf_v4.mrl");
    for (const DrawingMode mode : {DrawingMode::SolidFast, DrawingMode::SolidSmoothed, DrawingMode::ShapeLines1,
                                   DrawingMode::ShapeLines2}) {
        StoppingProgress never(1 << 30);
        const Picture picture = paint(*board, mode, 2, never, ViewPreset::Perspective);
        EXPECT_GT(picture.painted + picture.polygons, 100) << int(mode);
        EXPECT_EQ(never.opened, never.closed) << int(mode);
    }

    RecordingDeviceContext printer(kWidth, kHeight, 254);
    printer.printer = true;
    StoppingProgress never(1 << 30);
    const Camera camera = fittedCamera(*board, ViewPreset::Perspective, DrawingMode::SolidFast, kWidth, kHeight);
    BoardDrawing::draw(*board, printer, camera, DrawingMode::SolidFast,
        {.render = RenderOptions{Eclairage{}, &never, 1}});
    EXPECT_EQ(never.opened, 0);
    EXPECT_GT(never.pumps, 0) << "the loop still looks for Stop";
}

// The fittings' shine (Board > Properties > Colors) is their highlight in the shaded pictures,
// apart from the board's own.
TEST(SolidDrawing, TheFittingsShineChangesTheFittingsAndNotTheBoard)
{
    auto board = loadedBoard("windsurf_v4.mrl");
    ASSERT_TRUE(board->hasFittings());
    const DisplayFlags withFittings = DisplayFlags().with(Shown::Fittings);
    for (const DrawingMode mode : {DrawingMode::SolidFast, DrawingMode::SolidSmoothed}) {
        SCOPED_TRACE(int(mode));
        SilentProgress silent;
        // The pixels of the smoothed surface and the colours of the flat-shaded faces.
        const auto picture = [&](int shine, DisplayFlags flags) {
            board->setFittingsCoef(shine);
            // Seen from above under a light above: the fittings' tops catch the highlight.
            const Picture p = paint(*board, mode, 1, silent, ViewPreset::Top, flags);
            return std::pair(p.pixels, p.fills);
        };
        const auto mat = picture(0, withFittings);
        EXPECT_NE(picture(40, withFittings), mat);
        const auto boardOnly = picture(0, DisplayFlags());
        EXPECT_EQ(picture(40, DisplayFlags()), boardOnly) << "the board keeps its own shine";
        board->forEachFitting([](const Boitier& fitting) { EXPECT_EQ(fitting.reflexion(), 40); });
    }
}

TEST(SolidDrawing, ShapeLineSolidsHoldFiveOrSevenFacetsPerPairOfSections)
{
    auto board = loadedBoard("gun_v41.mrl");
    BoardTestAccess::buildShapeSolid(*board, CutSet::Bevel);
    BoardTestAccess::buildShapeSolid(*board, CutSet::Angle);
    const int sections = int(board->getCoreSections().size());
    EXPECT_EQ(board->shapeSolid(CutSet::Bevel)->facetCount(), 5 * (sections - 1));
    EXPECT_EQ(board->shapeSolid(CutSet::Angle)->facetCount(), 7 * (sections - 1));
    // The first row is the tail point repeated: the first facet of each row pair starts there.
    EXPECT_EQ((*board->shapeSolid(CutSet::Bevel))[0], board->getIntermediates()[0][0]);
    EXPECT_EQ((*board->shapeSolid(CutSet::Bevel))[3], board->getCoreSections()[1][0]);
}

}  // namespace
}  // namespace marelune::test
