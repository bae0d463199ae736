// The casing of a monobloc unit divided into modules: one module for the whole unit, or two
// divided at the start of its second part when the unit is too long or too tall to travel whole.
// The part on top of the first (stacked parts) or beside it (side by side) adds its profiles and
// drawing content to the same module, raised or moved aside; then the profiles where the two
// parts meet and the partition walls between them.
#include "casing/ModuleDivision.h"

#include "app/CatalogueTables.h"
#include "casing/ModuleRecords.h"
#include "offer/COffer.h"
#include "production/CasingModel.h"
#include "sections/base/CBaseSect.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/recovery/CRecuperatoreSect.h"

#include <algorithm>
#include <array>

namespace {

using namespace SectionType;

// Between two modules along the unit, mm: the frame profiles where they meet.
constexpr double kModuleGap = 100.0;
// The first view of the plan; views 0 to 3 are the elevations.
constexpr qint16 kPlanView = 4;
// The level value of drawing content that a view leaves out.
constexpr int kHiddenLevel = -999;
// A section on top of the first part: its profiles stand above the first part's net height and
// this gap; its drawing content a further allowance higher.
constexpr double kStackedProfileGap = 50.0;
constexpr double kStackedDrawingAllowance = 25.0;
// A section beside the first part stands past the first part's net width and the two profiles
// between the parts, less a profile's overlap, mm.
constexpr double kBesideGap = 100.0 - 50.0;
// Where the parts meet on the end faces of side-by-side parts: the profile allowance less a
// 50 mm profile, halved, past the first part's net width.
constexpr double kMeetingProfileWidth = 50.0;
// Partition walls between the parts.
constexpr int kPartitionProfileType = 3;
constexpr int kPartitionProfileTypeSeries4 = 5;
constexpr int kProfileSeries4 = 4;
constexpr double kSeries4LevelAllowance = 12.0;
constexpr double kPartitionStartProfile = 20.0;     // X of the wall's first vertical profile
constexpr double kPartitionEndInset = 10.0;         // the last profiles stand this far before its end
constexpr double kPartitionOpenEndInset = 140.0;    // where no wall meets it at the other end
constexpr double kPartitionTopInset = 30.0;         // the upper horizontal profile below the top
// The plate recuperator's recirculation damper stands out past the partition wall with this gap.
constexpr double kDamperWallGap = 50.0;
// A single-damper chamber of this outlet option beside the unit's first section: its end face
// takes no vertical division.
constexpr int kOutletPlacementKind = 250;
constexpr int kRearOutletPlacement = 661;

constexpr int kFaceCount = 4;   // the end faces and the long sides, 1 to 4
// A profile turned round along its module keeps its own width on the same side.
constexpr double kTurnedProfileWidth = 50.0;

bool IsType(const CBaseSect* section, int type)
{
    return section && section->GetTypeCode() == type;
}

// Records a view shows the section in are moved by the offset (a CAD object's y, and for a
// vertical chain its second y in x2); the other views leave them out.
void PlaceAddedContent(infoPannelliSezione& module, qsizetype drawingsFrom, qsizetype objectsFrom, bool planMoves,
                       double offset)
{
    for (qsizetype d = drawingsFrom; d < module.drawings.size(); ++d) {
        infoDwg& drawing = module.drawings[d];
        if ((drawing.view >= kPlanView) == planMoves)
            drawing.insertY += offset;
        else
            drawing.limitB = kHiddenLevel;
    }
    for (qsizetype c = objectsFrom; c < module.cadObjects.size(); ++c) {
        infoOggettiCad& object = module.cadObjects[c];
        if ((object.view >= kPlanView) != planMoves) {
            object.rowCode = kHiddenLevel;
            continue;
        }
        object.y1 += offset;
        object.y2 += offset;
        object.y3 += offset;
        if (object.kind == 5)
            object.x2 += offset;
    }
}

// Appends an omega of the casing's own: no panels yet, no profile type, no reference.
void AddSplitOmega(infoPareteSezione& face, double x, double y, double length, bool horizontal, bool excluded = false,
                   qint32 profileType = 0)
{
    face.AddOmega(x, y, length, horizontal, 0, -1, -1, false, excluded, 0, profileType, 0.0, -1);
}

class CasingModuleWalk
{
public:
    explicit CasingModuleWalk(COffer& offer)
        : m_offer(offer)
        , m_inspectionSide(offer.Unit().m_nInspectionSide)
        , m_maxLength(GetNamedSetting(QStringLiteral("MAXLENMODULO2")))
        , m_maxHeight(GetNamedSetting(QStringLiteral("ALTMONOBLOCCO")))
        , m_profile(offer.GetProfileSize())
        , m_netWidth(offer.GetNetWidth(99))
        , m_meetingLevel(offer.GetPartValue(4, 99) - 2.0 * m_profile + offer.GetPanelThickness())
    {
    }

