#include "reports/widgets/ReportPreviewWindow.h"

#include "app/AppGlobals.h"
#include "app/CLanguage.h"
#include "app/CZEFApp.h"
#include "offer/COffer.h"
#include "offer/CZEFDoc.h"
#include "platform/grid/CCoreGrid.h"
#include "platform/grid/GridCellControl.h"
#include "platform/messages/MessageBox.h"
#include "reports/CPrnGridView.h"
#include "reports/CompleteOfferChoices.h"
#include "reports/CompleteOfferPrint.h"
#include "support/CompletedSections.h"
#include "support/FixedOfferNumber.h"
#include "support/SampleTemplateUnit.h"
#include "support/SourceTree.h"
#include "support/TestArtefacts.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"
#include "ui/CMainFrame.h"
#include "ui/CZEFView.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// the preview's resolution at 100 % and at 150 %
constexpr int kDpiAt100 = 96;
constexpr int kDpiAt150 = 144;
// a pixel at least this dark is ink
constexpr int kInk = 190;
// the ink of one text at two resolutions differs by no more than its edges' pixels, in grid pixels
constexpr double kSameInk = 2.0;

// A cell of the report that shows a text, and the room it has (its covered range's), in grid
// pixels.
struct TextCell
{
    GridStyle style;
    QSizeF room;
    bool wrapped;
};

// The text run on with its own words as far as the printed page (measured at a printer's
// resolution) still shows it whole on one line of that width.
QString FilledOnPaper(const GridStyle& style, const QString& text, double width)
{
    QString longest = text;
    while (longest.size() < 400)
        longest += u' ' + text;
    qsizetype fits = 0;
    qsizetype over = longest.size() + 1;
    while (over - fits > 1) {
        const qsizetype middle = (fits + over) / 2;
        (GridPrintedTextSize(style, longest.left(middle)).width() <= width ? fits : over) = middle;
    }
    return longest.left(fits).trimmed();
}

// The texts beside each of the rows that a label opens, joined.
QStringList BesideLabel(const CCoreGrid& grid, const QString& label)
{
    QStringList beside;
    for (int row = 1; row <= grid.GetRowCount(); ++row) {
        if (grid.GetValueRowCol(row, 1).trimmed() != label)
            continue;
        QStringList texts;
        for (int col = 2; col <= grid.GetColCount(); ++col)
            texts.append(grid.GetValueRowCol(row, col).trimmed());
        texts.removeAll(QString());
        beside.append(texts.join(u' '));
    }
    return beside;
}

// The cells of the report's texts, each as the printed page shows it whole: a text on one line run
// on to fill its width, a wrapped one as it stands where it prints whole.
QList<TextCell> FilledOnPaper(const CCoreGrid& grid)
{
    QList<TextCell> cells;
    for (int row = 1; row <= grid.GetRowCount(); ++row) {
        if (grid.IsRowHidden(row))
            continue;
        for (int col = 1; col <= grid.GetColCount(); ++col) {
            GridStyle style = grid.GetStyleRowCol(row, col);
            const int control = style.control.value_or(GridControlEdit);
            if (control > GridControlStatic)
                continue;
            const QString text = style.Value();
            const std::optional<GridRange> covered = grid.GetCoveredCellsRowCol(row, col);
            if (text.trimmed().isEmpty() || text.contains(QLatin1StringView("{\\")) || text.contains(u'\n')
                || (covered && (covered->top != row || covered->left != col)))
                continue;
            const GridRange range = covered.value_or(GridRange(row, col, row, col));
            QSizeF room;
            for (int c = range.left; c <= range.right; ++c)
                room.rwidth() += grid.IsColHidden(c) ? 0 : grid.GetColWidth(c);
            for (int r = range.top; r <= range.bottom; ++r)
                room.rheight() += grid.IsRowHidden(r) ? 0 : grid.GetRowHeight(r);
            const bool wrapped = style.wrapText.value_or(false);
            if (!wrapped)
                style.value = FilledOnPaper(style, text, room.width());
            const QSizeF printed = GridPrintedTextSize(style, style.Value(), wrapped ? room.width() : 0.0);
            if (!style.Value().isEmpty() && printed.width() <= room.width() && printed.height() <= room.height())
                cells.append({style, room, wrapped});
        }
    }
    return cells;
}

