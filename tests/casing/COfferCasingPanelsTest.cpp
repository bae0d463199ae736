#include "app/DocumentView.h"
#include "offer/COffer.h"
#include "offer/CZEFDoc.h"
#include "sections/base/CBaseSectGrid.h"
#include "sections/base/SectionTypeCodes.h"
#include "support/SectionRow.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using namespace SectionType;

// A section whose sizes, sums and frame-profile answers the test sets. Like a fan it gives the
// unit's ends their end panels; it puts the companion slots in use that it has lengths for.
class WalkSection : public CBaseSectGrid
{
public:
    using CBaseSectGrid::CBaseSectGrid;

    double GetLength() override { return length; }
    double GetHeight() override { return height; }
    double GetWeight() override { return weight; }
    double GetOmegaWidth() override { return omegaWidth; }
    bool IsComplete() override { return complete; }
    double EvaluatePgFormula() override { return productionValue; }
    // Slot 0 stands for the module itself, a higher slot for a companion module. With companions
    // of 400, 600 and 0, slots 1 and 2 are put in use with those lengths and slot 3 is refused. A
    // companion returns before the end panels, which concern the main module alone.
    void ComputeFrameProfiles(infoPannelliSezione& module) override
    {
        if (module.slot > 0) {
            const double companion = companions[size_t(module.slot - 1)];
            module.inUse = companion > 0.0 ? 1 : 0;
            if (module.inUse)
                module.length = companion;
            return;
        }
        if (IsAtRowStart())
            module.faceTakesPanels[0] = 1;
        // Positions count from 1, so the last section's position equals the section count. In a
        // unit of one section both conditions hold and the same module gets both ends.
        if (GetPosition() == m_pOffer->GetSectionCount())
            module.faceTakesPanels[2] = 1;
    }
    // Keeps the slots in the order of the calls, so a test can check how often and for which
    // modules a section was asked to build.
    void BuildProductionParts(infoPannelliSezione& module) override { builtSlots.append(module.slot); }

    double length = 1000.0;
    double height = 1500.0;
    double weight = 100.0;
    double omegaWidth = 1200.0;
    double productionValue = 0.0;
    bool complete = true;
    std::array<double, 3> companions{};  // lengths of slots 1 to 3 put in use; 0 leaves a slot out
    QList<int> builtSlots;
};

// The cast holds only for units filled by BuildUnit, which makes every section a WalkSection. The
// position counts from 1.
WalkSection& At(COffer& offer, int position)
{
    return static_cast<WalkSection&>(*offer.GetSection(position - 1));
}

// A unit of 1500 x 1200 mm (return part 1200 x 1000 mm), 50 mm profiles and 100 mm panels, of
// stand-in sections of the lengths given (a junction 100 mm: two profiles).
void BuildUnit(COffer& offer, std::initializer_list<RowSection> row, std::initializer_list<double> lengths)
{
    offer.m_nProfileSeries = 2;
    offer.m_nPanelThicknessCode = 2;
    offer.m_dHeight = 1500.0;
    offer.m_dWidth = 1200.0;
    offer.m_dReturnHeight = 1200.0;
    offer.m_dReturnWidth = 1000.0;
    // The longest module, 2000 mm; the tests of long chambers and recuperators place their lengths
    // on either side of it.
    offer.m_nMaxModuleLength = 2000;
    BuildSectionRow<WalkSection>(offer, row);
    int position = 1;
    // Lengths go to the sections in row order, so there may be no more of them than sections. A
    // section without one keeps its 1000 mm.
    for (const double length : lengths)
        At(offer, position++).length = length;
}

// Comparing the whole list checks the number of modules and their order along with the lengths.
QList<double> ModuleLengths(const COffer& offer)
{
    QList<double> lengths;
    for (const infoPannelliSezione& module : offer.m_arrModulePanels)
        lengths.append(module.length);
    return lengths;
}

// Notes the hints sent to the views, so that a test can count one of them and disregard the
// others.
class HintRecorder : public DocumentView
{
public:
    void OnUpdate(DocumentView*, int hint, const UpdateHint*) override { hints.append(hint); }
    QList<int> hints;
};

} // namespace

