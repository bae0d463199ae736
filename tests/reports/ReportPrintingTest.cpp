/*
 * Checks the printed report from its single cells up to whole PDF files. The cell tests paint one
 * control into a small picture and count pixels or file reads; the tests of names and unit pages
 * compare plain values. The fixture's tests fill an offer and a report side by side, print to PDF
 * in a temporary installation folder and read the pages back through the poppler tools, skipping
 * where these are absent. Price summary pages come after the units, since they are built from the
 * offer's lines and go in front of the rows already there.
 */
#include "reports/CPrnGridView.h"

#include "app/InterfaceText.h"
#include "app/AppGlobals.h"
#include "charts/CGXFanGraphControl.h"
#include "charts/CGXMollierControl.h"
#include "offer/COffer.h"
#include "platform/grid/CCoreGrid.h"
#include "platform/grid/GridPrinter.h"
#include "platform/messages/MessageBox.h"
#include "platform/print/OutputFiles.h"
#include "platform/settings/Profile.h"
#include "reports/CGXBitmapControl.h"
#include "reports/CGXCadControl.h"
#include "reports/PdfProbe.h"
#include "reports/ReportFileName.h"
#include "reports/ReportPagePrinter.h"
#include "reports/ReportTestPages.h"
#include "reports/RichTextCellControl.h"
#include "support/ImageColours.h"
#include "support/SampleEnglishTest.h"
#include "support/ScopedAttenuationTable.h"
#include "support/SourceTree.h"
#include "support/TestArtefacts.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QScopeGuard>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// What a page header prints before the offer number. A search for this with "125" also matches
// "125/A", so a test that wants a header without unit letters must also check that "125/" is
// absent.
const QString kOfferPrefix = QStringLiteral("Off. N° ");

// A profile value for as long as the object lives.
class ScopedSetting
{
public:
    // The strings are taken by value and moved into the members, which keep them for the
    // destructor.
    ScopedSetting(QString section, QString name, const QString& value)
        : m_section(std::move(section)), m_name(std::move(name))
    {
        // Uses the members, as the parameters they came from have been moved from by now.
        platform::profile().writeText(m_section, m_name, value);
    }
    // Removes the entry instead of putting an earlier value back: after the object's life the key
    // is unset, whatever it held before.
    ~ScopedSetting() { platform::profile().remove(m_section, m_name); }
    // A copy would remove the entry when the first of the two objects dies, while the other still
    // counts on it.
    ScopedSetting(const ScopedSetting&) = delete;
    ScopedSetting& operator=(const ScopedSetting&) = delete;

private:
    QString m_section;
    QString m_name;
};

// A bitmap file of one colour.
QString WriteBitmap(const QTemporaryDir& dir, const QString& name, const QColor& colour, const QSize& size)
{
    // The file lies in the caller's temporary folder and goes with it, so the folder must outlive
    // each use of the returned path.
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = dir.filePath(name);
    // BMP stores the pixels without loss, which the exact colour counts of the tests rely on.
    image.save(path, "BMP");
    return path;
}

// A 96-dpi white picture with the cell drawn by the control.
QImage PaintCell(const GridCellControl& control, const QRectF& cell, const QString& value)
{
    // 80 × 80 pixels, so a cell that draws nothing leaves 6400 white ones.
    QImage image(80, 80, QImage::Format_RGB32);
    // 3780 dots per metre × 0.0254 gives 96 dpi. It is set before the painter opens, because type
    // sizes in points are turned into pixels by the picture's resolution.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    // A new QImage holds undefined pixels; without the fill the counts of white would mean
    // nothing.
    image.fill(Qt::white);
    GridStyle style;
    style.value = value;
    QPainter painter(&image);
    control.Draw(painter, cell, 1, 1, style);
    return image;
}

