/*
 * Drives the print of a whole offer over two stored units and checks the report, the prices and
 * the state left behind. A test makes the print object first, then the choices, and passes both a
 * choice set and a callback to Build, which works through the units by way of the steps object and
 * reports its stages. Finish then brings back the unit the print began on. The offer is shared by
 * fixture, steps and print, so the tests read the outcome from it. A callback that returns false
 * cancels, and Build then returns no report and restores the starting unit itself.
 */
#include "reports/CompleteOfferPrint.h"

#include "app/CZEFApp.h"
#include "offer/COffer.h"
#include "platform/grid/CCoreGrid.h"
#include "platform/messages/MessageBox.h"
#include "reports/CPrnGridView.h"
#include "reports/CompleteOfferChoices.h"
#include "reports/UnitReport.h"
#include "sections/base/SectionTypeCodes.h"
#include "support/FixedOfferNumber.h"
#include "support/SampleModelUnit.h"
#include "support/TestWorkingFolder.h"

#include <gtest/gtest.h>

namespace {

using Stage = CompleteOfferPrint::Stage;

// The units' part of the print done on the offer alone: no views, no drawing, no picture.
class OfferOnlySteps : public CompleteOfferUnitSteps
{
public:
    // Keeps a reference, so the offer must outlive the steps.
    explicit OfferOnlySteps(COffer& offer) : m_offer(offer) {}

    // Works on the unit already loaded in the offer. Its reference is noted before the sections
    // are read, so a load that fails is noted too. The length is computed after the load because
    // it depends on the sections, and a unit without sections counts as a failure.
    bool LoadSections() override
    {
        loaded.append(m_offer.Unit().m_strReference);
        if (!m_offer.LoadUnitSections())
            return false;
        m_offer.ComputeUnitLength();
        return m_offer.GetSectionCount() > 0;
    }
    void ArrangeJunctions() override {}
    void PrepareDrawings(int unitIndex) override { drawings.append(unitIndex); }
    void WriteUnitPicture() override {}
    // Writes into the report it is handed instead of making its own, so the pages of both units
    // collect in one grid in the order of the calls.
    void AppendUnitReport(CPrnGridView& report) override
    {
        constexpr int kAppend = 2;
        BuildReport(m_offer, report, kAppend, nullptr, nullptr);
    }

    QStringList loaded;
    QList<int> drawings;

private:
    COffer& m_offer;
};

// Joins the cells row by row, so a text that stands higher in the report has a smaller index. The
// bar keeps the texts of two neighbouring cells from running together into a false match.
QString GridText(const CPrnGridView& report)
{
    QStringList cells;
    const CCoreGrid& grid = report.GetGrid();
    for (int row = 1; row <= grid.GetRowCount(); ++row) {
        for (int col = 1; col <= grid.GetColCount(); ++col)
            cells.append(grid.GetValueRowCol(row, col));
    }
    return cells.join(u'|');
}

// An offer of two stored units of the sample model, "AHU north" and then "AHU south", each
// with its own discount; the second is loaded, prices and the unit drawing off. Without a window.
class CompleteOfferPrintTest : public SampleModelUnitTest
{
protected:
    void SetUp() override
    {
        SampleModelUnitTest::SetUp();
        ASSERT_TRUE(TestWorkingFolder::copyDataFolder(QStringLiteral("rpt")));
        using namespace SectionType;
        ASSERT_NO_FATAL_FAILURE(MakeSampleModelUnit(offer, {{TwoDamperChamber}, {PanelFilter}, {Inspection}}));
        offer.ComputeUnitLength();
        FixedOfferNumber number(QStringLiteral("2026-77"));
        // The same built unit is stored twice under different references. Marking it as new before
        // each save makes the second save add a row instead of changing the first, which the count
        // of 2 below confirms. The last one saved, "AHU south" with 6 %, is the one left loaded.
        for (const auto& [reference, discount] : {std::pair{"AHU north", 4.0}, std::pair{"AHU south", 6.0}}) {
            offer.EditUnit().m_strReference = QString::fromLatin1(reference);
            offer.EditUnit().m_dDiscount = discount;
            offer.EditSession().m_bNewUnit = true;
            offer.PriceLoadedUnit();
            ASSERT_TRUE(offer.HasPrice()) << qPrintable(capture.texts().join(u'\n'));
            ASSERT_TRUE(offer.SaveOffer(number)) << qPrintable(capture.texts().join(u'\n'));
        }
        ASSERT_EQ(offer.Units().m_arrUnitRows.size(), 2);
        // off, unlike a unit's load, which puts prices back on
        offer.EditHeader().m_bPrintPrice = false;
        offer.EditHeader().m_bPrintUnitDrawing = false;
    }