TEST(CasingPanels, OneSectionIsOneModuleWithTheUnitsEnds)
{
    COffer offer;
    BuildUnit(offer, {{PanelFilter}}, {1800.0});
    // The two values differ, so a mix-up between the two sums in initValues would show.
    At(offer, 1).productionValue = 2.5;
    At(offer, 1).m_dClearableValue = 40.0;

    ASSERT_TRUE(offer.ComputeCasingPanels());
    ASSERT_EQ(offer.m_arrModulePanels.size(), 1);
    const infoPannelliSezione& module = offer.m_arrModulePanels.first();
    EXPECT_DOUBLE_EQ(module.length, 1800.0);
    EXPECT_EQ(module.firstSection, 1);
    EXPECT_EQ(module.lastSection, 1);
    EXPECT_EQ(module.faceTakesPanels[0], 1) << "the unit's start";
    EXPECT_EQ(module.faceTakesPanels[2], 1) << "the unit's end";
    EXPECT_EQ(module.sections, QList<CBaseSect*>{offer.GetSection(0)});
    EXPECT_DOUBLE_EQ(module.position, 0.0);
    EXPECT_DOUBLE_EQ(module.height, 1500.0);
    EXPECT_DOUBLE_EQ(module.width, 1200.0) << "the sections' omega width";
    EXPECT_DOUBLE_EQ(module.weight, 100.0);
    EXPECT_EQ(module.moduleValue, 1) << "its section count";
    EXPECT_DOUBLE_EQ(module.initValues[0], 2.5) << "production values";
    EXPECT_DOUBLE_EQ(module.initValues[1], 40.0) << "stored values";
    EXPECT_EQ(offer.m_nModuleCounter, 1);
    EXPECT_DOUBLE_EQ(offer.m_dUnitLength, 1900.0) << "1800 mm and two 50 mm profiles";
}

TEST(CasingPanels, AJunctionSeparatesTwoModules)
{
    COffer offer;
    BuildUnit(offer, {{PanelFilter}, {Junction}, {Silencer}}, {1000.0, 100.0, 800.0});
    // A weight unlike the sections' 100 shows where the junction is counted: the first module
    // weighs 100 + 15 = 115. The junction still appears in neither module's section list, and
    // position 2 lies between the first module's last section and the second's first.
    At(offer, 2).weight = 15.0;

    ASSERT_TRUE(offer.ComputeCasingPanels());
    ASSERT_EQ(offer.m_arrModulePanels.size(), 2);
    const infoPannelliSezione& first = offer.m_arrModulePanels[0];
    const infoPannelliSezione& second = offer.m_arrModulePanels[1];
    EXPECT_EQ(first.sections, QList<CBaseSect*>{offer.GetSection(0)});
    EXPECT_EQ(second.sections, QList<CBaseSect*>{offer.GetSection(2)});
    EXPECT_DOUBLE_EQ(first.length, 1000.0);
    EXPECT_DOUBLE_EQ(second.length, 800.0);
    EXPECT_EQ(first.lastSection, 1);
    EXPECT_EQ(second.firstSection, 3);
    EXPECT_DOUBLE_EQ(first.weight, 115.0) << "the closing junction's weight goes with it";
    EXPECT_DOUBLE_EQ(second.weight, 100.0);
    EXPECT_DOUBLE_EQ(second.position, 1100.0) << "1000 mm and the junction's two profiles on";
}

// A chamber or recuperator closes its module only when it is itself longer than 2000 mm. With 2500
// mm the first module is 500 + 2500 = 3000 and the last section starts another of 700; with
// exactly 2000 mm all three stay together, 500 + 2000 + 700 = 3200. A junction right after a long
// chamber must not add an empty module. Other section types do not split the unit at any such
// length: the silencer gives 500 + 2500 + 700 = 3700.
TEST(CasingPanels, LongChambersAndRecuperatorsEndTheirModule)
{
    struct Case
    {
        const char* what;
        int type;           // of the second section
        double length;      // of the second section; the longest in one module is 2000 mm
        bool junctionAfter;
        QList<double> modules;
    };
    const Case cases[] = {
        {"a chamber longer than the longest", ThreeDamperChamber, 2500.0, false, {3000.0, 700.0}},
        {"a chamber as long as the longest", ThreeDamperChamber, 2000.0, false, {3200.0}},
        {"a long chamber before a junction", ThreeDamperChamber, 2500.0, true, {3000.0, 700.0}},
        {"a plate recuperator longer than the longest", PlateRecovery, 2100.0, false, {2600.0, 700.0}},
        {"another section as long", Silencer, 2500.0, false, {3700.0}},
    };
    for (const Case& c : cases) {
        COffer offer;
        if (c.junctionAfter)
            BuildUnit(offer, {{PanelFilter}, {c.type}, {Junction}, {Plenum}}, {500.0, c.length, 100.0, 700.0});
        else
            BuildUnit(offer, {{PanelFilter}, {c.type}, {Plenum}}, {500.0, c.length, 700.0});
        ASSERT_TRUE(offer.ComputeCasingPanels()) << c.what;
        EXPECT_EQ(ModuleLengths(offer), c.modules) << c.what;
    }
}