// The cell starts at x = 10 and its text margin takes 2 pixels on the left and on the right, none
// above or below. The native bitmap of 4 pixels therefore covers x = 12 to 15 and leaves 16 white,
// while the stretched one fills 36 of the 40 columns over all 30 rows.
TEST(ReportBitmapCell, ANameMarkedNativeDrawsTheBitmapAtItsOwnSizeElseStretched)
{
    QTemporaryDir dir;
    const QString red = WriteBitmap(dir, QStringLiteral("red.bmp"), Qt::red, QSize(4, 3));
    CGXBitmapControl control;
    const QRectF cell(10, 10, 40, 30);

    const QImage native = PaintCell(control, cell, red + QStringLiteral("#N"));
    EXPECT_EQ(CountPixelsOfColour(native, Qt::red), 12) << "4 × 3 pixels";
    EXPECT_EQ(native.pixelColor(12, 10), QColor(Qt::red)) << "from the text rectangle's top-left corner";
    EXPECT_EQ(native.pixelColor(16, 10), QColor(Qt::white));

    const QImage stretched = PaintCell(control, cell, red);
    EXPECT_EQ(CountPixelsOfColour(stretched, Qt::red), 36 * 30) << "the cell less its text margins";
    EXPECT_EQ(control.LoadCount(), 1) << "the same file is read once";
}

// The control remembers one file, the last. Red, blue, red, blue is read four times, as each
// change drops the bitmap before it; the mark "#N" changes the drawing only and is no part of the
// name compared.
TEST(ReportBitmapCell, ReadsAFileAgainOnlyWhenTheNameChanges)
{
    QTemporaryDir dir;
    const QString red = WriteBitmap(dir, QStringLiteral("red.bmp"), Qt::red, QSize(4, 4));
    const QString blue = WriteBitmap(dir, QStringLiteral("blue.bmp"), Qt::blue, QSize(4, 4));
    const QRectF cell(0, 0, 40, 20);
    const struct
    {
        const char* what;
        QStringList files;
        int loads;
    } cases[] = {
        {"two cells of one file", {red, red}, 1},
        {"alternating two files", {red, blue, red, blue}, 4},
        {"native size of the same file", {red, red + QStringLiteral("#N")}, 1},
    };
    for (const auto& c : cases) {
        // A new control for each case, since its count of loads runs on over its whole life.
        CGXBitmapControl control;
        for (const QString& file : c.files)
            PaintCell(control, cell, file);
        EXPECT_EQ(control.LoadCount(), c.loads) << c.what;
    }
}

TEST(ReportBitmapCell, ATinyCellOrAMissingFileShowsTheBackgroundOnly)
{
    QTemporaryDir dir;
    const QString red = WriteBitmap(dir, QStringLiteral("red.bmp"), Qt::red, QSize(4, 4));
    CGXBitmapControl control;
    // The size of the cell is checked before the file is looked at, hence the count of 0 below.
    EXPECT_EQ(CountPixelsOfColour(PaintCell(control, QRectF(0, 0, 40, 1), red), Qt::red), 0) << "1 pixel high";
    EXPECT_EQ(control.LoadCount(), 0) << "nothing read for it";
    // A missing file leaves the whole picture white: no frame or placeholder is drawn for it.
    EXPECT_EQ(CountPixelsOfColour(PaintCell(control, QRectF(0, 0, 40, 20), dir.filePath(QStringLiteral("none.bmp"))),
                                  Qt::white),
              80 * 80);
    // The failed read must not stick to the control. The red area is again the cell less 2 pixels
    // at each side, 36 × 20.
    EXPECT_EQ(CountPixelsOfColour(PaintCell(control, QRectF(0, 0, 40, 20), red), Qt::red), 36 * 20)
        << "the next cell still draws";
}

