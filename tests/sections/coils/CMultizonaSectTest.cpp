/*
 * Checks a section that holds a heating and a cooling coil: when it counts as complete, and the
 * pressure drop, weight, price, texts, production drawing and symbol it then gives. The tests
 * start from a section added to the sample offer and give its coils ratings with fixed figures,
 * because an unrated coil that the arrangement needs keeps the section incomplete. Choices such as
 * the single-coil arrangement are made before the result is asked for. Discounts, report path,
 * drawings path and print language are globals shared with other tests, so a test that changes
 * them puts them back.
 */
#include "sections/coils/SampleMultizoneTest.h"

#include "app/AppGlobals.h"
#include "app/CLanguage.h"
#include "app/CatalogueTables.h"
#include "app/InterfaceText.h"
#include "offer/COffer.h"
#include "platform/grid/GridPrinter.h"
#include "production/infoDwg.h"
#include "production/infoPannelliSezione.h"
#include "reports/CPrnGridView.h"
#include "sections/base/RecordingDataSheetRows.h"
#include "support/ImageColours.h"
#include "support/SourceTree.h"
#include "support/TestArtefacts.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <array>

namespace {

// Sets the multi-zone price factors (SCONTI 26 to 29) for one test.
class ScopedPriceFactors
{
public:
    // The member initialiser copies the whole table before the loop overwrites four entries, so
    // the kept values are the ones from before the test.
    explicit ScopedPriceFactors(std::array<double, 4> factors) : m_kept(g_Discounts)
    {
        // The factor numbers count from 1 and the array from 0: factor 26 is index 25, and the
        // last pass, i = 3, writes factor 29 at index 28.
        for (std::size_t i = 0; i < factors.size(); ++i)
            g_Discounts[25 + i] = factors[i];
    }
    // Runs on leaving the test body, also when an ASSERT returns early, so the changed factors do
    // not reach the next test.
    ~ScopedPriceFactors() { g_Discounts = m_kept; }

private:
    // All 33 entries are kept although four change, which lets the destructor restore them with
    // one assignment.
    std::array<double, 33> m_kept;
};

// the value beside the label of that print-language text; "-" when no row has the label
QString ValueBeside(const CCoreGrid& sheet, int labelText)
{
    // The label is looked up in the print language open now, so the sheet must have been filled in
    // that same language or no row matches.
    QString label;
    g_PrintLanguage.GetText(labelText, label);
    // Grid rows and columns count from 1. The label stands in column 1 and its value in column 18;
    // the first matching row wins.
    for (int row = 1; row <= sheet.GetRowCount(); ++row) {
        if (sheet.GetValueRowCol(row, 1) == label)
            return sheet.GetValueRowCol(row, 18);
    }
    // A dash rather than an empty text, so that a missing label can be told from a row whose value
    // cell is empty.
    return QStringLiteral("-");
}

// whether a row of the sheet shows the designation in its value column
bool HasRowOf(const CCoreGrid& sheet, const QString& designation)
{
    // The whole cell must equal the designation; a cell that merely contains it does not count.
    for (int row = 1; row <= sheet.GetRowCount(); ++row) {
        if (sheet.GetValueRowCol(row, 18) == designation)
            return true;
    }
    return false;
}

} // namespace

