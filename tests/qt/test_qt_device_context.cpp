// Drawing through Qt: logical 0.1 mm units with y up must land on the right pixels of an
// image, fills, dotted pens, texts and pixel access must work, and a PDF must come out.
#include "platform/Progress.h"
#include "platform/UserError.h"
#include "qt/QtDeviceContext.h"
#include "render/PixelSmoothing.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRegion>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace marelune {
namespace {

constexpr Colour white = 0xFFFFFF;
constexpr Colour black = 0;

// A white image of the given resolution in pixels per inch.
QImage paper(int width, int height, int ppi)
{
    // Qt keeps resolution in dots per metre: 254 ppi gives 10000, so one pixel is 0.1 mm, the size
    // of one logical unit.
    QImage image(width, height, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(ppi / 0.0254));
    image.setDotsPerMeterY(qRound(ppi / 0.0254));
    image.fill(Qt::white);
    return image;
}

Colour at(const QImage& image, int x, int y)
{
    // Rebuilt from its components so that the alpha byte of the QRgb takes no part in the
    // comparisons with white and black.
    const QRgb c = image.pixel(x, y);
    return rgb(qRed(c), qGreen(c), qBlue(c));
}

TEST(QtDeviceContext, LogicalLineLandsOnTheDevicePixelsOfItsResolution)
{
    QImage image = paper(500, 100, 100);
    {
        QtDeviceContext dc(image);
        EXPECT_EQ(dc.pixelsPerInchX(), 100);
        dc.setPen({PenStyle::Solid, 0, black});
        dc.moveTo(0, -100);
        dc.lineTo(1000, -100);  // 10 cm at y = -1 cm: row round(100 * 100 / 254) = 39
    }
    // 1000 units are 10 cm, or 3.937 in, which is 393.7 pixels at 100 ppi; columns 393 to 395 go
    // unchecked because the rounded end of the line may fall there.
    for (int x = 0; x < 393; ++x) {
        ASSERT_EQ(at(image, x, 39), black) << "x = " << x;
        ASSERT_EQ(at(image, x, 38), white) << "x = " << x;
        ASSERT_EQ(at(image, x, 40), white) << "x = " << x;
    }
    for (int x = 396; x < 500; ++x)
        ASSERT_EQ(at(image, x, 39), white) << "x = " << x;
}

TEST(QtDeviceContext, MapsTheAreaBothWays)
{
    QImage image = paper(254, 127, 254);  // one pixel = one logical unit
    QtDeviceContext dc(image);
    // The logical y axis points up: device row 20 is logical y = -20.
    EXPECT_EQ(dc.deviceToLogical(10, 20), (LogicalPoint{10, -20}));
    // The clip box spans the whole image, from logical y = 0 at the top down to -127 at the
    // bottom.
    EXPECT_EQ(dc.clipBox(), (LogicalRect{0, 0, 254, -127}));
    EXPECT_EQ(dc.pageSize(), (LogicalSize{254, 127}));
    EXPECT_FALSE(dc.isPrinter());
}

TEST(QtDeviceContext, PolygonIsFilledWithTheBrushAndEdgedWithThePen)
{
    QImage image = paper(200, 200, 254);
    const Colour red = rgb(255, 0, 0), blue = rgb(0, 0, 255);
    {
        QtDeviceContext dc(image);
        dc.setPen({PenStyle::Solid, 0, blue});
        dc.setBrush(red);
        const std::vector<LogicalPoint> square{{20, -20}, {120, -20}, {120, -120}, {20, -120}};
        dc.polygon(square);
        EXPECT_EQ(dc.brush(), red);
    }
    EXPECT_EQ(at(image, 70, 70), red);
    // Both checked points lie on the square's edges at x = 20 and y = 20, which take the blue pen
    // rather than the red fill.
    EXPECT_EQ(at(image, 20, 70), blue);
    EXPECT_EQ(at(image, 70, 20), blue);
    EXPECT_EQ(at(image, 10, 70), white);
    EXPECT_EQ(at(image, 150, 150), white);
}

TEST(QtDeviceContext, EllipseAndRectangleFillTheirBox)
{
    QImage image = paper(200, 100, 254);
    const Colour green = rgb(0, 255, 0);
    {
        QtDeviceContext dc(image);
        dc.setBrush(green);
        dc.ellipse({10, -10, 90, -90});
        dc.rectangle({110, -10, 190, -90});
    }
    EXPECT_EQ(at(image, 50, 50), green);
    // (12, 12) lies inside the box from 10 to 90 but 53.7 pixels from its centre at (50, 50),
    // beyond the radius of 40.
    EXPECT_EQ(at(image, 12, 12), white) << "the ellipse leaves its box's corners";
    EXPECT_EQ(at(image, 150, 50), green);
    EXPECT_EQ(at(image, 112, 12), green);
}

TEST(QtDeviceContext, DottedPenLeavesGapsAndWidePenIsThick)
{
    QImage image = paper(200, 100, 254);
    {
        QtDeviceContext dc(image);
        dc.setPen({PenStyle::Dotted, 0, black});
        dc.moveTo(0, -20);
        dc.lineTo(200, -20);
        dc.setPen({PenStyle::Solid, 10, black});  // 1 mm: 10 pixels at 254 ppi
        dc.moveTo(20, -60);
        dc.lineTo(180, -60);
    }
    int inked = 0;
    // Over 180 columns, a dotted line must ink more than 30 and fewer than 150 of them: neither
    // nothing nor a solid stroke.
    for (int x = 10; x < 190; ++x)
        inked += at(image, x, 20) == black;
    EXPECT_GT(inked, 30);
    EXPECT_LT(inked, 150);
    // A 10-pixel pen centred on row 60 covers rows 56 and 64, while rows 50 and 70 lie outside it.
    for (const int y : {56, 60, 64})
        EXPECT_EQ(at(image, 100, y), black) << y;
    EXPECT_EQ(at(image, 100, 50), white);
    EXPECT_EQ(at(image, 100, 70), white);
}

TEST(QtDeviceContext, TextHasAPositiveExtentAndIsDrawnWhereAligned)
{
    QImage image = paper(600, 200, 254);
    const Font arial{"Arial", 12, false};
    {
        QtDeviceContext dc(image);
        dc.setFont(arial);
        EXPECT_EQ(dc.font(), arial);
        const LogicalSize extent = dc.textExtent("Volume");
        EXPECT_GT(extent.cx, 0);
        EXPECT_GT(extent.cy, 0);
        // 12 points are 4.2 mm: the text height is about that, a little more.
        EXPECT_GT(extent.cy, 35);
        EXPECT_LT(extent.cy, 70);
        EXPECT_LT(dc.textExtent("Vol").cx, extent.cx);
        EXPECT_EQ(dc.textExtent("").cx, 0);

        dc.setTextColour(black);
        dc.setTextAlign(AlignRight | AlignBottom);
        // Logical (500, -150) is pixel (500, 150) at 254 ppi.
        dc.textOut(500, -150, "Volume");
    }
    // Right and bottom aligned at (500, 150): ink lies left of x = 500 and above y = 150 only.
    bool inkInside = false, inkOutside = false;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 600; ++x) {
            if (at(image, x, y) == white)
                continue;
            (x <= 501 && y <= 151 && x >= 350 && y >= 90 ? inkInside : inkOutside) = true;
        }
    EXPECT_TRUE(inkInside);
    EXPECT_FALSE(inkOutside);
}