// With no painter installed the cell stays blank and reports nothing. The installed one gets the
// cell's full rectangle, 40 × 20 pixels, without the text margins a bitmap cell keeps, and the
// cell's value unchanged as the file name.
TEST(ReportCadCell, DrawsThroughTheInstalledPainterAndNothingWithoutIt)
{
    CGXCadControl control;
    const QRectF cell(0, 0, 40, 20);
    EXPECT_EQ(CountPixelsOfColour(PaintCell(control, cell, QStringLiteral("DWG/TEMP/dwg7.tcw")), Qt::white), 80 * 80);

    QStringList drawn;
    // The painter is shared by all controls, and this one refers to the local list, so it must not
    // stay installed beyond the test.
    const auto previous = CGXCadControl::SetCadCellPainter([&](QPainter& painter, const QRectF& rect, const QString& file) {
        drawn.append(file);
        painter.fillRect(rect, Qt::green);
        return true;
    });
    EXPECT_EQ(CountPixelsOfColour(PaintCell(control, cell, QStringLiteral("DWG/TEMP/dwg7.tcw")), Qt::green), 40 * 20);
    EXPECT_EQ(drawn, QStringList{QStringLiteral("DWG/TEMP/dwg7.tcw")});
    // Only EXPECT checks stand before this line, so it is reached even when one fails; an ASSERT
    // between would return early and leave the painter behind.
    CGXCadControl::SetCadCellPainter(previous);
}

// In the RTF, \cf1 picks the first colour of the table, pure red, and \fs40 is in half points, so
// the letters are 20 points high and give enough solid pixels to count.
TEST(ReportRichTextCell, ReadsEachTextOnceAndDrawsItInTheCell)
{
    RichTextCellControl control;
    const QString text = QStringLiteral("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}\\cf1\\fs40 XXXX}");
    const QImage first = PaintCell(control, QRectF(0, 0, 80, 40), text);
    PaintCell(control, QRectF(0, 0, 80, 40), text);
    EXPECT_EQ(control.ReadCount(), 1);
    int reddish = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            const QColor c = first.pixelColor(x, y);
            // The soft edges of the letters blend red into white, which raises green and leaves
            // red high. The limit on green keeps the white ground and the paler edge pixels out of
            // the count.
            reddish += c.red() > 200 && c.green() < 100 ? 1 : 0;
        }
    }
    EXPECT_GT(reddish, 20) << "the red text is drawn";
    GridStyle cell;
    cell.value = text;
    // The text shown for the cell is the plain text, without the RTF's control words.
    EXPECT_EQ(control.DisplayText(cell), QStringLiteral("XXXX"));
}

// The letter starts over after 26 units and is written once more for each round: 27 gives (27 - 1)
// % 26 = 0, an A, twice; 53 gives an A three times, not BA as a spreadsheet would. PRZ takes the
// letters' place for prices only, also in a complete offer, and slashes in the user name become
// hyphens.
TEST(ReportFileNames, UserOfferAndUnitLettersOrPrz)
{
    const struct
    {
        const char* what;
        QString user;
        int unit;
        bool complete;
        bool pricesOnly;
        QString name;
    } cases[] = {
        {"unit 1", "User", 1, false, false, "User125A.PDF"},
        {"unit 27", "User", 27, false, false, "User125AA.PDF"},
        {"unit 53", "User", 53, false, false, "User125AAA.PDF"},
        {"one unit, prices only", "User", 2, false, true, "User125PRZ.PDF"},
        {"complete offer", "User", 2, true, false, "User125.PDF"},
        {"complete offer, prices only", "User", 2, true, true, "User125PRZ.PDF"},
        {"a user name with folders stays a name", "../x/User", 1, false, false, "..-x-User125A.PDF"},
    };
    for (const auto& c : cases) {
        const ReportFileName name{c.user, QStringLiteral("125"), c.unit, c.complete, c.pricesOnly};
        EXPECT_EQ(name.Build(QStringLiteral("PDF")), c.name) << c.what;
    }
}

// The pages start at rows 1, 59, 71 and 81. Row 58 lies before 59, the start of page 2, so the
// unit ends on page 1; row 59 is itself that start, so the next one below is 71 and the unit ends
// on page 2, as does row 70. No page starts below row 200, which gives 0.
TEST(ReportUnitPages, EachUnitEndsOnThePageBeforeTheFirstPageStartingBelowIt)
{
    QList<cip1> summaryRows;
    for (int endRow : {58, 59, 70, 200}) {
        cip1 line;
        line.m_nReportRows = endRow;
        summaryRows.append(line);
    }
    EXPECT_EQ(ReportPagePrinter::UnitEndPages(summaryRows, {1, 59, 71, 81}), (QList<int>{1, 2, 2, 0}))
        << "a row past the last page finds none";
}

