/*
 * Exercises the nozzle humidifier, created as section 19 in a sample unit, through its
 * accessories: a test applies the nozzle type, pump and separator choices and then reads the
 * maximum humidification, pressure drop, weight, texts, price or frame profiles that follow from
 * them. Pricing has to go through Run, which fills the chosen rack and the price lines that are
 * read afterwards. Expected values are worked out by hand from the sample catalogue rows, so a
 * change to those rows shifts them. The last test also puts a pack, section 18, into the same unit
 * to compare both data sheets.
 */
#include "sections/humidifiers/CUmidifUgelli.h"

#include "app/InterfaceText.h"
#include "platform/values/NumberHelpers.h"
#include "platform/db/CRowset.h"
#include "production/infoPannelliSezione.h"
#include "sections/base/CQuotaLamiera.h"

#include "sections/humidifiers/SampleHumidifierTest.h"

#include "support/OfferBackedUnit.h"
#include "support/SamplePrice.h"
#include "support/SourceTree.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// See the pack's test: the blade separator of the 900 x 600 mm face.
constexpr double kBladeSeparatorKg = 0.675 * 28 * 0.32 + 3.16 * 0.21 * 7.81 * 1.5;

// Adds nothing to the shared fixture; it only gives these tests their own suite name.
class CUmidifUgelliTest : public SampleHumidifierTest
{
};

} // namespace

TEST_F(CUmidifUgelliTest, ThePumpAllowsThreeTimesTheDesignHumidification)
{
    CUmidifUgelli& nozzles = AddHumidifier<CUmidifUgelli>(19);
    nozzles.ApplyAccessoryValue(CUmidifUgelli::kPumpKind, CUmidifUgelli::kWithPump, true);
    EXPECT_EQ(nozzles.GetMaxValuePercent(), 300.0);
    nozzles.ApplyAccessoryValue(CUmidifUgelli::kPumpKind, 194, true);
    EXPECT_EQ(nozzles.GetMaxValuePercent(), 100.0);
}

// At 2.3 m/s the sample rows give their third value: the nozzle type's row (1546: 12.0 Pa), the
// separator's (1006 for blades: 25.8; else 1000 + the size class: 17.2, 24.1, 31.0, 38.7, 47.3)
// and the spray chamber's (1011: 12.9). The separator weighs by its classes.
TEST_F(CUmidifUgelliTest, PressureDropAndWeightFollowTheSeparatorsMaterialAndSize)
{
    struct Case
    {
        int material;
        int size;
        double separatorPa;
        double separatorKg;
    };
    // Material classes 1, 5 and 6 ignore the size: 540, 544 and 541 all give 25.8 Pa and the blade
    // weight. For the others the size picks the pressure row, and size and material together pick
    // the kg/m²: {199, 540} gives 12.0 + 17.2 + 12.9 = 42.1 Pa and 0.54 m² x 25 = 13.5 kg. Size
    // class 6 lands on row 1006 as well, yet weighs nothing.
    const Case cases[] = {
        {200, 540, 25.8, kBladeSeparatorKg},   // class 1: polypropylene blades
        {539, 544, 25.8, kBladeSeparatorKg},   // class 5
        {538, 541, 25.8, kBladeSeparatorKg},   // class 6
        {199, 540, 17.2, 0.9 * 0.6 * 25},      // class 2, size 1
        {197, 541, 24.1, 0.9 * 0.6 * 36},      // class 3, size 2
        {198, 542, 31.0, 0.9 * 0.6 * 19},      // class 4, size 3
        {199, 543, 38.7, 0.9 * 0.6 * 54},      // size 4
        {198, 544, 47.3, 0.9 * 0.6 * 26},      // size 5
        {197, 999, 25.8, 0.0},                 // size class 6
        {999, 542, 31.0, 0.9 * 0.6 * 48},      // material class 7
    };
    CUmidifUgelli& nozzles = AddHumidifier<CUmidifUgelli>(19);
    nozzles.ApplyAccessoryValue(CUmidifUgelli::kNozzleTypeKind, 546, true);
    const double length = nozzles.GetLength();
    // Sheet area in mm² with a 30 mm strip along all four edges, brought to m² by 1e6. It is
    // worked out once, as the length must not depend on the separator's material or size.
    const double casingKg = SheetMassKg((1000.0 * length + 2 * 1000.0 * 30 + 2 * length * 30) / 1e6, 1, 1.5);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.material << " " << c.size);
        nozzles.SetAccessoryValue(CUmidifUgelli::kMaterialKind, c.material);
        nozzles.SetAccessoryValue(CUmidifUgelli::kSizeKind, c.size);
        EXPECT_NEAR(nozzles.GetPressureDrop(), 12.0 + c.separatorPa + 12.9, 1e-9);
        EXPECT_NEAR(nozzles.GetWeight(), casingKg + c.separatorKg, 1e-9);
    }
    // Comes after the loop because a section that is not loaded answers -1 instead of a sum.
    nozzles.m_state.loaded = false;
    EXPECT_EQ(nozzles.GetPressureDrop(), -1.0);
}

