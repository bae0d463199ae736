#include "sections/humidifiers/CUmidifPacco.h"

#include "app/InterfaceText.h"
#include "production/infoPannelliSezione.h"
#include "sections/base/CQuotaLamiera.h"

#include "support/CadShapes.h"
#include "sections/humidifiers/SampleHumidifierTest.h"
#include "support/OfferBackedUnit.h"

#include <gtest/gtest.h>

namespace {

// Separator of polypropylene blades in the sample unit (inner face 900 x 600 mm): 28 blades of
// 0.675 m at 0.32 kg, and the frame of 2 x 0.9 + 0.16 + 2 x 0.6 m of 0.21 x 7.81 kg/m at 1.5.
constexpr double kBladeSeparatorKg = 0.675 * 28 * 0.32 + 3.16 * 0.21 * 7.81 * 1.5;
// The casing sheet under a section of that length in the 1000 mm wide unit, m².
double CasingSheetM2(double length)
{
    return (1000.0 * length + 2 * 1000.0 * 30 + 2 * length * 30) / 1e6;
}

using CUmidifPaccoTest = SampleHumidifierTest;

} // namespace

// The pack's thickness gives its efficiency, its formula length and its description.
TEST_F(CUmidifPaccoTest, TheThicknessGivesEfficiencyLengthAndDescription)
{
    struct Case
    {
        int thickness;
        double efficiency;
        double lpacco;
        const char* suffix;
    };
    const Case cases[] = {{309, 85, 200, " 200 mm"}, {308, 60, 100, " 100 mm"}, {680, 90, 100, " 100 mm"}};
    CUmidifPacco& pack = AddHumidifier<CUmidifPacco>(18);
    pack.duty.inletTempC = 25.0;
    pack.duty.inletRelHumidityPct = 30.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.thickness);
        pack.ApplyAccessoryValue(CUmidifPacco::kThicknessKind, c.thickness, true);
        ASSERT_TRUE(pack.ComputeHumidifier(false));
        EXPECT_EQ(pack.duty.efficiencyPct, c.efficiency);
        EXPECT_EQ(pack.GetFormulaVariable(QStringLiteral("lPacco")), c.lpacco);
        QStringList lines;
        pack.GetExtraDescription(lines);
        ASSERT_EQ(lines.size(), 2);
        // the sample pack has its pump by default
        EXPECT_EQ(lines[0], PrintText(102280) + QLatin1String(c.suffix));
    }
    pack.ApplyAccessoryValue(CUmidifPacco::kPumpKind, 181, true);
    QStringList lines;
    pack.GetExtraDescription(lines);
    EXPECT_TRUE(lines[0].startsWith(PrintText(102270)));
}

TEST_F(CUmidifPaccoTest, BelowTwoPointFourMetresASecondTheLowVelocitySeparatorIsChosen)
{
    CUmidifPacco& pack = AddHumidifier<CUmidifPacco>(18);
    pack.ApplyAccessoryValue(CUmidifPacco::kThicknessKind, 309, true);
    pack.m_state.loaded = false;
    pack.LoadMachineData(3);
    EXPECT_EQ(pack.GetAccessoryValue(CUmidifPacco::kSizeKind), CUmidifPacco::kLowVelocitySize);
    EXPECT_EQ(pack.duty.efficiencyPct, 85.0);

    offer.EditUnit().m_dFaceVelocity = 2.5;
    CUmidifPacco& faster = AddHumidifier<CUmidifPacco>(18);
    faster.m_state.loaded = false;
    faster.LoadMachineData(3);
    EXPECT_EQ(faster.GetAccessoryValue(CUmidifPacco::kSizeKind), 553) << "the catalogue's default";
}

// At 2.3 m/s the sample rows give their third value: the pack's row by its thickness, then the
// separator's row 1001 (17.2 Pa).
TEST_F(CUmidifPaccoTest, ThePressureDropIsThePacksAndTheSeparators)
{
    CUmidifPacco& pack = AddHumidifier<CUmidifPacco>(18);
    EXPECT_NEAR(pack.GetPressureDrop(), 35.8 + 17.2, 1e-9) << "the type's row until a thickness is chosen";
    pack.ApplyAccessoryValue(CUmidifPacco::kThicknessKind, 309, true);
    EXPECT_NEAR(pack.GetPressureDrop(), 73.2 + 17.2, 1e-9);
    pack.ApplyAccessoryValue(CUmidifPacco::kThicknessKind, 680, true);
    EXPECT_NEAR(pack.GetPressureDrop(), 51.6 + 17.2, 1e-9);
    pack.ApplyAccessoryValue(CUmidifPacco::kThicknessKind, 4711, true);
    EXPECT_NEAR(pack.GetPressureDrop(), 17.2, 1e-9) << "a value outside the catalogue has no row";

    pack.m_state.calculated = false;
    EXPECT_EQ(pack.GetPressureDrop(), -1.0);
}