// The report of offer "125" for user "User", its output files in an installation folder of its own.
class ReportPrintingTest : public SampleEnglishTest
{
protected:
    void SetUp() override
    {
        SampleEnglishTest::SetUp();
        // The PDF folder is derived from this setting, so it must be in place before a test
        // prints.
        m_installation = std::make_unique<ScopedSetting>(QStringLiteral("Path"), QStringLiteral("Installation"), install.path());
        m_savedUser = std::exchange(g_UserName, QStringLiteral("User"));
        o.EditHeader().m_strOfferNumber = QStringLiteral("125");
        o.EditUnit().m_nUnitPos = 1;
        // The report is given the address of the offer, which the tests go on filling afterwards.
        // The member o is declared before report and thus outlives it.
        report.SetOffer(&o);
    }
    void TearDown() override { g_UserName = m_savedUser; }

    void AppendRows(const QString& label, int rows)
    {
        QList<QStringList> texts;
        for (int row = 1; row <= rows; ++row)
            texts.append({QStringLiteral("%1 %2").arg(label).arg(row)});
        // The page made here is destroyed at the end of the statement, so the report has to take
        // over its rows, not refer to them.
        report.AppendGrid(*MakePage(texts), false, 0, true);
    }
    // Keeps the report and the offer's price lines in step: a page break except before the first
    // unit, then the rows, then the line that records where they end. Units have to be added in
    // the order of their pages.
    void AddUnit(int position, int rows)
    {
        if (report.GetGrid().GetRowCount() > 0)
            report.AddPageBreak();
        AppendRows(QStringLiteral("unit %1 row").arg(position), rows);
        cip1 line;
        line.m_nPosition = position;
        line.m_strReference = QStringLiteral("unit %1").arg(position);
        // The row count of the whole report so far, not of this unit alone. It is read after the
        // rows are appended and gives the end row by which a page is matched to its unit.
        line.m_nReportRows = report.GetGrid().GetRowCount();
        o.EditLines().m_arrPriceLines.append(line);
    }
    // A failed print is recorded and the test goes on with an empty path, so callers that index
    // into the pages check their number first.
    QString PrintPdf()
    {
        report.SetOutput(CPrnGridView::Output::Pdf);
        EXPECT_TRUE(report.Print()) << qPrintable(messages.texts().join(u'\n'));
        return report.LastWrittenFile();
    }
    // The tests never create this folder; printing does so when it writes the first file.
    QString PdfFolder() const { return install.filePath(QStringLiteral("PDF")); }

    // Declared before the setting that points to it, so the setting is removed before the folder
    // is deleted.
    QTemporaryDir install;
    std::unique_ptr<ScopedSetting> m_installation;
    QString m_savedUser;
    ScopedReportFolders folders;
    ScopedAttenuationTable attenuation;
    platform::MessageCapture messages;
    COffer o;
    CPrnGridView report;
};

TEST_F(ReportPrintingTest, ThePdfGoesToThePdfFolderUnderTheReportsName)
{
    AddUnit(1, 5);
    EXPECT_EQ(PrintPdf(), PdfFolder() + QStringLiteral("/User125A.PDF"));
    EXPECT_TRUE(QFile::exists(PdfFolder() + QStringLiteral("/User125A.PDF")));

    // The user name is read at each print, so the same report now goes to another file.
    g_UserName = QStringLiteral("../../User");
    EXPECT_EQ(PrintPdf(), PdfFolder() + QStringLiteral("/..-..-User125A.PDF")) << "still in the PDF folder";
}