// Adding the section must already pass the unit's face and air flow on to both coils, since the
// other tests rate the coils without setting these themselves.
TEST_F(SampleMultizoneTest, ANewSectionAndItsCoilsTakeTheModel)
{
    CMultizonaSect& section = AddMultizone();
    EXPECT_EQ(section.GetTypeCode(), 15);
    EXPECT_EQ(section.m_symbol.drawingOffset, 38.0);
    EXPECT_FALSE(section.m_symbol.closingDoor);
    EXPECT_EQ(section.outlets, 2);
    EXPECT_EQ(section.GetAccessoryCount(), 2);
    EXPECT_FALSE(section.IsSingleCoilArrangement()) << "the sample's defaults need both coils";
    EXPECT_TRUE(section.m_state.loaded);
    EXPECT_EQ(section.GetHeight(), kSampleHeightMm);
    EXPECT_EQ(section.m_dHeight, kSampleHeightMm);
    for (CBatteriaSect* coil : {&section.HeatingCoil(), &section.CoolingCoil()}) {
        EXPECT_EQ(coil->m_pUnit, &offer.Offer());
        EXPECT_TRUE(coil->m_state.loaded) << "the coil has the part's face";
        // 10800 m³/h is 3.00 m³/s, the flow that the damper line of the technical fields shows.
        EXPECT_EQ(coil->inputs.airFlowM3h, 10800.0);
        EXPECT_EQ(coil->GetPosition(), 1);
    }
    EXPECT_EQ(section.HeatingCoil().GetTypeCode(), 4);
    EXPECT_EQ(section.CoolingCoil().GetTypeCode(), 3);

    // a model without a multi-zone row: not loaded, no height, never complete
    section.LoadMachineData(77);
    EXPECT_FALSE(section.m_state.loaded);
    EXPECT_EQ(section.GetHeight(), 0.0);
    // Both coils get a full rating here, so the missing model is what keeps the section
    // incomplete.
    Rate(section.HeatingCoil(), 2, 40.0, 80.0, 1000.0);
    Rate(section.CoolingCoil(), 6, 100.0, 150.0, 2000.0);
    EXPECT_FALSE(section.IsComplete());
    // An incomplete section answers -1 for the pressure drop, which cannot be mistaken for a real
    // drop of 0.
    EXPECT_EQ(section.GetPressureDrop(), -1.0);
    EXPECT_EQ(section.GetWeight(), 0.0);
}