TEST_F(CUmidifUgelliTest, TheDescriptionsNameTheSupplyTheNozzlesAndTheSeparator)
{
    CUmidifUgelli& nozzles = AddHumidifier<CUmidifUgelli>(19);
    nozzles.ApplyAccessoryValue(CUmidifUgelli::kMaterialKind, 200, true);
    nozzles.ApplyAccessoryValue(CUmidifUgelli::kSizeKind, 541, true);
    nozzles.ApplyAccessoryValue(CUmidifUgelli::kNozzleTypeKind, 546, true);
    nozzles.ApplyAccessoryValue(CUmidifUgelli::kPumpKind, CUmidifUgelli::kWithPump, true);
    QStringList lines;
    nozzles.GetExtraDescription(lines);
    // Compares the whole list, so an additional line would fail as well: first the supply, then
    // the separator with its material put in place of (V1).
    EXPECT_EQ(lines, (QStringList{PrintText(102260), PrintText(102400).replace(QStringLiteral("(V1)"), PrintText(98180))}));

    // Captures the section by reference, so each call describes the accessories as they stand at
    // that moment.
    const auto technical = [&nozzles] {
        QString text;
        nozzles.GetTechnicalDescription(0, QStringLiteral("/v1"), text);
        return text;
    };
    // Only the nozzle and supply texts vary; (V3) and (V4) stay the same because the separator is
    // not changed between the calls.
    const auto expected = [](int nozzleText, int supplyText) {
        return PrintText(100970)
            .replace(QStringLiteral("(V1)"), PrintText(nozzleText))
            .replace(QStringLiteral("(V2)"), PrintText(supplyText))
            .replace(QStringLiteral("(V3)"), PrintText(165970))
            .replace(QStringLiteral("(V4)"), PrintText(165930));
    };
    // The supply text depends on both choices: going from 546 to 614 with the pump kept moves it
    // from 100973 to 100972, and taking the pump away then gives 100971.
    EXPECT_EQ(technical(), expected(99040, 100973));
    nozzles.ApplyAccessoryValue(CUmidifUgelli::kNozzleTypeKind, 614, true);
    EXPECT_EQ(technical(), expected(99035, 100972));
    nozzles.ApplyAccessoryValue(CUmidifUgelli::kPumpKind, 194, true);
    EXPECT_EQ(technical(), expected(99035, 100971));
    QString other;
    nozzles.GetTechnicalDescription(0, QStringLiteral("/v2"), other);
    EXPECT_EQ(other, u" ");
}