// The ink of the cell's text painted alone as the pages are painted at that resolution, in grid
// pixels from the cell's top left: from the top, and from the left of a strip three times the
// cell's width for a text on one line, so that no edge of the cell cuts it, or in the cell's
// width for a wrapped one, three times its height.
QRectF PaintedInk(const CCoreGrid& grid, const TextCell& cell, int dpi)
{
    const double scale = dpi / 96.0;
    GridStyle style = cell.style;
    style.horizontalAlignment = GridHAlign::Left;
    style.verticalAlignment = GridVAlign::Top;
    style.interior.reset();
    const QRectF strip(0, 0, (cell.wrapped ? 1 : 3) * cell.room.width() * scale, 3 * cell.room.height() * scale);
    QImage image(strip.size().toSize() + QSize(1, 1), QImage::Format_Grayscale8);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PaintGridCell(painter, strip, 1, 1, style, grid.GetControl(style.control.value_or(GridControlEdit)));
    }
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] < kInk)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return QRectF(QPointF(ink.topLeft()) / scale, QSizeF(ink.size()) / scale);
}

// The window's part of each unit of the complete offer's print, as its print command takes it.
class WindowSteps : public CompleteOfferUnitSteps
{
public:
    explicit WindowSteps(CMainFrame& frame) : m_frame(frame) {}

    bool LoadSections() override { return m_frame.LoadUnitSections(nullptr); }
    void ArrangeJunctions() override { m_frame.ArrangeJunctions(); }
    void PrepareDrawings(int) override {}
    void WriteUnitPicture() override { m_frame.GetMainView()->WriteDrawingBitmap(); }
    void AppendUnitReport(CPrnGridView& report) override
    {
        constexpr int kAppendUnitReport = 2;
        m_frame.GetDocument().BuildOfferReport(&report, kAppendUnitReport, nullptr, nullptr);
    }

private:
    CMainFrame& m_frame;
};

class ReportPreviewWords : public testing::TestWithParam<const char*>
{
protected:
    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(folder);
        ASSERT_NO_FATAL_FAILURE(StartWithSampleTemplates(capture));
        // as a desktop that hints its fonts fully (the X server's default) sets them on the screen
        QFont hinted = savedFont;
        hinted.setHintingPreference(QFont::PreferFullHinting);
        QGuiApplication::setFont(hinted);
        theApp.m_strReportPath = DataPath(QStringLiteral("/rpt/"));
        theApp.m_strBmpPath = DataPath(QStringLiteral("/bmp/"));
        ASSERT_TRUE(g_PrintLanguage.Open(QString::fromLatin1(GetParam())));
        document.OnNewDocument();
        frame = std::make_unique<CMainFrame>(document);
        started = true;
    }
    void TearDown() override
    {
        QGuiApplication::setFont(savedFont);
        if (!started)
            return;
        frame.reset();
        theApp.ExitInstance();
    }

    // The complete offer of the sample template alone, priced and stored, with its price summary,
    // as the window's preview of the complete offer builds it: the summary's offer total and the
    // last unit's footer carry the units' total only on that path.
    std::unique_ptr<CPrnGridView> Report(const QString& reference)
    {
        COffer& offer = *document.GetOffer();
        OpenSampleTemplate(offer, *frame, reference);
        EXPECT_EQ(CompleteSections(offer), QList<int>()) << qPrintable(capture.texts().join(u'\n'));
        offer.EditSession().m_bTemplateMode = false;
        offer.EditSession().m_bNewOffer = true;
        offer.EditSession().m_bNewUnit = true;
        OfferHeader& header = offer.EditHeader();
        header.m_strCustomer = QStringLiteral("Ristorante Pizzeria Bella Napoli di Giovanni Esposito & Figli S.r.l.");
        header.m_strLocality = QStringLiteral("Via dei Mille 12, 80121 Napoli (NA), Italia");
        header.m_strCustomerRef = QStringLiteral("Purchase request PR-2026-00417, revision B, of 9 March 2026");
        header.m_strAttention = QStringLiteral("Ing. Maria Giovanna Scognamiglio, ufficio tecnico acquisti");
        header.m_strNotes = QStringLiteral(
            "Delivered on site, unloading by the customer. The unit travels in its sections on pallets, wrapped, "
            "and is joined on site by our fitter.\nCommissioning is quoted on request.");
        header.m_strHeaderLines = {QStringLiteral("OC-2026-101/ABCDEFGHIJ-1234567890-1234567890-ABCDE"),
                                   QStringLiteral("Order text two: the customer's purchase order 4500012345 of 12 March 2026, with the drawings "
                                                  "of revision C and the site's delivery window agreed by telephone"),
                                   QStringLiteral("Order text three"), QStringLiteral("Order text four"), QStringLiteral("Order text five")};
        offer.EditUnit().m_strReference = QStringLiteral("AHU 3 kitchen extract and make-up air, second floor");
        offer.ComputeUnitLength();
        frame->ArrangeJunctions();
        offer.PriceLoadedUnit();
        FixedOfferNumber number(QStringLiteral("2026-101"));
        EXPECT_TRUE(offer.SaveOffer(number)) << qPrintable(capture.texts().join(u'\n'));

        CompleteOfferChoices choices(offer, CompleteOfferChoices::Mode::Preview);
        choices.printPrices = true;
        choices.SetPrintSummary(true);
        choices.Apply();
        WindowSteps steps(*frame);
        CompleteOfferPrint print(offer, steps);
        std::unique_ptr<CPrnGridView> report = print.Build(choices, [](CompleteOfferPrint::Stage) { return true; });
        print.Finish();
        EXPECT_TRUE(offer.m_reportValues.offerTotals.AnyAboveZero());
        return report;
    }

    const QFont savedFont = QGuiApplication::font();
    platform::MessageCapture capture;
    TestWorkingFolder folder{DbEngine::SQLite};
    CZEFDoc document;
    std::unique_ptr<CMainFrame> frame;
    bool started = false;
};

