#include "drawings/ProductionDrawing.h"
#include "offer/COffer.h"
#include "production/CasingModel.h"
#include "sections/base/CBaseSectGrid.h"
#include "sections/base/SectionTypeCodes.h"
#include "support/SectionRow.h"

#include <gtest/gtest.h>

namespace {

using namespace SectionType;

class LengthSection : public CBaseSectGrid
{
public:
    using CBaseSectGrid::CBaseSectGrid;
    double GetLength() override { return length; }
    double length = 1000.0;
};

// A module of the casing: its length, row and whether it starts right after the split.
struct Module
{
    double length;
    bool upper = false;
    bool splitStart = false;
};

// A unit of 50 mm profiles whose sections have the lengths given, and its casing modules.
class UnitRows : public testing::Test
{
protected:
    void Build(std::initializer_list<RowSection> row, std::initializer_list<double> lengths,
               const QList<Module>& modules = {})
    {
        offer.EditUnit().m_nProfileSeries = 2;
        BuildSectionRow<LengthSection>(offer, row);
        int index = 0;
        for (const double length : lengths)
            static_cast<LengthSection&>(*offer.GetSection(index++)).length = length;
        for (const Module& m : modules) {
            infoPannelliSezione module;
            module.length = m.length;
            module.upperRow = m.upper ? 1 : 0;
            module.splitStart = m.splitStart ? 1 : 0;
            offer.UnitCasing().m_arrModulePanels.append(module);
        }
    }
    // the unit's split at a 0-based index, with no section moved on top of the unit
    void SplitAt(int index)
    {
        offer.EditUnit().m_nSplitIndex = index;
        offer.EditRow().m_nFrontUpperLast = -1;
        offer.EditRow().m_nRearUpperFirst = -1;
    }
    std::pair<double, double> Offsets()
    {
        drawing.ComputeLevelOffsets();
        return {drawing.m_dLowerLevelOffset, drawing.m_dUpperLevelOffset};
    }

    COffer offer;
    double documentTextHeight = 0.0;
    ProductionDrawing drawing{offer, documentTextHeight};
};

// Worked by hand: the rows' sums of the modules before the first split-start module, 100 between
// modules and 100 added to each row; the sections before the split in the lower (F) and upper
// row (T).
TEST_F(UnitRows, APlainUnitStartsItsLowerRowAtZero)
{
    // L = 2000 + 100 + 1500 + 100 = 3700, U = 100: U is the gap, so L := 0; one of them is 0,
    // so U := L - U = -100
    Build({{PanelFilter}, {Fan}}, {2000, 1500}, {{2000}, {1500}});
    EXPECT_EQ(Offsets(), std::pair(0.0, -100.0));
}

TEST_F(UnitRows, WithoutSplitTwoFilledRowsBothStartAtZero)
{
    Build({{PanelFilter}, {Fan, true}}, {2000, 1500}, {{2000}, {1500, true}});
    EXPECT_EQ(Offsets(), std::pair(0.0, 0.0));
}

TEST_F(UnitRows, ASplitUnitPlacesTheShorterRowAfterTheSectionsBeforeTheSplit)
{
    struct Case
    {
        const char* what;
        QList<Module> modules;
        bool replacedCandidate;     // the first section was a split candidate
        std::pair<double, double> offsets;
    };
    const Case cases[] = {
        // L = 1100, U = 900: L > U, U := L - T = 1100 - 800
        {"the lower row longer", {{1000}, {800, true}, {1200, false, true}, {900, true}}, false, {0.0, 300.0}},
        // T = 800 + 1000 + 100
        {"a replaced split candidate counts in the upper row too", {{1000}, {800, true}, {1200, false, true}}, true,
         {0.0, -800.0}},
        // U = 2100, L = 100: U > L, L := U - F = 2100 - 1000
        {"the upper row longer", {{2000, true}, {1200, false, true}}, false, {1100.0, 0.0}},
        // L = U = 1100
        {"rows of equal length", {{1000}, {1000, true}, {1200, false, true}}, false, {0.0, 0.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        offer.ClearSections();
        offer.UnitCasing().m_arrModulePanels.clear();
        // a lower section of 1000 and an upper one of 800 before the split section
        Build({{PanelFilter}, {PanelFilter, true}, {Fan}}, {1000, 800, 1200}, c.modules);
        SplitAt(2);
        offer.GetSection(0)->m_place.groupIndex = c.replacedCandidate ? -2 : -1;
        EXPECT_EQ(Offsets(), c.offsets);
    }
}

TEST_F(UnitRows, AVerticalUnitStartsBothRowsAtZero)
{
    Build({{PanelFilter}, {PanelFilter, true}, {Fan}}, {1000, 800, 1200}, {{1000}, {3000, true}, {1200, false, true}});
    SplitAt(2);
    offer.EditUnit().m_bVertical = true;
    EXPECT_EQ(Offsets(), std::pair(0.0, 0.0));
}

TEST_F(UnitRows, TheTechnicalCompartmentStandsBeforeTheFirstTreatmentSection)
{
    Build({{PanelFilter}, {Fan}, {HeatingWaterCoil}, {Silencer}}, {500, 700, 600, 400});
    EXPECT_DOUBLE_EQ(drawing.GetUnitDrawingLength(), 1200.0);

    offer.EditUnit().m_bVertical = true;
    SplitAt(1);
    EXPECT_DOUBLE_EQ(drawing.GetUnitDrawingLength(), 700.0) << "from the split on";
}

TEST_F(UnitRows, ACompartmentPlacedByTheSplitSectionStandsRightAfterIt)
{
    // 500 and 700 in the lower row up to and with the split section, 800 on top
    Build({{PanelFilter}, {PanelFilter, true}, {Fan}, {HeatingWaterCoil}}, {500, 800, 700, 600});
    offer.EditUnit().m_nTechCompartment = 999;
    SplitAt(2);
    EXPECT_DOUBLE_EQ(drawing.GetUnitDrawingLength(), 500.0 + 700.0 + 100.0) << "two 50 mm profiles";

    offer.EditUnit().m_bVertical = true;
    EXPECT_DOUBLE_EQ(drawing.GetUnitDrawingLength(), 700.0 + 100.0);
}

} // namespace
