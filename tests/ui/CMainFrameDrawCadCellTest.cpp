#include "app/AppGlobals.h"
#include "app/CLanguage.h"
#include "drawings/SampleUnitDrawingFixture.h"
#include "drawings/widgets/CProduzioneDwgView.h"
#include "platform/cad/CadDimensionPicture.h"
#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadDrawingFile.h"
#include "platform/cad/CadGraphic.h"
#include "platform/cad/CadGraphicList.h"
#include "platform/cad/CadLayer.h"
#include "platform/cad/CadRenderer.h"
#include "platform/grid/GridStyle.h"
#include "reports/CGXCadControl.h"
#include "reports/PrintedPageFaults.h"
#include "support/ImageColours.h"
#include "support/SourceTree.h"
#include "support/TestArtefacts.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

// the pixels that are not white paper
int InkPixels(const QImage& image)
{
    return image.width() * image.height() - CountPixelsOfColour(image, Qt::white);
}

QImage WhitePage(int width, int height)
{
    QImage page(width, height, QImage::Format_RGB32);
    page.fill(Qt::white);
    return page;
}

using ReportDrawingCell = SampleUnitDrawingTest;

TEST_F(ReportDrawingCell, TheCellShowsTheSavedDrawingAndTheViewKeepsItsOwn)
{
    ASSERT_NO_FATAL_FAILURE(OpenAndBuild("Supply unit: filter, cooling coil, fan (sample)"));
    CProduzioneDwgView& view = *frame->GetProductionDrawingView();
    ASSERT_TRUE(view.OnRefreshViews());
    view.RegenerateDrawing();
    ASSERT_TRUE(view.SaveDrawingToFolder(0));
    const QString file = ProductionDrawing::TemporaryDrawingPath(Offer().Units().m_nIdUnitRow);
    // the view goes on with the side view alone
    view.Drawing().m_nCurrentViewType = 1;
    view.Drawing().DrawCurrentView();
    CadDrawing* const active = view.Drawing().m_pDrawing;
    const QString drawn = CadDrawingFile::ToText(*active);

    // the frame draws the report's drawing cells: the right one names the saved drawing, the
    // left one a file that is not there
    QImage page = WhitePage(1200, 600);
    QPainter painter(&page);
    const CGXCadControl cell;
    GridStyle style;
    style.value = file;
    cell.Draw(painter, QRectF(600, 0, 600, 600), 1, 1, style);
    style.value = QStringLiteral("DWG/TEMP/none.tcw");
    cell.Draw(painter, QRectF(0, 0, 600, 600), 1, 1, style);
    painter.end();
    page.save(TestArtefactPath(QStringLiteral("report-drawing-cell.png")));

    EXPECT_EQ(InkPixels(page.copy(0, 0, 600, 600)), 0) << "no file, the cell's background only";
    const std::unique_ptr<CadDrawing> saved = CadDrawingFile::Read(file);
    ASSERT_TRUE(saved);
    // painted where the cell stands: the same place to the last bit of a fraction of a pixel
    QImage expectedPage = WhitePage(1200, 600);
    QPainter expectedPainter(&expectedPage);
    CadRenderer(*saved).PaintPage(expectedPainter, QRectF(600, 0, 600, 600));
    expectedPainter.end();
    const QImage expected = expectedPage.copy(600, 0, 600, 600);
    EXPECT_GT(InkPixels(expected), 500);
    EXPECT_EQ(page.copy(600, 0, 600, 600), expected) << "the six views as saved, fitted into the cell";

    EXPECT_EQ(view.Drawing().m_pDrawing, active);
    EXPECT_EQ(CadDrawingFile::ToText(*active), drawn) << "the view's drawing stays as it was";
    EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
}

// The figures of the shown dimensions of a drawing, each as often as it stands there.
QStringList DimensionFigures(const CadDrawing& drawing)
{
    QStringList figures;
    for (int i = 0; i < drawing.Graphics().Count(); ++i) {
        const CadGraphic& graphic = *drawing.Graphics().Item(i);
        CadDimensionPicture picture;
        if (!CadDimensionPicture::Of(graphic, &picture) || !graphic.Layer()->IsVisible())
            continue;
        const QStringList words = picture.label.text.simplified().split(u' ', Qt::SkipEmptyParts);
        figures += words;
    }
    return figures;
}

// The figures of the shown heights right of the drawing's middle, and of the outermost height on
// its left in its upper and its lower half (the side view's and the plan's overall heights).
std::pair<QStringList, QStringList> HeightFigures(const CadDrawing& drawing)
{
    const CadExtents extents = drawing.Graphics().Extents();
    const double middle = extents.Centre().x;
    std::pair<QStringList, QStringList> sides;
    std::array<std::pair<double, QString>, 2> outermost{std::pair{middle, QString()}, std::pair{middle, QString()}};
    for (int i = 0; i < drawing.Graphics().Count(); ++i) {
        const CadGraphic& graphic = *drawing.Graphics().Item(i);
        CadDimensionPicture picture;
        if (!CadDimensionPicture::Of(graphic, &picture) || !graphic.Layer()->IsVisible()
            || std::abs(std::remainder(picture.label.angleDeg, 180.0)) < 45)
            continue;
        const QPointF at = picture.label.Box().center();
        const QString figure = picture.label.text.simplified();
        if (at.x() > middle) {
            sides.second << figure;
            continue;
        }
        auto& half = outermost[at.y() > extents.Centre().y ? 0 : 1];
        if (at.x() < half.first)
            half = {at.x(), figure};
    }
    for (const auto& [x, figure] : outermost) {
        if (!figure.isEmpty())
            sides.first << figure;
    }
    return sides;
}

