/*
 * Checks how a report is put together from layout pages. A page grid first has its tags, cells
 * such as "/v5", resolved from the offer by FillSpecialCells; AppendGrid then copies its rows into
 * the report's own grid, counts them against the current printed page and sets row breaks. The
 * functions that add cover, section, glossary, drawing and summary pages are tested on the
 * resulting rows, breaks and page counts. The tests of the main fixture share one set of languages
 * for the suite, while each test gets its own offer, report and message capture.
 */
#include "reports/CPrnGridView.h"

#include "app/CZEFApp.h"
#include "charts/CGXFanGraphControl.h"
#include "charts/CGXMollierControl.h"
#include "offer/COffer.h"
#include "offer/OfferFakes.h"
#include "platform/grid/CCoreGrid.h"
#include "platform/messages/MessageBox.h"
#include "platform/messages/ProgressIndicator.h"
#include "platform/settings/Profile.h"
#include "sections/base/SectionTypeCodes.h"
#include "support/SampleLanguages.h"
#include "support/ScopedAttenuationTable.h"
#include "reports/ReportTestPages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace {

// Reads rows from 1 up, as row 0 is not part of the content. The list therefore shows the order of
// the rows as well as their number.
QStringList Column(const GridCore& grid, int col)
{
    QStringList values;
    for (int row = 1; row <= grid.GetRowCount(); ++row)
        values.append(grid.GetValueRowCol(row, col));
    return values;
}

// the first row holding the value in column 1; 0 when none does
int RowOf(const GridCore& grid, const QString& value)
{
    for (int row = 1; row <= grid.GetRowCount(); ++row) {
        if (grid.GetValueRowCol(row, 1) == value)
            return row;
    }
    return 0;
}

// Keeps each step together with the text and step size in force at that moment. Both must be set
// before StepIt to show up in its entry.
class RecordingProgress : public ProgressIndicator
{
public:
    bool SetRangeAndStep(int, int, int) override { return true; }
    void SetStep(int step) override { m_step = step; }
    void StepIt() override { steps.append({m_text, m_step}); }
    void SetText(const QString& text) override { m_text = text; }

    QList<std::pair<QString, int>> steps;

private:
    QString m_text;
    int m_step = 0;
};

// Lets a test switch the answer without building sections for it.
class ComponentOffer : public COffer
{
public:
    bool HasComponentOnlySection() const override { return componentsOnly; }
    bool componentsOnly = false;
};

// A report whose fan charts get one curve, and a picture when the test names one.
class FanChartReport : public CPrnGridView
{
public:
    void FillFanChart(CGXFanGraphControl& chart) override
    {
        // Counted before the curve is added, so any curve left over from an earlier chart would
        // show up here.
        linesOnEntry.append(int(chart.Lines().size()));
        linea curve;
        curve.punti = {CDPoint{1000.0, 400.0}, CDPoint{3000.0, 250.0}};
        chart.AddLine(curve);
        chart.nomeImmagine = picture;
    }
    QString picture;
    QList<int> linesOnEntry;
};

// The report of an offer printed in English, its pages from the test layouts.
class ReportTest : public ::testing::Test
{
protected:
    // The languages are made once for the whole suite, and SetUp checks in each test that they are
    // ready.
    static void SetUpTestSuite()
    {
        s_languages = std::make_unique<SampleLanguages>(QStringLiteral("English"), QStringLiteral("English"));
    }
    static void TearDownTestSuite() { s_languages.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(s_languages->ready()) << qPrintable(s_languages->problem());
        o.EditHeader().m_strCustomer = QStringLiteral("Acme Oy");
        o.EditUnit().m_strReference = QStringLiteral("AHU-1 office");
        // The row number 42 turns up again in the names of the unit's picture and drawing files.
        o.EditUnits().m_nIdUnitRow = 42;
        report.SetOffer(&o);
    }
    // the page with its tags resolved, appended to the report
    void Print(const QList<QStringList>& rows)
    {
        // The tags are resolved in the page before it is appended, because the report receives a
        // copy of the cells.
        const std::unique_ptr<CCoreGrid> page = MakePage(rows);
        report.FillSpecialCells(*page);
        report.AppendGrid(*page, false, 0, true);
    }
    const GridCore& Grid() const { return report.GetGrid(); }

    static inline std::unique_ptr<SampleLanguages> s_languages;
    ScopedReportFolders folders; // before the report, which reads its layout when it is made
    ScopedAttenuationTable attenuation;
    platform::MessageCapture messages;
    ComponentOffer o;
    // Declared after the offer it is given, so the report is destroyed first and does not outlive
    // that offer.
    CPrnGridView report;
};