TEST(QtDeviceContext, PixelsAndRunsReadBackAsWritten)
{
    QImage image = paper(50, 20, 96);
    const Colour c = rgb(12, 34, 56);
    QtDeviceContext dc(image);
    dc.setPixel(3, 4, c);
    EXPECT_EQ(dc.pixel(3, 4), c);
    EXPECT_EQ(dc.pixel(4, 4), white);
    // The run's ends are both inclusive, as the reads of columns 10 to 19, then 9 and 20, check.
    dc.horizontalRun(10, 19, 7, rgb(200, 100, 0));
    for (int x = 10; x <= 19; ++x)
        EXPECT_EQ(dc.pixel(x, 7), rgb(200, 100, 0)) << x;
    EXPECT_EQ(dc.pixel(9, 7), white);
    EXPECT_EQ(dc.pixel(20, 7), white);
    // A read outside the image reports white rather than failing.
    EXPECT_EQ(dc.pixel(-1, 0), white) << "outside the image reads as paper";
    EXPECT_EQ(dc.pixel(50, 0), white);
}

// The oversampled picture's smoothing works in place and shares its rows out among threads only
// on an image in memory (clipped to all of it at most); the bands meet without a seam, so any
// number of workers gives the same picture, and it is the picture the filter gives row by row
// through the painter.
TEST(QtDeviceContext, SmoothingInBandsGivesOnePictureForAnyNumberOfWorkers)
{
    QImage noise = paper(97, 61, 96);
    std::uint32_t seed = 12345;
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x) {
            // The fixed seed gives the same noise on every run; the top 24 bits of the state
            // become the colour, and alpha is forced opaque.
            seed = seed * 1664525u + 1013904223u;
            noise.setPixel(x, y, 0xFF000000 | (seed >> 8));
        }
    const auto smoothed = [&](int workers) {
        QImage image = noise.copy();
        QtDeviceContext dc(image);
        EXPECT_TRUE(dc.pixelMemory());
        SilentProgress silent;
        PixelSmoothing::smooth(dc, {3, 2, 90, 58}, silent, false, workers);
        return image;
    };
    const QImage one = smoothed(1);
    EXPECT_NE(one, noise);
    // 100 workers are more than the image's 61 rows.
    for (const int workers : {2, 3, 7, 100})
        EXPECT_EQ(smoothed(workers), one) << workers << " workers";

    QImage image = noise.copy();
    {
        QPainter wholeClip(&image);
        wholeClip.setClipRect(image.rect());
        // A clip that equals the whole image still counts as pixel memory, so the band path stays
        // open to it.
        EXPECT_TRUE(QtDeviceContext(wholeClip).pixelMemory()) << "a view clips its back buffer to all of it";
    }
    {
        // The clip leaves out a corner the filter does not reach.
        QPainter clipped(&image);
        // Only pixel (0, 0) is left out, outside the smoothed rectangle, so the result through the
        // painter must match the banded picture checked at the end.
        clipped.setClipRegion(QRegion(image.rect()).subtracted(QRect(0, 0, 1, 1)));
        QtDeviceContext dc(clipped);
        EXPECT_FALSE(dc.pixelMemory()) << "a clip that leaves pixels out goes through the painter";
        SilentProgress silent;
        PixelSmoothing::smooth(dc, {3, 2, 90, 58}, silent, false, 2);
    }
    EXPECT_EQ(image, one);
}

