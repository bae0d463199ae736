#include "app/CZEFApp.h"
#include "offer/COffer.h"
#include "offer/UnitFigures.h"
#include "platform/db/CRowset.h"
#include "sections/base/AccessoryKindRow.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/other/CFiltri.h"
#include "sections/other/CPlenum.h"
#include "support/SampleModelUnit.h"

#include <gtest/gtest.h>

// The filters, the plenum, the empty section and the electric heater of a sample unit weigh what the sample catalogue
// gives them, and the unit's weight counts them: the panel filter its guide rails and its cells
// with their frames, the other filters the holding frame of their cells (and the carbon filter's
// shelves, the absolute filter's clamping bars), the plenum its floor and diffuser plates while it
// is there, the empty section its floor, the heater the frame of its elements and its terminal box.

namespace {

using namespace SectionType;

class SampleSectionWeights : public SampleModelUnitTest
{
protected:
    // 8000 m3/h through a panel filter (one set of cells), a fan, a plenum of the length value
    // and the section after it
    void MakeUnit(int afterPlenum, int plenumLength, std::pair<int, int> afterChoice = {-1, -1})
    {
        ASSERT_NO_FATAL_FAILURE(MakeSampleModelUnit(offer, {{PanelFilter}, {Fan}, {Plenum}, {afterPlenum}}));
        // the plenum's form lists the empty section's options
        for (int i = 0; i < offer.GetSectionCount(); ++i) {
            CBaseSect* section = offer.GetSection(i);
            section->LoadAccessoryCatalogue(theApp.m_pRsAccessories, section->GetTypeCode() == Plenum ? EmptySection : -1);
        }
        filter = dynamic_cast<CFiltri*>(offer.GetSection(0));
        plenum = dynamic_cast<CPlenum*>(offer.GetSection(2));
        ASSERT_TRUE(filter && plenum);
        filter->SetAccessoryValue(260, 755);
        ASSERT_TRUE(filter->CanChangeTo(true)) << qPrintable(capture.texts().join(u'\n'));
        plenum->SetAccessoryValue(CPlenum::kLengthKind, plenumLength);
        if (afterChoice.first != -1)
            offer.GetSection(3)->SetAccessoryValue(afterChoice.first, afterChoice.second);
        for (int i = 0; i < offer.GetSectionCount(); ++i)
            offer.GetSection(i)->GetLength();
    }

    // count x (PESO + PESOTELAIO) of the cells the filter holds, from the sample rows
    double CatalogueCellsWeight() const
    {
        double weight = 0.0;
        for (const FilterStage& stage : filter->m_arrangement.stages) {
            if (stage.cellCount <= 0)
                continue;
            CRowset row;
            EXPECT_TRUE(theApp.m_dbMacchine.query(
                QStringLiteral("SELECT PESO, PESOTELAIO FROM INFOFILTRI LEFT JOIN \"TELAI PER FILTRI\" "
                               "ON INFOFILTRI.IDDIMTELAIO = \"TELAI PER FILTRI\".IDTELAIO WHERE IDFILTRO = ?"),
                {stage.modelId}, row));
            EXPECT_TRUE(row.hasRow()) << stage.modelId;
            weight += stage.cellCount * (row.toDouble(1) + row.toDouble(2));
        }
        return weight;
    }