// High-pressure nozzles in 10 000 m³/h: 10 000 x 1.2 x 0.9 = 10 800 kg/h of air, 1 + 10 800 / 420
// = 26 nozzles, the first rack set of type 2 above 10 800 (the sample's 15 000 row: racks 13, three
// of them, collector 3), and the pump of size 2 (6 000 to 15 000).
TEST_F(CUmidifUgelliTest, HighPressureNozzlesArePricedFromTheirRackSet)
{
    CUmidifUgelli& nozzles = AddHumidifier<CUmidifUgelli>(19);
    nozzles.ApplyAccessoryValue(CUmidifUgelli::kNozzleTypeKind, 546, true);
    nozzles.ApplyAccessoryValue(CUmidifUgelli::kPumpKind, CUmidifUgelli::kWithPump, true);
    EXPECT_EQ(nozzles.Run(), 1);

    // The division is cut to a whole number before the one is added: 10 800 / 420 = 25.7, so 25 +
    // 1 = 26.
    EXPECT_EQ(nozzles.chosenRack.nozzleCount, 26);
    EXPECT_EQ(nozzles.chosenRack.quantity, 3);
    const CArrayPrezzi<priceInfo>& lines = nozzles.m_price.lines;
    // Four coded lines, two separator lines still without a price, and the sheet metal last.
    ASSERT_EQ(lines.size(), 7);
    const QStringList codes{"UGELLOPNY1850", "RAMPAUGELLI13", "COLLUGELLI3", "POMPAUGELLI2"};
    for (int i = 0; i < codes.size(); ++i) {
        EXPECT_EQ(lines[i].code, codes[i]);
        EXPECT_EQ(lines[i].price, SamplePrice(codes[i])) << qPrintable(codes[i]);
    }
    EXPECT_EQ(lines[0].quantity, 26.0);
    EXPECT_EQ(lines[1].quantity, 3.0);
    EXPECT_EQ(lines[2].quantity, 1.0);
    // the offer prices no separator yet
    EXPECT_EQ(lines[4].price, Currency());
    EXPECT_EQ(lines[5].price, Currency());
    EXPECT_EQ(lines[6].price, nozzles.m_price.sheetMetalCost);

    // Line prices are per piece, so the nozzles and racks are multiplied by their quantities here.
    // The two unpriced separator lines add nothing to the total.
    const Currency own = ScaleCurrency(26, SamplePrice(codes[0])) + ScaleCurrency(3, SamplePrice(codes[1]))
                         + SamplePrice(codes[2]) + SamplePrice(codes[3]) + nozzles.m_price.sheetMetalCost;
    Currency accessories;
    for (const priceInfo& line : std::as_const(nozzles.m_price.accessoryLines))
        accessories += line.price;
    EXPECT_EQ(nozzles.m_price.total, own + accessories);

    // without the pump, low-pressure nozzles: 6 000 kg/h on the type-1 rack set up to 8 000
    nozzles.ApplyAccessoryValue(CUmidifUgelli::kNozzleTypeKind, 545, true);
    nozzles.ApplyAccessoryValue(CUmidifUgelli::kPumpKind, 194, true);
    // A second Run replaces the earlier lines instead of adding to them: six remain, one fewer
    // than before, as the pump line is gone. The 15 nozzles agree with 1 + 6 000 / 420, cut to a
    // whole number.
    nozzles.Run();
    ASSERT_EQ(nozzles.m_price.lines.size(), 6);
    EXPECT_EQ(nozzles.chosenRack.nozzleCount, 15);
    EXPECT_EQ(nozzles.m_price.lines[1].code, u"RAMPAUGELLI2");
    EXPECT_EQ(nozzles.m_price.lines[2].code, u"COLLUGELLI2");
}

TEST_F(CUmidifUgelliTest, AnAirFlowBeyondEveryRackSetCannotBePriced)
{
    offer.EditUnit().m_nAirFlow = 300000;
    CUmidifUgelli& nozzles = AddHumidifier<CUmidifUgelli>(19);
    nozzles.Run();
    // The failed pricing leaves a single line holding the invalid marker, and the total is that
    // same marker, not a sum that includes it.
    ASSERT_EQ(nozzles.m_price.lines.size(), 1);
    EXPECT_EQ(nozzles.m_price.lines[0].price, SectionUnit::kInvalidPrice);
    EXPECT_EQ(nozzles.m_price.total, SectionUnit::kInvalidPrice);
}