TEST(CasingPanels, NegativeLengthOrIncompleteSectionFails)
{
    COffer offer;
    BuildUnit(offer, {{PanelFilter}, {Silencer}, {Plenum}}, {1000.0, 800.0, 600.0});
    // Forced sides would normally be open to change by the computation; both are set to 0 so that
    // a run that fails can be seen to leave them alone.
    offer.m_bForceSides = true;
    offer.m_nInspectionSide = 0;
    offer.m_nConnectionSide = 0;
    At(offer, 3).length = -1.0;
    EXPECT_FALSE(offer.ComputeCasingPanels());
    EXPECT_EQ(offer.m_nInspectionSide, 0) << "the sides as they were";
    EXPECT_EQ(offer.m_nConnectionSide, 0);

    // The length is made valid again, so the second failure comes from the incomplete section
    // alone. It must also leave no module records behind.
    At(offer, 3).length = 600.0;
    At(offer, 2).complete = false;
    EXPECT_FALSE(offer.ComputeCasingPanels());
    EXPECT_TRUE(offer.m_arrModulePanels.isEmpty());

    // A unit without sections fails as well.
    COffer empty;
    EXPECT_FALSE(empty.ComputeCasingPanels());
}

TEST(CasingPanels, AChamberClosesACompanionModulePerSlotInUse)
{
    COffer offer;
    BuildUnit(offer, {{PanelFilter}, {ThreeDamperChamber}, {Junction}, {Plenum}}, {500.0, 1500.0, 100.0, 700.0});
    // Two slots in use give four modules: the filter and chamber with 500 + 1500 = 2000, the
    // companions with 400 and 600, and the plenum after the junction.
    At(offer, 2).companions = {400.0, 600.0, 0.0};

    ASSERT_TRUE(offer.ComputeCasingPanels());
    ASSERT_EQ(offer.m_arrModulePanels.size(), 4);
    const QList<infoPannelliSezione>& modules = offer.m_arrModulePanels;
    EXPECT_EQ(modules[0].slot, 0);
    EXPECT_EQ(modules[1].slot, 1);
    EXPECT_EQ(modules[2].slot, 2);
    EXPECT_DOUBLE_EQ(modules[0].length, 2000.0);
    EXPECT_DOUBLE_EQ(modules[1].length, 400.0) << "the length the chamber gave its slot";
    EXPECT_DOUBLE_EQ(modules[2].length, 600.0);
    // The companions cover the same sections as the module they belong to, positions 1 to 2.
    for (int m = 0; m < 3; ++m) {
        EXPECT_EQ(modules[m].firstSection, 1) << m;
        EXPECT_EQ(modules[m].lastSection, 2) << m;
    }
    EXPECT_EQ(modules[3].slot, 0) << "the slot records start anew";
    EXPECT_EQ(modules[3].sections, QList<CBaseSect*>{offer.GetSection(3)});
    // Companions are counted like other modules.
    EXPECT_EQ(offer.m_nModuleCounter, 4);
}

