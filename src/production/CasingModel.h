#pragma once

#include "production/BasamentoInfo.h"
#include "production/ComponentTimeRow.h"
#include "production/CSortingPannelliArray.h"
#include "production/CSortingProfiliArray.h"
#include "production/ProfiliDim.h"
#include "production/TempiStrut.h"
#include "production/infoBasamento.h"
#include "production/infoCompStrut.h"
#include "production/infoPannelliSezione.h"

#include <QList>
#include <QString>
#include <QtGlobal>

class CBaseSect;

// The casing of the loaded unit: the working values its rules read (the model's catalogue values
// and what the production views set) and the production model the casing computations build from
// the unit (modules, faces, panels, profiles, the structure bill and the weights). The offer
// keeps one, reached through COffer::UnitCasing(); the sections fill its module records and read its
// rule values, the drawings, the production editor and the reports read it.
class CasingModel
{
public:
    // The casing weight items that the casing model weighs, one per structure component kind; the
    // base frame's (5 to 7) count only with a base frame, and row 7 weighs nothing.
    enum CasingWeightItem {
        FrameProfileItem, OmegaItem, CornerItem, OmegaJointItem, PanelItem, BaseFrameItem, BaseCornerItem,
        kCasingModelItems = 8
    };

    // Panels of the six faces of every module that holds the section; 0 before the casing is
    // divided.
    int SectionPanelCount(const CBaseSect& section) const;
    // The working values of the casing computation as it starts from them, the per-section
    // records emptied; the mixing chamber's height limit takes the unit height threshold it finds.
    void ResetWorkValues();
    // What a new unit's casing starts from: the working values reset, then the rule values, the
    // structure codes, the production view's values, the panel clearances and the casing weight
    // items but the last. The production model's lists stay: the sections' removal empties them.
    void ResetForNewUnit();
    // The production model emptied: the modules, which borrow the unit's sections, and every
    // list built from them, the backup of the module dimensions with its use flag.
    void ClearProductionModel();

    // --- Working values of the casing and section rules ------------------------------------------------------
    qint32 m_nDrainPanSize1 = 800;      // mm
    qint32 m_nDrainPanSize2 = 2300;     // longest drain pan in one piece
    qint32 m_nDrainPanSize3 = 1500;
    qint32 m_nDamperFrameDepth = 160;
    double m_dBladeEndAllowance = 50.0;
    double m_dBladePitch = 106.9;
    double m_dBladeSize = 106.9;
    qint32 m_nModuleSizeLimit = 2600;   // recuperators fit one module up to this height, mm
    // The production drawing of the recovery dampers leaves out its dimension lines and objects.
    bool m_bNoDimensions = false;
    double m_dModuleSizeLimit = 0.0;    // the same for a mixing chamber of a vertical unit
    qint16 m_nMixingModuleRuleOff = 0;  // 1: a mixing chamber never takes a module of its own
    double m_dDamperCutoutHeight = 0.0; // added to the cut-out of a top damper, mm
    qint32 m_nMaxModuleLengthNarrow = 2060;
    qint32 m_nMaxModuleLengthWide = 2060;
    double m_dDrainPanFanOffset = 120.0;
    double m_dDamperRefLength = 700.0;
    double m_dFrameRefLength = 200.0;
    double m_dCasingFactorA = 2.0;
    double m_dCasingFactorB = 3.0;
    double m_dCasingPairA = 5.0;
    double m_dCasingPairB = 5.0;
    double m_dProductionFactor = 1.0;
    // panel limits of the casing division, set when a unit model is applied
    qint16 m_nDefaultDoorWidth = 0;     // 560 mm
    qint16 m_nFullDoorLimit = 0;        // 1000 mm
    double m_dMaxPanelLength = 0.0;     // 2400 mm
    double m_dThirdPanelLimit = 0.0;    // 1960 mm
    double m_dMaxPanelWidth = 0.0;      // 955 mm