TEST_F(ReportTest, PageAccountingBreaksBeforeAPageThatWouldReach57Rows)
{
    // A page takes at most 56 rows. With 50 rows used, 10 more would make 60: a heading to be kept
    // puts the break before row 8, three rows above the join, and the new page holds 3 + 10 = 13
    // rows. Without a break, flow leaves 60 - 57 = 3. With 56 used, a single further row starts a
    // page of its own at row 11.
    const struct
    {
        const char* what;
        int rowsBefore;    // report rows appended before, on the current page
        int pageRowsBefore;
        int rows;
        bool breakBefore;
        bool flow;
        bool keepHeading;
        QList<int> breaks;
        int pageRows;
    } cases[] = {
        {"57 rows on an empty report: a forced break first, and the page runs over", 0, 0, 57, true, true, false, {1}, 57},
        {"56 rows fit an empty page", 0, 0, 56, true, true, false, {}, 56},
        {"one row fills the page to 56", 10, 55, 1, true, true, false, {}, 56},
        {"one row past 56 breaks after the last row", 10, 56, 1, true, true, false, {11}, 1},
        {"keeping the heading breaks before the last three rows", 10, 50, 10, true, true, true, {8}, 13},
        {"flow without a break lowers the page rows by 57", 10, 50, 10, false, true, false, {}, 3},
        {"neither break nor flow only counts on", 10, 50, 10, false, false, false, {}, 60},
    };
    for (const auto& c : cases) {
        CPrnGridView fresh;
        if (c.rowsBefore > 0)
            fresh.AppendGrid(*BlankPage(c.rowsBefore), false, 0, false);
        // Set after the filler rows are appended, since appending changes the count itself.
        fresh.SetPageRows(c.pageRowsBefore);
        fresh.m_bKeepHeading = c.keepHeading;
        fresh.AppendGrid(*BlankPage(c.rows), c.breakBefore, 0, c.flow);
        // A break is recorded as the number of the row that starts the new page, counted from 1.
        EXPECT_EQ(fresh.GetGrid().GetRowBreaks(), c.breaks) << c.what;
        EXPECT_EQ(fresh.GetPageRows(), c.pageRows) << c.what;
        EXPECT_EQ(fresh.GetGrid().GetRowCount(), c.rowsBefore + c.rows) << c.what;
    }
}

TEST_F(ReportTest, AppendingCopiesRowsStylesAndCoveredCellsOfThe44Columns)
{
    report.AppendGrid(*MakePage({{"first"}, {"second"}}), false, 0, false);

    CCoreGrid page;
    // Six columns wider than the report's 44, to see what happens to cells beyond its edge.
    page.SetColCount(50);
    page.SetRowCount(2);
    GridStyle pageStandard;
    pageStandard.font.face = QStringLiteral("Courier");
    pageStandard.font.size = 11.0;
    // Font settings of the page's standard style belong to no single cell. They have to be written
    // into the copied cells, or the rows would take on the report's own standard font.
    page.ChangeStandardStyle(pageStandard);
    page.SetRowHeight(1, 1, 30);
    GridStyle bold;
    bold.value = QStringLiteral("heading");
    bold.font.bold = true;
    page.SetStyleRange(GridRange(1, 1), bold);
    // A value that begins as RTF is to be shown by the rich text control once it is in the report.
    page.SetValueRange(GridRange(2, 3), QStringLiteral("{\\rtf1 text}"));
    page.SetValueRange(GridRange(2, 44), QStringLiteral("last column"));
    page.SetValueRange(GridRange(2, 45), QStringLiteral("past the raster"));
    page.SetCoveredCellsRowCol(1, 1, 1, 10);
    // Covers columns 40 to 48 and so reaches past the last column of the report.
    page.SetCoveredCellsRowCol(2, 40, 2, 48);
    // inserted between the two rows already there
    report.AppendGrid(page, false, 2, false);

    // Position 2 puts the page's first row at report row 2 and moves "second" from row 2 to row 4.
    // Position 0, as in the first call, appends at the end.
    EXPECT_EQ(Column(Grid(), 1), (QStringList{"first", "heading", "", "second"}));
    EXPECT_EQ(Grid().GetColCount(), 44);
    EXPECT_EQ(Grid().GetRowHeight(2), 30);
    EXPECT_EQ(Grid().GetRowHeight(3), 20) << "the page's default height";
    const GridStyle heading = Grid().GetStyleRowCol(2, 1);
    EXPECT_EQ(heading.font.face, QStringLiteral("Courier")) << "the page's standard style survives";
    EXPECT_EQ(heading.font.size, 11.0);
    EXPECT_EQ(heading.font.bold, true);
    EXPECT_EQ(Grid().GetStyleRowCol(3, 5).font.face, QStringLiteral("Courier")) << "an empty cell too";
    EXPECT_EQ(Grid().GetStyleRowCol(3, 3).control, CPrnGridView::kRichTextControlId);
    EXPECT_EQ(Grid().GetValueRowCol(3, 44), QStringLiteral("last column"));
    EXPECT_EQ(Grid().GetCoveredCellsRowCol(2, 5), GridRange(2, 1, 2, 10));
    EXPECT_EQ(Grid().GetCoveredCellsRowCol(3, 44), GridRange(3, 40, 3, 44)) << "cut at column 44";
    EXPECT_EQ(Grid().GetStyleRowCol(4, 1).font.face, QStringLiteral("Arial")) << "the row moved down keeps its look";
}