TEST_F(ReportPrintingTest, AskingForTheNameWritesTheChosenFileAndACancelWritesNothing)
{
    AddUnit(1, 5);
    const ScopedSetting askName(QStringLiteral("Options"), QStringLiteral("ASKNAME"), QStringLiteral("1"));
    QStringList proposed;
    // The prompt refers to this variable, so resetting it later turns the same prompt into a
    // cancel.
    std::optional<QString> answer = install.filePath(QStringLiteral("chosen.pdf"));
    const auto previous = platform::print::setSaveFilePrompt([&](const QString& path) {
        proposed.append(path);
        return answer;
    });
    EXPECT_EQ(PrintPdf(), install.filePath(QStringLiteral("chosen.pdf")));
    // The prompt is asked once and is offered the path that would be used without asking.
    EXPECT_EQ(proposed, QStringList{PdfFolder() + QStringLiteral("/User125A.PDF")});
    EXPECT_TRUE(QFile::exists(install.filePath(QStringLiteral("chosen.pdf"))));

    answer.reset();
    // Prints directly, because PrintPdf() expects success.
    report.SetOutput(CPrnGridView::Output::Pdf);
    EXPECT_FALSE(report.Print());
    // The path of the earlier print is cleared, so a caller cannot take it for the result of this
    // one.
    EXPECT_TRUE(report.LastWrittenFile().isEmpty());
    EXPECT_FALSE(QFile::exists(PdfFolder() + QStringLiteral("/User125A.PDF")));
    EXPECT_TRUE(messages.texts().isEmpty()) << "a cancel says nothing";
    platform::print::setSaveFilePrompt(previous);
}

TEST_F(ReportPrintingTest, AFileThatCannotBeWrittenIsToldWithItsPath)
{
    AddUnit(1, 5);
    // A plain file of the folder's name makes it impossible to create the folder.
    QFile blocker(install.filePath(QStringLiteral("PDF")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)) << "a file where the folder should be";
    blocker.close();
    report.SetOutput(CPrnGridView::Output::Pdf);
    EXPECT_FALSE(report.Print());
    EXPECT_TRUE(report.LastWrittenFile().isEmpty());
    // Stops the test here if there is no message, since first() needs a list that is not empty.
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().first().contains(PdfFolder() + QStringLiteral("/User125A.PDF")))
        << qPrintable(messages.texts().first());
}

TEST_F(ReportPrintingTest, AnUnknownPrinterIsToldAndNothingPrints)
{
    AddUnit(1, 5);
    report.SetOutput(CPrnGridView::Output::Printer);
    report.SetPrinter(QStringLiteral("No Such Printer 150"));
    EXPECT_FALSE(report.Print());
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Unable to print on No Such Printer 150")});
    EXPECT_TRUE(report.LastWrittenFile().isEmpty());
    // Also holds when the folder does not exist, as the listing of a missing folder is empty.
    EXPECT_TRUE(QDir(PdfFolder()).entryList(QDir::Files).isEmpty());
}

TEST_F(ReportPrintingTest, HeadersNameTheUnitOfEachPageAndTheDrawingPageIsLandscape)
{
    if (!PdfProbe::Available())
        GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
    o.EditHeader().m_bPrintCadSheet = true;
    // 70 rows are more than the 56 a page takes, so unit 1 fills pages 1 and 2, unit 2 gets page 3
    // and the drawing page 4.
    AddUnit(1, 70); // two pages
    AddUnit(2, 10);
    report.AddPageBreak();
    report.AddDrawingPage();
    const QString pdf = PrintPdf();

    const QList<QSizeF> sizes = PdfProbe::PageSizes(pdf);
    ASSERT_EQ(sizes.size(), 4);
    EXPECT_FALSE(PdfProbe::IsLandscape(sizes[0]));
    EXPECT_FALSE(PdfProbe::IsLandscape(sizes[2]));
    EXPECT_TRUE(PdfProbe::IsLandscape(sizes[3])) << "the drawing page";
    const QString page1 = PdfProbe::PageText(pdf, 1);
    EXPECT_FALSE(page1.contains(kOfferPrefix)) << "page 1 has an empty number cell";
    EXPECT_TRUE(page1.contains(QLatin1StringView("KIRPOLANDA OY"))) << "the firm's lines";
    EXPECT_TRUE(page1.contains(QLatin1StringView("unit 1 row 1")));
    EXPECT_TRUE(PdfProbe::PageText(pdf, 2).contains(kOfferPrefix + QStringLiteral("125/A")));
    EXPECT_TRUE(PdfProbe::PageText(pdf, 3).contains(kOfferPrefix + QStringLiteral("125/B")));
    const QString drawing = PdfProbe::PageText(pdf, 4);
    EXPECT_TRUE(drawing.contains(QLatin1StringView("drawing page")));
    EXPECT_FALSE(drawing.contains(kOfferPrefix)) << "a landscape page has no header";
    EXPECT_FALSE(drawing.contains(QLatin1StringView("KIRPOLANDA")));
}