// The compartment is appended after the ordinary modules as one more record. Its length is that of
// the whole unit, 1000 + 800 and two 50 mm profiles, which makes 1900.
TEST(CasingPanels, TechnicalCompartmentClosesTheUnit)
{
    for (const int side : {1, 0}) {
        COffer offer;
        BuildUnit(offer, {{PanelFilter}, {Silencer}}, {1000.0, 800.0});
        offer.m_nTechCompartment = 1;
        offer.m_nConnectionSide = side;

        ASSERT_TRUE(offer.ComputeCasingPanels());
        ASSERT_EQ(offer.m_arrModulePanels.size(), 2);
        const infoPannelliSezione& compartment = offer.m_arrModulePanels.last();
        EXPECT_EQ(compartment.name, "Vano Tecnico");
        EXPECT_DOUBLE_EQ(compartment.width, 650.0);
        EXPECT_DOUBLE_EQ(compartment.length, 1900.0) << "as long as the unit";
        EXPECT_DOUBLE_EQ(compartment.height, 1600.0) << "net height 1500 and the 100 mm allowance";
        // First 0 and last -1 form an empty range: the compartment holds no sections, and a loop
        // from first to last does nothing.
        EXPECT_EQ(compartment.firstSection, 0);
        EXPECT_EQ(compartment.lastSection, -1);
        // The connection side decides which of the faces 1 and 3 takes panels; the other faces are
        // the same on both sides.
        const std::array<quint8, 6> faces = side == 1 ? std::array<quint8, 6>{1, 1, 1, 0, 1, 0}
                                                      : std::array<quint8, 6>{1, 0, 1, 1, 1, 0};
        EXPECT_EQ(compartment.faceTakesPanels, faces) << "connection side " << side;
        EXPECT_EQ(compartment.frameProfileCode, "P150.50");
        EXPECT_EQ(offer.m_nModuleCounter, 2);
    }
}

TEST(CasingPanels, ExecutiveDataPlaceTheSectionsAndBuildTheirParts)
{
    for (const bool executive : {true, false}) {
        COffer offer;
        BuildUnit(offer, {{PanelFilter}, {ThreeDamperChamber}, {Junction}, {Plenum}}, {1000.0, 1500.0, 100.0, 800.0});
        At(offer, 2).companions = {400.0, 600.0, 0.0};
        offer.m_bProductionMode = executive;
        for (int p = 1; p <= 4; ++p) {
            // The doors get values other than -1 beforehand, so that resetting them without
            // executive data can be told from leaving them untouched.
            At(offer, p).m_nDoorIndex = 1;
            At(offer, p).m_nDoorSide = 0;
        }

        ASSERT_TRUE(offer.ComputeCasingPanels());
        if (!executive) {
            for (int p = 1; p <= 4; ++p) {
                EXPECT_EQ(At(offer, p).m_nDoorIndex, -1) << p;
                EXPECT_EQ(At(offer, p).m_nDoorSide, -1) << p;
                EXPECT_TRUE(At(offer, p).builtSlots.isEmpty()) << p;
            }
            continue;
        }
        EXPECT_EQ(At(offer, 1).m_nDoorSide, 0) << "the doors of the production data stay";
        EXPECT_EQ(At(offer, 1).builtSlots, QList<int>{0});
        EXPECT_EQ(At(offer, 2).builtSlots, (QList<int>{0, 1, 2})) << "one build per slot in use";
        EXPECT_TRUE(At(offer, 3).builtSlots.isEmpty()) << "a junction builds nothing";
        // a section after a junction starts its module; height 1500 and width 1200 of the
        // part, each with the 100 mm panel
        const std::array<double, 4> side{0.0, 800.0, 0.0, 1600.0};
        const std::array<double, 4> plan{0.0, 800.0, 0.0, 1300.0};
        EXPECT_EQ(At(offer, 4).m_sideBounds, side);
        EXPECT_EQ(At(offer, 4).m_planBounds, plan);
        EXPECT_DOUBLE_EQ(At(offer, 2).m_sideBounds[0], 1000.0) << "the chamber starts after the filter";
    }
}