// Every text of every sample template's report, run on to fill its cell as far as the printed page
// shows it whole, the preview shows whole at 100 % as at 150 %, under a desktop's fully hinted
// fonts: painted no wider and no taller than its cell (at 100 % the letters, widened to whole
// screen pixels, ran past the cell's edge and lost the last of a word). The window at 100 % is
// kept for review.
TEST_P(ReportPreviewWords, At100And150PercentEveryTextFitsItsCellAsOnPaper)
{
    int number = 0;
    for (const QString& reference : SampleTemplates::References()) {
        SCOPED_TRACE(qPrintable(reference));
        std::unique_ptr<CPrnGridView> report = Report(reference);
        ASSERT_TRUE(report);
        const CCoreGrid& grid = report->GetGrid();
        const QList<TextCell> cells = FilledOnPaper(grid);
        ASSERT_GT(cells.size(), 50) << "the report's texts";
        // the summary's offer total and the footer's, each with its amount, as printed
        QString label;
        const QStringList offerTotals = BesideLabel(grid, g_PrintLanguage.GetText(994170, label).trimmed());
        EXPECT_EQ(offerTotals.size(), 2);
        for (const QString& total : offerTotals)
            EXPECT_TRUE(total.startsWith(u'€')) << qPrintable(total);
        for (const TextCell& cell : cells) {
            QList<QRectF> inks;
            for (const int dpi : {kDpiAt100, kDpiAt150}) {
                const QRectF ink = PaintedInk(grid, cell, dpi);
                EXPECT_LE(ink.right(), cell.room.width()) << qPrintable(cell.style.Value()) << " at " << dpi << " dpi";
                EXPECT_LE(ink.bottom(), cell.room.height()) << qPrintable(cell.style.Value()) << " at " << dpi << " dpi";
                inks.append(ink);
            }
            // the same words at both zooms, as long and as many lines
            EXPECT_NEAR(inks[0].width(), inks[1].width(), kSameInk) << qPrintable(cell.style.Value());
            EXPECT_NEAR(inks[0].height(), inks[1].height(), kSameInk) << qPrintable(cell.style.Value());
        }
        if (++number > 1)
            continue;
        ReportPreviewWindow window(std::move(report), {});
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.SetZoom(100);
        window.resize(900, 1000);
        EXPECT_TRUE(window.grab().save(
            TestArtefactPath(QStringLiteral("report-preview-100-%1.png").arg(QString::fromLatin1(GetParam())))));
    }
}

INSTANTIATE_TEST_SUITE_P(PrintLanguages, ReportPreviewWords, testing::Values("English", "Italiano", "Finnish"));

} // namespace