TEST_F(ReportPrintingTest, BehindAPriceSummaryOfTwoPagesTheDrawingPageIsStillLandscape)
{
    if (!PdfProbe::Available())
        GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
    o.EditHeader().m_bPrintCadSheet = true;
    o.EditDrawing().m_bPrintCompleteOffer = 1;
    for (int unit = 1; unit <= 20; ++unit)
        AddUnit(unit, 3);
    report.AddPageBreak();
    report.AddDrawingPage();
    // The summary shifts every row behind it, so the report must move its note of which page is
    // landscape along with them.
    report.AddPriceSummaryPages(); // 96 rows in front: two pages
    const QString pdf = PrintPdf();
    EXPECT_EQ(pdf, PdfFolder() + QStringLiteral("/User125.PDF"));

    const QList<QSizeF> sizes = PdfProbe::PageSizes(pdf);
    ASSERT_GE(sizes.size(), 4);
    // The page is found by its text, since its number depends on the length of the summary; 0
    // means not found and fails the check below before it is used as an index.
    int drawingPage = 0;
    for (int page = 1; page <= sizes.size(); ++page) {
        if (PdfProbe::PageText(pdf, page).contains(QLatin1StringView("drawing page")))
            drawingPage = page;
        else
            EXPECT_FALSE(PdfProbe::IsLandscape(sizes[page - 1])) << "page " << page;
    }
    ASSERT_GT(drawingPage, 2);
    EXPECT_TRUE(PdfProbe::IsLandscape(sizes[drawingPage - 1]));
}

// The last page belongs to the offer as a whole: it holds the rows of unit 2 but is headed "125",
// not "125/B". The page of unit 1 before it keeps its letter.
TEST_F(ReportPrintingTest, TheLastPageOfACompleteOfferWithItsSummaryNamesTheOfferAlone)
{
    if (!PdfProbe::Available())
        GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
    o.EditDrawing().m_bPrintCompleteOffer = 1;
    AddUnit(1, 10);
    AddUnit(2, 10);
    report.AddPriceSummaryPages();
    const QString pdf = PrintPdf();
    const int pages = int(PdfProbe::PageSizes(pdf).size());
    ASSERT_EQ(pages, 3) << "the summary, unit A, unit B";
    EXPECT_TRUE(PdfProbe::PageText(pdf, 2).contains(kOfferPrefix + QStringLiteral("125/A")));
    const QString last = PdfProbe::PageText(pdf, 3);
    EXPECT_TRUE(last.contains(QLatin1StringView("unit 2 row 1")));
    EXPECT_TRUE(last.contains(kOfferPrefix + QStringLiteral("125"))) << qPrintable(last);
    EXPECT_FALSE(last.contains(kOfferPrefix + QStringLiteral("125/"))) << "no unit letters";
}

// A summary of twenty units runs over two pages: both are the offer's, headed without a unit's
// letter; the first unit's page after them is unit A's.
TEST_F(ReportPrintingTest, EveryPageOfALongPriceSummaryNamesTheOfferAlone)
{
    if (!PdfProbe::Available())
        GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
    o.EditDrawing().m_bPrintCompleteOffer = 1;
    for (int unit = 1; unit <= 20; ++unit)
        AddUnit(unit, 3);
    report.AddPriceSummaryPages();
    const QString pdf = PrintPdf();
    ASSERT_GE(PdfProbe::PageSizes(pdf).size(), 3);
    const QString second = PdfProbe::PageText(pdf, 2);
    EXPECT_TRUE(second.contains(kOfferPrefix + QStringLiteral("125"))) << qPrintable(second);
    EXPECT_FALSE(second.contains(kOfferPrefix + QStringLiteral("125/"))) << qPrintable(second);
    const QString third = PdfProbe::PageText(pdf, 3);
    EXPECT_TRUE(third.contains(QLatin1StringView("unit 1 row 1"))) << qPrintable(third);
    EXPECT_TRUE(third.contains(kOfferPrefix + QStringLiteral("125/A"))) << qPrintable(third);
}