TEST_F(CUmidifPaccoTest, TheWeightAddsTheCasingSheetAndTheSeparatorOfItsClasses)
{
    struct Case
    {
        int material;
        int size;
        double separatorKg;
    };
    const Case cases[] = {
        {187, 556, kBladeSeparatorKg},      // class 1: blades
        {548, 553, kBladeSeparatorKg},      // class 5
        {547, 557, kBladeSeparatorKg},      // class 6
        {186, 557, 0.9 * 0.6 * 60},         // class 2, size 5
        {184, 553, 0.9 * 0.6 * 36},         // class 3, size 2
        {185, 555, 0.9 * 0.6 * 22},         // class 4, size 4
        {185, 556, 0.9 * 0.6 * 11},         // class 4, size 1
        {184, 624, 0.0},                    // size class 6 weighs nothing
        {999, 554, 0.9 * 0.6 * 48},         // class 7, size 3
    };
    CUmidifPacco& pack = AddHumidifier<CUmidifPacco>(18);
    const double length = pack.GetLength();
    const double casingKg = SheetMassKg(CasingSheetM2(length), 1, 1.5);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.material << " " << c.size);
        pack.SetAccessoryValue(CUmidifPacco::kMaterialKind, c.material);
        pack.SetAccessoryValue(CUmidifPacco::kSizeKind, c.size);
        EXPECT_NEAR(pack.GetWeight(), casingKg + c.separatorKg, 1e-9);
    }
}

TEST_F(CUmidifPaccoTest, TheDescriptionsNameTheMaterialsAndTheEfficiency)
{
    CUmidifPacco& pack = AddHumidifier<CUmidifPacco>(18);
    pack.ApplyAccessoryValue(CUmidifPacco::kThicknessKind, 309, true);
    pack.ApplyAccessoryValue(CUmidifPacco::kMaterialKind, 185, true);
    pack.duty.efficiencyPct = 85.0;
    QStringList lines;
    pack.GetExtraDescription(lines);
    QString separator = PrintText(102400);
    separator.replace(QStringLiteral("(V1)"), PrintText(98170));
    EXPECT_EQ(lines.value(1), separator);

    // the polypropylene separator has its own line
    pack.ApplyAccessoryValue(CUmidifPacco::kMaterialKind, 187, true);
    lines.clear();
    pack.GetExtraDescription(lines);
    EXPECT_EQ(lines.value(1), PrintText(100210).replace(QStringLiteral("(V1)"), QString()));

    const QString cell = QStringLiteral("/v1");
    QString text;
    pack.GetTechnicalDescription(0, cell, text);
    EXPECT_EQ(text, PrintText(100170).replace(QStringLiteral("(V1)"), QStringLiteral("200"))
                        .replace(QStringLiteral("(V2)"), QStringLiteral("85")));
    offer.EditUnit().m_nScrews = 3;
    pack.GetTechnicalDescription(0, QStringLiteral("/v3"), text);
    EXPECT_EQ(text, PrintText(100910).replace(QStringLiteral("(V1)"), PrintText(98150)));
    pack.GetTechnicalDescription(0, QStringLiteral("/v4"), text);
    EXPECT_EQ(text, u" ");
}