// The tag "/v100/t" prints the texts of the offer's row, one grid row for each, and the rest of
// the template row, here "x", is repeated with them. An empty row closes the list. Without texts a
// single empty row is left, or none if the cell also carries "/n".
TEST_F(ReportTest, ARepeatingRowPrintsEveryDescriptionLineAndAnEmptyLastRow)
{
    const struct
    {
        const char* what;
        const char* firstCell;
        QStringList lines;
        QStringList column1;
        QStringList column2;
    } cases[] = {
        {"two lines", "/v100/t", {"first line", "second line"},
         {"before", "first line", "second line", "", "after"}, {"", "x", "x", "x", ""}},
        {"two lines, the template marked: the empty last row stays", "/v100/t/n", {"first line", "second line"},
         {"before", "first line", "second line", "", "after"}, {"", "x", "x", "x", ""}},
        {"no lines: the row with an empty value", "/v100/t", {}, {"before", "", "after"}, {"", "x", ""}},
        {"no lines, the template marked: no row", "/v100/t/n", {}, {"before", "after"}, {"", ""}},
    };
    for (const auto& c : cases) {
        CPrnGridView fresh;
        fresh.SetOffer(&o);
        // The fixture's offer is shared by the cases, so the texts are set anew for each.
        o.EditRow().m_arrTexts = c.lines;
        const std::unique_ptr<CCoreGrid> page = MakePage({{"before"}, {c.firstCell, "x"}, {"after"}});
        fresh.FillSpecialCells(*page);
        EXPECT_EQ(Column(*page, 1), c.column1) << c.what;
        EXPECT_EQ(Column(*page, 2), c.column2) << c.what;
    }
}

// The offer's total in two currencies prints a row for each; the further row keeps the layout of
// its row (bold, right-aligned, covered) without its other texts and without the rule above it.
// A cell that wraps keeps its lines.
TEST_F(ReportTest, AValueOfSeveralLinesTakesARowForEachUnlessItsCellWraps)
{
    // the currency list is not open here: another currency has no symbol
    const QString dollars = QStringLiteral(" 5,190.00");
    const QString euros = QStringLiteral("€ 15.00");
    const struct
    {
        const char* what;
        QList<std::pair<qint32, Currency>> totals;
        bool wrap;
        QStringList column1;
        QStringList column3;
    } cases[] = {
        {"one currency: one row", {{12, Currency(5190, 0)}}, false, {"total", "after"}, {dollars, ""}},
        {"two currencies: a row each", {{12, Currency(5190, 0)}, {11, Currency(15, 0)}}, false,
         {"total", "", "after"}, {dollars, euros, ""}},
        {"two currencies in a cell that wraps", {{12, Currency(5190, 0)}, {11, Currency(15, 0)}}, true,
         {"total", "after"}, {dollars + u'\n' + euros, ""}},
    };
    for (const auto& c : cases) {
        // Emptied first, as Add would otherwise build on the totals of the case before.
        o.m_reportValues.offerTotals = {};
        for (const auto& [currency, amount] : c.totals)
            o.m_reportValues.offerTotals.Add(currency, amount);
        const std::unique_ptr<CCoreGrid> page = MakePage({{"total", "x", "/v521"}, {"after"}});
        GridStyle style;
        style.font.bold = true;
        style.horizontalAlignment = GridHAlign::Right;
        style.wrapText = c.wrap;
        // The tag's own cell gets a top rule, so that the further row can be checked for having
        // lost it.
        style.Border(GridSide::Top) = GridBorder{};
        page->SetStyleRange(GridRange(1, 3), style);
        page->SetStyleRange(GridRange(1, 1), style);
        page->SetCoveredCellsRowCol(1, 3, 1, 6);
        report.FillSpecialCells(*page);
        EXPECT_EQ(Column(*page, 1), c.column1) << c.what;
        EXPECT_EQ(Column(*page, 3), c.column3) << c.what;
        // Only the case with a row for each currency has three rows. The others have no further
        // row to look at.
        if (c.column1.size() < 3)
            continue;
        EXPECT_EQ(page->GetValueRowCol(2, 2), QString()) << c.what;
        const GridStyle further = page->GetStyleRowCol(2, 3);
        EXPECT_EQ(further.font.bold, std::optional<bool>(true)) << c.what;
        EXPECT_EQ(further.horizontalAlignment, std::optional<GridHAlign>(GridHAlign::Right)) << c.what;
        EXPECT_FALSE(further.Border(GridSide::Top)) << c.what;
        EXPECT_TRUE(page->GetStyleRowCol(1, 3).Border(GridSide::Top)) << c.what;
        // Row 2, column 4 lies inside the range copied from row 1, so finding columns 3 to 6 there
        // shows that the cover came along.
        EXPECT_EQ(page->GetParam().coveredCells.Find(2, 4), std::optional<GridRange>(GridRange(2, 3, 2, 6))) << c.what;
    }
}