// With a single coil the cooling coil must be rated and six outlets are too many, while five pass.
// With two coils both must be rated and six outlets pass. A calculation error makes even a fully
// rated section incomplete.
TEST_F(SampleMultizoneTest, CompletenessByArrangementOutletsAndCoils)
{
    // Rows come in near pairs: the first two differ in the outlets that decide the result, 6
    // against 5, and the second also shows that the heating coil may stay unrated.
    const struct
    {
        const char* what;
        bool singleCoil;
        qint16 outlets;
        bool heatingRated;
        bool coolingRated;
        bool error;
        bool complete;
    } cases[] = {
        {"single coil, six outlets", true, 6, true, true, false, false},
        {"single coil, five outlets, the cooling coil alone", true, 5, false, true, false, true},
        {"single coil without its cooling coil", true, 5, true, false, false, false},
        {"two coils, the heating coil missing", false, 2, false, true, false, false},
        {"two coils, the cooling coil missing", false, 2, true, false, false, false},
        {"two coils, both rated, six outlets", false, 6, true, true, false, true},
        {"both rated, a calculation error", false, 2, true, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a newly added section, so choices, ratings and errors of the case
        // before do not carry over.
        offer.ClearSections();
        CMultizonaSect& section = AddMultizone();
        if (c.singleCoil)
            ChooseSingleCoil(section);
        section.outlets = c.outlets;
        // Zero in place of 2 or 6 rows stands for an unrated coil; the other figures stay the
        // same, so the row count alone makes the difference.
        Rate(section.HeatingCoil(), c.heatingRated ? 2 : 0, 40.4, 80.0, 1000.0);
        Rate(section.CoolingCoil(), c.coolingRated ? 6 : 0, 100.0, 150.0, 2000.0);
        // The code 0 means no error. In the last case both coils are rated and two outlets are
        // set, so the error alone makes the section incomplete.
        section.SetCalcError(c.error ? 102750 : 0);
        EXPECT_EQ(section.IsComplete(), c.complete);
        if (!c.complete) {
            EXPECT_EQ(section.GetPressureDrop(), -1.0);
        }
    }
    // one of the two arrangement options alone is the two-coil arrangement
    offer.ClearSections();
    CMultizonaSect& section = AddMultizone();
    // Sets one option where ChooseSingleCoil makes the full choice. The section still asks for the
    // heating coil, which is unrated here, and so stays incomplete although the cooling coil is
    // rated.
    section.SetAccessoryValue(CMultizonaSect::kArrangementKind, CMultizonaSect::kSingleCoilArrangement);
    Rate(section.CoolingCoil(), 6, 100.0, 150.0, 2000.0);
    EXPECT_FALSE(section.IsComplete());
}

// The section adds up the figures of its coils: the drops give its pressure drop, and the coil
// weights come on top of the sheet metal.
TEST_F(SampleMultizoneTest, PressureDropAndWeightTakeBothCoils)
{
    CMultizonaSect& section = AddMultizone();
    // The drop of 40.4 is chosen with a fraction on purpose: it counts as 40, and with the cooling
    // coil's 100 the sum is 140, not 140.4.
    Rate(section.HeatingCoil(), 2, 40.4, 80.0, 1000.0);
    Rate(section.CoolingCoil(), 6, 100.0, 150.0, 2000.0);
    ASSERT_TRUE(section.IsComplete());
    // the heating coil's drop in whole pascals, the cooling coil's without a separator as rated
    EXPECT_EQ(section.GetPressureDrop(), 140.0);
    // 230 is the heating coil's 80 plus the cooling coil's 150.
    EXPECT_DOUBLE_EQ(section.GetWeight(), section.GetSheetMetalWeight() + 230.0);

    // the single-coil arrangement with an unrated heating coil: the cooling coil's drop alone
    ChooseSingleCoil(section);
    // Only the row count is cleared, which is enough to make the coil unrated. The expected 100
    // shows that its 40.4 no longer enters the sum.
    section.HeatingCoil().rating.rows = 0;
    ASSERT_TRUE(section.IsComplete());
    EXPECT_EQ(section.GetPressureDrop(), 100.0);
}

// Field codes from 1000 go to the heating coil and codes from 2000 to the cooling coil, with the
// same number behind them: 1005 and 2005 are the inlet air temperature, 1035 and 2035 the
// designation. Small codes such as 1 and 2 are the section's own.
TEST_F(SampleMultizoneTest, TechnicalFieldsOfTheSectionAndOfEachCoil)
{
    CMultizonaSect& section = AddMultizone();
    // The two coils get different values, so a field read from the wrong coil would show.
    section.HeatingCoil().inputs.inletAirTempC = -12.5;
    section.CoolingCoil().inputs.inletAirTempC = 31.5;
    section.HeatingCoil().rating.designation = QStringLiteral("HEATING 2R");
    section.CoolingCoil().rating.designation = QStringLiteral("COOLING 6R");
    EXPECT_EQ(Field(section, 1005), QStringLiteral("-12.5"));
    EXPECT_EQ(Field(section, 2005), QStringLiteral("31.5"));
    EXPECT_EQ(Field(section, 1035), QStringLiteral("HEATING 2R"));
    EXPECT_EQ(Field(section, 2035), QStringLiteral("COOLING 6R"));

    // the sample's English texts: the damper line with the unit's damper material and the flow
    offer.EditUnit().m_nDamperMaterial = 2;
    EXPECT_EQ(Field(section, 2), QStringLiteral("One damper of aluminium, air flow 3.00 m³/s"));
    // A material code without a text leaves its place in the sentence empty; the rest of the line,
    // with the flow, is still written.
    offer.EditUnit().m_nDamperMaterial = 9;
    EXPECT_EQ(Field(section, 2), QStringLiteral("One damper of , air flow 3.00 m³/s")) << "no such material";
    EXPECT_EQ(Field(section, 1), PrintText(CMultizonaSect::kDescriptionText));
    // The third argument is the text already in the field before the call. For an unknown code it
    // must come back unchanged rather than be emptied.
    EXPECT_EQ(Field(section, 3, QStringLiteral("kept")), QStringLiteral("kept")) << "a field the section does not know";
}

// ComputePrice writes one line per coil, the heating coil first, and multiplies the coil's price
// by the product of the four factors. It also prices the coils themselves and sizes the damper
// part.
TEST_F(SampleMultizoneTest, PriceLinesAreTheCoilsPricesByTheFourFactors)
{
    // The four factors differ from one another and from 1, so leaving one out or using one twice
    // changes the product.
    const ScopedPriceFactors factors({1.1, 1.2, 0.5, 2.0});
    CMultizonaSect& section = AddMultizone();
    Rate(section.HeatingCoil(), 2, 40.0, 80.0, 1000.0);
    Rate(section.CoolingCoil(), 6, 100.0, 150.0, 2500.0);
    Currency total;
    section.ComputePrice(total);
    // An ASSERT, because the checks below index both lines.
    ASSERT_EQ(section.m_price.lines.size(), 2);
    // 1.1 × 1.2 × 0.5 × 2.0 = 1.32
    EXPECT_EQ(section.m_price.lines[0].price, DoubleToCurrency(1320.0));
    // 2500 × 1.32 = 3300, against 1000 × 1.32 = 1320 for the heating coil.
    EXPECT_EQ(section.m_price.lines[1].price, DoubleToCurrency(3300.0));
    EXPECT_TRUE(section.HasOwnPriceLines());
    EXPECT_GT(section.HeatingCoil().m_price.total, Currency()) << "each coil priced itself";
    EXPECT_GT(section.CoolingCoil().m_price.total, Currency());
    // the top damper it carries is sized: one standard damper in the top
    EXPECT_EQ(section.DamperHolder().m_casing.dampers[0].count, 1);
    EXPECT_GT(section.DamperHolder().m_casing.dampers[0].sizeA, 0.0);
}

// The choice is made on the cooling coil, but the tray is priced through the damper part, so the
// section has to hand the separator kind over before that part is priced.
TEST_F(SampleMultizoneTest, TheSeparatorDrainTrayFollowsTheCoolingCoilsSeparator)
{
    CMultizonaSect& section = AddMultizone();
    Rate(section.HeatingCoil(), 2, 40.0, 80.0, 1000.0);
    Rate(section.CoolingCoil(), 6, 100.0, 150.0, 2500.0);
    Currency without;
    // Priced before the choice to get the base amount; the coils' ratings stay the same, so the
    // difference at the end is the tray alone.
    section.ComputePrice(without);
    EXPECT_EQ(section.GetFormulaVariable(QStringLiteral("tiposep")), 0.0);

    // the first pricing after the choice already counts the tray (sample price 48)
    section.CoolingCoil().options.separatorKind = 4;
    Currency with;
    section.ComputePrice(with);
    // Written in other capitals than the lookup above on purpose: the variable is found whatever
    // the case of its name.
    EXPECT_EQ(section.GetFormulaVariable(QStringLiteral("TipoSep")), 4.0);
    EXPECT_EQ(section.DamperHolder().separatorType, 4);
    EXPECT_EQ(with - without, DoubleToCurrency(48.0));
}

// The section stands whole in its own module: the lower level marks the part height, and no
// companion module is put in use for the rest of its height.
TEST_F(SampleMultizoneTest, FrameProfilesKeepTheSectionInOneModule)
{
    CMultizonaSect& section = AddMultizone();
    // The record starts with inUse 0 and secondProductionFlag 1, the opposite of what a filled
    // lower level holds, so values the section writes can be told from values it left alone.
    const auto module = [&](int slot) {
        infoPannelliSezione record;
        record.slot = slot;
        record.inUse = 0;
        record.secondProductionFlag = 1;
        section.ComputeFrameProfiles(record);
        return record;
    };
    EXPECT_EQ(module(0).inUse, 0) << "an incomplete section leaves the records";
    Rate(section.HeatingCoil(), 2, 40.0, 80.0, 1000.0);
    Rate(section.CoolingCoil(), 6, 100.0, 150.0, 2500.0);
    // the lower level: the part's 800 mm and the 50 mm panel
    const double partHeight = offer.GetHeight(99) + offer.PanelThicknessFromCode(-1);
    // 800 mm and 50 mm give a part height of 850 mm, and the top of the lower level must be the
    // same figure.
    EXPECT_EQ(section.GetPartHeight(), partHeight);
    const infoPannelliSezione lower = module(0);
    EXPECT_EQ(lower.inUse, 1);
    EXPECT_EQ(lower.secondProductionFlag, 0);
    EXPECT_EQ(lower.topValue, partHeight);
    for (int slot : {1, 2, 3})
        EXPECT_EQ(module(slot).inUse, 0) << slot;
}

// The production drawing shows the coils the choices keep inside the section: each coil's block in
// the side view and the plan within the section's length from where the module has reached, and
// the coils back at their own place afterwards.
TEST_F(SampleMultizoneTest, TheProductionPartsHoldTheCoilsTheChoicesKeepInsideTheSection)
{
    // The kind -1 leaves the defaults in place. The block names are listed in the order in which
    // the coils stand along the section, heating coil first.
    const struct
    {
        const char* what;
        int kind;
        int value;
        QStringList blocks;
    } cases[] = {
        {"both coils", -1, 0, {"BATTCALDA", "BATTFREDDA"}},
        {"cooling coil only", CMultizonaSect::kArrangementKind, CMultizonaSect::kSingleCoilArrangement, {"BATTFREDDA"}},
        {"no heating coil", CMultizonaSect::kHeatingCoilKind, CMultizonaSect::kNoHeatingCoil, {"BATTFREDDA"}},
    };
    // A start other than 0 shows that the blocks are placed from where the module has reached: a
    // coil placed from the section's own origin would fall short of it when the section is shorter
    // than 1500.
    constexpr double kReached = 1500.0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        offer.ClearSections();
        CMultizonaSect& section = AddMultizone();
        if (c.kind != -1)
            section.SetAccessoryValue(c.kind, c.value);
        // The same module serves both calls. The first, with unrated coils, must leave no drawing
        // behind, or the later block lists would hold extra entries.
        infoPannelliSezione module;
        module.length = kReached;
        section.BuildProductionParts(module);
        EXPECT_TRUE(module.drawings.isEmpty()) << "an incomplete section draws nothing";

        Rate(section.HeatingCoil(), 2, 40.0, 80.0, 1000.0);
        Rate(section.CoolingCoil(), 6, 100.0, 150.0, 2500.0);
        ASSERT_TRUE(section.IsComplete());
        section.BuildProductionParts(module);
        // Building the parts reads the reached length but must not move it on.
        EXPECT_EQ(module.length, kReached);
        for (const qint16 view : {qint16(1), qint16(4)}) {
            QStringList blocks;
            // Starts at the module's reached length, so the first block must lie beyond 1500 and
            // each later one beyond the block before it. Equal positions fail too, which catches
            // two coils drawn on top of each other.
            double previous = kReached;
            for (const infoDwg& block : module.drawings) {
                if (block.view != view)
                    continue;
                blocks << block.blockName;
                EXPECT_GT(block.insertX, previous) << qPrintable(block.blockName) << " after what stands before it";
                EXPECT_LT(block.insertX, kReached + section.GetLength()) << qPrintable(block.blockName);
                previous = block.insertX;
            }
            // Compares names, count and order together, so a coil missing from one view or drawn
            // twice in it fails.
            EXPECT_EQ(blocks, c.blocks) << "view " << view;
        }
        // 1 is the position the coils have in a newly added section. Later calculations would see
        // a shifted coil if the drawing left its own position behind.
        EXPECT_EQ(section.HeatingCoil().GetPosition(), 1);
        EXPECT_EQ(section.CoolingCoil().GetPosition(), 1);
    }
}