    // An empty module list; false without sections or with an incomplete one.
    bool Start();
    // Every section into the open module, the module divided at the start of the second part
    // when the unit is too long or too tall.
    void WalkSections();
    // The open module closed into the list.
    void CloseLastModule();
    // The profiles where the two parts meet and the partition walls between them, module by
    // module.
    void AddSplitProfiles();
    // The walk sets the inspection side for each section of side-by-side parts; the unit keeps its
    // own.
    void RestoreInspectionSide() { m_offer.EditUnit().m_nInspectionSide = m_inspectionSide; }

private:
    using FaceCounts = std::array<qsizetype, 6>;

    int Split() const { return m_offer.Unit().m_nSplitIndex; }
    bool Vertical() const { return m_offer.Unit().m_bVertical; }
    bool SideBySide() const { return m_offer.UnitCasing().m_monoblock.sideBySide != 0; }
    // the first section of the second part; null without a split
    CBaseSect* SplitSection() const { return Split() == -1 ? nullptr : m_offer.GetSection(Split()); }
    FaceCounts OmegaCounts() const;
    double ModuleWidth() const { return SideBySide() ? 2.0 * m_netWidth + 2.0 * m_profile : m_netWidth; }
    int ModuleCount() const { return int(m_offer.UnitCasing().m_arrModulePanels.size()); }

    void AddSection(CBaseSect& section, int position);
    void ComputeProfiles(CBaseSect& section, bool onTop);
    void BuildParts(CBaseSect& section, int position, bool onTop, double offset);
    bool DivisionWanted() const;
    // The module closed with the unit's sizes and every section's position.
    void CompleteModule();
    void Divide();

    void AddEndFaceDivision(infoPannelliSezione& module, int moduleIndex, int face);
    bool EndFaceLeftUndivided(int moduleIndex, int face) const;
    void AddSideDivision(infoPannelliSezione& module, int moduleIndex, int face, bool followsMode, double y);
    void AddPartitionFaces(infoPannelliSezione& module, int moduleIndex);
    void AddPartitionFace(infoPannelliSezione& module, double length, double start, bool openEnd);
    // e of the plate recuperator at the split: how far its recirculation damper stands out past
    // the partition wall; 0 without one.
    double DamperExtension() const;

    COffer& m_offer;
    const qint32 m_inspectionSide;
    const double m_maxLength;   // MAXLENMODULO2, mm
    const double m_maxHeight;   // ALTMONOBLOCCO, mm
    const int m_profile;        // frame profile size, mm
    const double m_netWidth;    // N: the first part's net width, mm
    const double m_meetingLevel;// Y0: where the stacked parts meet, mm

