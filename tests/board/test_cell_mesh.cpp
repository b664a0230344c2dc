// The cell mesh of the smoothed solid: its shape, its corner normals, Stop while building, and
// the surface picks and decoration placement that rely on it.
#include "board/BoardFixtures.h"
#include "board/Composant.h"
#include "board/EtatCalcul.h"
#include "platform/Progress.h"
#include "support/StoppingProgress.h"
#include "render/Camera.h"

#include <gtest/gtest.h>

namespace marelune::test {
namespace {

// The mesh is laid out as s - 1 rows of f cells, one row between each pair of neighbouring
// sections. The first f / 2 cells of a row are the mirror images, across y = 0, of the last f / 2
// in reverse order.
TEST(CellMesh, RowsOfTwoHalvesThatMirrorEachOther)
{
    auto board = loadedBoard("gun_v41.mrl");
    SilentProgress silent;
    BoardTestAccess::buildMesh(*board, silent);
    const CellMesh& mesh = board->cellMesh();
    // Only sections that exist and are active count, so the smaller of the two numbers bounds the
    // rows.
    const int s = std::min(board->getActiveIntermediates(), int(board->getIntermediates().size()));
    const int f = mesh.cellsPerRow;
    ASSERT_GT(f, 0);
    // The halves pair cell j with cell f - 1 - j, which needs an even row length.
    ASSERT_EQ(f % 2, 0);
    // For example, 10 sections and 16 cells per row give 9 * 16 = 144 cells.
    EXPECT_EQ(int(mesh.cells.size()), (s - 1) * f) << "(S - 1) * 2 * (d - 1) cells";
    EXPECT_TRUE(board->builtState().has(EtatCalcul::RenderSurfaceBuilt));

    for (int row = 0; row < s - 1; ++row) {
        for (int j = 0; j < f / 2; ++j) {
            const Maille& cell = mesh.cells[std::size_t(row * f + j)];
            // With f = 8, cell 0 pairs with cell 7 and cell 3 with cell 4, in every row.
            const Maille& twin = mesh.cells[std::size_t(row * f + f - 1 - j)];
            // The twin walks the mirrored corners the other way round: c0 <-> c1, c2 <-> c3.
            for (const auto& [a, b] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{2, 3}, std::pair{3, 2}}) {
                EXPECT_DOUBLE_EQ(cell[a].x, twin[b].x);
                // Only y changes sign: the twin is mirrored across the centre plane, at the same
                // station and height.
                EXPECT_DOUBLE_EQ(cell[a].y, -twin[b].y);
                EXPECT_DOUBLE_EQ(cell[a].z, twin[b].z);
            }
        }
    }
    // In the middle of the board every corner normal is known, and a corner shared by two
    // cells has one normal, between theirs.
    const int i = (s / 2) * f + 1;
    // The second cell of the middle row has a cell before it in the row and a full row below it,
    // so none of its corners lies on the mesh's edge.
    const Maille& inner = mesh.cells[std::size_t(i)];
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(inner.cornerFlags[std::size_t(c)], 1);
    const Maille& next = mesh.cells[std::size_t(i + 1)];
    // Corner 1 of a cell is corner 0 of the next cell in the row, so the shared vertex must carry
    // one and the same normal.
    EXPECT_EQ(inner.vertexNormals[1], next.vertexNormals[0]);
    // A dot product above 0.9 keeps the corner normal within about 26 degrees of the cell's flat
    // normal.
    EXPECT_GT(dot(inner.vertexNormals[1], inner.normal()), 0.9);
    EXPECT_EQ(inner.neighbours.next, i + 1);
    EXPECT_EQ(inner.neighbours.below, i - f);
}

TEST(CellMesh, StopWhileBuildingLeavesAPartialMeshMarkedBuiltUntilTheNextChange)
{
    auto board = loadedBoard("gun_v41.mrl");
    // The progress asks to stop after three steps, and the mesh stops after three rows.
    StoppingProgress stop(3);
    BoardTestAccess::buildMesh(*board, stop);
    const CellMesh& mesh = board->cellMesh();
    EXPECT_EQ(int(mesh.cells.size()), 3 * mesh.cellsPerRow) << "three rows, then Stop";
    // The progress is opened and closed exactly once, even when the build is stopped.
    EXPECT_EQ(stop.opened, 1);
    EXPECT_EQ(stop.closed, 1);
    EXPECT_TRUE(board->builtState().has(EtatCalcul::RenderSurfaceBuilt));

    // Only a change clears the built flag; the partial mesh would otherwise be drawn as it stands.
    board->changed(Composant::Outline);
    EXPECT_FALSE(board->builtState().has(EtatCalcul::RenderSurfaceBuilt));
    SilentProgress silent;
    board->ensure(DrawingMode::SolidSmoothed, silent);
    EXPECT_GT(int(board->cellMesh().cells.size()), 3 * board->cellMesh().cellsPerRow);
}

TEST(CellMesh, SurfacePickFindsTheBoardFromAboveAndNothingBesideIt)
{
    auto board = loadedBoard("gun_v41.mrl");
    const double middle = board->getLongueur() / 2;
    // Picking reads the mesh as it stands: none built, nothing found, and nothing built.
    EXPECT_EQ(board->pickSurface(Segment3d({middle, 0, -5}, {middle, 0, 95})), -1);
    EXPECT_FALSE(board->builtState().has(EtatCalcul::RenderSurfaceBuilt));
    board->ensure(DrawingMode::SolidSmoothed);
    EXPECT_GE(board->pickSurface(Segment3d({middle, 0, -5}, {middle, 0, 95})), 0);
    // The same segment moved 200 cm off the centre line passes beside the board.
    EXPECT_EQ(board->pickSurface(Segment3d({middle, 200, -5}, {middle, 200, 95})), -1);
    EXPECT_EQ(board->pickSurface(Segment3d({-50, 0, -5}, {-50, 0, 95})), -1) << "behind the tail";
}

TEST(CellMesh, TextureCoordinatesFollowTheDecorationPosition)
{
    auto board = loadedBoard("gun_v41.mrl");
    SilentProgress silent;
    BoardTestAccess::buildMesh(*board, silent);
    // The cell picked is the first cell of row 4.
    const Maille& cell = board->cellMesh().cells[std::size_t(board->cellMesh().cellsPerRow * 4)];
    const Point2d before = board->cellMesh().texturePoint(cell, cell[0]);
    // Texture coordinates are measured from the decoration position, so moving it by (10, 4) moves
    // a fixed point's coordinates by (-10, -4).
    board->setDecorationPosition(board->getDecorationPosition() + Point3d{10, 4, 0});
    const Point2d after = board->cellMesh().texturePoint(cell, cell[0]);
    EXPECT_NEAR(after.x, before.x - 10, 1e-9);
    EXPECT_NEAR(after.y, before.y - 4, 1e-9);

    const Point3d centre = board->decorationCentre();
    // Moving the decoration centre to the point it already has must leave it exactly as it was.
    board->moveDecorationCentre(centre, true);
    EXPECT_EQ(board->decorationCentre(), centre) << "moving to its own centre changes nothing";
}

}  // namespace
}  // namespace marelune::test
