#include "app/DocumentView.h"
#include "casing/ModuleRecords.h"
#include "casing/PanelDivision.h"
#include "offer/COffer.h"
#include "offer/CZEFDoc.h"
#include "production/CasingModel.h"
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
    bool IsCompleteAsIs() const override { return complete; }
    double EvaluatePgFormula() override { return productionValue; }
    void ComputeFrameProfiles(infoPannelliSezione& module) override
    {
        if (clearsFrameFlag)
            module.inUse = 0;
        if (module.slot > 0) {
            const double companion = companions[size_t(module.slot - 1)];
            module.inUse = companion > 0.0 ? 1 : 0;
            if (module.inUse)
                module.length = companion;
            return;
        }
        if (IsAtRowStart())
            module.faceTakesPanels[0] = 1;
        if (GetPosition() == m_pUnit->GetSectionCount())
            module.faceTakesPanels[2] = 1;
    }
    void BuildProductionParts(infoPannelliSezione& module) override
    {
        builtSlots.append(module.slot);
        // the content given is the main slot's, as a recuperator's outline is
        if (module.slot != 0)
            return;
        module.drawings.append(partDrawings);
        module.cadObjects.append(partObjects);
    }

    double length = 1000.0;
    double height = 1500.0;
    double weight = 100.0;
    double omegaWidth = 1200.0;
    double productionValue = 0.0;
    bool complete = true;
    std::array<double, 3> companions{};  // lengths of slots 1 to 3 put in use; 0 leaves a slot out
    bool clearsFrameFlag = false;       // as the heat wheel, whose frame profiles leave no slot in use
    QList<int> builtSlots;
    QList<infoDwg> partDrawings;        // what the section adds to its module's drawing
    QList<infoOggettiCad> partObjects;
};

WalkSection& At(COffer& offer, int position)
{
    return static_cast<WalkSection&>(*offer.GetSection(position - 1));
}

// A unit of 1500 x 1200 mm (return part 1200 x 1000 mm), 50 mm profiles and 100 mm panels, of
// stand-in sections of the lengths given (a junction 100 mm: two profiles).
void BuildUnit(COffer& offer, std::initializer_list<RowSection> row, std::initializer_list<double> lengths)
{
    offer.EditUnit().m_nProfileSeries = 2;
    offer.EditUnit().m_nPanelThicknessCode = 2;
    offer.EditUnit().m_dHeight = 1500.0;
    offer.EditUnit().m_dWidth = 1200.0;
    offer.EditUnit().m_dReturnHeight = 1200.0;
    offer.EditUnit().m_dReturnWidth = 1000.0;
    offer.EditFigures().m_nMaxModuleLength = 2000;
    BuildSectionRow<WalkSection>(offer, row);
    int position = 1;
    for (const double length : lengths)
        At(offer, position++).length = length;
}

QList<double> ModuleLengths(const COffer& offer)
{
    QList<double> lengths;
    for (const infoPannelliSezione& module : offer.UnitCasing().m_arrModulePanels)
        lengths.append(module.length);
    return lengths;
}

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
    At(offer, 1).productionValue = 2.5;
    At(offer, 1).m_casing.clearableValue = 40.0;

    ASSERT_TRUE(PanelDivision(offer).Compute());
    ASSERT_EQ(offer.UnitCasing().m_arrModulePanels.size(), 1);
    const infoPannelliSezione& module = offer.UnitCasing().m_arrModulePanels.first();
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
    EXPECT_EQ(offer.UnitCasing().m_nModuleCounter, 1);
    EXPECT_DOUBLE_EQ(offer.Figures().m_dUnitLength, 1900.0) << "1800 mm and two 50 mm profiles";
}

TEST(CasingPanels, AJunctionSeparatesTwoModules)
{
    COffer offer;
    BuildUnit(offer, {{PanelFilter}, {Junction}, {Silencer}}, {1000.0, 100.0, 800.0});
    At(offer, 2).weight = 15.0;

    ASSERT_TRUE(PanelDivision(offer).Compute());
    ASSERT_EQ(offer.UnitCasing().m_arrModulePanels.size(), 2);
    const infoPannelliSezione& first = offer.UnitCasing().m_arrModulePanels[0];
    const infoPannelliSezione& second = offer.UnitCasing().m_arrModulePanels[1];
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
        ASSERT_TRUE(PanelDivision(offer).Compute()) << c.what;
        EXPECT_EQ(ModuleLengths(offer), c.modules) << c.what;
    }
}

