/*
 * Checks how BuildReport fills the report grid and the offer's price lines, using offers small
 * enough to count their rows by hand. TestReportFolder points the application to a temporary
 * folder of tiny page templates, and SheetSection names one of these as its data sheet. A test
 * adds its sections first, then the modules that refer to them by index, and then calls
 * BuildReport, whose third argument appends to the report so far when it is 2 and starts afresh
 * when it is 1. The results are read back from the grid, from the summary rows in m_arrPriceLines,
 * from the recording wait window and status bar, or through report tags.
 */
#include "offer/COffer.h"

#include "app/CZEFApp.h"
#include "platform/grid/CCoreGrid.h"
#include "platform/messages/MessageBox.h"
#include "platform/messages/ProgressIndicator.h"
#include "platform/messages/WaitIndicator.h"
#include "production/CasingModel.h"
#include "reports/CPrnGridView.h"
#include "reports/ReportTestPages.h"
#include "reports/ReportValueTags.h"
#include "reports/UnitReport.h"
#include "sections/base/CBaseSectGrid.h"
#include "support/SampleEnglishTest.h"
#include "support/ScopedAttenuationTable.h"

#include <QTemporaryDir>
#include <utility>
#include <gtest/gtest.h>

namespace {

// A section whose data sheet, description lines and door the test gives: its sheet is "/t" (its
// printed name) above rows - 1 empty rows.
class SheetSection : public CBaseSectGrid
{
public:
    // TestReportFolder writes sheets of 1, 10 and 50 rows; any other number needs its page added
    // there, or the layout file named here does not exist.
    SheetSection(QString name, int rows, QStringList lines = {})
        : CBaseSectGrid(26), m_name(std::move(name)), m_lines(std::move(lines))
    {
        m_strLayoutFile = QStringLiteral("sheet%1.ogl").arg(rows);
    }
    void GetPrintName(QString& name) override { name = m_name; }
    void GetExtraDescription(QStringList& texts) override { texts += m_lines; }
    // Draws nothing and ignores the painter; the returned flag is what reaches the summary row as
    // m_bDoorFlag.
    bool DrawDoorSymbols(QPainter*, const std::array<double, 4>&, bool, bool) override { return door; }

    bool door = false;

private:
    QString m_name;
    QStringList m_lines;
};

// Keeps the values in the order of the calls, so that a test can compare the whole sequence.
// Continue always answers true and so never asks the build to stop.
class RecordingWait : public WaitIndicator
{
public:
    void SetProgress(int percent) override { progress.append(percent); }
    void SetSecondLine(const QString& text) override { secondLines.append(text); }
    bool Continue() override { return true; }

    QList<int> progress;
    QStringList secondLines;
};

// Keeps the texts alone; range and steps are accepted and dropped.
class RecordingStatusBar : public ProgressIndicator
{
public:
    bool SetRangeAndStep(int, int, int) override { return true; }
    void SetStep(int) override {}
    void StepIt() override {}
    void SetText(const QString& text) override { texts.append(text); }

    QStringList texts;
};

// A report folder of small page templates for as long as the object lives: the covers list the
// description lines, the module sheet names its module, the section sheets their section.
class TestReportFolder
{
public:
    TestReportFolder() : m_saved(std::exchange(theApp.m_strReportPath, m_folder.path() + u'/'))
    {
        Write(QStringLiteral("empty.ogl"), {});
        // The tag row gives one row for each description line and a blank one after them: without
        // lines the cover takes two rows, with three lines five.
        Write(QStringLiteral("FoglioStampa.ogl"), {{"cover"}, {"/v100/t"}});
        Write(QStringLiteral("FoglioStampa1.ogl"), {{"second cover"}});
        // Three rows, with the word in column 1 and the module's number in column 2, where
        // ModuleSheets looks for them. The page break test counts on this height.
        Write(QStringLiteral("Sezione.ogl"), {{}, {"module", "/v1001"}, {}});
        Write(QStringLiteral("repFoot.ogl"), {{"footer"}});
        Write(QStringLiteral("glossario.ogl"), {{"/v601"}});
        for (int rows : {1, 10, 50})
            Write(QStringLiteral("sheet%1.ogl").arg(rows),
                  QList<QStringList>{QStringList{QStringLiteral("/t")}} + QList<QStringList>(rows - 1));
    }
    // Runs before the members are destroyed, so the application has its old path back before the
    // temporary folder is deleted.
    ~TestReportFolder() { theApp.m_strReportPath = m_saved; }
    // A copy would put the saved path back a second time.
    TestReportFolder(const TestReportFolder&) = delete;
    TestReportFolder& operator=(const TestReportFolder&) = delete;

private:
    void Write(const QString& name, const QList<QStringList>& rows)
    {
        if (!MakePage(rows)->SaveLayout(m_folder.filePath(name)))
            ADD_FAILURE() << "cannot write " << qPrintable(name);
    }

