// The smoothed solid on an image: painted straight into the image's memory by several workers, it
// is the picture painted through the painter (a clip that leaves pixels out makes the device take
// the rows one at a time), whatever the view.
#include "board/BoardFixtures.h"
#include "plans/MeshDrawing.h"
#include "plans/PlansFixtures.h"
#include "platform/Progress.h"
#include "qt/QtDeviceContext.h"
#include "render/Scene.h"

#include <QImage>
#include <QPainter>
#include <QRegion>

#include <gtest/gtest.h>

namespace marelune::test {
namespace {

TEST(SolidInMemory, IsThePicturePaintedThroughThePainter)
{
    constexpr int kWidth = 320;
    constexpr int kHeight = 160;
    auto board = loadedBoard("gun_v41.mrl");
    SilentProgress silent;
    board->ensure(DrawingMode::SolidSmoothed, silent);
    for (const ViewPreset preset : {ViewPreset::Perspective, ViewPreset::Bottom}) {
        Scene scene;
        scene.camera = fittedCamera(*board, preset, DrawingMode::SolidSmoothed, kWidth * 254.0 / 96,
                                    kHeight * 254.0 / 96);
        scene.eclairage.position = scene.camera.target + Point3d{0, 0, 150};
        QImage blank(kWidth, kHeight, QImage::Format_RGB32);
        blank.setDotsPerMeterX(qRound(96 / 0.0254));
        blank.setDotsPerMeterY(qRound(96 / 0.0254));
        blank.fill(Qt::white);
        QImage direct = blank.copy();
        QImage throughPainter = blank.copy();
        {
            QtDeviceContext dc(direct);
            ASSERT_TRUE(dc.pixelMemory());
            MeshDrawing::draw(*board, dc, scene, false, silent, 2);
        }
        {
            QPainter painter(&throughPainter);
            // A clip that leaves out a corner the board does not reach.
            painter.setClipRegion(QRegion(throughPainter.rect()).subtracted(QRect(0, 0, 1, 1)));
            QtDeviceContext dc(painter);
            ASSERT_FALSE(dc.pixelMemory());
            MeshDrawing::draw(*board, dc, scene, false, silent, 2);
        }
        EXPECT_NE(direct, blank) << "the board shows";
        EXPECT_EQ(direct, throughPainter) << int(preset);
    }
}

}  // namespace
}  // namespace marelune::test