// The summary's totals, a row for each currency, stand on one page whatever number of units comes
// before them: the units in all and the last currency's total with VAT together.
TEST_F(ReportPrintingTest, ThePriceSummarysTotalsStayOnOnePage)
{
    if (!PdfProbe::Available())
        GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
    o.EditDrawing().m_bPrintCompleteOffer = 1;
    // the shipped summary pages
    const QString reports = std::exchange(theApp.m_strReportPath, DataPath(QStringLiteral("/rpt/")));
    // Puts the report path back however the test is left.
    const auto restore = qScopeGuard([&reports] { theApp.m_strReportPath = reports; });
    // Trimmed, since the spaces around a text are not kept as such in the page's text.
    const QString unitsInAll = PrintText(994169).trimmed();
    const QString totalWithVat = PrintText(994172).trimmed();
    // Each further unit lengthens the summary, so the totals move down towards the page's end and
    // past it over the six rounds.
    for (int units = 12; units <= 17; ++units) {
        SCOPED_TRACE(testing::Message() << units << " units");
        // AddUnit() fills both the report and the offer's lines, so both are emptied, or the units
        // of the round before would be counted again.
        report.ClearReport();
        o.EditLines().m_arrPriceLines.clear();
        for (int unit = 1; unit <= units; ++unit) {
            AddUnit(unit, 3);
            o.EditLines().m_arrPriceLines.last().m_curPrice = Currency::fromTenThousandths(10000000);
            // Spreads the units over three currencies, 12, 13 and 11 for units 1, 2 and 3, so the
            // summary has three rows of totals that a page break could part. The price above is
            // 10000000 / 10000 = 1000.
            o.EditLines().m_arrPriceLines.last().m_nIdCurrency = unit % 3 == 0 ? 11 : 11 + unit % 3;
        }
        report.AddPriceSummaryPages();
        const QString pdf = PrintPdf();
        const int pages = int(PdfProbe::PageSizes(pdf).size());
        int footPage = 0;
        int lastTotalPage = 0;
        for (int page = 1; page <= pages; ++page) {
            const QString text = PdfProbe::PageText(pdf, page);
            // Keeps the first page with the units in all, while the total with VAT below keeps the
            // last page found. Equal numbers mean that no total has slipped to a later page.
            if (footPage == 0 && text.contains(unitsInAll))
                footPage = page;
            if (text.contains(totalWithVat))
                lastTotalPage = page;
        }
        // Without this, two texts that were not found at all would agree at 0.
        EXPECT_GT(footPage, 0);
        EXPECT_EQ(lastTotalPage, footPage);
        // Each round prints to the same name; with the file gone, a failed print cannot be judged
        // by the pages of the round before.
        QFile::remove(pdf);
    }
}