// The racks stand between two vertical profiles on the inspection side: 235 and 865 mm into the
// section, 540 and 1170 mm for the high-pressure racks.
TEST_F(CUmidifUgelliTest, TheRacksStandBetweenTwoFrameProfiles)
{
    for (const int nozzleType : {545, 546}) {
        SCOPED_TRACE(nozzleType);
        const double first = nozzleType == 546 ? 540.0 : 235.0;
        const double second = nozzleType == 546 ? 1170.0 : 865.0;
        OfferBackedUnit& unit = offer;
        unit.EditUnit().m_nInspectionSide = 0;
        CUmidifUgelli& nozzles = AddHumidifier<CUmidifUgelli>(19);
        nozzles.ApplyAccessoryValue(CUmidifUgelli::kNozzleTypeKind, nozzleType, true);
        infoPannelliSezione module;
        module.length = 400.0;
        nozzles.ComputeFrameProfiles(module);
        // Positions count from the module's start, so its 400 mm length comes first: type 545
        // stands at 635 and 1265 mm, type 546 at 940 and 1570 mm. The spacing is 630 mm for both,
        // which makes the stored dimension 580 mm.
        EXPECT_EQ(nozzles.fit.firstFrameMm, 400.0 + first);
        EXPECT_EQ(nozzles.fit.frameSpacingMm, second - first);
        EXPECT_EQ(nozzles.GetStoredDimension(&module), second - first - 50.0);
        EXPECT_EQ(nozzles.GetComponentOffset(module), 400.0 + first + 100.0);
        // With inspection side 0 the profiles are found on face 3.
        const CSortingArray& profiles = module.faces[3].omegas;
        for (const double x : {400.0 + first, 400.0 + second}) {
            // Exact comparison of doubles works here because all the positions are whole
            // millimetres.
            const auto profile = std::find_if(profiles.cbegin(), profiles.cend(), [x](const infoOmega& p) {
                return !p.horizontal && p.positionX == x;
            });
            ASSERT_NE(profile, profiles.cend()) << x;
            EXPECT_EQ(profile->length, unit.GetNetHeight(nozzles.GetPosition()));
        }
        // Both passes share one unit, so it is emptied to keep the second section from being
        // placed behind the first.
        unit.ClearSections();
    }
}

// Both shipped data sheets fill their codes: the nozzles' technical row, the pack's efficiency.
TEST_F(CUmidifUgelliTest, TheDataSheetsShowTheTechnicalRows)
{
    // The report path is global to the application and is put back at the end. The checks in
    // between are EXPECTs, which do not leave the test early and skip that step.
    const QString previousPath = theApp.m_strReportPath;
    theApp.m_strReportPath = DataPath(QStringLiteral("/rpt/"));
    const auto cells = [](CBaseSect& section) {
        // The template has to be loaded before its cell codes can be filled in; the grid is then
        // read with rows and columns counted from 1.
        EXPECT_TRUE(section.LoadGridTemplate());
        section.ApplyGridCellCodes(nullptr);
        QStringList values;
        const CCoreGrid& grid = section.m_gridDataSheet;
        for (int row = 1; row <= grid.GetRowCount(); ++row) {
            for (int col = 1; col <= grid.GetColCount(); ++col)
                values.append(grid.GetValueRowCol(row, col));
        }
        return values;
    };
    CUmidifUgelli& nozzles = AddHumidifier<CUmidifUgelli>(19);
    QString technical;
    nozzles.GetTechnicalDescription(0, QStringLiteral("/v1"), technical);
    const QStringList nozzleCells = cells(nozzles);
    // Needs a cell that equals the whole technical text, not one that merely includes it.
    EXPECT_TRUE(nozzleCells.contains(technical)) << qPrintable(nozzleCells.join(u'|'));
    EXPECT_TRUE(nozzleCells.contains(PrintText(915403)));

    auto& pack = *dynamic_cast<CUmidificatore*>(offer.CreateSection(18, -1));
    offer.RenumberSections(false);
    pack.LoadAccessoryCatalogue(theApp.m_pRsAccessories);
    pack.m_state.loaded = true;
    // Value 309 is the pack of 200 mm and 85 %, the two numbers looked for below; the efficiency
    // is computed before the sheet is filled.
    pack.ApplyAccessoryValue(118, 309, true);
    pack.ComputeHumidifier(false);
    const QStringList packCells = cells(pack);
    // Both numbers must stand in the same cell, so a match spread over two cells does not count.
    EXPECT_TRUE(std::any_of(packCells.cbegin(), packCells.cend(),
                            [](const QString& cell) { return cell.contains(u"200") && cell.contains(u"85"); }))
        << qPrintable(packCells.join(u'|'));
    theApp.m_strReportPath = previousPath;
}
