#include "production/CasingModel.h"

#include "sections/base/CBaseSect.h"

#include <gtest/gtest.h>

namespace {

svilPann Panel(bool empty)
{
    svilPann panel;
    panel.bEmpty = empty ? 1 : 0;
    return panel;
}

} // namespace

// A section counts the panels of every module that holds it, on the six faces only, empty
// places left out.
TEST(CasingModel, ASectionCountsThePanelsOfTheModulesThatHoldIt)
{
    CBaseSect held;
    CBaseSect elsewhere;
    CasingModel casing;
    EXPECT_EQ(casing.SectionPanelCount(held), 0) << "no casing divided";

    infoPannelliSezione first;
    first.sections = {&held};
    first.faces[0].panels = {Panel(false), Panel(true), Panel(false)};
    first.faces[5].panels = {Panel(false)};
    first.faces.append(infoPareteSezione(7));
    first.faces.last().panels = {Panel(false), Panel(false)};  // a partition beyond the six
    infoPannelliSezione second;
    second.sections = {&elsewhere, &held};
    second.faces[3].panels = {Panel(false), Panel(false)};
    infoPannelliSezione third;
    third.sections = {&elsewhere};
    third.faces[1].panels = {Panel(false)};
    casing.m_arrModulePanels = {first, second, third};

    EXPECT_EQ(casing.SectionPanelCount(held), 3 + 2);
    EXPECT_EQ(casing.SectionPanelCount(elsewhere), 2 + 1);
}

// A new unit's casing: the working values, rule values, codes and view values back to their
// defaults; the chamber limit copied from the threshold found before the threshold's own
// default; the production model's modules and the last weight item kept.
TEST(CasingModel, ANewUnitStartsFromTheDefaults)
{
    CasingModel casing;
    casing.m_nModuleSizeLimit = 3100;
    casing.m_dCasingPairA = 9.0;
    casing.m_dProductionFactor = 9.0;
    casing.m_dBladePitch = 9.0;
    casing.m_nDrainPanSize1 = 9;
    casing.m_nMaxModuleLengthWide = 9;
    casing.m_strOmegaCode = QStringLiteral("OM");
    casing.m_nObjectCounter = 9;
    casing.m_productionView.currentModule = 2;
    casing.m_panelClearances.doorHeight = 9.0;
    casing.m_dModuleJointsMm = 90.0;
    casing.m_monoblock.sideBySide = 1;
    casing.m_arrSectionPanels = {infoPannelliSezione()};
    casing.m_arrModulePanels = {infoPannelliSezione(), infoPannelliSezione()};
    casing.m_arrCasingWeights = {1.0, 2.0, 3.0};

    casing.ResetForNewUnit();

    EXPECT_EQ(casing.m_dModuleSizeLimit, 3100.0);
    EXPECT_EQ(casing.m_nModuleSizeLimit, 2600);
    EXPECT_EQ(casing.m_dCasingPairA, 5.0);
    EXPECT_EQ(casing.m_dCasingPairB, 5.0);
    EXPECT_EQ(casing.m_dProductionFactor, 1.0);
    EXPECT_EQ(casing.m_dBladePitch, 106.9);
    EXPECT_EQ(casing.m_nDrainPanSize1, 800);
    EXPECT_EQ(casing.m_nMaxModuleLengthWide, 2060);
    EXPECT_TRUE(casing.m_strOmegaCode.isEmpty());
    EXPECT_EQ(casing.m_nObjectCounter, -1);
    EXPECT_EQ(casing.m_productionView.currentModule, -1);
    EXPECT_EQ(casing.m_panelClearances.doorHeight, 3.0);
    EXPECT_EQ(casing.m_dModuleJointsMm, 0.0);
    EXPECT_EQ(casing.m_monoblock.sideBySide, 0);
    EXPECT_TRUE(casing.m_arrSectionPanels.isEmpty());
    EXPECT_EQ(casing.m_arrModulePanels.size(), 2);
    EXPECT_EQ(casing.m_arrCasingWeights, (QList<double>{0.0, 0.0, 3.0}));
}

// The working values alone: a casing computation's pairs and production factor, the rule values
// a unit model set left as they are.
TEST(CasingModel, AWorkValueResetLeavesTheRuleValues)
{
    CasingModel casing;
    casing.m_nModuleSizeLimit = 3100;
    casing.m_nDrainPanSize1 = 900;
    casing.m_dCasingPairA = 9.0;
    casing.m_nChamberOption = 2;
    casing.m_arrCasingWeights = {1.0, 2.0};

    casing.ResetWorkValues();

    EXPECT_EQ(casing.m_dModuleSizeLimit, 3100.0);
    EXPECT_EQ(casing.m_nModuleSizeLimit, 3100);
    EXPECT_EQ(casing.m_nDrainPanSize1, 900);
    EXPECT_EQ(casing.m_dCasingPairA, 1.5);
    EXPECT_EQ(casing.m_dProductionFactor, -1.0);
    EXPECT_EQ(casing.m_nChamberOption, 0);
    EXPECT_EQ(casing.m_arrCasingWeights, (QList<double>{1.0, 2.0}));
}

// The production model emptied when the sections go: the lists built from the modules go with
// them, the templates, the working values and the weights stay.
TEST(CasingModel, ClearingTheProductionModelLeavesTheTemplatesAndValues)
{
    CasingModel casing;
    casing.m_arrModulePanels = {infoPannelliSezione()};
    casing.m_arrPanels.append(PannelliDim());
    casing.m_arrDrawingPanels.append(PannelliDim());
    casing.m_arrComponentTotals.append(ProfiliDim());
    casing.m_arrModulePanelTotals = {ProfiliDim()};
    casing.m_arrStructureProfiles.append(ProfiliDim());
    casing.m_arrBaseFrameInfo = {infoBasamento()};
    casing.m_arrBaseFramePieces = {BasamentoInfo()};
    casing.m_arrBackupModules = {infoPannelliSezione()};
    casing.m_bUseBackupModules = true;
    casing.m_arrStructureTemplates = QList<infoCompStrut>(CasingModel::kStructureTemplateCount);
    casing.m_dCasingPairA = 9.0;
    casing.m_arrCasingWeights = {1.0};

    casing.ClearProductionModel();

    EXPECT_TRUE(casing.m_arrModulePanels.isEmpty());
    EXPECT_TRUE(casing.m_arrPanels.isEmpty());
    EXPECT_TRUE(casing.m_arrDrawingPanels.isEmpty());
    EXPECT_TRUE(casing.m_arrComponentTotals.isEmpty());
    EXPECT_TRUE(casing.m_arrModulePanelTotals.isEmpty());
    EXPECT_TRUE(casing.m_arrStructureProfiles.isEmpty());
    EXPECT_TRUE(casing.m_arrBaseFrameInfo.isEmpty());
    EXPECT_TRUE(casing.m_arrBaseFramePieces.isEmpty());
    EXPECT_TRUE(casing.m_arrBackupModules.isEmpty());
    EXPECT_FALSE(casing.m_bUseBackupModules);
    EXPECT_EQ(casing.m_arrStructureTemplates.size(), CasingModel::kStructureTemplateCount);
    EXPECT_EQ(casing.m_dCasingPairA, 9.0);
    EXPECT_EQ(casing.m_arrCasingWeights, QList<double>{1.0});
}