// The description is added once both coils are rated; before that the caller's list stays as it
// was.
TEST_F(SampleMultizoneTest, DescriptionOnlyForACompleteSection)
{
    CMultizonaSect& section = AddMultizone();
    QStringList texts;
    section.GetExtraDescription(texts);
    EXPECT_TRUE(texts.isEmpty());
    Rate(section.HeatingCoil(), 2, 40.0, 80.0, 1000.0);
    Rate(section.CoolingCoil(), 6, 100.0, 150.0, 2500.0);
    // The list from the first call is passed again, so the single expected entry also confirms
    // that the first call added nothing.
    section.GetExtraDescription(texts);
    EXPECT_EQ(texts, QStringList{PrintText(CMultizonaSect::kDescriptionText)});
}

// The shipped sheets of a sample section with rated coils, printed as the offer's report prints
// them, in English and Italian, kept as a PDF and a picture for review.
TEST_F(SampleMultizoneTest, TheDataSheetIsTheSectionsAndBothCoilsSheets)
{
    // The sheet templates are read through this global path, so it is kept here and put back after
    // both languages are done.
    const QString previousReportPath = theApp.m_strReportPath;
    theApp.m_strReportPath = DataPath(QStringLiteral("/rpt/"));
    CMultizonaSect& section = AddMultizone();
    offer.EditUnit().m_nDamperMaterial = 1;
    const auto rated = [](CBatteriaSect& coil, const char* designation, double inletC, double outletC) {
        // The coil's function picks the figures: 1 takes the 2-row heating values, anything else
        // the 6-row cooling ones. Rate comes first and the remaining fields are set afterwards, so
        // they hold whatever Rate wrote.
        Rate(coil, coil.inputs.function == 1 ? 2 : 6, coil.inputs.function == 1 ? 38.0 : 112.0, 95.0, 1800.0);
        coil.rating.designation = QString::fromLatin1(designation);
        coil.inputs.inletAirTempC = inletC;
        coil.rating.outletAirTempC = outletC;
        coil.rating.inletRhPct = 50.0;
        coil.rating.outletRhPct = 90.0;
        coil.rating.capacity = 64500;
        coil.rating.faceVelocityMs = 2.6;
        coil.rating.fluidFlowLh = 5540.0;
        coil.rating.fluidDropKpa = 21.5;
        coil.rating.fluidVelocityMs = 1.1;
        coil.rating.surfaceM2 = 96.0;
        coil.rating.circuits = 12;
        coil.rating.connectionSize = QStringLiteral("2\"");
    };
    rated(section.HeatingCoil(), "H 94-2R-900x600 (sample)", -5.0, 22.0);
    rated(section.CoolingCoil(), "C 94-6R-900x600 (sample)", 28.0, 14.0);
    ASSERT_TRUE(section.IsComplete());

    for (const char* language : {"English", "Italiano"}) {
        SCOPED_TRACE(language);
        // The order matters: the language is opened first, then the template is loaded, then its
        // cell codes are replaced by texts and values. The template is loaded again for the second
        // language because the first pass has already replaced the codes.
        ASSERT_TRUE(g_PrintLanguage.Open(QString::fromLatin1(language)));
        ASSERT_TRUE(section.LoadGridTemplate());
        section.ApplyGridCellCodes(nullptr);
        for (const CCoreGrid* sheet : {&section.m_gridDataSheet, &section.ReportGrid(0), &section.ReportGrid(1)}) {
            ASSERT_GT(sheet->GetRowCount(), 1);
            for (int row = 1; row <= sheet->GetRowCount(); ++row) {
                for (int col = 1; col <= sheet->GetColCount(); ++col) {
                    const QString cell = sheet->GetValueRowCol(row, col);
                    // These marks begin codes in the template's cells. One still present after
                    // ApplyGridCellCodes would be printed as it stands.
                    EXPECT_FALSE(cell.contains(u"/v") || cell.contains(u"/d") || cell.contains(u"(V"))
                        << row << "," << col << ": " << qPrintable(cell);
                }
            }
        }
        EXPECT_TRUE(HasRowOf(section.ReportGrid(0), section.HeatingCoil().rating.designation)) << "the heating coil's sheet";
        EXPECT_TRUE(HasRowOf(section.ReportGrid(1), section.CoolingCoil().rating.designation)) << "the cooling coil's sheet";
        // both coils give their fluid flow in l/h and their fluid drop alike
        for (const CCoreGrid* sheet : {&section.ReportGrid(0), &section.ReportGrid(1)}) {
            // Both coils were given the same flow and drop, so both sheets must show the same
            // texts: 5540.0 appears without decimals, 21.5 with one.
            EXPECT_EQ(ValueBeside(*sheet, 993121), QStringLiteral("5540"));
            EXPECT_EQ(ValueBeside(*sheet, 993111), QStringLiteral("21.5"));
        }

        // The recorder takes the place of the report and notes each appended grid with its flags,
        // so the order can be checked without laying out pages.
        RecordingDataSheetRows recorded;
        section.PrintDataGrid(&recorded);
        ASSERT_EQ(recorded.appends.size(), 3u);
        const CCoreGrid* expected[] = {&section.m_gridDataSheet, &section.ReportGrid(0), &section.ReportGrid(1)};
        for (std::size_t i = 0; i < 3; ++i) {
            // Compares addresses, not contents: the section must hand over its own grids, with its
            // own sheet first, then the heating coil's and the cooling coil's.
            EXPECT_EQ(recorded.appends[i].grid, expected[i]);
            EXPECT_FALSE(recorded.appends[i].breakBefore);
            EXPECT_TRUE(recorded.appends[i].flow);
        }

        CPrnGridView report;
        report.SetOffer(&offer.Offer());
        // Counted after the offer is set, so rows the report already holds are taken off and the
        // difference is what the section added.
        const int before = report.GetGrid().GetRowCount();
        section.PrintDataGrid(&report);
        EXPECT_EQ(report.GetGrid().GetRowCount() - before, section.m_gridDataSheet.GetRowCount()
                                                               + section.ReportGrid(0).GetRowCount()
                                                               + section.ReportGrid(1).GetRowCount());
        GridPrinter printer(report.GetGrid());
        const QString stem = QStringLiteral("multizone-data-sheet-%1").arg(QLatin1String(language));
        QString error;
        ASSERT_TRUE(printer.PrintToPdf(TestArtefactPath(stem + QStringLiteral(".pdf")), &error)) << qPrintable(error);
        const QImage page = printer.PageImage(0, 96);
        ASSERT_FALSE(page.isNull());
        EXPECT_TRUE(page.save(TestArtefactPath(stem + QStringLiteral(".png"))));
    }
    theApp.m_strReportPath = previousReportPath;
    // the next test finds the print language closed
    g_PrintLanguage = CLanguage();
}