// "/n" marks the row for removal. What saves it is a "/d" text that was found, a marked value that
// is not empty, or a tag in a cell without the mark, even if that tag gives nothing. Plain text
// such as "label" does not count.
TEST_F(ReportTest, ARowMarkedToGoStaysOnlyForAResolvedTextOrAnUnmarkedTag)
{
    const struct
    {
        const char* what;
        QStringList cells;
        QString reference;
        bool stays;
    } cases[] = {
        {"marked, without any tag", {"label", "/n"}, "ref", false},
        {"a text tag with a text", {"/d992301/n"}, "", true},
        {"a marked value tag with a value", {"label", "/v5/n"}, "ref", true},
        {"a marked value tag without a value", {"label", "/v5/n"}, "", false},
        {"an unmarked text tag beside an empty marked value", {"/d992301", "/v5/n"}, "", true},
        {"an unmarked value tag without a value", {"/v5", "/n"}, "", true},
    };
    for (const auto& c : cases) {
        // This is the value "/v5" prints, so an empty reference makes that tag come out empty.
        o.EditUnit().m_strReference = c.reference;
        const std::unique_ptr<CCoreGrid> page = MakePage({{"top"}, c.cells, {"bottom"}});
        report.FillSpecialCells(*page);
        // "bottom" moves up to row 2 when the middle row is removed, which shows that the right
        // row went.
        EXPECT_EQ(page->GetRowCount(), c.stays ? 3 : 2) << c.what;
        EXPECT_EQ(page->GetValueRowCol(c.stays ? 3 : 2, 1), QStringLiteral("bottom")) << c.what;
    }
    o.EditUnit().m_strReference = QString();
    const std::unique_ptr<CCoreGrid> page = MakePage({{"/d992301", "/d992302", "/d7777777"}});
    report.FillSpecialCells(*page);
    EXPECT_EQ(Column(*page, 1), QStringList{"Page 1"});
    EXPECT_EQ(page->GetValueRowCol(1, 2), QStringLiteral("Section"));
    EXPECT_EQ(page->GetValueRowCol(1, 3), QStringLiteral(" ")) << "a text the language lacks";
}