    // --- Casing production model ----------------------------------------------------------------------
    QList<infoPannelliSezione> m_arrSectionPanels;  // per section
    QList<infoPannelliSezione> m_arrModulePanels;   // per casing module
    CSortingPannelliArray m_arrPanels;              // the casing's panels, identical ones merged
    CSortingPannelliArray m_arrDrawingPanels;       // the panels the production drawing labels
    CSortingProfiliArray m_arrComponentTotals;      // by kind and code
    QList<ProfiliDim> m_arrModulePanelTotals;       // panel areas by module and panel code
    CSortingProfiliArray m_arrStructureProfiles;    // cut lengths with their pieces
    QList<infoBasamento> m_arrBaseFrameInfo;
    QList<BasamentoInfo> m_arrBaseFramePieces;
    // by slot 0 to 13; slot 9's time record holds the base-sheet size (maxLength)
    QList<infoCompStrut> m_arrStructureTemplates;
    double m_dBaseFrameTotal = 0.0;     // mm, the modules' base-frame lengths
    qint32 m_nBaseCornerCount = 0;
    bool m_bOmegaComponents = false;    // with a text: every omega also counts two omega components
    QString m_strOmegaComponents;
    quint8 m_nDoorOutlineCode = 0;      // set: the compartment's door outlines carry part code 88, else 99
    // "/" once the unit model's limits are read; an empty one gives way to the module's code
    QString m_strFrameProfileCode;
    QString m_strOmegaCode;
    QString m_strCornerCode;
    static constexpr int kStructureTemplateCount = 14;
    QList<infoCompStrut> m_arrSecondComponents = QList<infoCompStrut>(kStructureTemplateCount);
    // The module dimensions as they were before the production data were edited. Nothing reads
    // the backup yet, and nothing sets its use flag: the casing computations ignore both.
    QList<infoPannelliSezione> m_arrBackupModules;
    bool m_bUseBackupModules = false;
    // entry of m_arrPanels whose size the formulas read as LPANN and HPANN; -1 none
    qint16 m_nCurrentPanel = -1;
    // taken off a panel's gross size, mm
    struct PanelClearances
    {
        double panelWidth = 1.5;
        double panelHeight = 1.5;
        double doorWidth = 2.0;     // a door panel's, besides the panel's
        double doorHeight = 3.0;
    };
    PanelClearances m_panelClearances;
    // Group number last given to drawing objects; -1 after the offer's defaults.
    qint32 m_nObjectCounter = -1;
    // The casing computation by panels. Besides these it reads m_bProductionMode as the
    // executive-data flag (the production data were loaded or edited), m_nMaxModuleLength as the
    // longest mixing chamber or plate recuperator that stays in the module it opens,
    // m_dModuleSizeLimit as the chamber height limit and m_nModuleSizeLimit as the unit height
    // threshold.
    qint16 m_nChamberOption = 0;        // 1: a vertical unit's mixing chamber ends its module; 2: only when taller than the limit
    bool m_bSplitModule = false;        // the modules across the split are joined into one
    bool m_bForceSides = false;         // while the rows are walked, the sides follow the row
    bool m_bCustomOmega = false;        // the user placed omegas of the production data
    qint16 m_nModuleCounter = 0;        // modules closed by the last computation
    double m_dVerticalOffset = 0.0;     // mm, where a vertical unit's upper part is drawn
    // the modules a recuperator or a chamber spans across the split, joined after the walk; -1 none
    qint32 m_nLowerModuleIndex = -1;
    qint32 m_nUpperModuleIndex = -1;
    // The casing by modules of a monobloc unit; back to these by ResetWorkValues.
    struct MonoblockCasing
    {
        qint32 sideBySide = 0;          // not 0: the second part stands beside the first, not on it
        // the profile where the parts meet on the inspection side: 0 along the whole module,
        // 1 around the split section, any other a profile of length 0
        qint16 divisionOmegaMode = 0;
    };
    MonoblockCasing m_monoblock;
    // Handing of the unit, 1 or another value: with 1 the side dampers and component blocks of
    // the plan stand from plan y 0 (the near side), with any other from the far side. No command
    // or stored column sets it, so every unit draws with handing 0.
    qint32 m_nHanding = 0;
    // Second layout code of the unit, 0 or another value: with 0 the actuators of the damper
    // outlines take their first places (see CBaseSect::AddFrontDamperRecord). 0 after the defaults.
    qint32 m_nSecondLayoutCode = 0;
    // Front dampers of the executive drawing. A damper of the part right after the split of a
    // stacked vertical unit moves beside the first part in the plan; sections up to the height
    // limit stay (see CBaseSect::StackedDamperShift). The extra offset adds to the move when the
    // switch is set and the second layout code is 0.
    double m_dStackHeightLimit = 0.0;   // mm
    qint16 m_nStackOffsetSwitch = 0;
    double m_dExtraStackOffset = 0.0;   // mm
    // The end-view faces move by the second part's net width + 100 when the unit's switch is on
    // and the sections' own switch is off.
    bool m_bSecondUnitFaceShift = false;
    bool m_bSecondUnitFaceShiftOff = false;
    // Second-row marker: a downstream damper at the split stands before its wall when the marker
    // is set at a position before the damper's.
    quint8 m_nSecondRowMarker = 0;
    qint16 m_nSecondRowMarkerPos = -1;
    // What the production views set while they refresh the executive drawing; back to these by
    // ResetForNewUnit.
    struct ProductionViewValues
    {
        // the production drawing is simplified (the drawing view, or the main frame preparing a
        // printed drawing): the sections leave their outlet reference objects out
        bool simplifiedDrawing = false;
        double jointAllowanceMm = 0.0;           // added above a flexible joint
        bool planView = false;                   // the side elevation and the plan change places
        qint16 currentModule = -1;               // 1-based module a production build regenerates; -1 every module
        double dimensionRowSpacingMm = 120.0;    // between two rows of dimensions of the executive drawing
        bool compartmentOnly = false;            // the drawing shows the technical compartment alone
        // what the user clicked in the production drawing: the module, and the panel of its face
        // in the current view (-2 and -3 the unit's first and second end face); -1 none
        qint32 selectedModule = -1;
        qint32 selectedPanel = -1;
    };
    ProductionViewValues m_productionView;
    // structure component times; the eleventh is the drain pan
    static constexpr int kStructureTimeCount = 14;
    static constexpr int kDrainPanTimeIndex = 10;
    QList<TempiStrut> m_arrStructureTimes = QList<TempiStrut>(kStructureTimeCount);


    // --- Casing values of the unit ---
    // The frame profiles of the divisions the last casing computation made where no junction
    // section stands (a unit whose junctions are not placed yet), mm: part of the unit's length.
    // Every unit length computation counts them again from the modules' last sections.
    double m_dModuleJointsMm = 0.0;
    // running transport module of each part and the index after which the first module ends
    // (-1 none), left by the part-length computation for the casing model
    qint32 m_nReturnModuleLength = 0;
    qint32 m_nSupplyModuleLength = 0;
    qint32 m_nReturnModuleBreak = -1;
    qint32 m_nSupplyModuleBreak = -1;
    // casing weight items, kg: 0-4 always count, 5-7 with a base frame, 8 with a construction code
    QList<double> m_arrCasingWeights;
    // component time rows, read once per code and production data build
    ComponentTimeCache m_componentTimes;
};