    // Must stay above m_saved: members are initialised in the order of their declaration, and the
    // initialiser of m_saved already uses this folder's path.
    QTemporaryDir m_folder;
    QString m_saved;
};

class UnitReportTest : public SampleEnglishTest
{
protected:
    void SetUp() override
    {
        SampleEnglishTest::SetUp();
        // The reference and the position come back in the summary row, where the first test
        // compares them.
        o.EditUnit().m_strReference = QStringLiteral("AHU-1");
        o.EditUnit().m_nUnitPos = 2;
    }

    // Lets the offer create an ordinary section at the end and then puts the test's own in its
    // place. The returned reference stays valid while the offer holds the section, because moving
    // the unique_ptr does not move the object.
    SheetSection& AddSection(const QString& name, int rows, const QStringList& lines = {})
    {
        // Read before CreateSection, when the count is still the index the new section will get.
        const int index = o.GetSectionCount();
        o.CreateSection(26, -1);
        auto section = std::make_unique<SheetSection>(name, rows, lines);
        SheetSection& added = *section;
        // The offer did not create this section, so its link to the unit is set by hand.
        added.m_pUnit = &o;
        o.ReplaceSectionAt(index, std::move(section));
        return added;
    }
    // a casing module of the sections at those 0-based indexes; slot 0 a main module
    void AddModule(int slot, const QList<int>& sections)
    {
        // Refers to the offer's own sections, so AddSection must come first. The same index may be
        // given to two modules, as a companion that shares its neighbour's section needs.
        infoPannelliSezione module;
        module.slot = slot;
        module.length = 1000.0;
        for (int index : sections)
            module.sections.append(o.GetSection(index));
        o.UnitCasing().m_arrModulePanels.append(module);
    }
    // Grid rows count from 1 but the list from 0, so entry i holds grid row i + 1.
    QStringList FirstColumn() const
    {
        QStringList values;
        for (int row = 1; row <= report.GetGrid().GetRowCount(); ++row)
            values.append(report.GetGrid().GetValueRowCol(row, 1));
        return values;
    }
    // the rows of the module sheets as "module <number>"
    QStringList ModuleSheets() const
    {
        QStringList sheets;
        for (int row = 1; row <= report.GetGrid().GetRowCount(); ++row) {
            if (report.GetGrid().GetValueRowCol(row, 1) == u"module")
                sheets.append(QStringLiteral("module ") + report.GetGrid().GetValueRowCol(row, 2));
        }
        return sheets;
    }