// Module positions and levels worked by hand. Profiles 50 mm, panels 100 mm; the supply part is
// 1500 mm high, so the upper row's level is its net height (1500 - 2 x 50 + 100) + 100 = 1600.
TEST(CasingPanels, PositionsAndLevelsOfTwoRowAndVerticalUnits)
{
    struct Expected
    {
        const char* what;
        double length;
        double position;
        double extraHeight;
        quint8 upperRow;
    };

    // Two rows: a filter, two top-mounted sections and the rotary recuperator at the split, a
    // junction and a fan section.
    COffer twoRows;
    BuildUnit(twoRows,
              {{PanelFilter}, {Silencer, true}, {Plenum, true}, {RotaryRecovery}, {Junction}, {Silencer}},
              {1000.0, 800.0, 600.0, 1500.0, 100.0, 900.0});
    // The split index counts from 0, so 3 is the fourth section, the recuperator. The expected
    // modules below rest on this, hence the assertion before the computation.
    ASSERT_EQ(twoRows.m_nSplitIndex, 3);
    ASSERT_TRUE(twoRows.ComputeCasingPanels());

    // Vertical: a filter and a junction in the first part, the rotary recuperator at the
    // split, a junction and a silencer; a unit 2400 mm high.
    COffer vertical;
    BuildUnit(vertical, {{PanelFilter}, {Junction}, {RotaryRecovery}, {Junction}, {Silencer}},
              {1000.0, 100.0, 1500.0, 100.0, 900.0});
    // The vertical settings come after BuildUnit and before the computation. The row is the same
    // kind as in a horizontal unit; with the flag set, its sections before the split form the
    // first part.
    vertical.m_bVertical = true;
    vertical.m_dUnitHeight = 2400.0;
    ASSERT_EQ(vertical.m_nSplitIndex, 2);
    ASSERT_TRUE(vertical.ComputeCasingPanels());

    const struct
    {
        COffer& offer;
        QList<Expected> modules;
    } units[] = {
        {twoRows,
         {{"the top-mounted row, closed at its last section", 1400.0, 0.0, 1600.0, 1},
          {"the lower row up to the junction after the split", 2500.0, 0.0, 0.0, 0},
          {"after the junction: 2500 mm and two profiles on", 900.0, 2600.0, 0.0, 0}}},
        {vertical,
         {{"the first part, laid back by 1000 mm and two profiles", 1000.0, -1100.0, 1600.0, 1},
          {"the split module starts the second part at 0", 1500.0, 0.0, 0.0, 0},
          {"after the junction: 1500 mm and two profiles on", 900.0, 1600.0, 0.0, 0}}},
    };
    for (const auto& unit : units) {
        ASSERT_EQ(unit.offer.m_arrModulePanels.size(), unit.modules.size());
        for (qsizetype m = 0; m < unit.modules.size(); ++m) {
            const Expected& e = unit.modules[m];
            const infoPannelliSezione& module = unit.offer.m_arrModulePanels[m];
            EXPECT_DOUBLE_EQ(module.length, e.length) << e.what;
            EXPECT_DOUBLE_EQ(module.position, e.position) << e.what;
            EXPECT_DOUBLE_EQ(module.extraHeight, e.extraHeight) << e.what;
            EXPECT_EQ(module.upperRow, e.upperRow) << e.what;
        }
        // The index counts from 0 and companions are absent here, so in both units it is the
        // second record, the one that holds the recuperator.
        EXPECT_EQ(unit.offer.m_nLowerModuleIndex, 1) << "the module the junction after the recuperator closes";
    }
    EXPECT_EQ(twoRows.m_arrModulePanels[1].splitStart, 1);
    EXPECT_EQ(vertical.m_arrModulePanels[0].returnSide, 1) << "the first part of a vertical unit";
    // 1000 mm and two profiles make the first part's 1100, which gives 2700 in all.
    EXPECT_DOUBLE_EQ(vertical.m_dVerticalOffset, 1500.0 + 1100.0 + 100.0)
        << "the split section, the first part and 100 mm";
}

// Goes through the four combinations of both flags; the hint is expected once when both are set
// and not at all otherwise.
TEST(CasingPanels, ViewsReapplyOmegasOnlyForUserOmegasOfExecutiveData)
{
    for (const bool executive : {false, true}) {
        for (const bool customOmega : {false, true}) {
            CZEFDoc document;
            HintRecorder view;
            document.AddView(&view);
            COffer offer;
            // The offer reaches the views through its document, so the link has to be set before
            // the computation.
            offer.m_pDoc = &document;
            BuildUnit(offer, {{PanelFilter}}, {1000.0});
            offer.m_bProductionMode = executive;
            offer.m_bCustomOmega = customOmega;
            ASSERT_TRUE(offer.ComputeCasingPanels());
            EXPECT_EQ(view.hints.count(HintReapplyOmegas), executive && customOmega ? 1 : 0)
                << "executive " << executive << ", user omegas " << customOmega;
            // The view is destroyed before the document, which was declared first, so it must be
            // taken out of the document's list here.
            document.RemoveView(&view);
        }
    }
}