TEST(QtDeviceContext, LentPainterKeepsItsStateAndItsClip)
{
    QImage image = paper(100, 100, 254);
    QPainter painter(&image);
    painter.setClipRect(QRect(10, 20, 30, 40));
    const QPen before = painter.pen();
    {
        QtDeviceContext dc(painter);
        dc.setPen({PenStyle::Dotted, 5, rgb(1, 2, 3)});
        // The clip rectangle at (10, 20), 30 by 40 pixels, gives logical left 10, top -20, right
        // 40, bottom -60 at 254 ppi.
        EXPECT_EQ(dc.clipBox(), (LogicalRect{10, -20, 40, -60}));
        // The run crosses the whole row, but only columns 10 to 39, inside the painter's clip, may
        // take ink.
        dc.horizontalRun(0, 99, 30, black);
    }
    // The pen the device context set does not remain on the lent painter after it is destroyed.
    EXPECT_EQ(painter.pen(), before);
    painter.end();
    EXPECT_EQ(at(image, 5, 30), white) << "outside the clip";
    EXPECT_EQ(at(image, 20, 30), black);
}

TEST(QtDeviceContext, PdfIsWrittenAsAPrintedPage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("plan.pdf");
    {
        QPdfWriter pdf(path);
        pdf.setResolution(600);
        QtDeviceContext dc(pdf, path.toStdString());
        EXPECT_TRUE(dc.isPrinter());
        EXPECT_EQ(dc.pixelsPerInchX(), 600);
        // An A4 page less its margins is somewhat under 210 x 297 mm.
        EXPECT_GT(dc.pageSize().cx, 1500);
        EXPECT_LE(dc.pageSize().cx, 2100);
        dc.setPen({PenStyle::Solid, 3, black});
        dc.moveTo(100, -100);
        dc.lineTo(1000, -1000);
        dc.setFont({"Arial", 10, true});
        // The block ends the context and the writer, so the file is complete before it is read
        // below.
        dc.textOut(100, -1200, "Marelune");
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
    EXPECT_GT(file.size(), 500);
}

TEST(QtDeviceContext, UnwritablePdfIsAUserError)
{
    QTemporaryDir dir;
    // The folder "missing" is never created in the temporary directory, so the file cannot be
    // opened and the constructor throws.
    const QString path = dir.filePath("missing/plan.pdf");
    QPdfWriter pdf(path);
    try {
        QtDeviceContext dc(pdf, path.toStdString());
        FAIL() << "painting on an unwritable file was accepted";
    } catch (const UserError& e) {
        // The message names the path that failed.
        EXPECT_EQ(std::string(e.what()), "File " + path.toStdString() + " missing or protected");
    }
}

}  // namespace
}  // namespace marelune