    TestReportFolder folder;
    platform::MessageCapture messages;
    ScopedAttenuationTable attenuation;
    COffer o;
    CPrnGridView report;
};

TEST_F(UnitReportTest, AUnitWithoutSectionsPrintsItsCoversAloneAndItsSummaryRow)
{
    BuildReport(o, report, 0, nullptr, nullptr);

    // Two cover rows, the second of them the blank left by the empty description list, and one row
    // of the second cover make the three report rows expected below.
    EXPECT_EQ(FirstColumn(), (QStringList{"cover", "", "second cover"}));
    EXPECT_TRUE(report.m_strFooterTemplate.isEmpty());
    ASSERT_EQ(o.Lines().m_arrPriceLines.size(), 1);
    EXPECT_EQ(o.Lines().m_arrPriceLines[0].m_nReportRows, 3);
    EXPECT_EQ(o.Lines().m_arrPriceLines[0].m_strReference, u"AHU-1");
    EXPECT_EQ(o.Lines().m_arrPriceLines[0].m_nPosition, 2);
    EXPECT_TRUE(report.MissingTemplates().isEmpty()) << qPrintable(report.MissingTemplates().join(u' '));
}

TEST_F(UnitReportTest, PricesOnlyBuildsNoPagesButStillAddsTheSummaryRow)
{
    AddSection(QStringLiteral("filter"), 1);
    AddModule(0, {0});
    report.SetPricesOnly(true);

    BuildReport(o, report, 0, nullptr, nullptr);

    // One row is allowed as well as none, so the check does not depend on how an unfilled grid
    // counts its rows.
    EXPECT_LE(report.GetGrid().GetRowCount(), 1);
    EXPECT_EQ(report.DefaultOutputFileName().right(7), u"PRZ.PDF") << "the file name tells prices only";
    ASSERT_EQ(o.Lines().m_arrPriceLines.size(), 1);
    EXPECT_EQ(o.Lines().m_arrPriceLines[0].m_strReference, u"AHU-1");
}

// Every module has its sheet, numbered by its place among the modules as the property pane numbers
// it: a companion built beside a module too, which holds that module's sections (printed once) or
// sections of its own.
TEST_F(UnitReportTest, EveryModuleHasItsSheetInCasingOrderAndEachSectionItsDataSheetOnce)
{
    AddSection(QStringLiteral("chamber"), 1);
    AddSection(QStringLiteral("filter"), 1);
    AddSection(QStringLiteral("coil"), 1);
    AddSection(QStringLiteral("wheel"), 1);
    AddSection(QStringLiteral("fan"), 1);
    AddModule(0, {0});
    AddModule(1, {0}); // the chamber's companion, built beside it
    AddModule(0, {1, 2});
    AddModule(1, {3}); // built beside the filter and coil, with a section of its own
    AddModule(0, {4});
    o.EditLines().m_arrGlossaryLines.append(przgloss{QStringLiteral("Spare filters"), {}, 0, 1, QString()});

    BuildReport(o, report, 0, nullptr, nullptr);

    EXPECT_EQ(ModuleSheets(), (QStringList{"module 1", "module 2", "module 3", "module 4", "module 5"}));
    QStringList printed = FirstColumn();
    // Blank rows come from the templates and say nothing about the order, so they are dropped
    // before the comparison.
    printed.removeAll(QString());
    // The second "module" has no section name after it: the chamber was already printed under the
    // first. The glossary line follows the footer.
    EXPECT_EQ(printed, (QStringList{"cover", "second cover", "module", "chamber", "module", "module", "filter", "coil",
                                    "module", "wheel", "module", "fan", "footer", "Spare filters"}));
}

TEST_F(UnitReportTest, AUnitBuiltTwiceInACompleteOfferHasTwoSummaryRowsEachWithItsEndRow)
{
    AddSection(QStringLiteral("filter"), 10);
    AddModule(0, {0});

    BuildReport(o, report, 0, nullptr, nullptr);
    // m_nReportRows is the row at which a unit's pages end in the whole report, not the unit's own
    // number of rows. Two equal builds of N rows therefore give N and 2N.
    const int firstEnd = report.GetGrid().GetRowCount();
    BuildReport(o, report, 2, nullptr, nullptr);

    ASSERT_EQ(o.Lines().m_arrPriceLines.size(), 2);
    EXPECT_EQ(o.Lines().m_arrPriceLines[0].m_nReportRows, firstEnd);
    EXPECT_EQ(o.Lines().m_arrPriceLines[1].m_nReportRows, report.GetGrid().GetRowCount());
    EXPECT_EQ(o.Lines().m_arrPriceLines[1].m_nReportRows, 2 * firstEnd) << "the second report appended to the first";

    BuildReport(o, report, 1, nullptr, nullptr);
    // The list compares whole texts, so "second cover" is not counted here.
    EXPECT_EQ(FirstColumn().count(QStringLiteral("cover")), 1) << "a new report starts over";
}

TEST_F(UnitReportTest, AModuleSheetAtAPagesEndGoesToTheNextPageWithItsFirstSection)
{
    AddSection(QStringLiteral("filter"), 50);
    AddSection(QStringLiteral("fan"), 10);
    AddModule(0, {0});
    AddModule(0, {1});

    BuildReport(o, report, 0, nullptr, nullptr);

    // the covers end with a break; module 1 and its 50 rows fill the page to 53 rows, module 2's
    // sheet to 56, so that its section does not fit: the break takes the sheet along
    const int secondSheetFirstRow = FirstColumn().lastIndexOf(QStringLiteral("module")); // the blank row above it
    // The list index of the "module" row equals the grid number of the blank row above it: if
    // "module" stands on grid row 58, its index is 57, and the sheet begins on row 57. A break is
    // listed under the first row of the new page.
    EXPECT_TRUE(report.GetGrid().GetRowBreaks().contains(secondSheetFirstRow));
    // The sheet is three rows high, so this is the first row of the fan's data sheet.
    EXPECT_FALSE(report.GetGrid().GetRowBreaks().contains(secondSheetFirstRow + 3)) << "no break after the sheet";
    EXPECT_FALSE(report.m_bKeepHeading);
}

TEST_F(UnitReportTest, TheCoverListsEverySectionsDescriptionLineOnARowOfItsOwn)
{
    AddSection(QStringLiteral("filter"), 1, {QStringLiteral("Panel filter G4")});
    AddSection(QStringLiteral("junction"), 1, {QString()});
    AddSection(QStringLiteral("fan"), 1, {QStringLiteral("Supply fan"), QStringLiteral("Motor 4 poles 2.20 kW")});
    AddSection(QStringLiteral("plenum"), 1, {QStringLiteral(" ")});
    // Stale text that BuildReport must clear before it collects the lines, or it would head the
    // cover's list.
    o.EditRow().m_arrTexts = {QStringLiteral("left from an earlier report")};

    BuildReport(o, report, 0, nullptr, nullptr);

    // Of the five lines given, the empty one and the one holding a single space are left out, so
    // neither makes a blank row among the descriptions.
    EXPECT_EQ(o.Row().m_arrTexts, (QStringList{"Panel filter G4", "Supply fan", "Motor 4 poles 2.20 kW"}));
    EXPECT_EQ(FirstColumn().mid(0, 6),
              (QStringList{"cover", "Panel filter G4", "Supply fan", "Motor 4 poles 2.20 kW", "", "second cover"}));
}

TEST_F(UnitReportTest, TheWaitWindowAndTheStatusBarFollowTheSections)
{
    AddSection(QStringLiteral("filter"), 1);
    AddSection(QStringLiteral("coil"), 1);
    AddSection(QStringLiteral("fan"), 1);
    AddModule(0, {0, 1});
    AddModule(0, {2});
    RecordingWait wait;
    RecordingStatusBar statusBar;

    BuildReport(o, report, 0, &wait, &statusBar);

    EXPECT_EQ(wait.secondLines, QStringList{QStringLiteral("Printing unit AHU-1")});
    // One step for each section, not for each module, rounded down: 1 of 3 gives 33, 2 of 3 gives
    // 66 and 3 of 3 gives 100.
    EXPECT_EQ(wait.progress, (QList<int>{33, 66, 100}));
    EXPECT_TRUE(statusBar.texts.contains(QStringLiteral("Report footer")));
}

TEST_F(UnitReportTest, TheSummaryRowTakesTheSecondPartsLengthOnlyOfAVerticalUnit)
{
    SheetSection& first = AddSection(QStringLiteral("filter"), 1);
    first.door = true;
    AddSection(QStringLiteral("fan"), 1);
    o.EditUnit().m_nUnitCount = 3;
    o.EditFigures().m_curUnitPrice = Currency::fromDouble(12500.0);
    o.EditFigures().m_nReturnPartLength = 1800;
    o.EditUnit().m_bVertical = true;
    // The mark counts sections from 1 while section indexes count from 0: position 2 is the
    // section at index 1, and the summary row's m_nSplitIndex is 1 as well.
    o.EditUnit().m_nSplitMarkPos = 2;
    o.GetSection(1)->m_place.doubleUnit = true; // the second section starts the second part

    BuildReport(o, report, 0, nullptr, nullptr);
    // The length of 1800 stays in the figures, so the zero expected in the second row can come
    // only from this flag.
    o.EditUnit().m_bVertical = false;
    BuildReport(o, report, 2, nullptr, nullptr);

    ASSERT_EQ(o.Lines().m_arrPriceLines.size(), 2);
    // Read after the second build, which shows that a summary row keeps the values of its own
    // build when the unit changes later.
    const cip1& vertical = o.Lines().m_arrPriceLines[0];
    EXPECT_EQ(vertical.m_nSplitIndex, 1);
    EXPECT_EQ(vertical.m_nReturnPartLength, 1800);
    EXPECT_TRUE(vertical.m_bVertical);
    EXPECT_TRUE(vertical.m_bDoorFlag) << "the first section's door";
    EXPECT_EQ(vertical.m_nCount, 3);
    EXPECT_EQ(vertical.m_curPrice, Currency::fromDouble(12500.0));
    EXPECT_EQ(o.Lines().m_arrPriceLines[1].m_nReturnPartLength, 0);
}

// The price summary of a complete offer shows each unit at the price of its own price sheet: the
// unit's price is net of its discounts once, whichever unit is loaded when the summary prints.
TEST_F(UnitReportTest, EachSummaryRowShowsThePriceOfItsUnitsPriceSheet)
{
    AddSection(QStringLiteral("filter"), 1);
    AddModule(0, {0});
    report.SetPricesOnly(true);
    ReportValueTags tags(o);
    // Gives the text of one numbered tag, so tag(29) evaluates "/v29" against the offer as it is
    // at the time of the call.
    const auto tag = [&tags](int number) { return tags.TagText(0, QStringLiteral("/v%1").arg(number)); };

    o.EditFigures().m_curUnitPrice = Currency(1000, 0);
    BuildReport(o, report, 0, nullptr, nullptr);
    // Must be taken now: once the second unit is loaded, this tag shows that unit's price.
    const QString firstSheet = tag(29);
    // the second unit, loaded last: 10 %, 5 % and 2 % off its list price give the net 269.00
    o.EditUnit().m_dDiscount = 10.0;
    o.EditUnit().m_dDiscount1 = 5.0;
    o.EditUnit().m_dDiscount2 = 2.0;
    // This price is already net. The factors 0.90, 0.95 and 0.98 multiply to 0.8379, so taking the
    // discounts off again would turn 269.00 into about 225.40.
    o.EditFigures().m_curUnitPrice = Currency(269, 0);
    BuildReport(o, report, 2, nullptr, nullptr);
    const QString secondSheet = tag(29);

    ASSERT_EQ(o.Lines().m_arrPriceLines.size(), 2);
    o.m_reportValues.summaryRow = 0;
    // Read while the second unit's discounts are still set; applied to this row they would give
    // 837.90 instead of 1,000.00.
    EXPECT_EQ(tag(515), u"€ 1,000.00");
    // The added space makes the whole amount match, not just its first digits.
    EXPECT_TRUE(firstSheet.startsWith(tag(515) + u' ')) << qPrintable(firstSheet);
    o.m_reportValues.summaryRow = 1;
    EXPECT_EQ(tag(515), u"€ 269.00") << "not discounted again";
    EXPECT_TRUE(secondSheet.startsWith(tag(515) + u' ')) << qPrintable(secondSheet);
    // 1,000.00 and 269.00 added up; the total covers both rows although summaryRow selects the
    // second.
    EXPECT_EQ(tag(518), u"€ 1,269.00") << "the total of the two price sheets";
}

} // namespace
