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

// The panel filter and the plenum of a sample unit weigh what the sample catalogue gives them, and
// the unit's weight counts them: the filter its guide rails and its cells with their frames, the
// plenum its floor and diffuser plates while it is there.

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

} // namespace