// Every sample template's printed report, as a user prints it with its drawing page, in the print
// languages: every figure of the drawing's shown dimensions stands on the drawing page (none left
// out, as the top chain's figures were when they fell on the page title), and every word of the
// page (a figure, a block's name, the page's title) has its ink and stands over no other; the
// heights on the unit's left are those on its right (the left gave the lower part without its roof
// panel).
class ReportDrawingPage : public SampleUnitDrawingTest, public testing::WithParamInterface<const char*>
{
};

TEST_P(ReportDrawingPage, ShowsEveryDimensionFigureWholeAndApartOnEveryTemplate)
{
    if (!PdfProbe::Available())
        GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
    theApp.m_strReportPath = DataPath(QStringLiteral("/rpt/"));
    theApp.m_strBmpPath = DataPath(QStringLiteral("/bmp/"));
    ASSERT_TRUE(g_PrintLanguage.Open(QString::fromLatin1(GetParam())));
    const QStringList references = SampleTemplates::References();
    for (qsizetype unit = 0; unit < references.size(); ++unit) {
        SCOPED_TRACE(qPrintable(references[unit]));
        ASSERT_NO_FATAL_FAILURE(OpenAndBuild(qPrintable(references[unit])));
        Offer().EditSession().m_bTemplateMode = false;
        Offer().EditHeader().m_strOfferNumber = QStringLiteral("2026-7");
        // an order confirmation number as long as its column takes, which the page prints whole
        const QString confirmation = QStringLiteral("OC-2026-7/ABCDEFGHIJKL-1234567890-1234567890-ABCDE");
        ASSERT_EQ(confirmation.size(), 50);
        Offer().EditHeader().m_strHeaderLines = {confirmation, {}, {}, {}, {}};
        Offer().ComputeUnitLength();
        Offer().PriceLoadedUnit();
        ASSERT_TRUE(Offer().HasPrice());
        Offer().EditHeader().m_bPrintCadSheet = true;
        // the drawing the page's cell shows, read as the cell reads it
        std::unique_ptr<CadDrawing> printed;
        CGXCadControl::CadCellPainter previous;
        previous = CGXCadControl::SetCadCellPainter(
            [&printed, &previous](QPainter& painter, const QRectF& cell, const QString& file) {
                printed = CadDrawingFile::Read(file);
                return previous(painter, cell, file);
            });
        frame->PrintUnitReport(0, 0, CPrnGridView::Output::Pdf);  // printed, not previewed
        CGXCadControl::SetCadCellPainter(previous);
        ASSERT_TRUE(Offer().Header().m_bPrintCadSheet) << "the drawing was built";
        const QStringList written = QDir(QStringLiteral("PDF")).entryList(QDir::Files);
        ASSERT_EQ(written.size(), 1);
        const QString pdf = QDir(QStringLiteral("PDF")).absoluteFilePath(written.first());
        ASSERT_TRUE(printed) << "the drawing cell painted";
        // the drawing page is the landscape one
        const QList<QSizeF> sizes = PdfProbe::PageSizes(pdf);
        int page = 0;
        for (qsizetype p = 0; p < sizes.size(); ++p) {
            if (PdfProbe::IsLandscape(sizes[p]))
                page = int(p) + 1;
        }
        ASSERT_GT(page, 0);
        // the figures among the page's words: each drawn figure takes the first word of its text
        const QList<PdfProbe::Word> words = PdfProbe::PageWords(pdf, page);
        QList<bool> figureWords(words.size(), false);
        for (const QString& figure : DimensionFigures(*printed)) {
            qsizetype at = 0;
            while (at < words.size() && (figureWords[at] || words[at].text != figure))
                ++at;
            EXPECT_LT(at, words.size()) << "\"" << qPrintable(figure) << "\" missing";
            if (at < words.size())
                figureWords[at] = true;
        }
        EXPECT_TRUE(std::ranges::any_of(words, [&confirmation](const PdfProbe::Word& word) { return word.text == confirmation; }))
            << "the whole confirmation number";
        // the overall height left of the unit is measured with the same figure on its right
        const auto [left, right] = HeightFigures(*printed);
        for (const QString& height : left)
            EXPECT_TRUE(right.contains(height)) << qPrintable(height) << " left, right " << qPrintable(right.join(u' '));
        const QImage image = PdfProbe::PageImage(pdf, page, PrintedPageFaults::kDpi);
        ASSERT_FALSE(image.isNull());
        // every word of the page, the figures' and the blocks' and the page's own, whole and apart
        for (qsizetype i = 0; i < words.size(); ++i) {
            EXPECT_TRUE(PrintedPageFaults::HasInk(image, PrintedPageFaults::LastLetter(words[i])))
                << "\"" << qPrintable(words[i].text) << "\" cut or covered at " << words[i].box.x() << ", "
                << words[i].box.y() << ", " << words[i].box.height() << " pt high";
            const QRectF inner = words[i].box.adjusted(0.1, 0.1, -0.1, -0.1);
            for (qsizetype j = i + 1; j < words.size(); ++j) {
                EXPECT_FALSE(inner.intersects(words[j].box.adjusted(0.1, 0.1, -0.1, -0.1)))
                    << "\"" << qPrintable(words[i].text) << "\" over \"" << qPrintable(words[j].text) << "\"";
            }
        }
        image.save(TestArtefactPath(QStringLiteral("drawing-page-%1-%2.png").arg(QString::fromLatin1(GetParam())).arg(unit + 1)));
        QFile::remove(pdf);
        capture.clear();
    }
}

INSTANTIATE_TEST_SUITE_P(PrintLanguages, ReportDrawingPage, testing::Values("English", "Italiano", "Finnish"));

} // namespace