    CFiltri* filter = nullptr;
    CPlenum* plenum = nullptr;
};

TEST_F(SampleSectionWeights, TheFilterAndThePlenumWeighAndTheUnitCountsThem)
{
    ASSERT_NO_FATAL_FAILURE(MakeUnit(HeatingWaterCoil, CPlenum::kLength700));
    offer.ComputeUnitWeight(false);
    ASSERT_GT(plenum->GetLength(), 0.0) << "a fan blows into it";

    const double cells = CatalogueCellsWeight();
    EXPECT_GT(cells, 0.0);
    EXPECT_GT(filter->GetSheetMetalWeight(), 0.0) << "its guide rails";
    EXPECT_NEAR(filter->GetWeight(), filter->GetSheetMetalWeight() + cells, 1e-9);
    // a plenum of about a metre's face and 0.7 m length: two plates of some 5 to 20 kg
    EXPECT_GT(plenum->GetWeight(), 10.0);
    EXPECT_LT(plenum->GetWeight(), 40.0);

    double sum = 0.0;
    for (int i = 0; i < offer.GetSectionCount(); ++i)
        sum += offer.GetSection(i)->GetWeight();
    EXPECT_NEAR(offer.Figures().m_dSectionsWeight, sum, 1e-9);

    // the longer plenum weighs more
    const double weight700 = plenum->GetWeight();
    plenum->SetAccessoryValue(CPlenum::kLengthKind, CPlenum::kLength1310);
    offer.ComputeUnitWeight(false);
    EXPECT_GT(plenum->GetWeight(), weight700);
    EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
}

// A plenum without length is not there: before a mixing box whose damper closes its way out it
// keeps its stored length but has none, and weighs nothing.
TEST_F(SampleSectionWeights, APlenumWithoutLengthWeighsNothing)
{
    ASSERT_NO_FATAL_FAILURE(MakeUnit(MixingChamber, CPlenum::kLength700, {250, 62}));
    offer.ComputeUnitWeight(false);
    EXPECT_EQ(plenum->GetLength(), 0.0);
    EXPECT_GT(plenum->m_dLength, 0.0) << "the stored length stays";
    EXPECT_EQ(plenum->GetWeight(), 0.0);
    EXPECT_EQ(plenum->ComputeWorkHours(), 0.0);
}

// The filters that clamp their cells into a holding frame weigh its rails (one more than the rows
// of cells) and uprights, with their two 20 mm flanges folded off, besides their cells; the empty
// section its floor over its length. Steel of 7.8 kg per m² and mm.
TEST_F(SampleSectionWeights, HoldingFrameFiltersAndTheEmptySectionWeighTheirPieces)
{
    const auto sheetKg = [](double widthMm, double lengthMm, double count, double thicknessMm) {
        // two flanges, each folded off with twice the thickness
        return (widthMm + 40.0 - 4.0 * thicknessMm) * lengthMm * count / 1e6 * thicknessMm * 7.8;
    };
    for (const int type : {ActivatedCarbonFilter, BagFilter, PanelBagFilter, AbsoluteFilter}) {
        offer.ClearSections();
        ASSERT_NO_FATAL_FAILURE(MakeSampleModelUnit(offer, {{type}, {Fan}, {EmptySection}}));
        for (int i = 0; i < offer.GetSectionCount(); ++i)
            offer.GetSection(i)->LoadAccessoryCatalogue(theApp.m_pRsAccessories, -1);
        filter = dynamic_cast<CFiltri*>(offer.GetSection(0));
        auto* empty = dynamic_cast<CPlenum*>(offer.GetSection(2));
        ASSERT_TRUE(filter && empty) << type;
        ASSERT_TRUE(filter->CanChangeTo(true)) << type << qPrintable(capture.texts().join(u'\n'));
        empty->SetAccessoryValue(CPlenum::kLengthKind, CPlenum::kLength700);
        for (int i = 0; i < offer.GetSectionCount(); ++i)
            offer.GetSection(i)->GetLength();
        offer.ComputeUnitWeight(false);

        const double rows = filter->GetFormulaVariable(QStringLiteral("RFILTRI"));
        const double width = filter->GetFormulaVariable(QStringLiteral("BASE1"));
        const double height = filter->GetFormulaVariable(QStringLiteral("ALT1"));
        ASSERT_GT(rows, 0.0) << type;
        const double frame = type == AbsoluteFilter ? 2.0 : 1.5;
        double expected = sheetKg(60, width, rows + 1, frame) + sheetKg(60, height, 2, frame);
        if (type == ActivatedCarbonFilter)
            expected += sheetKg(filter->GetFormulaVariable(QStringLiteral("SPESFILTRI")), width, rows, 1.5);
        if (type == AbsoluteFilter)
            expected += sheetKg(40, width, rows + 1, 1.5);
        EXPECT_NEAR(filter->GetSheetMetalWeight(), expected, 1e-9) << type;
        EXPECT_GT(expected, 3.0) << type;
        EXPECT_LT(expected, 40.0) << type;
        const double cells = CatalogueCellsWeight();
        EXPECT_GT(cells, 0.0) << type;
        EXPECT_NEAR(filter->GetWeight(), expected + cells, 1e-9) << type;
        EXPECT_GT(filter->ComputeWorkHours(), 0.0) << type << ": the pieces' work times";

        ASSERT_GT(empty->m_dLength, 0.0);
        const double floor = sheetKg(empty->GetFormulaVariable(QStringLiteral("BASE1")), empty->m_dLength, 1, 1.5);
        EXPECT_NEAR(empty->GetWeight(), floor, 1e-9);

        double sum = 0.0;
        for (int i = 0; i < offer.GetSectionCount(); ++i)
            sum += offer.GetSection(i)->GetWeight();
        EXPECT_NEAR(offer.Figures().m_dSectionsWeight, sum, 1e-9) << type;
    }

    // an empty section without length (the default, 607; less the profile when it closes its
    // module) has no floor
    CPlenum* empty = dynamic_cast<CPlenum*>(offer.GetSection(2));
    empty->SetAccessoryValue(CPlenum::kLengthKind, 607);
    offer.ComputeUnitWeight(false);
    EXPECT_LE(empty->GetLength(), 0.0);
    EXPECT_EQ(empty->GetWeight(), 0.0);
    EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
}

// The electric heater weighs its sheet metal alone: the frame of its elements, 150 mm deep, a rail
// above and below and an upright at each side with two 20 mm flanges, and a terminal box of
// 300 x 400 mm with two 60 mm flanges, all of 1.5 mm steel (7.8 kg per m² and mm, each flange
// folded off with twice the thickness); the unit counts it.
TEST_F(SampleSectionWeights, TheElectricHeaterWeighsItsFrameAndTerminalBox)
{
    ASSERT_NO_FATAL_FAILURE(MakeSampleModelUnit(offer, {{ElectricHeater}, {Fan}}));
    CBaseSect* heater = offer.GetSection(0);
    offer.ComputeUnitWeight(false);
    const double width = heater->GetFormulaVariable(QStringLiteral("BASE1"));
    const double height = heater->GetFormulaVariable(QStringLiteral("ALT1"));
    ASSERT_GT(width, 0.0);
    ASSERT_GT(height, 0.0);
    const double kgPerMm2 = 1.5 * 7.8 / 1e6;
    const double frame = (150.0 + 40.0 - 6.0) * (2 * width + 2 * height) * kgPerMm2;
    const double box = (300.0 + 120.0 - 6.0) * 400.0 * kgPerMm2;
    EXPECT_NEAR(heater->GetWeight(), frame + box, 1e-9);
    EXPECT_NEAR(offer.Figures().m_dSectionsWeight, heater->GetWeight() + offer.GetSection(1)->GetWeight(), 1e-9);
    EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
}

} // namespace