TEST(CasingPanels, NegativeLengthOrIncompleteSectionFails)
{
    COffer offer;
    BuildUnit(offer, {{PanelFilter}, {Silencer}, {Plenum}}, {1000.0, 800.0, 600.0});
    offer.UnitCasing().m_bForceSides = true;
    offer.EditUnit().m_nInspectionSide = 0;
    offer.EditUnit().m_nConnectionSide = 0;
    At(offer, 3).length = -1.0;
    EXPECT_FALSE(PanelDivision(offer).Compute());
    EXPECT_EQ(offer.Unit().m_nInspectionSide, 0) << "the sides as they were";
    EXPECT_EQ(offer.Unit().m_nConnectionSide, 0);

    At(offer, 3).length = 600.0;
    At(offer, 2).complete = false;
    EXPECT_FALSE(PanelDivision(offer).Compute());
    EXPECT_TRUE(offer.UnitCasing().m_arrModulePanels.isEmpty());

    COffer empty;
    EXPECT_FALSE(PanelDivision(empty).Compute());
}

TEST(CasingPanels, AChamberClosesACompanionModulePerSlotInUse)
{
    COffer offer;
    BuildUnit(offer, {{PanelFilter}, {ThreeDamperChamber}, {Junction}, {Plenum}}, {500.0, 1500.0, 100.0, 700.0});
    At(offer, 2).companions = {400.0, 600.0, 0.0};

    ASSERT_TRUE(PanelDivision(offer).Compute());
    ASSERT_EQ(offer.UnitCasing().m_arrModulePanels.size(), 4);
    const QList<infoPannelliSezione>& modules = offer.UnitCasing().m_arrModulePanels;
    EXPECT_EQ(modules[0].slot, 0);
    EXPECT_EQ(modules[1].slot, 1);
    EXPECT_EQ(modules[2].slot, 2);
    EXPECT_DOUBLE_EQ(modules[0].length, 2000.0);
    EXPECT_DOUBLE_EQ(modules[1].length, 400.0) << "the length the chamber gave its slot";
    EXPECT_DOUBLE_EQ(modules[2].length, 600.0);
    for (int m = 0; m < 3; ++m) {
        EXPECT_EQ(modules[m].firstSection, 1) << m;
        EXPECT_EQ(modules[m].lastSection, 2) << m;
    }
    EXPECT_EQ(modules[3].slot, 0) << "the slot records start anew";
    EXPECT_EQ(modules[3].sections, QList<CBaseSect*>{offer.GetSection(3)});
    EXPECT_EQ(offer.UnitCasing().m_nModuleCounter, 4);
}

TEST(CasingPanels, TechnicalCompartmentClosesTheUnit)
{
    for (const int side : {1, 0}) {
        COffer offer;
        BuildUnit(offer, {{PanelFilter}, {Silencer}}, {1000.0, 800.0});
        offer.EditUnit().m_nTechCompartment = 1;
        offer.EditUnit().m_nConnectionSide = side;

        ASSERT_TRUE(PanelDivision(offer).Compute());
        ASSERT_EQ(offer.UnitCasing().m_arrModulePanels.size(), 2);
        const infoPannelliSezione& compartment = offer.UnitCasing().m_arrModulePanels.last();
        EXPECT_EQ(compartment.name, "Vano Tecnico");
        EXPECT_DOUBLE_EQ(compartment.width, 650.0);
        EXPECT_DOUBLE_EQ(compartment.length, 1900.0) << "as long as the unit";
        EXPECT_DOUBLE_EQ(compartment.height, 1600.0) << "net height 1500 and the 100 mm allowance";
        EXPECT_EQ(compartment.firstSection, 0);
        EXPECT_EQ(compartment.lastSection, -1);
        const std::array<quint8, 6> faces = side == 1 ? std::array<quint8, 6>{1, 1, 1, 0, 1, 0}
                                                      : std::array<quint8, 6>{1, 0, 1, 1, 1, 0};
        EXPECT_EQ(compartment.faceTakesPanels, faces) << "connection side " << side;
        EXPECT_EQ(compartment.frameProfileCode, "P150.50");
        EXPECT_EQ(offer.UnitCasing().m_nModuleCounter, 2);
    }
}

