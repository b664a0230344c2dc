// A full-scale drawing printed into a real PDF: the page count, the page size and the scale of
// the drawing on the page, read back with poppler's tools.
#include "board/BoardFixtures.h"
#include "plans/PlanCamera.h"
#include "qt/PagePrinter.h"
#include "platform/UserError.h"
#include "support/PixelDifference.h"

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace marelune::test {
namespace {

QString run(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The horizontal middle (pt) of the first word `text` on page `page` of the PDF.
double wordMiddle(const QString& pdf, int page, const QString& text)
{
    const QString html = run("pdftotext", {"-bbox", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
    const QRegularExpression word("<word xMin=\"([0-9.]+)\"[^>]*xMax=\"([0-9.]+)\"[^>]*>" +
                                  QRegularExpression::escape(text) + "</word>");
    const auto match = word.match(html);
    return match.hasMatch() ? (match.captured(1).toDouble() + match.captured(2).toDouble()) / 2 : -1;
}

TEST(PagePrinter, AProfileTilesAtTrueScaleOverA4Pages)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("profile.pdf");
    BoxShape shape;
    shape.length = 250;
    auto board = boxBoard(shape);
    board->recompute(Recompute::Sections);
    board->ensure(DrawingMode::FullScaleProfile);
    {
        QPdfWriter pdf(path);
        PagePrinter::setUpPdf(pdf, QPageSize::A4, DrawingMode::FullScaleProfile);
        // A4 less 10 mm margins: 190 x 277 mm; the 250 cm profile takes 1 + 13 columns, one row.
        const Camera camera = planCamera(*board, DrawingMode::FullScaleProfile, {1900, 2770}, -1);
        const PrintJob job{board.get(), camera, DrawingMode::FullScaleProfile};
        EXPECT_EQ(PagePrinter::pages(job, pdf).count(), 14);
        EXPECT_EQ(PagePrinter::print(job, pdf), 14);
    }
    const QString info = run("pdfinfo", {path});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+14\\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains("595.276 x 841.89 pts (A4)") || info.contains("595 x 842 pts (A4)")) << info.toStdString();

    // The labels of the marks are centred on them: the 2 and 10 cm marks of the first page lie
    // 80 mm apart on paper, within 0.2 mm (0.57 pt).
    const double at2 = wordMiddle(path, 1, "2.0");
    const double at10 = wordMiddle(path, 1, "10.0");
    ASSERT_GT(at2, 0);
    ASSERT_GT(at10, 0);
    EXPECT_NEAR(at10 - at2, 80 / 25.4 * 72, 0.57);
}


// The page of the shortboard's projected outline that holds its nose, at 100 dpi: the outline
// and its skin line run smooth round the nose instead of in chords of several centimetres.
// MARELUNE_UPDATE_GOLDEN=1 writes the picture again after a change that was meant.
TEST(PagePrinter, TheNoseOfAShortboardPrintsAsASmoothCurve)
{
    auto board = loadedBoard("shortboard_v41.mrl");
    board->ensure(DrawingMode::FullScaleOutlineProjected);
    const PrintJob job{board.get(), Camera{}, DrawingMode::FullScaleOutlineProjected};
    const LogicalSize page{1900, 2770};
    QImage picture(748, 1091, QImage::Format_RGB32);
    picture.setDotsPerMeterX(3937);
    picture.setDotsPerMeterY(3937);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        PagePrinter::printPage(job, painter, page, 10);  // the first row's last column
    }
    const QString golden = QStringLiteral(MARELUNE_TEST_DATA "/golden/shortboard-nose-page.png");
    if (qEnvironmentVariable("MARELUNE_UPDATE_GOLDEN") == "1") {
        ASSERT_TRUE(picture.save(golden));
    }
    EXPECT_EQ(pixelsApart(picture, QImage(golden).convertToFormat(QImage::Format_RGB32)), 0);
}

TEST(PagePrinter, AFileThatCannotBeWrittenIsReportedAndNothingPrints)
{
    auto board = boxBoard();
    board->recompute(Recompute::Sections);
    board->ensure(DrawingMode::GeneralPlan);
    QPdfWriter pdf(QStringLiteral("/nonexistent-folder/plan.pdf"));
    const PrintJob job{board.get(), planCamera(*board, DrawingMode::GeneralPlan, {1900, 2770}, -1),
                       DrawingMode::GeneralPlan};
    try {
        PagePrinter::print(job, pdf);
        FAIL() << "no error";
    } catch (const UserError& e) {
        EXPECT_STREQ(e.what(), "The printing could not be started.");
    }
}

}  // namespace
}  // namespace marelune::test