TEST_F(ReportTest, PictureAndDrawingTagsNameTheirFilesWhichGoWithTheReport)
{
    const QString installation = s_languages->folder().path();
    // The unit pictures are expected under this folder, so it has to be in the profile before the
    // tags are filled.
    platform::profile().writeText(QStringLiteral("Path"), QStringLiteral("Installation"), installation);
    const struct
    {
        const char* what;
        const char* cell;
        int unitClass;
        int control;
        QString value;
    } cases[] = {
        {"a class picture of class 2", "/bclasse.bmp", 2, CPrnGridView::kBitmapControlId, "bmp/classeB.bmp"},
        {"a class picture without a class", "/bclasse.bmp", 0, CPrnGridView::kBitmapControlId, "bmp/classe.bmp"},
        {"another picture of class 3", "/blogo.png", 3, CPrnGridView::kBitmapControlId, "bmp/logo.png"},
        {"the unit picture", "/w", 0, CPrnGridView::kPictureControlId, installation + "/disegno42.bmp"},
        {"the reversed unit picture", "/x", 0, CPrnGridView::kPictureControlId, installation + "/disegno42R.bmp"},
        {"the production drawing", "/Z", 0, CPrnGridView::kCadControlId, "DWG/TEMP/dwg42.tcw"},
    };
    // The drawing's name is relative to the current folder. The folder has to exist, or the test
    // could not create the file further down.
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("DWG/TEMP")));
    QStringList files;
    {
        // The report lives only in this inner block. Its end destroys the report, and the files it
        // has on its lists should go with it.
        CPrnGridView withFiles;
        withFiles.SetOffer(&o);
        for (const auto& c : cases) {
            // Class 2 adds the letter B to the class picture's name and class 0 adds nothing. The
            // logo keeps its name although the class is 3.
            o.m_reportValues.unitClass = qint16(c.unitClass);
            const std::unique_ptr<CCoreGrid> page = MakePage({{c.cell}});
            withFiles.FillSpecialCells(*page);
            const GridStyle style = page->GetStyleRowCol(1, 1);
            EXPECT_EQ(style.control, c.control) << c.what;
            EXPECT_EQ(style.Value(), c.value) << c.what;
        }
        // Only the files named for the unit are listed for deletion. The pictures under bmp are
        // not, as they do not belong to one report.
        EXPECT_EQ(withFiles.TempPictures(), (QStringList{installation + "/disegno42.bmp", installation + "/disegno42R.bmp"}));
        EXPECT_EQ(withFiles.TempDrawings(), QStringList{"DWG/TEMP/dwg42.tcw"});
        files = withFiles.TempPictures() + withFiles.TempDrawings();
        // The test creates the files itself, after the names are known, so that there is something
        // to delete.
        for (const QString& file : files) {
            QFile made(file);
            ASSERT_TRUE(made.open(QIODevice::WriteOnly)) << qPrintable(file);
        }
    }
    for (const QString& file : files)
        EXPECT_FALSE(QFile::exists(file)) << qPrintable(file);
}

