/*
 * Counts a section's panels in the module division and brings the casing's values and lists back
 * to a starting state. The two resets are layered: ResetForNewUnit runs ResetWorkValues and then
 * overwrites part of what it set. ClearProductionModel empties the computed lists and leaves the
 * rule values alone; after it SectionPanelCount gives 0 until the modules are filled again.
 */
#include "production/CasingModel.h"

#include "production/FaceLabels.h"

#include <algorithm>

int CasingModel::SectionPanelCount(const CBaseSect& section) const
{
    int count = 0;
    for (const infoPannelliSezione& module : m_arrModulePanels) {
        // The section is matched by address. A module shared by two sections counts in full for
        // each, so adding up the sections' counts can exceed the casing's panels.
        if (!module.sections.contains(&section))
            continue;
        // The shorter of the two bounds the loop, so a module with no face records adds nothing.
        const qsizetype faces = std::min<qsizetype>(module.faces.size(), qsizetype(kFaceLabels.size()));
        // Entries flagged bEmpty stay in the face's list but are not counted: four entries with
        // one flagged add 3.
        for (qsizetype f = 0; f < faces; ++f)
            count += int(std::count_if(module.faces[f].panels.cbegin(), module.faces[f].panels.cend(),
                                       [](const svilPann& panel) { return !panel.bEmpty; }));
    }
    return count;
}

void CasingModel::ResetWorkValues()
{
    m_arrSectionPanels.clear();
    // Copies the threshold as it stands now: with 3000 here, the chamber limit stays 3000 even
    // after ResetForNewUnit puts the threshold back to 2600.
    m_dModuleSizeLimit = m_nModuleSizeLimit;
    m_dBladeEndAllowance = 50.0;
    m_dBladePitch = 106.9;
    m_dBladeSize = 106.9;
    m_dCasingFactorA = 2.0;
    m_dCasingFactorB = 3.0;
    m_dCasingPairA = 1.5;
    m_dCasingPairB = 1.5;
    m_dDrainPanFanOffset = 120.0;
    m_dDamperRefLength = 700.0;
    m_nChamberOption = 0;
    m_bSplitModule = false;
    m_bForceSides = false;
    m_bCustomOmega = false;
    m_nModuleCounter = 0;
    m_dVerticalOffset = 0.0;
    m_nLowerModuleIndex = -1;
    m_nUpperModuleIndex = -1;
    m_monoblock = MonoblockCasing();
    m_dFrameRefLength = 200.0;
    m_dProductionFactor = -1.0;
}

void CasingModel::ResetForNewUnit()
{
    // the chamber limit is the threshold's before the threshold's default below
    ResetWorkValues();
    // a new unit's pairs and production factor are not those of a reset computation
    m_dCasingPairA = 5.0;
    m_dCasingPairB = 5.0;
    m_dProductionFactor = 1.0;
    m_nDrainPanSize1 = 800;
    m_nDrainPanSize2 = 2300;
    m_nDrainPanSize3 = 1500;
    m_nDamperFrameDepth = 160;
    m_nModuleSizeLimit = 2600;
    m_bNoDimensions = false;
    m_nMixingModuleRuleOff = 0;
    m_dDamperCutoutHeight = 0.0;
    m_nMaxModuleLengthNarrow = 2060;
    m_nMaxModuleLengthWide = 2060;
    m_nSecondLayoutCode = 0;
    m_dStackHeightLimit = 0.0;
    m_nStackOffsetSwitch = 0;
    m_dExtraStackOffset = 0.0;
    m_bSecondUnitFaceShift = false;
    m_bSecondUnitFaceShiftOff = false;
    m_nSecondRowMarker = 0;
    m_nSecondRowMarkerPos = -1;
    m_nCurrentPanel = -1;
    // The defaults come from the struct's own initialisers, so changing them there changes this
    // reset too.
    m_panelClearances = PanelClearances();
    m_dBaseFrameTotal = 0.0;
    m_nBaseCornerCount = 0;
    m_bOmegaComponents = false;
    m_strOmegaComponents.clear();
    m_nDoorOutlineCode = 0;
    m_strFrameProfileCode.clear();
    m_strOmegaCode.clear();
    m_strCornerCode.clear();
    m_dModuleJointsMm = 0.0;
    m_nObjectCounter = -1;
    m_productionView = {};
    // every casing weight item but the last, which a new unit keeps
    if (!m_arrCasingWeights.isEmpty())
        std::fill(m_arrCasingWeights.begin(), m_arrCasingWeights.end() - 1, 0.0);
}

void CasingModel::ClearProductionModel()
{
    // m_arrSectionPanels is not cleared here; ResetWorkValues does that.
    m_arrModulePanels.clear();
    m_arrPanels.clear();
    m_arrDrawingPanels.clear();
    m_arrComponentTotals.clear();
    m_arrModulePanelTotals.clear();
    m_arrStructureProfiles.clear();
    m_arrBaseFrameInfo.clear();
    m_arrBaseFramePieces.clear();
    m_arrBackupModules.clear();
    m_bUseBackupModules = false;
}