    infoPannelliSezione m_module;
    double m_lowerLength = 0.0; // running lengths of the first part and of the part on top or beside
    double m_upperLength = 0.0;
    double m_productionSum = 0.0;
    // omegas the faces held when the second part started: those of the first part's sections
    FaceCounts m_firstPartOmegas{};
    double m_splitLength = 0.0;     // A: the split section's length
    double m_firstPartLength = 0.0; // B: the first part's length
};

bool CasingModuleWalk::Start()
{
    m_offer.UnitCasing().m_arrModulePanels.clear();
    if (m_offer.GetSectionCount() < 1 || !m_offer.AreAllSectionsReady())
        return false;
    m_offer.UnitCasing().m_nObjectCounter = 0;
    return true;
}

CasingModuleWalk::FaceCounts CasingModuleWalk::OmegaCounts() const
{
    FaceCounts counts{};
    for (qsizetype f = 0; f < qsizetype(counts.size()) && f < m_module.faces.size(); ++f)
        counts[size_t(f)] = m_module.faces[f].omegas.size();
    return counts;
}

void CasingModuleWalk::WalkSections()
{
    for (int i = 1; i <= m_offer.GetSectionCount(); ++i)
        AddSection(*m_offer.GetSection(i - 1), i);
}

void CasingModuleWalk::AddSection(CBaseSect& section, int position)
{
    const bool startsSecondPart = position == Split() + 1;
    if (startsSecondPart) {
        // the second part starts level with the longer of the two
        if (!Vertical())
            m_lowerLength = m_upperLength = std::max(m_lowerLength, m_upperLength);
        else
            m_firstPartOmegas = OmegaCounts();
        m_firstPartLength = m_lowerLength;
    }
    const bool onTop = section.m_place.onTop || (Vertical() && position <= Split());
    m_module.length = onTop ? m_upperLength : m_lowerLength;
    m_productionSum += section.EvaluatePgFormula();

    double drawingOffset = 0.0;
    if (onTop) {
        drawingOffset = SideBySide() ? m_offer.GetNetWidth(position) + kBesideGap
                                     : m_offer.GetNetHeight(99) + kStackedProfileGap + kStackedDrawingAllowance;
    }
    ComputeProfiles(section, onTop);
    m_module.sections.append(&section);
    if (m_offer.Session().m_bProductionMode)
        BuildParts(section, position, onTop, drawingOffset);

    const double length = section.GetLength();
    if (!startsSecondPart) {
        (onTop ? m_upperLength : m_lowerLength) += length;
        return;
    }
    m_splitLength = length;
    m_lowerLength += length;
    m_upperLength += length;
    if (DivisionWanted())
        Divide();
}

void CasingModuleWalk::ComputeProfiles(CBaseSect& section, bool onTop)
{
    const FaceCounts before = OmegaCounts();
    // each part has its doors on its own outer side
    if (SideBySide())
        m_offer.EditUnit().m_nInspectionSide = section.m_place.onTop ? 0 : 1;
    section.ComputeFrameProfiles(m_module);
    // The profiles a section beside the first part adds to the top and the bottom stay where the
    // section puts them: the division and partition profiles below do not depend on them.
    if (SideBySide() || !onTop)
        return;
    const double omegaOffset = m_offer.GetNetHeight(99) + kStackedProfileGap;
    for (int f = 0; f < kFaceCount && f < m_module.faces.size(); ++f) {
        CSortingArray& omegas = m_module.faces[f].omegas;
        for (qsizetype o = before[size_t(f)]; o < omegas.size(); ++o)
            omegas[o].positionY += omegaOffset;
    }
}

void CasingModuleWalk::BuildParts(CBaseSect& section, int position, bool onTop, double offset)
{
    const double thickness = m_offer.GetPanelThickness();
    const double start = m_module.length;
    const double end = start + section.GetLength();
    section.m_casing.sideBoundsMm = {start, end, 0.0, thickness + m_offer.GetPartValue(4, position)};
    section.m_casing.planBoundsMm = {start, end, 0.0, thickness + m_offer.GetNetWidth(position)};
    const qsizetype drawings = m_module.drawings.size();
    const qsizetype objects = m_module.cadObjects.size();
    section.BuildProductionParts(m_module);
    // the split section spans both parts and stays as it drew itself
    if (position == Split() + 1)
        return;
    if (SideBySide()) {
        if (section.m_place.onTop)
            PlaceAddedContent(m_module, drawings, objects, true, offset);
    } else if (onTop) {
        PlaceAddedContent(m_module, drawings, objects, false, offset);
    }
}

bool CasingModuleWalk::DivisionWanted() const
{
    return m_offer.Figures().m_dUnitLength > m_maxLength || m_offer.Unit().m_dUnitHeight > m_maxHeight
           || (SideBySide() && m_maxLength >= m_offer.GetWidthPlusPanel(99));
}

void CasingModuleWalk::CompleteModule()
{
    ModuleRecords(m_offer).Init(&m_module, std::max(m_lowerLength, m_upperLength), m_offer.ComputeUnitHeight(),
                             ModuleWidth(), 0, m_productionSum, 0.0, 1, m_offer.GetSectionCount());
}

void CasingModuleWalk::Divide()
{
    CompleteModule();
    m_module.faceTakesPanels[0] = 1;
    m_module.faceTakesPanels[2] = 0;
    m_offer.UnitCasing().m_arrModulePanels.append(m_module);
    const double closedLength = m_module.length;
    m_module = infoPannelliSezione();
    m_module.position = closedLength + kModuleGap;
    m_lowerLength = m_upperLength = 0.0;
    // the first part's profiles went with the closed module: none to turn round in the next
    m_firstPartOmegas = {};
}

void CasingModuleWalk::CloseLastModule()
{
    CompleteModule();
    // Without the split-module flag the end faces stay as the sections left them.
    if (m_offer.UnitCasing().m_bSplitModule) {
        m_module.faceTakesPanels[2] = 1;
        if (ModuleCount() != 1)
            m_module.faceTakesPanels[0] = 1;
    }
    const double length = m_module.length;
    if (length > 0.0) {
        // the first part of a stacked vertical unit runs the other way along the module
        if (Vertical() && !SideBySide()) {
            for (const int faceIndex : {1, 3}) {   // faces 2 and 4
                CSortingArray& omegas = m_module.faces[faceIndex].omegas;
                for (qsizetype o = 0; o < m_firstPartOmegas[size_t(faceIndex)] && o < omegas.size(); ++o)
                    omegas[o].positionX = length - omegas[o].positionX - kTurnedProfileWidth;
            }
        }
        if (Vertical())
            m_module.splitStart = 1;
        m_offer.UnitCasing().m_arrModulePanels.append(m_module);
    }
    m_offer.UnitCasing().m_nModuleCounter = 1;
}

void CasingModuleWalk::AddSplitProfiles()
{
    const CBaseSect* split = SplitSection();
    // a three-damper chamber of a unit in one row is a module of its own, with its own walls
    const bool chamberInRow = IsType(split, ThreeDamperChamber) && !Vertical();
    if (!m_offer.UnitCasing().m_bSplitModule && (!split || chamberInRow))
        return;
    for (int m = 0; m < ModuleCount(); ++m) {
        infoPannelliSezione& module = m_offer.UnitCasing().m_arrModulePanels[m];
        AddEndFaceDivision(module, m, 1);
        AddEndFaceDivision(module, m, 3);
        if (SideBySide()) {
            const double y = m_netWidth + (2.0 * m_profile - kMeetingProfileWidth) / 2.0;
            AddSideDivision(module, m, 5, true, y);
            AddSideDivision(module, m, 6, true, y);
        } else {
            const int inspectionFace = m_offer.Unit().m_nInspectionSide == 1 ? 2 : 4;
            AddSideDivision(module, m, 2, inspectionFace == 2, m_meetingLevel);
            AddSideDivision(module, m, 4, inspectionFace == 4, m_meetingLevel);
        }
        if (split)
            AddPartitionFaces(module, m);
    }
}

void CasingModuleWalk::AddEndFaceDivision(infoPannelliSezione& module, int moduleIndex, int face)
{
    infoPareteSezione& end = module.faces[face - 1];
    if (!SideBySide()) {
        AddSplitOmega(end, 0.0, m_meetingLevel, m_netWidth, true);
        return;
    }
    if (EndFaceLeftUndivided(moduleIndex, face))
        return;
    AddSplitOmega(end, m_netWidth + (2.0 * m_profile - kMeetingProfileWidth) / 2.0, 0.0, m_meetingLevel, false);
}

// Side by side, an end face whose panels reach across both parts needs no division.
bool CasingModuleWalk::EndFaceLeftUndivided(int moduleIndex, int face) const
{
    const double thirdLimit = m_offer.UnitCasing().m_dThirdPanelLimit;
    if (m_meetingLevel <= thirdLimit && 2.0 * m_netWidth + 2.0 * m_profile <= m_offer.UnitCasing().m_dMaxPanelLength)
        return true;
    if (face != 1)
        return false;
    if (moduleIndex == 1)
        return true;
    if (m_meetingLevel <= thirdLimit || m_netWidth + m_profile <= thirdLimit)
        return false;
    // a chamber with its outlet at the back closes the first face itself
    for (const qint16 index : {m_offer.Row().m_nFrontLowerFirst, m_offer.Row().m_nFrontUpperFirst}) {
        const CBaseSect* first = index < 0 ? nullptr : m_offer.GetSection(index);
        if (IsType(first, MixingChamber) && first->GetAccessoryValue(kOutletPlacementKind) == kRearOutletPlacement)
            return true;
    }
    return false;
}

// A long face: the line where the parts meet. The face opposite the inspection side runs it
// along the module; the inspection-side face (and both faces of side-by-side parts) by the
// division omega mode.
void CasingModuleWalk::AddSideDivision(infoPannelliSezione& module, int moduleIndex, int face, bool followsMode,
                                       double y)
{
    infoPareteSezione& side = module.faces[face - 1];
    const int mode = m_offer.UnitCasing().m_monoblock.divisionOmegaMode;
    if (!followsMode || mode == 0) {
        AddSplitOmega(side, 0.0, y, module.length, true);
        return;
    }
    if (mode != 1) {
        AddSplitOmega(side, 0.0, y, 0.0, true);
        return;
    }
    const double splitEnd = m_splitLength + m_firstPartLength;
    const double unitLength = m_offer.Figures().m_dUnitLength;
    if (ModuleCount() == 1) {
        // around the split section: the first part's line, then the second part's after it
        const double firstY = SideBySide() ? y : m_offer.GetNetHeight(99);
        AddSplitOmega(side, 0.0, firstY, m_firstPartLength, true);
        AddSplitOmega(side, splitEnd, y, unitLength - kModuleGap - splitEnd, true);
    } else if (moduleIndex == 0) {
        AddSplitOmega(side, 0.0, y, SideBySide() ? splitEnd : m_firstPartLength, true);
    } else {
        AddSplitOmega(side, 0.0, y, unitLength - 2.0 * kModuleGap - splitEnd, true);
    }
}

void CasingModuleWalk::AddPartitionFaces(infoPannelliSezione& module, int moduleIndex)
{
    const CBaseSect* split = SplitSection();
    const bool chamber = IsType(split, ThreeDamperChamber);
    const double unitLength = m_offer.Figures().m_dUnitLength;
    const double firstLength = m_firstPartLength;
    const double rest = Vertical() && chamber ? unitLength - m_offer.PanelThicknessFromCode(-1)
                                              : unitLength - firstLength - m_splitLength - kModuleGap;
    if (moduleIndex == 0 && firstLength > 0.0)
        AddPartitionFace(module, chamber ? unitLength : firstLength, 0.0, rest <= 0.0);
    if (moduleIndex != ModuleCount() - 1 || rest <= 0.0)
        return;
    const bool single = ModuleCount() == 1;
    double length = single ? rest : module.length;
    double start = single && !chamber ? firstLength + m_splitLength : 0.0;
    if (const double extension = DamperExtension(); extension > 0.0) {
        length += extension;
        if (single)
            start = firstLength + m_splitLength - extension;
    }
    AddPartitionFace(module, length, start, firstLength <= 0.0);
}

void CasingModuleWalk::AddPartitionFace(infoPannelliSezione& module, double length, double start, bool openEnd)
{
    const bool series4 = m_offer.Unit().m_nProfileSeries == kProfileSeries4;
    const int profileType = series4 ? kPartitionProfileTypeSeries4 : kPartitionProfileType;
    const double width = m_offer.UnitCasing().m_arrModulePanels.first().width;
    infoPareteSezione wall(qint32(module.faces.size()) + 1);
    wall.width = length;
    wall.height = SideBySide() ? m_meetingLevel : m_netWidth;
    wall.partitionStart = start;
    wall.partitionLevel = m_meetingLevel + m_profile + (series4 ? kSeries4LevelAllowance : 0.0);
    wall.partitionValue = 0.0;
    const double endX = length - (openEnd ? kPartitionOpenEndInset : kPartitionEndInset);
    // a partition takes no panels: its profiles are left out of the face division
    AddSplitOmega(wall, kPartitionStartProfile, 0.0, width, false, true, profileType);
    AddSplitOmega(wall, endX, 0.0, width, false, true, profileType);
    AddSplitOmega(wall, endX, 0.0, length, true, true, profileType);
    AddSplitOmega(wall, endX, width - kPartitionTopInset, length, true, true, profileType);
    module.faces.append(wall);
}

double CasingModuleWalk::DamperExtension() const
{
    const auto* plate = dynamic_cast<const CRecuperatoreSect*>(SplitSection());
    if (!plate || plate->GetTypeCode() != PlateRecovery)
        return 0.0;
    const CSerrandeSect& damper = plate->m_recircDamper;
    if (damper.GetAccessoryValue(CRecuperatoreSect::kRecirculationOption) == CRecuperatoreSect::kNoRecirculationDamper)
        return 0.0;
    // the damper's size along the unit, as its sizing wrote it
    return damper.m_casing.dampers[0].sizeB + kDamperWallGap;
}

} // namespace

bool ModuleDivision::Compute()
{
    // one casing: no division of the panel computation lengthens the unit
    m_offer.UnitCasing().m_dModuleJointsMm = 0.0;
    CasingModuleWalk walk(m_offer);
    if (!walk.Start())
        return false;
    walk.WalkSections();
    walk.CloseLastModule();
    walk.AddSplitProfiles();
    walk.RestoreInspectionSide();
    return true;
}
