/*
 * Holds two views of the same casing modules against each other: the rows of the property pane and
 * the module sheets found in the generated report grid. Both are reduced to number and length
 * texts in the order they are listed, so one list comparison covers count, order and content. The
 * report side follows g_PrintLanguage, a global that the test switches between reports and
 * TearDown sets back to English.
 */
#include "app/CLanguage.h"
#include "offer/SampleTemplates.h"
#include "platform/grid/CCoreGrid.h"
#include "platform/uikit/PropertyList.h"
#include "production/CasingModel.h"
#include "reports/CPrnGridView.h"
#include "reports/UnitReport.h"
#include "support/CompletedSections.h"
#include "support/SampleTemplateUnit.h"
#include "support/SourceTree.h"
#include "ui/CWorkspacePropsBar.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

// Every sample unit template completed, its junctions placed and priced, then printed: the report
// has a module sheet for every casing module the property pane lists, the companion a three-damper
// chamber builds beside its module too, with the pane's number and length, and the weights of the
// sheets make up the unit's weight. In the interface language and in another print language.

namespace {

// the module sheet's label and its cells: number, length, weight (data/rpt/Sezione.ogl)
constexpr int kTextModule = 994148;
// Columns in the label's own row: a sheet is recognised by its label in column 1 and read from
// that same row.
constexpr int kNumberColumn = 9;
constexpr int kLengthColumn = 25;
constexpr int kWeightColumn = 39;

struct ModuleSheet
{
    // Number and length stay texts, to be compared with the pane's texts as they are; the weight
    // alone is summed.
    QString number;
    QString lengthMm;
    double weightKg = 0.0;
};

class SampleModuleSheetsTest : public SampleTemplatesWindowTest
{
protected:
    void SetUp() override
    {
        SampleTemplatesWindowTest::SetUp();
        theApp.m_strReportPath = DataPath(QStringLiteral("/rpt/"));
    }
    void TearDown() override
    {
        // The language is global and the test ends in Finnish, which would otherwise carry over
        // into later tests.
        g_PrintLanguage.Open(QStringLiteral("English"));
        SampleTemplatesWindowTest::TearDown();
    }

    COffer& Offer() const { return *document.GetOffer(); }

    // the pane's modules as number and length: "Module 2" and "Length 1530 mm" give 2 and 1530
    QList<std::pair<QString, QString>> PaneModules() const
    {
        const platform::PropertyList& pane = *frame->GetPropertiesPane()->GetPropertyList();
        // The first run of digits counts; a text without digits gives an empty string.
        const QRegularExpression number(QStringLiteral("(\\d+)"));
        QList<std::pair<QString, QString>> modules;
        for (int row = 0; row < pane.GetPropertyCount(CWorkspacePropsBar::ModuleGroup); ++row)
            modules.append({number.match(pane.GetPropertyCaption(CWorkspacePropsBar::ModuleGroup, row)).captured(1),
                            number.match(pane.GetPropertyValue(CWorkspacePropsBar::ModuleGroup, row)).captured(1)});
        return modules;
    }

    QList<ModuleSheet> PrintedModuleSheets()
    {
        CPrnGridView report;
        BuildReport(Offer(), report, 0, nullptr, nullptr);
        // The label is looked up in the print language open now, so the language has to be opened
        // before this call or no row matches.
        QString label;
        g_PrintLanguage.GetText(kTextModule, label);
        const CCoreGrid& grid = report.GetGrid();
        QList<ModuleSheet> sheets;
        for (int row = 1; row <= grid.GetRowCount(); ++row) {
            if (grid.GetValueRowCol(row, 1) != label)
                continue;
            const QString weight = grid.GetValueRowCol(row, kWeightColumn);
            // Keeps the digits alone, so "1.234 kg" reads as 1234; this holds for whole kilograms
            // only. A cell without digits gives 0, which the test's check for a positive weight
            // refuses.
            sheets.append({grid.GetValueRowCol(row, kNumberColumn), grid.GetValueRowCol(row, kLengthColumn),
                           QString(weight).remove(QRegularExpression(QStringLiteral("[^0-9]"))).toDouble()});
        }
        return sheets;
    }
};

INSTANTIATE_TEST_SUITE_P(Engines, SampleModuleSheetsTest, testing::Values(DbEngine::SQLite),
                         [](const testing::TestParamInfo<DbEngine>& info) {
                             return TestDatabases::engineName(info.param).toStdString();
                         });

} // namespace

TEST_P(SampleModuleSheetsTest, EveryModuleThePaneListsHasItsSheetWithThePanesNumberLengthAndAWeight)
{
    int companions = 0;
    for (const QString& reference : SampleTemplates::References()) {
        SCOPED_TRACE(qPrintable(reference));
        ASSERT_NO_FATAL_FAILURE(OpenSampleTemplate(Offer(), *frame, reference));
        ASSERT_EQ(CompleteSections(Offer()), QList<int>());
        // The order matters: the pane and the report are read after the junctions are placed, the
        // unit priced and the bar updated.
        frame->ArrangeJunctions();
        Offer().PriceLoadedUnit();
        frame->UpdateUnitBar();
        const QList<infoPannelliSezione>& modules = Offer().UnitCasing().m_arrModulePanels;
        // A module with a slot other than 0 counts as a companion. The sum runs over all samples,
        // so the last check fails if none of them exercised that case.
        companions += int(std::count_if(modules.begin(), modules.end(), [](const infoPannelliSezione& m) { return m.slot != 0; }));
        const QList<std::pair<QString, QString>> pane = PaneModules();
        // Ties the pane to the casing itself, so a module absent from both pane and print is still
        // noticed.
        ASSERT_EQ(pane.size(), modules.size());

        for (const char* language : {"English", "Finnish"}) {
            SCOPED_TRACE(language);
            ASSERT_TRUE(g_PrintLanguage.Open(QString::fromLatin1(language)));
            const QList<ModuleSheet> sheets = PrintedModuleSheets();
            QList<std::pair<QString, QString>> printed;
            double weightKg = 0.0;
            for (const ModuleSheet& sheet : sheets) {
                printed.append({sheet.number, sheet.lengthMm});
                EXPECT_GT(sheet.weightKg, 0.0) << qPrintable(sheet.number);
                weightKg += sheet.weightKg;
            }
            EXPECT_EQ(printed, pane);
            // A weight rounded to a whole kilogram is off by up to 0.5, so four sheets may differ
            // from the unit by 2 in sum.
            EXPECT_NEAR(weightKg, Offer().Figures().m_dUnitWeight, 0.5 * sheets.size()) << "the modules weigh the unit";
        }
    }
    EXPECT_GT(companions, 0) << "a sample whose chamber builds a companion module";
}