TEST(CasingPanels, ExecutiveDataPlaceTheSectionsAndBuildTheirParts)
{
    for (const bool executive : {true, false}) {
        COffer offer;
        BuildUnit(offer, {{PanelFilter}, {ThreeDamperChamber}, {Junction}, {Plenum}}, {1000.0, 1500.0, 100.0, 800.0});
        At(offer, 2).companions = {400.0, 600.0, 0.0};
        offer.EditSession().m_bProductionMode = executive;
        for (int p = 1; p <= 4; ++p) {
            At(offer, p).m_casing.door.index = 1;
            At(offer, p).m_casing.door.side = 0;
        }

        ASSERT_TRUE(PanelDivision(offer).Compute());
        if (!executive) {
            for (int p = 1; p <= 4; ++p) {
                EXPECT_EQ(At(offer, p).m_casing.door.index, -1) << p;
                EXPECT_EQ(At(offer, p).m_casing.door.side, -1) << p;
                EXPECT_TRUE(At(offer, p).builtSlots.isEmpty()) << p;
            }
            continue;
        }
        EXPECT_EQ(At(offer, 1).m_casing.door.side, 0) << "the doors of the production data stay";
        EXPECT_EQ(At(offer, 1).builtSlots, QList<int>{0});
        EXPECT_EQ(At(offer, 2).builtSlots, (QList<int>{0, 1, 2})) << "one build per slot in use";
        EXPECT_TRUE(At(offer, 3).builtSlots.isEmpty()) << "a junction builds nothing";
        // a section after a junction starts its module; height 1500 and width 1200 of the
        // part, each with the 100 mm panel
        const std::array<double, 4> side{0.0, 800.0, 0.0, 1600.0};
        const std::array<double, 4> plan{0.0, 800.0, 0.0, 1300.0};
        EXPECT_EQ(At(offer, 4).m_casing.sideBoundsMm, side);
        EXPECT_EQ(At(offer, 4).m_casing.planBoundsMm, plan);
        EXPECT_DOUBLE_EQ(At(offer, 2).m_casing.sideBoundsMm[0], 1000.0) << "the chamber starts after the filter";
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
    ASSERT_EQ(twoRows.Unit().m_nSplitIndex, 3);
    ASSERT_TRUE(PanelDivision(twoRows).Compute());

    // Vertical: a filter and a junction in the first part, the rotary recuperator at the
    // split, a junction and a silencer; a unit 2400 mm high.
    COffer vertical;
    BuildUnit(vertical, {{PanelFilter}, {Junction}, {RotaryRecovery}, {Junction}, {Silencer}},
              {1000.0, 100.0, 1500.0, 100.0, 900.0});
    vertical.EditUnit().m_bVertical = true;
    vertical.EditUnit().m_dUnitHeight = 2400.0;
    ASSERT_EQ(vertical.Unit().m_nSplitIndex, 2);
    ASSERT_TRUE(PanelDivision(vertical).Compute());

    const struct
    {
        COffer& offer;
        QList<Expected> modules;
    } units[] = {
        // The lower row up to the junction after the recuperator (2500 mm) joins the top-mounted
        // row (1400 mm). The lower row before the split (1100 mm with its profiles) is 400 mm
        // shorter than the upper one (1500 mm): the lower row starts at 400. The joined module
        // starts the second part, so the upper row first moves on past it (0 + 3900 + 100).
        {twoRows,
         {{"the top-mounted row with the lower row up to the junction", 3900.0, 4000.0, 1600.0, 1},
          {"after the junction, where the lower row starts", 900.0, 400.0, 0.0, 0}}},
        {vertical,
         {{"the first part, laid back by 1000 mm and two profiles", 1000.0, -1100.0, 1600.0, 1},
          {"the split module starts the second part at 0", 1500.0, 0.0, 0.0, 0},
          {"after the junction: 1500 mm and two profiles on", 900.0, 1600.0, 0.0, 0}}},
    };
    for (const auto& unit : units) {
        ASSERT_EQ(unit.offer.UnitCasing().m_arrModulePanels.size(), unit.modules.size());
        for (qsizetype m = 0; m < unit.modules.size(); ++m) {
            const Expected& e = unit.modules[m];
            const infoPannelliSezione& module = unit.offer.UnitCasing().m_arrModulePanels[m];
            EXPECT_DOUBLE_EQ(module.length, e.length) << e.what;
            EXPECT_DOUBLE_EQ(module.position, e.position) << e.what;
            EXPECT_DOUBLE_EQ(module.extraHeight, e.extraHeight) << e.what;
            EXPECT_EQ(module.upperRow, e.upperRow) << e.what;
        }
        EXPECT_EQ(unit.offer.UnitCasing().m_nLowerModuleIndex, 1) << "the module the junction after the recuperator closes";
    }
    EXPECT_EQ(twoRows.UnitCasing().m_arrModulePanels[0].splitStart, 1) << "the joined module's";
    EXPECT_EQ(vertical.UnitCasing().m_arrModulePanels[0].returnSide, 1) << "the first part of a vertical unit";
    EXPECT_DOUBLE_EQ(vertical.UnitCasing().m_dVerticalOffset, 1500.0 + 1100.0 + 100.0)
        << "the split section, the first part and 100 mm";
}

TEST(CasingPanels, ViewsReapplyOmegasOnlyForUserOmegasOfExecutiveData)
{
    for (const bool executive : {false, true}) {
        for (const bool customOmega : {false, true}) {
            CZEFDoc document;
            HintRecorder view;
            document.AddView(&view);
            COffer offer;
            offer.EditSession().m_pDoc = &document;
            BuildUnit(offer, {{PanelFilter}}, {1000.0});
            offer.EditSession().m_bProductionMode = executive;
            offer.UnitCasing().m_bCustomOmega = customOmega;
            ASSERT_TRUE(PanelDivision(offer).Compute());
            EXPECT_EQ(view.hints.count(HintReapplyOmegas), executive && customOmega ? 1 : 0)
                << "executive " << executive << ", user omegas " << customOmega;
            document.RemoveView(&view);
        }
    }
}

namespace {

// What a module of a computed unit should be, worked by hand.
struct ModuleRow
{
    double length;
    double position;
    quint8 upperRow;
    quint8 splitStart;
    qint16 firstSection;
    qint16 lastSection;
};

void ExpectModules(const COffer& offer, const QList<ModuleRow>& expected, const char* what)
{
    ASSERT_EQ(offer.UnitCasing().m_arrModulePanels.size(), expected.size()) << what;
    EXPECT_EQ(offer.UnitCasing().m_nModuleCounter, expected.size()) << what;
    for (qsizetype m = 0; m < expected.size(); ++m) {
        const ModuleRow& e = expected[m];
        const infoPannelliSezione& module = offer.UnitCasing().m_arrModulePanels[m];
        EXPECT_DOUBLE_EQ(module.length, e.length) << what << ", module " << m;
        EXPECT_DOUBLE_EQ(module.position, e.position) << what << ", module " << m;
        EXPECT_EQ(module.upperRow, e.upperRow) << what << ", module " << m;
        EXPECT_EQ(module.splitStart, e.splitStart) << what << ", module " << m;
        EXPECT_EQ(module.firstSection, e.firstSection) << what << ", module " << m;
        EXPECT_EQ(module.lastSection, e.lastSection) << what << ", module " << m;
    }
}

} // namespace

// A unit that is not vertical with a plate recuperator at the split. Before it, the lower row
// and the top-mounted row each make runs between junctions, each run counted with the 100 mm
// of its closing profiles; the upper row starts the lower runs less the upper runs after the
// lower row, or the lower row as far after the upper one.
TEST(CasingPanels, RowsBeforeARecuperatorEndTogether)
{
    struct Case
    {
        const char* what;
        std::initializer_list<RowSection> row;
        std::initializer_list<double> lengths;
        QList<ModuleRow> modules;
    };
    const Case cases[] = {
        {"lower run 3000, upper run 2000: d = 3100 - 2100",
         {{PanelFilter}, {Silencer}, {PanelFilter, true}, {Plenum, true}, {PlateRecovery}, {Silencer}, {Plenum}},
         {1000.0, 2000.0, 800.0, 1200.0, 1500.0, 900.0, 1100.0},
         {{2000.0, 1000.0, 1, 0, 3, 4}, {6500.0, 0.0, 0, 1, 1, 7}}},
        {"lower run 1000, upper run 2000: the lower row starts 1000 mm on",
         {{PanelFilter}, {PanelFilter, true}, {Plenum, true}, {PlateRecovery}, {Silencer}, {Plenum}},
         {1000.0, 800.0, 1200.0, 1500.0, 900.0, 1100.0},
         {{2000.0, 0.0, 1, 0, 2, 3}, {4500.0, 1000.0, 0, 1, 1, 6}}},
        {"lower runs 1000 and 900 apart, upper run 2000: d = 0",
         {{PanelFilter}, {Junction}, {Silencer}, {PanelFilter, true}, {Plenum, true}, {PlateRecovery},
          {Silencer}, {Plenum}},
         {1000.0, 100.0, 900.0, 800.0, 1200.0, 1500.0, 900.0, 1100.0},
         {{1000.0, 0.0, 0, 0, 1, 1}, {2000.0, 0.0, 1, 0, 4, 5}, {4400.0, 1100.0, 0, 1, 3, 8}}},
    };
    for (const Case& c : cases) {
        COffer offer;
        BuildUnit(offer, c.row, c.lengths);
        ASSERT_EQ(offer.GetSection(offer.Unit().m_nSplitIndex)->GetTypeCode(), PlateRecovery) << c.what;
        ASSERT_TRUE(PanelDivision(offer).Compute()) << c.what;
        ExpectModules(offer, c.modules, c.what);
    }
}

// A plate recuperator longer than one module closes its module at the split. The module joins
// the next one of its row when the recuperator is taller than the unit height threshold
// (2600 mm); either way the rows are placed after the joins: no top-mounted rows, so the upper
// row stands 3100 mm on and the lower row starts at 0, past the recuperator's 5100 mm module.
TEST(CasingPanels, ATallPlateRecuperatorJoinsTheModuleAcrossTheSplit)
{
    struct Case
    {
        const char* what;
        double height;
        QList<ModuleRow> modules;
    };
    const Case cases[] = {
        {"taller than the threshold", 2800.0, {{7100.0, 0.0, 0, 1, 1, 5}}},
        {"as tall as the threshold", 2600.0, {{5100.0, 0.0, 0, 1, 1, 3}, {2000.0, 5200.0, 0, 0, 4, 5}}},
    };
    for (const Case& c : cases) {
        COffer offer;
        BuildUnit(offer, {{PanelFilter}, {Silencer}, {PlateRecovery}, {Silencer}, {Plenum}},
                  {1000.0, 2000.0, 2100.0, 900.0, 1100.0});
        At(offer, 3).height = c.height;
        ASSERT_TRUE(PanelDivision(offer).Compute()) << c.what;
        ExpectModules(offer, c.modules, c.what);
        EXPECT_EQ(offer.UnitCasing().m_arrModulePanels.first().slot, 0) << c.what;
    }
}

// In production every section builds its parts for the main module, though a heat wheel before
// it left the module's frame flag clear; a recuperator also builds those of its companion slot
// (its dampers), which no module would keep, into the module that holds it.
TEST(CasingPanels, ARecuperatorBuildsItsPartsIntoItsModule)
{
    for (const int type : {RotaryRecovery, PlateRecovery}) {
        COffer offer;
        BuildUnit(offer, {{PanelFilter}, {type}, {Silencer}}, {1000.0, 1500.0, 900.0});
        offer.EditSession().m_bProductionMode = true;
        At(offer, 2).clearsFrameFlag = true;
        infoOggettiCad outline;
        outline.view = 1;
        outline.kind = 2;
        At(offer, 2).partObjects.append(outline);

        ASSERT_TRUE(PanelDivision(offer).Compute()) << type;
        EXPECT_EQ(At(offer, 1).builtSlots, QList<int>{0}) << type;
        EXPECT_EQ(At(offer, 2).builtSlots, (QList<int>{0, 1})) << type;
        EXPECT_EQ(At(offer, 3).builtSlots, QList<int>{0}) << type;
        ASSERT_EQ(offer.UnitCasing().m_arrModulePanels.size(), 1) << type;
        EXPECT_EQ(offer.UnitCasing().m_arrModulePanels[0].cadObjects.size(), 1) << type;

        At(offer, 2).builtSlots.clear();
        ModuleRecords(offer).RebuildParts();
        EXPECT_EQ(At(offer, 2).builtSlots, (QList<int>{0, 1})) << type << ": its module is rebuilt";
        EXPECT_EQ(offer.UnitCasing().m_arrModulePanels[0].cadObjects.size(), 1) << type;
    }
}

// A rotary recuperator at the split with a junction after it is not joined across the split,
// but the module it closes, under the top-mounted row, joins that row's module 50 mm further
// on: its drawing content along the row moves past the 2000 mm upper module, the end views and
// a record placed after another stay.
TEST(CasingPanels, TheModuleUnderTheTopMountedRowJoinsIt)
{
    COffer offer;
    BuildUnit(offer,
              {{PanelFilter}, {Silencer}, {PanelFilter, true}, {Plenum, true}, {RotaryRecovery}, {Junction},
               {Silencer}, {Plenum}},
              {1000.0, 2000.0, 800.0, 1200.0, 1500.0, 100.0, 900.0, 1100.0});
    offer.EditSession().m_bProductionMode = true;
    WalkSection& rotary = At(offer, 5);
    for (const qint16 view : {0, 1, 2, 3, 4, 5}) {
        infoDwg drawing;
        drawing.view = view;
        drawing.insertX = 10.0;
        rotary.partDrawings.append(drawing);
        infoOggettiCad line;
        line.view = view;
        line.kind = 1;
        line.x1 = 10.0;
        line.x2 = 20.0;
        rotary.partObjects.append(line);
    }
    infoDwg locked;
    locked.view = 1;
    locked.insertX = 10.0;
    locked.mode1 = 1;
    rotary.partDrawings.append(locked);

    ASSERT_TRUE(PanelDivision(offer).Compute());
    ASSERT_EQ(offer.UnitCasing().m_arrModulePanels.size(), 2);
    const infoPannelliSezione& joined = offer.UnitCasing().m_arrModulePanels[0];
    EXPECT_DOUBLE_EQ(joined.length, 6500.0) << "2000 mm on top, 4500 mm up to the junction";
    EXPECT_EQ(joined.upperRow, 1);
    EXPECT_EQ(joined.splitStart, 1);
    EXPECT_EQ(joined.firstSection, 1);
    EXPECT_EQ(joined.lastSection, 5);
    const QList<CBaseSect*> sections{offer.GetSection(2), offer.GetSection(3), offer.GetSection(0),
                                     offer.GetSection(1), offer.GetSection(4)};
    EXPECT_EQ(joined.sections, sections) << "the top-mounted row's first";
    QList<double> drawingXs;
    for (const infoDwg& drawing : joined.drawings)
        drawingXs.append(drawing.insertX);
    EXPECT_EQ(drawingXs, (QList<double>{10.0, 2060.0, 10.0, 2060.0, 2060.0, 2060.0, 10.0}));
    QList<double> objectEnds;
    for (const infoOggettiCad& object : joined.cadObjects)
        objectEnds.append(object.x2);
    EXPECT_EQ(objectEnds, (QList<double>{20.0, 2070.0, 20.0, 2070.0, 2070.0, 2070.0}));
    EXPECT_EQ(offer.UnitCasing().m_arrModulePanels[1].firstSection, 7) << "after the junction, on its own";
}

// A vertical unit with a three-damper chamber at the split: a chamber that takes a module of
// its own (taller than the chamber height limit, 1800 mm) leaves its companion module holding
// only itself, which joins the second part's module; a chamber within the limit, with chamber
// option 0, stays in one module with the whole unit.
TEST(CasingPanels, AChamberAtTheSplitOfAVerticalUnitJoinsTheSecondPart)
{
    struct Case
    {
        const char* what;
        qint16 chamberOption;
        double chamberHeight;
        double unitHeight;
        QList<ModuleRow> modules;
    };
    const Case cases[] = {
        {"above the limit", 2, 2000.0, 3000.0, {{3500.0, 0.0, 1, 1, 1, 3}, {2700.0, 0.0, 0, 1, 3, 5}}},
        {"within the limit, option 0", 0, 1500.0, 1500.0, {{5500.0, 0.0, 0, 1, 1, 5}}},
    };
    for (const Case& c : cases) {
        COffer offer;
        BuildUnit(offer, {{PanelFilter}, {Silencer}, {ThreeDamperChamber}, {Silencer}, {Fan}},
                  {1000.0, 1000.0, 1500.0, 900.0, 1100.0});
        offer.EditUnit().m_bVertical = true;
        offer.UnitCasing().m_nChamberOption = c.chamberOption;
        offer.UnitCasing().m_dModuleSizeLimit = 1800.0;
        offer.EditUnit().m_dUnitHeight = c.unitHeight;
        At(offer, 3).height = c.chamberHeight;
        At(offer, 3).companions = {700.0, 0.0, 0.0};
        ASSERT_EQ(offer.Unit().m_nSplitIndex, 2) << c.what;
        ASSERT_TRUE(PanelDivision(offer).Compute()) << c.what;
        ExpectModules(offer, c.modules, c.what);
        if (offer.UnitCasing().m_arrModulePanels.size() == 2) {
            const QList<CBaseSect*> secondPart{offer.GetSection(2), offer.GetSection(3), offer.GetSection(4)};
            EXPECT_EQ(offer.UnitCasing().m_arrModulePanels[1].sections, secondPart) << c.what;
        }
    }
}

// The unit length counts the divisions the casing made without a junction also for sections
// changed since: a vertical unit (50 mm profiles) of a 1000 mm filter and a 1500 mm fan in the
// first part, the 400 mm wheel at the split standing through both decks, a 500 mm filter and a
// 1200 mm fan in the second part. No junction stands yet: the first deck and the wheel each end a
// module. The decks meet one above the other; the wheel's module and the second deck's meet along
// the lower deck, two profiles between them: max(2500, 2100 + 100) + 100 = 2600 mm. The first
// deck's fan made 1000 mm: max(2000, 2200) + 100 = 2300 mm, read before the casing is divided
// again, and the same once it is; made 2000 mm, the first deck is the longer: 3000 + 100.
TEST(CasingPanels, TheUnitLengthCountsTheDivisionsForSectionsChangedSince)
{
    COffer offer;
    BuildUnit(offer, {{PanelFilter}, {Fan}, {RotaryRecovery}, {PanelFilter}, {Fan}},
              {1000.0, 1500.0, 400.0, 500.0, 1200.0});
    offer.EditUnit().m_bVertical = true;
    offer.EditUnit().m_dUnitHeight = 2400.0;
    ASSERT_EQ(offer.Unit().m_nSplitIndex, 2);
    ASSERT_TRUE(PanelDivision(offer).Compute());
    ASSERT_EQ(ModuleLengths(offer), (QList<double>{2500.0, 400.0, 1700.0}));
    EXPECT_EQ(offer.Figures().m_dUnitLength, 2600.0);

    const struct
    {
        double fanLength;
        double unitLength;
    } cases[] = {{1000.0, 2300.0}, {2000.0, 3100.0}, {1500.0, 2600.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fanLength);
        At(offer, 2).length = c.fanLength;
        EXPECT_EQ(offer.ComputeUnitLength(), c.unitLength) << "before the casing is divided again";
        ASSERT_TRUE(PanelDivision(offer).Compute());
        EXPECT_EQ(offer.Figures().m_dUnitLength, c.unitLength) << "once it is";
    }
}