TEST_F(ReportPrintingTest, PagesOf56RowsPrintOneToAPaperPage)
{
    if (!PdfProbe::Available())
        GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
    for (int page = 1; page <= 3; ++page) {
        QList<QStringList> texts;
        for (int row = 1; row <= 56; ++row)
            texts.append({QStringLiteral("page %1 row %2").arg(page).arg(row)});
        const std::unique_ptr<CCoreGrid> rows = MakePage(texts);
        rows->SetRowHeight(1, 56, 17); // the report's raster
        report.AppendGrid(*rows, true, 0, true);
    }
    // A break is the first row of a new page: 56 + 1 = 57 and 112 + 1 = 113. No AddPageBreak() is
    // called here, so the breaks come from appending the pages.
    ASSERT_EQ(report.GetGrid().GetRowBreaks(), (QList<int>{57, 113})) << "the page accounting";
    const QString pdf = PrintPdf();
    ASSERT_EQ(PdfProbe::PageSizes(pdf).size(), 3);
    EXPECT_EQ(report.PageCount(), 3) << "the preview agrees";
    for (int page = 1; page <= 3; ++page) {
        // "row 1" is also the start of "row 10" to "row 19", so the character after it must be a
        // line end or a space.
        const QString text = PdfProbe::PageText(pdf, page);
        EXPECT_TRUE(text.contains(QStringLiteral("page %1 row 1\n").arg(page)) || text.contains(QStringLiteral("page %1 row 1 ").arg(page)))
            << "page " << page;
        EXPECT_TRUE(text.contains(QStringLiteral("page %1 row 56").arg(page))) << "page " << page;
    }
}

// A page of every picture cell the report draws, written to PDF and kept as PNG pages to look at.
TEST_F(ReportPrintingTest, APageOfPicturesRichTextAndChartsIsWrittenForPeopleToLookAt)
{
    // Available() does not ask for pdftoppm, which this test needs as well.
    if (!PdfProbe::Available() || QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed";
    const QString bitmap = WriteBitmap(install, QStringLiteral("logo.bmp"), QColor(0, 120, 200), QSize(60, 30));
    auto page = MakePage({{"Pictures of the report"}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}});
    page->SetRowHeight(2, 16, 20);
    // Styles the top left cell and lets it cover the range down to bottom and right, so the
    // control draws over the whole area.
    const auto cell = [&](int row, int col, int bottom, int right, int control, const QString& value) {
        GridStyle style;
        style.control = control;
        style.value = value;
        style.SetBorders(GridBorder{1, Qt::black});
        page->SetStyleRange(GridRange(row, col), style);
        page->SetCoveredCellsRowCol(row, col, bottom, right);
    };
    linea curve;
    curve.punti = {CDPoint{1000.0, 600.0}, CDPoint{3000.0, 500.0}, CDPoint{5000.0, 250.0}};
    curve.xMin = 1000.0;
    curve.xMax = 5000.0;
    const QList<pnt> points{pnt{-5.0, 80.0, true, false}, pnt{20.0, 40.0, true, false}, pnt{32.0, 40.0, false, true},
                            pnt{14.0, 90.0, false, false}};
    cell(2, 1, 4, 10, CPrnGridView::kBitmapControlId, bitmap);
    cell(2, 12, 4, 20, CPrnGridView::kBitmapControlId, bitmap + QStringLiteral("#N"));
    cell(2, 22, 4, 44, CPrnGridView::kRichTextControlId,
         QStringLiteral("{\\rtf1{\\colortbl;\\red200\\green0\\blue0;}\\b Rich text\\b0  in a \\cf1 cell\\cf0, \\i città\\i0\\par second line}"));
    // The charts get their data as text in the cell's value, so a copied cell carries all that its
    // control needs.
    cell(5, 1, 10, 20, CGXFanGraphControl::kControlId, CGXFanGraphControl::LinesToCellText({curve}, false));
    cell(5, 22, 10, 44, CGXMollierControl::kControlId, CGXMollierControl::PointsToCellText(points));
    cell(11, 1, 16, 44, CPrnGridView::kPictureControlId, install.filePath(QStringLiteral("disegno1.bmp")));
    report.AppendGrid(*page, false, 0, true);

    const QString pdf = PrintPdf();
    // Rich text must reach the PDF as text that a reader can search, not as a picture.
    EXPECT_TRUE(PdfProbe::PageText(pdf, 1).contains(QLatin1StringView("Rich text")));
    const QString prefix = TestArtefactPath(QStringLiteral("report-pictures"));
    // The artefact outlives the test, so one left by an earlier run would satisfy the last check.
    QFile::remove(prefix + QStringLiteral("-1.png"));
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), pdf, prefix});
    EXPECT_TRUE(QFile::exists(prefix + QStringLiteral("-1.png")));
}

} // namespace