TEST_F(ReportTest, AFanChartCellIsFilledByTheReportAndShowsItsPictureWhenItNamesOne)
{
    // The picture only has to exist for this test. An empty file is enough.
    QTemporaryDir pictures;
    const QString picture = pictures.filePath(QStringLiteral("fan.svg"));
    QFile file(picture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    FanChartReport fans;
    fans.SetOffer(&o);
    const std::unique_ptr<CCoreGrid> page = MakePage({{"/Y"}, {"", "/Y"}});
    // Two charts are on the first page and one on the second, which makes the three entries
    // expected in linesOnEntry.
    fans.picture = picture;
    fans.FillSpecialCells(*page);
    fans.AppendGrid(*page, false, 0, false);
    // a picture that is not there would show the unit drawn in its place
    fans.picture = pictures.filePath(QStringLiteral("gone.svg"));
    const std::unique_ptr<CCoreGrid> second = MakePage({{"/Y"}});
    fans.FillSpecialCells(*second);
    fans.AppendGrid(*second, false, 0, false);

    EXPECT_EQ(fans.linesOnEntry, (QList<int>{0, 0, 0})) << "the curves are cleared before each chart";
    const GridCore& grid = fans.GetGrid();
    EXPECT_EQ(grid.GetStyleRowCol(1, 1).control, CPrnGridView::kPictureControlId);
    EXPECT_EQ(grid.GetValueRowCol(1, 1), picture);
    // Row 3 is the second page's only row, after the two rows of the first.
    const GridStyle chartCell = grid.GetStyleRowCol(3, 1);
    EXPECT_EQ(chartCell.control, CGXFanGraphControl::kControlId) << "no picture there: the chart itself";
    QList<linea> curves;
    bool logarithmic = true;
    // The chart travels as text in the cell's value, and reading it back gives the curve that
    // FillFanChart added.
    CGXFanGraphControl::ReadLinesFromCellText(chartCell.Value(), curves, logarithmic);
    ASSERT_EQ(curves.size(), 1);
    ASSERT_EQ(curves[0].punti.size(), 2);
    EXPECT_DOUBLE_EQ(curves[0].punti[1].x, 3000.0);
    EXPECT_DOUBLE_EQ(curves[0].punti[1].y, 250.0);
}

TEST_F(ReportTest, ThePsychrometricChartShowsTheUnitsOwnAirStates)
{
    AddWithPoints(o, SectionType::HeatingWaterCoil, {{-10.0, 80.0, true, true}, {22.0, 25.0, true, false}});
    AddWithPoints(o, SectionType::CoolingWaterCoil, {{30.0, 50.0, false, true}, {14.0, 90.0, false, false}});
    // This extra state at 5 degrees must not reach the chart: the sections supply four points, and
    // a fifth would mean it was taken in.
    o.EditTreatment().m_arrTreatmentSteps = {{5.0, 40.0, true, true}}; // what the treatment sheet kept of another unit
    Print({{"/M"}});

    const GridStyle cell = Grid().GetStyleRowCol(1, 1);
    EXPECT_EQ(cell.control, CGXMollierControl::kControlId);
    QList<pnt> points;
    CGXMollierControl::ReadPointsFromCellText(cell.Value(), points);
    // The points come in the order the sections were added, the two of the heating coil before
    // those of the cooling coil.
    ASSERT_EQ(points.size(), 4);
    EXPECT_DOUBLE_EQ(points[0].temp, -10.0);
    EXPECT_DOUBLE_EQ(points[1].temp, 22.0);
    EXPECT_DOUBLE_EQ(points[2].temp, 30.0);
    EXPECT_DOUBLE_EQ(points[3].ur, 90.0);
    EXPECT_FALSE(points[3].inverno);
}

TEST_F(ReportTest, PackingMovesAColumnsValuesUpAsInTheDataSheets)
{
    o.EditUnit().m_strReference = QString();
    o.EditHeader().m_strCustomer = QStringLiteral("Acme Oy");
    // Packing runs from "/i" to "/e". The empty reference of row 1 gives way to the customer from
    // row 2, whose own cell becomes a blank. The row with "/e" ends up empty, and "kept" below it
    // does not move.
    const std::unique_ptr<CCoreGrid> page = MakePage({{"/i/v5"}, {"/v7"}, {"/e"}, {"kept"}});
    report.FillSpecialCells(*page);
    EXPECT_EQ(Column(*page, 1), (QStringList{"Acme Oy", " ", "", "kept"}));
}

TEST_F(ReportTest, CoverPagesAppendWithoutBreakAndEndWithAPageBreak)
{
    RecordingProgress progress;
    report.AddCoverPages(o, &progress);

    EXPECT_EQ(Column(Grid(), 1), (QStringList{"cover one", "Acme Oy", "cover two"}));
    // The covers take three rows, so the break before row 4 makes whatever is appended next start
    // a new page. The page count goes back to 0 for the same reason.
    EXPECT_EQ(Grid().GetRowBreaks(), QList<int>{4});
    EXPECT_EQ(report.GetPageRows(), 0);
    EXPECT_EQ(progress.steps, (QList<std::pair<QString, int>>{{"Page 1", 15}, {"Page 1", 20}}));
    EXPECT_TRUE(report.MissingTemplates().isEmpty());
}

TEST_F(ReportTest, AMissingTemplateLeavesItsPageOutAndTheMessageNamesItOnce)
{
    // Both entries get the same name, to see that a file missing twice is told once.
    report.m_strTemplates[2] = QStringLiteral("Missing.ogl");
    report.m_strTemplates[3] = QStringLiteral("Missing.ogl");
    // The progress indicator may be left out.
    report.AddCoverPages(o, nullptr);
    EXPECT_EQ(Column(Grid(), 1), (QStringList{"cover one", "Acme Oy"}));
    EXPECT_TRUE(messages.texts().isEmpty()) << "told once the report is built";

    report.ReportMissingTemplates();
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(messages.texts().first().count(QStringLiteral("Missing.ogl")), 1);
    // The first call emptied the list of missing names, so this one adds no message.
    report.ReportMissingTemplates();
    EXPECT_EQ(messages.texts().size(), 1) << "forgotten once told";
}

TEST_F(ReportTest, TheModuleSheetBreaksBeforeAndServesAUnitOfComponentsWithItsOwnSheet)
{
    const struct
    {
        const char* what;
        bool componentsOnly;
        QString templateName;
        QStringList rows;
    } cases[] = {
        {"a unit with a casing", false, "Sezione.ogl", {"filler", "module sheet", "", "AHU-1 office"}},
        {"a unit of components", true, "Sezione-NOCASING.ogl", {"filler", "components only", ""}},
    };
    for (const auto& c : cases) {
        CPrnGridView fresh;
        o.componentsOnly = c.componentsOnly;
        fresh.AppendGrid(*MakePage({{"filler"}}), false, 0, false);
        // With 55 rows used, even the shorter sheet of two rows reaches 57 and needs a break
        // before report row 2.
        fresh.SetPageRows(55);
        RecordingProgress progress;
        fresh.AddSectionPages(o, &progress);
        // AddSectionPages chooses the layout from the offer it is passed and stores the choice in
        // entry 0. This report never had SetOffer called, yet the unit's reference is printed.
        EXPECT_EQ(fresh.m_strTemplates[0], c.templateName) << c.what;
        EXPECT_EQ(Column(fresh.GetGrid(), 1), c.rows) << c.what;
        EXPECT_EQ(fresh.GetGrid().GetRowBreaks(), QList<int>{2}) << c.what;
        EXPECT_EQ(progress.steps, (QList<std::pair<QString, int>>{{"Section", 20}})) << c.what;
    }
}

TEST_F(ReportTest, GlossaryPagesPrintEveryLineAndTheDrawingPageUnlessTheOutputIsRtf)
{
    // The lines are added once and serve all the cases below, each of which makes a new report.
    for (const char* description : {"Filter spares", "Commissioning"}) {
        przgloss line;
        line.DESCR = QString::fromLatin1(description);
        o.EditLines().m_arrGlossaryLines.append(line);
    }
    o.EditHeader().m_bPrintCadSheet = true;
    const struct
    {
        const char* what;
        CPrnGridView::Output output;
        bool drawingPage;
    } cases[] = {
        {"PDF", CPrnGridView::Output::Pdf, true},
        {"printer", CPrnGridView::Output::Printer, true},
        {"RTF", CPrnGridView::Output::Rtf, false},
    };
    for (const auto& c : cases) {
        CPrnGridView fresh;
        fresh.SetOffer(&o);
        fresh.SetOutput(c.output);
        fresh.AppendGrid(*MakePage({{"unit page"}}), false, 0, false);
        fresh.AddGlossaryPages();
        // the footer fits the unit's page: no break before it
        QStringList expected{"unit page", "footer", "", "Filter spares", "Commissioning"};
        // The drawing page comes last and takes two rows, so leaving it out does not shift the
        // rows above.
        if (c.drawingPage)
            expected += QStringList{"drawing page", ""};
        EXPECT_EQ(Column(fresh.GetGrid(), 1), expected) << c.what;
        // Five rows come before the drawing page, so its break stands at row 6, while
        // DrawingPageRows records the 5 rows before it. Without that page there is neither a break
        // nor an entry.
        EXPECT_EQ(fresh.GetGrid().GetRowBreaks(), c.drawingPage ? QList<int>{6} : QList<int>{}) << c.what;
        EXPECT_EQ(fresh.DrawingPageRows(), c.drawingPage ? QList<int>{5} : QList<int>{}) << c.what;
    }

    o.EditHeader().m_bPrintCadSheet = false;
    CPrnGridView withoutDrawing;
    withoutDrawing.SetOffer(&o);
    withoutDrawing.AddGlossaryPages();
    // The footer, an empty row and the two glossary lines, with no unit page before them.
    EXPECT_EQ(withoutDrawing.GetGrid().GetRowCount(), 4);
    EXPECT_TRUE(withoutDrawing.DrawingPageRows().isEmpty());
}

TEST_F(ReportTest, TheDrawingPageAloneRecordsTheRowsBeforeIt)
{
    report.AppendGrid(*BlankPage(3), false, 0, false);
    report.ClearReport();
    // A cleared report keeps one empty row. That row counts as standing before the drawing page,
    // which is why 1 is recorded below and not 0.
    EXPECT_EQ(Grid().GetRowCount(), 1);
    EXPECT_EQ(Grid().GetValueRowCol(1, 1), QString());
    report.AddDrawingPage();
    EXPECT_EQ(report.DrawingPageRows(), QList<int>{1});
    EXPECT_EQ(Column(Grid(), 1), (QStringList{"", "drawing page", ""}));
}

TEST_F(ReportTest, ThePriceSummaryGoesBeforeTheUnitsWithItsFootOnThe48RowRaster)
{
    const struct
    {
        const char* what;
        int units;
        int footRow;      // where the closing foot starts
        int summaryRows;  // all the summary added
    } cases[] = {
        // head 2 + 3 lines (two units, the article) × 3 + foot 2 = 13 rows, 25 empty rows, the
        // closing foot of 10 rows from row 39 (38 from 0)
        {"two units: the foot on row 38 of the page", 2, 39, 48},
        // head 2 + 13 lines × 3 + foot 2 = 43 rows, 5 empty rows, the closing foot from row 49
        // (48 from 0: the next page)
        {"twelve units: the foot on row 48, the next page", 12, 49, 58},
    };
    for (const auto& c : cases) {
        // The price lines stay in the shared offer between cases, and the summary has also changed
        // them.
        o.EditLines().m_arrPriceLines.clear();
        for (int unit = 1; unit <= c.units; ++unit) {
            cip1 line;
            line.m_nPosition = unit;
            line.m_strReference = QStringLiteral("unit %1").arg(unit);
            // Counts report rows up to the end of the unit's pages: unit 1 ends at row 3 and unit
            // 2 at row 5. Further units have no pages here and just take the 5.
            line.m_nReportRows = unit == 1 ? 3 : 5;
            o.EditLines().m_arrPriceLines.append(line);
        }
        cip1 article;
        // This position marks a line that is an article and not a unit, and such a line gets no
        // letter.
        article.m_nPosition = cip1::kArticlePosition;
        article.m_strReference = QStringLiteral("service terminal");
        o.EditLines().m_arrPriceLines.append(article);

        CPrnGridView fresh;
        fresh.SetOffer(&o);
        fresh.AppendGrid(*MakePage({{"u1"}, {"u1"}, {"u1"}}), false, 0, false);
        // Sets the break at row 4, the one that has to move along when the summary is put in
        // front.
        fresh.AddPageBreak(); // before the second unit's page
        fresh.AppendGrid(*MakePage({{"u2"}, {"u2"}}), false, 0, false);
        ASSERT_EQ(fresh.GetGrid().GetRowBreaks(), QList<int>{4});
        fresh.AddPriceSummaryPages();

        const GridCore& grid = fresh.GetGrid();
        EXPECT_EQ(RowOf(grid, QStringLiteral("summary head")), 1) << c.what;
        // The letter comes from the position, 1 giving A and 2 giving B. Each line takes three
        // rows after the two of the head, so they start at rows 3 and 6.
        EXPECT_EQ(grid.GetValueRowCol(3, 1), QStringLiteral("A. unit 1")) << c.what;
        EXPECT_EQ(grid.GetValueRowCol(6, 1), QStringLiteral("B. unit 2")) << c.what;
        // The article follows the units: row 3 + 3 x 2 = 9 with two units and row 39 with twelve.
        EXPECT_EQ(grid.GetValueRowCol(3 + 3 * c.units, 1), QStringLiteral("service terminal")) << c.what;
        EXPECT_EQ(RowOf(grid, QStringLiteral("summary foot")), 3 + 3 * (c.units + 1)) << c.what;
        EXPECT_EQ(RowOf(grid, QStringLiteral("closing foot")), c.footRow) << c.what;
        // The five unit rows are still there below the summary, which makes 53 rows with two units
        // and 63 with twelve.
        EXPECT_EQ(grid.GetRowCount(), 5 + c.summaryRows) << c.what;
        EXPECT_EQ(grid.GetValueRowCol(c.summaryRows + 1, 1), QStringLiteral("u1")) << c.what;
        // The first break separates the summary from unit 1. The second is the old one before unit
        // 2, moved down by the summary's rows: 4 + 48 = 52 in the first case.
        EXPECT_EQ(grid.GetRowBreaks(), (QList<int>{c.summaryRows + 1, c.summaryRows + 4})) << c.what;
        // The stored row counts move down as well, or they would no longer point at the end of
        // each unit's pages: 3 becomes 51 and 5 becomes 53 with two units.
        EXPECT_EQ(o.Lines().m_arrPriceLines[0].m_nReportRows, 3 + c.summaryRows) << c.what;
        EXPECT_EQ(o.Lines().m_arrPriceLines[1].m_nReportRows, 5 + c.summaryRows) << c.what;
        EXPECT_EQ(o.Lines().m_arrPriceLines[0].m_strReference, QStringLiteral("A. unit 1")) << "stored back";
        EXPECT_EQ(o.Lines().m_arrPriceLines.last().m_strReference, QStringLiteral("service terminal")) << c.what;
    }
}

TEST_F(ReportTest, MakingAReportDeletesAStaleUnitPicture)
{
    // Made after the fixture's own report, whose construction comes too early to remove it. The
    // report made below is the one that has to.
    QFile stale(QStringLiteral("Disegno.svg"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    CPrnGridView fresh;
    EXPECT_FALSE(stale.exists());
}

TEST_F(ReportTest, ATagNeedsTheOffer)
{
    // Only resolving a tag needs the offer. Making the report and its page without one is allowed,
    // and the exception comes from FillSpecialCells.
    CPrnGridView withoutOffer;
    const std::unique_ptr<CCoreGrid> page = MakePage({{"/v5"}});
    EXPECT_THROW(withoutOffer.FillSpecialCells(*page), std::logic_error);
}

} // namespace