// The first pack of a unit, 200 mm thick, in a module whose work position is 1000 mm: the pack
// stands at 1000 + 50 + 20; with the pump the two pump blocks follow 180 mm after it.
TEST_F(CUmidifPaccoTest, TheProductionObjectsDrawThePackAndItsPump)
{
    for (const bool pump : {true, false}) {
        for (const int inspectionSide : {1, 0}) {
            SCOPED_TRACE(testing::Message() << pump << " " << inspectionSide);
            OfferBackedUnit unit;
            unit.EditUnit().m_dWidth = 1000.0;
            unit.EditUnit().m_dHeight = 700.0;
            unit.EditUnit().m_nInnerWidth = 900;
            unit.EditUnit().m_nInnerHeight = 600;
            unit.EditUnit().m_nInspectionSide = inspectionSide;
            auto& pack = *dynamic_cast<CUmidifPacco*>(unit.CreateSection(18, -1));
            unit.RenumberSections(false);
            pack.LoadAccessoryCatalogue(theApp.m_pRsAccessories);
            pack.m_state.loaded = true;
            pack.ApplyAccessoryValue(CUmidifPacco::kThicknessKind, 309, true);
            pack.ApplyAccessoryValue(CUmidifPacco::kPumpKind, pump ? 180 : 181, true);
            pack.ApplyAccessoryValue(CUmidifPacco::kFrameOptionKind, 651, true);

            infoPannelliSezione module;
            module.length = 1000.0;
            pack.BuildProductionParts(module);
            EXPECT_FALSE(pack.m_bDrawFrame);
            EXPECT_TRUE(pack.m_bDrawTank);

            const double netHeight = unit.GetNetHeight(1);
            const double netWidth = unit.GetNetWidth(1);
            const QList<CadShape> side = Shapes(module, 1);
            const QList<CadShape> plan = Shapes(module, 4);
            ASSERT_FALSE(side.isEmpty());
            ASSERT_FALSE(plan.isEmpty());
            const double bottom = (netHeight - 600.0) / 2 + 50;
            EXPECT_EQ(side[0].kind, 2);
            EXPECT_EQ(side[0].v, (std::array<double, 4>{1070.0, 200.0, bottom, bottom + 600.0}));
            const double near = (netWidth - 900.0) / 2 + 50;
            EXPECT_EQ(plan[0].v, (std::array<double, 4>{1070.0, 200.0, near, near + 900.0}));
            EXPECT_EQ(module.cadObjects[0].sectionPos, 1);

            if (!pump) {
                EXPECT_TRUE(module.drawings.isEmpty());
                continue;
            }
            ASSERT_EQ(module.drawings.size(), 2);
            const infoDwg& sideBlock = module.drawings[0];
            EXPECT_EQ(sideBlock.blockName, u"POMPA_PE_L");
            EXPECT_EQ(sideBlock.view, 1);
            EXPECT_EQ(sideBlock.insertX, 1450.0);
            EXPECT_EQ(sideBlock.insertY, 50.0);
            EXPECT_EQ(sideBlock.index1, 2);
            const infoDwg& planBlock = module.drawings[1];
            EXPECT_EQ(planBlock.blockName, u"POMPA_PE_P");
            EXPECT_EQ(planBlock.view, 4);
            EXPECT_EQ(planBlock.insertX, 1450.0);
            EXPECT_EQ(planBlock.insertY, inspectionSide == 1 ? 350.0 : netWidth - 250.0);
            EXPECT_EQ(planBlock.index2, 2);
        }
    }
}

// With the pump a horizontal profile at 170 mm carries its pipe on the inspection side: past the
// 50 mm frame profile and the 200 mm pack at 1000 mm, 60 mm clear of a section that is no coil;
// 600 mm long when no coil follows.
TEST_F(CUmidifPaccoTest, ThePumpAddsAHorizontalProfileOnTheInspectionSide)
{
    CUmidifPacco& pack = AddHumidifier<CUmidifPacco>(18, {21});
    pack.ApplyAccessoryValue(CUmidifPacco::kThicknessKind, 309, true);
    pack.ApplyAccessoryValue(CUmidifPacco::kPumpKind, 180, true);
    infoPannelliSezione module;
    module.length = 1000.0;
    pack.ComputeFrameProfiles(module);
    EXPECT_EQ(pack.fit.frameSpacingMm, 560.0);
    EXPECT_EQ(pack.GetStoredDimension(&module), 560.0);
    const CSortingArray& profiles = module.faces[1].omegas;
    const auto pipe = std::find_if(profiles.cbegin(), profiles.cend(),
                                   [](const infoOmega& p) { return p.horizontal && p.positionY == 170.0; });
    ASSERT_NE(pipe, profiles.cend());
    EXPECT_EQ(pipe->positionX, 50.0 + 1000.0 + 200.0 + 60.0);
    EXPECT_EQ(pipe->length, 600.0);
}

// After a fan (no treatment section) the pack moves 20 mm further in, and past the frame profile
// where the fan leaves one; the pump beside the casing takes 240 mm.
TEST_F(CUmidifPaccoTest, AfterAnotherSectionThePackClearsItsProfileAndFlange)
{
    CUmidifPacco& pack = AddHumidifier<CUmidifPacco>(18, {21});
    ASSERT_EQ(pack.GetPosition(), 2);
    EXPECT_EQ(pack.GetSideExtra1(), 240.0);
    infoPannelliSezione module;
    module.length = 600.0;
    pack.BuildProductionParts(module);
    const QList<CadShape> side = Shapes(module, 1);
    ASSERT_FALSE(side.isEmpty());
    const double profile = pack.GetNeighbourKind(1) != 0 ? offer.GetFrameProfileSize() : 0.0;
    EXPECT_EQ(side[0].v[0], 600.0 + 50.0 + profile + 20.0);
    EXPECT_EQ(side[0].v[1], 100.0) << "the sample's default pack is 100 mm";
}