// The section's symbol shows the two coils it holds, drawn as the coil sections draw their fins:
// the heating coil's in red, the cooling coil's in blue.
TEST_F(SampleMultizoneTest, TheSymbolShowsTheHeatingAndTheCoolingCoil)
{
    const QString savedPath = g_DrawingsPath;
    g_DrawingsPath = DataPath(QStringLiteral("/DWG/"));
    CMultizonaSect& section = AddMultizone();
    QImage image(800, 500, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so without the white fill stray colours could be
    // counted as fins.
    image.fill(Qt::white);
    QPainter painter(&image);
    section.DrawSection(&painter, 100, 100, 0, 480, true);
    // Painting has to be finished before the image is read below.
    painter.end();
    g_DrawingsPath = savedPath;
    // DrawSection leaves the drawn area in the symbol. Normalising it gives a positive width and
    // height, which the width check and the copy need.
    const QRect symbol = section.m_symbol.rect.normalized();
    ASSERT_GT(symbol.width(), 100);
    const QImage drawn = image.copy(symbol);
    // One matching pixel is enough, since the number depends on the size at which the symbol is
    // drawn.
    EXPECT_GT(CountPixelsOfColour(drawn, QColor(0xc0, 0x39, 0x2b)), 0) << "the heating coil's fins";
    EXPECT_GT(CountPixelsOfColour(drawn, QColor(0x2a, 0x7a, 0xb8)), 0) << "the cooling coil's fins";
}

// The unit drawing shows the coils the choices keep: both coils by default, the cooling coil alone
// when the arrangement or the heating coil's choice leaves the heating coil out.
TEST_F(SampleMultizoneTest, TheSymbolShowsOnlyTheCoilsTheChoicesKeep)
{
    const QString savedPath = g_DrawingsPath;
    g_DrawingsPath = DataPath(QStringLiteral("/DWG/"));
    // Two different choices lead to the same picture: leaving out the heating coil by the
    // arrangement or by its own option both give SEZ15F.emf.
    const struct
    {
        const char* what;
        int kind;
        int value;
        const char* symbol;
    } cases[] = {
        {"both coils", -1, 0, "SEZ15.emf"},
        {"cooling coil only", CMultizonaSect::kArrangementKind, CMultizonaSect::kSingleCoilArrangement, "SEZ15F.emf"},
        {"no heating coil", CMultizonaSect::kHeatingCoilKind, CMultizonaSect::kNoHeatingCoil, "SEZ15F.emf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        offer.ClearSections();
        CMultizonaSect& section = AddMultizone();
        if (c.kind != -1)
            section.SetAccessoryValue(c.kind, c.value);
        // Called after the choice, because the file name is derived from the accessory values set
        // at that moment.
        section.UpdateSymbolName(false);
        EXPECT_EQ(section.m_symbol.fileName, QString::fromLatin1(c.symbol));
        // The name alone is not enough: the picture must also have been read from the drawings
        // path set above.
        EXPECT_TRUE(section.m_symbol.picture.IsLoaded());
    }
    g_DrawingsPath = savedPath;
}

// The arrangement kinds are the fan's outlet and rain hood kinds: each section lists its own
// values of them, the multi-zone's defaults under its own texts. The multi-zone's rows read "Free
// fan outlet" and "Fan option 119", and the fan's outlet offered "cooling coil only".
TEST_F(SampleMultizoneTest, TheSharedKindsListEachSectionsOwnValues)
{
    CMultizonaSect& zone = AddMultizone();
    CBaseSect& fan = *offer.GetSection(0);
    // Both sections read the same catalogue table, so differences between the two lists come from
    // the sections and not from the data.
    const QList<AccessoryKindRow> zoneKinds = zone.LoadAccessoryCatalogue(theApp.m_pRsAccessories);
    const QList<AccessoryKindRow> fanKinds = fan.LoadAccessoryCatalogue(theApp.m_pRsAccessories);
    // The order of the values counts, as the first is also the expected default. The fan's texts
    // are 510000 plus the value, 160 giving 510160, while the multi-zone's defaults have texts of
    // their own.
    const struct
    {
        const char* what;
        CBaseSect* section;
        const QList<AccessoryKindRow>* kinds;
        int kind;
        QList<qint32> values;
        QList<qint32> texts;
    } cases[] = {
        {"multi-zone arrangement", &zone, &zoneKinds, CMultizonaSect::kArrangementKind,
         {CMultizonaSect::kBothCoilsArrangement, CMultizonaSect::kSingleCoilArrangement},
         {CMultizonaSect::kBothCoilsText, 510125}},
        {"multi-zone heating coil", &zone, &zoneKinds, CMultizonaSect::kHeatingCoilKind,
         {CMultizonaSect::kWithHeatingCoil, CMultizonaSect::kNoHeatingCoil},
         {CMultizonaSect::kWithHeatingCoilText, 510266}},
        {"fan outlet", &fan, &fanKinds, CMultizonaSect::kArrangementKind, {160, 159}, {510160, 510159}},
        {"fan rain hood", &fan, &fanKinds, CMultizonaSect::kHeatingCoilKind, {310, 311}, {510310, 510311}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto row = std::find_if(c.kinds->cbegin(), c.kinds->cend(),
                                      [&](const AccessoryKindRow& k) { return k.kind == c.kind; });
        // Stops here when the kind is missing, since the lines below read through the iterator.
        ASSERT_NE(row, c.kinds->cend());
        EXPECT_EQ(row->values, c.values);
        EXPECT_EQ(row->defaultValue, c.values.first());
        for (qsizetype i = 0; i < c.values.size(); ++i) {
            // A value without an entry gives 0 here, which matches none of the expected text
            // numbers.
            const qint32 text = c.section->m_accessories.texts.value(c.values[i]);
            EXPECT_EQ(text, c.texts[i]) << c.values[i];
            EXPECT_FALSE(InterfaceText(text).isEmpty()) << c.values[i];
        }
    }
    EXPECT_FALSE(InterfaceText(CMultizonaSect::kBothCoilsText).contains(QLatin1String("fan"), Qt::CaseInsensitive));
}
