// The template board that New opens, a 6'0" shortboard, read from its file and computed: the
// fit gives back the dimensions in the file and the volume is that of such a board.
#include "board/EtatCalcul.h"
#include "board/PlancheStd.h"
#include "io/BoardFile.h"
#include "render/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace marelune {
namespace {

class TemplateBoard : public ::testing::Test {
protected:
    PlancheStd board;
    void SetUp() override
    {
        Scene scene;
        BoardFile::load(MARELUNE_TEST_DATA "/template.mrl", board, scene);
        board.recompute(Recompute::Sections);
    }
};

// The file's dimensions are read in single precision: the fit keeps those values.
TEST_F(TemplateBoard, FitKeepsTheDimensionsOfTheFile)
{
    EXPECT_NEAR(board.getLongueur(), double(182.88f), 1e-9);
    EXPECT_NEAR(board.getHull().samples().maxX() - board.getHull().samples().minX(), double(182.88f), 1e-9);
    EXPECT_NEAR(2 * board.getOutline().samples().maxY(), double(48.9f), 1e-9);
    EXPECT_NEAR(board.getThicknessScaled().samples().maxZ(), double(6.2f), 1e-9);
    EXPECT_NEAR(board.getScoop(), 12, 1e-9);
    EXPECT_NEAR(board.getRocker(), 4.5, 1e-9);
    EXPECT_NEAR(board.getHull().samples().minZ(), 0, 1e-9);
}

TEST_F(TemplateBoard, VolumeIsThatOfAShortboard)
{
    EXPECT_GT(board.getVolume(), 25000);
    EXPECT_LT(board.getVolume(), 32000);
    // No section is wider than the board, and the widest is the board's width.
    double widest = 0;
    for (const Polygone3d& section : board.getIntermediates())
        widest = std::max(widest, 2 * section.maxY());
    EXPECT_LE(widest, 48.9 + 1e-9);
    EXPECT_GT(widest, 48.9 - 0.5);
}

TEST_F(TemplateBoard, FineMeshStaysWithinTheSectionTables)
{
    board.setIntermediateSlices(98);
    board.setMeshesPerSlice(78);
    board.setMeshLevel(true);
    EXPECT_EQ(board.getIntermediates().size(), 100u);
    EXPECT_EQ(board.getMeshStrips().size(), 99u);
    EXPECT_TRUE(board.builtState().has(EtatCalcul::MeshFine));
    EXPECT_GT(board.getVolume(), 25000);
    EXPECT_LT(board.getVolume(), 32000);
}

}  // namespace
}  // namespace marelune