    // the choices of the preview, the summary off, with the offer discounts given
    std::unique_ptr<CompleteOfferChoices> Choices(double offerDiscount)
    {
        auto choices = std::make_unique<CompleteOfferChoices>(offer, CompleteOfferChoices::Mode::Preview);
        choices->SetPrintSummary(false);
        // Only the first of the three discounts is used here: Choices(10.0) gives 10, 0 and 0.
        // They are set before Apply is called.
        choices->discounts = {offerDiscount, 0.0, 0.0};
        choices->Apply();
        return choices;
    }

    // Built from the inherited offer, which exists before any member of this class is initialised.
    OfferOnlySteps steps{offer};
};

// An offer discount below 0 is a surcharge, as a unit's own is on the price sheet: each unit
// prints the price its own discount of -5 % gives it, above its list price.
TEST_F(CompleteOfferPrintTest, ANegativeOfferDiscountPricesEachUnitAsTheSameDiscountOfItsOwn)
{
    // Noted now, because the loop below loads the units in turn and changes which one is current.
    const qint32 secondUnit = offer.Units().m_nIdUnitRow;
    QList<Currency> surcharged;
    QList<Currency> listPrices;
    for (const RigheOffertaS& unit : offer.Units().m_arrUnitRows) {
        ASSERT_TRUE(offer.LoadUnit(unit.IDOFFERRIGHE));
        ASSERT_TRUE(offer.LoadUnitSections());
        offer.ComputeUnitLength();
        // Set after the load, which brings in the unit's stored discount and would overwrite it.
        // It is not saved, so the stored 4 % and 6 % stay as they are.
        offer.EditUnit().m_dDiscount = -5.0;
        surcharged.append(offer.CreateDetailDump(false));
        listPrices.append(offer.Figures().m_curListPrice);
    }
    // Loads the second unit again, so that the print starts from it with its stored 6 %, the value
    // expected after Finish.
    ASSERT_TRUE(offer.LoadUnit(secondUnit));
    ASSERT_TRUE(offer.LoadUnitSections());
    offer.ComputeUnitLength();

    CompleteOfferPrint print(offer, steps);
    const auto choices = Choices(-5.0);
    ASSERT_NE(print.Build(*choices, [](Stage) { return true; }), nullptr) << qPrintable(capture.texts().join(u'\n'));
    ASSERT_EQ(offer.Lines().m_arrPriceLines.size(), 2);
    for (int i = 0; i < 2; ++i) {
        // Both lists follow the offer's order of units, so the same index means the same unit.
        EXPECT_EQ(offer.Lines().m_arrPriceLines[i].m_curPrice, surcharged[i]) << i;
        EXPECT_GT(offer.Lines().m_arrPriceLines[i].m_curPrice, listPrices[i]) << i;
    }
    print.Finish();
    EXPECT_EQ(offer.Unit().m_dDiscount, 6.0) << "the unit's own back";
}

TEST_F(CompleteOfferPrintTest, TheReportHoldsEveryUnitsPagesAndTheUnitOfTheStartStaysLoadedWithItsOwnDiscount)
{
    const qint32 secondUnit = offer.Units().m_nIdUnitRow;
    CompleteOfferPrint print(offer, steps);
    EXPECT_EQ(offer.Drawing().m_bPrintCompleteOffer, 1) << "the report is named after the whole offer";
    const auto choices = Choices(10.0);
    QList<Stage> stages;
    std::unique_ptr<CPrnGridView> report = print.Build(*choices, [&](Stage stage) {
        stages.append(stage);
        // each unit is priced with the offer's discount in place of its own
        if (stage == Stage::UnitPrinted)
            EXPECT_EQ(offer.Unit().m_dDiscount, 10.0) << qPrintable(offer.Unit().m_strReference);
        return true;
    });
    ASSERT_NE(report, nullptr) << qPrintable(capture.texts().join(u'\n'));
    // Two stages for each of the two units and one at the end, five in all.
    EXPECT_EQ(stages, (QList{Stage::UnitLoaded, Stage::UnitPrinted, Stage::UnitLoaded, Stage::UnitPrinted, Stage::UnitsDone}));
    // The print began on "AHU south", so the first unit had to be loaded. The second is then both
    // the last printed and the unit of the start.
    EXPECT_EQ(steps.loaded, (QStringList{QStringLiteral("AHU north"), QStringLiteral("AHU south")}));

    const QString pages = GridText(*report);
    // An index of -1 would mean that the reference is not in the report at all, hence the check
    // against 0 before the order is compared.
    const qsizetype north = pages.indexOf(QStringLiteral("AHU north"));
    const qsizetype south = pages.indexOf(QStringLiteral("AHU south"));
    EXPECT_GE(north, 0);
    EXPECT_GT(south, north) << "the units in the offer's order";
    ASSERT_EQ(offer.Lines().m_arrPriceLines.size(), 2);
    EXPECT_EQ(offer.Lines().m_arrPriceLines[0].m_strReference, QStringLiteral("AHU north"));
    EXPECT_EQ(offer.Lines().m_arrPriceLines[1].m_strReference, QStringLiteral("AHU south"));
    // A single total is expected, as both units are priced in the base currency: the sum of the
    // two price lines.
    EXPECT_EQ(offer.m_reportValues.offerTotals.Totals(),
              (QList<CurrencyTotals::Total>{
                  {COffer::kBaseCurrency, offer.Lines().m_arrPriceLines[0].m_curPrice + offer.Lines().m_arrPriceLines[1].m_curPrice}}));
    // the print's options came through the load of the second unit
    EXPECT_FALSE(offer.Header().m_bPrintPrice);
    EXPECT_FALSE(offer.Header().m_bPrintUnitDrawing);
    EXPECT_EQ(offer.Drawing().m_bPrintCompleteOffer, 1);

    print.Finish();
    EXPECT_EQ(offer.Units().m_nIdUnitRow, secondUnit);
    EXPECT_EQ(offer.Unit().m_dDiscount, 6.0);
    CRowset stored;
    ASSERT_TRUE(offer.GetSession().query(QStringLiteral("SELECT SCONTO1 FROM OFFERTE WHERE IDOFFER = ?"), {offer.Header().m_nIdOffer},
                                         stored));
    // The offer's discount of 10 is stored in the offer's own row, while the unit has its 6 back.
    // Columns of the rowset count from 1.
    EXPECT_EQ(stored.toDouble(1), 10.0);
}

// The user printed from the first unit: the print ends on it again, with its own discount, not on
// the last unit printed.
TEST_F(CompleteOfferPrintTest, TheUnitThePrintStartedFromIsLoadedAgainAtItsEnd)
{
    const qint32 offerKey = offer.Header().m_nIdOffer;
    const qint32 northKey = offer.Units().m_arrUnitRows.first().IDOFFERRIGHE;
    // SetUp leaves the second unit loaded, so the first is loaded by its key to make it the start.
    ASSERT_TRUE(offer.LoadOffer(offerKey, northKey));
    ASSERT_TRUE(offer.LoadUnitSections());
    ASSERT_EQ(offer.Unit().m_strReference, QStringLiteral("AHU north"));
    CompleteOfferPrint print(offer, steps);
    const auto choices = Choices(10.0);
    const std::unique_ptr<CPrnGridView> report = print.Build(*choices, [](Stage) { return true; });
    ASSERT_NE(report, nullptr) << qPrintable(capture.texts().join(u'\n'));
    EXPECT_EQ(offer.Unit().m_strReference, QStringLiteral("AHU south")) << "the last unit printed, until the end";
    print.Finish();
    // "AHU north" was loaded when the print began and is not loaded again for its own pages. The
    // list therefore starts with "AHU south", and the second entry is the return to the start made
    // by Finish.
    EXPECT_EQ(steps.loaded, (QStringList{QStringLiteral("AHU south"), QStringLiteral("AHU north")}));
    EXPECT_EQ(offer.Units().m_nIdUnitRow, northKey);
    EXPECT_EQ(offer.Unit().m_strReference, QStringLiteral("AHU north"));
    EXPECT_EQ(offer.Unit().m_dDiscount, 4.0);
    EXPECT_EQ(offer.Header().m_nIdOffer, offerKey);
    EXPECT_TRUE(offer.HasPrice());
    EXPECT_GT(offer.GetSectionCount(), 0);
}

TEST_F(CompleteOfferPrintTest, ACancelBetweenUnitsEndsWithTheUnitOfTheStartWithItsOwnDiscountAndThePrintOptions)
{
    struct Case
    {
        const char* what;
        Stage cancelAt;
        int stageCount;  // the stage's how-many-th time
        QStringList loaded;
    };
    const qint32 offerKey = offer.Header().m_nIdOffer;
    const qint32 southKey = offer.Units().m_nIdUnitRow;
    // the print began on the second unit, which is loaded again when the cancel came on the first
    for (const Case& c : {Case{"after the first unit's pages", Stage::UnitPrinted, 1,
                               {QStringLiteral("AHU north"), QStringLiteral("AHU south")}},
                          Case{"once the second unit is loaded", Stage::UnitLoaded, 2,
                               {QStringLiteral("AHU north"), QStringLiteral("AHU south")}}}) {
        SCOPED_TRACE(c.what);
        // Both cases start from the second unit, whatever the one before left loaded. The load
        // puts prices back on, so the print options are switched off again after it.
        ASSERT_TRUE(offer.LoadOffer(offerKey, southKey));
        ASSERT_TRUE(offer.LoadUnitSections());
        offer.EditHeader().m_bPrintPrice = false;
        offer.EditHeader().m_bPrintUnitDrawing = false;
        CompleteOfferPrint print(offer, steps);
        const auto choices = Choices(10.0);
        // The steps object is shared by both cases; without this the second list would begin with
        // the names of the first.
        steps.loaded.clear();
        int seen = 0;
        const std::unique_ptr<CPrnGridView> report = print.Build(*choices, [&](Stage stage) {
            // The counter moves only at the chosen stage, since the right side is not evaluated
            // otherwise. In the second case the first UnitLoaded makes it 1 and the print goes on;
            // the next makes it 2 and the callback returns false.
            return !(stage == c.cancelAt && ++seen == c.stageCount);
        });
        EXPECT_EQ(report, nullptr);
        // The lists are equal for different reasons. In the first case "AHU south" is loaded to
        // return to the start; in the second it was loaded for printing and, being the unit of the
        // start, is not loaded once more.
        EXPECT_EQ(steps.loaded, c.loaded);
        EXPECT_EQ(offer.Unit().m_strReference, QStringLiteral("AHU south"));
        EXPECT_EQ(offer.Units().m_nIdUnitRow, southKey);
        // Finish is not called in this test, so the discount, the price and the options checked
        // here were put right by Build when it was cancelled.
        EXPECT_EQ(offer.Unit().m_dDiscount, 6.0) << "the unit's own discount is back";
        EXPECT_TRUE(offer.HasPrice());
        EXPECT_EQ(offer.Header().m_nIdOffer, offerKey);
        EXPECT_FALSE(offer.Header().m_bPrintPrice);
        EXPECT_FALSE(offer.Header().m_bPrintUnitDrawing);
        EXPECT_EQ(offer.Drawing().m_bPrintCompleteOffer, 1);
    }
}

} // namespace
