// Geometry of the unit's parts: part values, widths and heights, lengths, the unit code and the
// setters of the parts.
#include "offer/COffer.h"

#include "platform/values/NumberHelpers.h"
#include "production/CasingModel.h"
#include "production/infoPannelliSezione.h"
#include "sections/base/CBaseSect.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/other/CGiunzioneSect.h"

#include <algorithm>
#include <utility>

namespace {

// two frame profiles, mm
int TwoProfiles(int profileSeries)
{
    return profileSeries == 1 ? 80 : profileSeries == 2 ? 100 : 0;
}

// The frame profiles of the divisions the last casing computation made without a junction that
// still stand inside the first and the second part, mm (a unit without split has all of them in
// its second part). A division is where a module of a row ends before the unit does: after the
// module's last section, as long as that section is still in the unit and no junction, the frame
// between two modules, follows it. The decks of a vertical unit meet one above the other, not
// along it. A monobloc casing is one casing.
std::pair<double, double> ModuleJointsOfParts(const COffer& offer)
{
    if (offer.Row().m_nUnitKind == 1)
        return {0.0, 0.0};
    QList<const CBaseSect*> divisions;
    for (const infoPannelliSezione& module : offer.UnitCasing().m_arrModulePanels) {
        if (module.slot == 0 && (!module.upperRow || offer.Unit().m_bVertical) && module.length > 0.0
            && !module.sections.isEmpty())
            divisions.append(module.sections.last());
    }
    const int split = offer.Unit().m_nSplitIndex;
    double first = 0.0;
    double second = 0.0;
    for (int i = 0; i < offer.GetSectionCount(); ++i) {
        const CBaseSect* next = offer.GetNextSection(i + 1, 1);
        if (!divisions.contains(offer.GetSection(i)) || !next || CBaseSect::IsJunction(next))
            continue;
        const bool inFirstPart = split != -1 && i < split;
        if (offer.Unit().m_bVertical && inFirstPart && i + 1 == split)
            continue;
        (inFirstPart ? first : second) += 2.0 * offer.GetProfileSize();
    }
    return {first, second};
}

} // namespace

// --- Part values --------------------------------------------------------------------------------

double COffer::GetPartValue(int kind, int position) const
{
    std::pair<double, double> values; // supply, return
    switch (kind) {
    case 1: values = {m_unit.m_dFaceVelocity, m_figures.m_dReturnFaceVelocity}; break;
    case 2: values = {m_unit.m_nAirFlow, m_unit.m_nReturnAirFlow}; break;
    case 3: values = {m_unit.m_nInnerHeight, m_unit.m_nReturnInnerHeight}; break;
    case 4: values = {m_unit.m_dHeight, m_unit.m_dReturnHeight}; break;
    case 5: values = {m_unit.m_dWidth, m_unit.m_dReturnWidth}; break;
    case 6: values = {m_unit.m_nInnerWidth, m_unit.m_nReturnInnerWidth}; break;
    case 7: values = {0.0, 1.0}; break;
    default: return 0.0;
    }
    auto [supply, other] = values;
    if (m_unit.m_bSwapParts && (m_unit.m_nSplitIndex != -1 || m_unit.m_bStacked))
        std::swap(supply, other);

    const CBaseSect* reference = GetSection(m_unit.m_nSplitIndex);
    if (!reference)
        return supply;
    if (position == 99)
        return supply;
    if (position == -1 || position == -2)
        return other;

    const CBaseSect* section = At(position - 1);
    const bool upper = section && section->m_place.onTop;
    if (position > m_unit.m_nSplitIndex)
        return upper ? other : supply;
    // before the split: a heat wheel or a split mixing chamber turns the levels round
    const int code = reference->GetTypeCode();
    const bool turned = code == SectionType::RotaryRecovery || code == SectionType::ThreeDamperChamber;
    if (upper)
        return turned ? other : supply;
    if (!turned || m_unit.m_bVertical)
        return other;
    return supply;
}

double COffer::GetFaceVelocity(int position) const
{
    return GetPartValue(1, position);
}

int COffer::GetAirFlow(int position) const
{
    return TruncateToInt32(GetPartValue(2, position));
}

double COffer::GetInnerHeight(int position) const
{
    return GetPartValue(3, position);
}

double COffer::GetHeight(int position) const
{
    return GetPartValue(4, position);
}

double COffer::GetHeightPlusPanel(int position) const
{
    return GetHeight(position) + GetPanelThickness();
}

double COffer::GetNetHeight(int position) const
{
    return GetHeight(position) - TwoProfiles(m_unit.m_nProfileSeries) + GetPanelThickness();
}

double COffer::GetWidth(int row) const
{
    return row < m_unit.m_nSplitIndex ? m_unit.m_dReturnWidth : m_unit.m_dWidth;
}

double COffer::GetWidthPlusPanel(int row) const
{
    return GetWidth(row) + GetPanelThickness();
}

double COffer::GetNetWidth(int row) const
{
    return GetWidth(row) - TwoProfiles(m_unit.m_nProfileSeries) + GetPanelThickness();
}

double COffer::GetRowBaseWidth(int row) const
{
    return row < m_unit.m_nSplitIndex ? m_unit.m_nReturnInnerWidth : m_unit.m_nInnerWidth;
}

// --- Casing sizes -------------------------------------------------------------------------------

int COffer::GetPanelThickness() const
{
    return PanelThicknessFromCode(m_unit.m_nPanelThicknessCode);
}

int COffer::PanelThicknessFromCode(double code) const
{
    if (code == -1.0)
        code = m_unit.m_nPanelThicknessCode;
    return code == 1.0 ? 50 : code == 2.0 ? 100 : 0;
}

int COffer::GetProfileSize() const
{
    return m_unit.m_nProfileSeries == 1 ? 40 : m_unit.m_nProfileSeries == 2 ? 50 : 0;
}

int COffer::GetBaseFrameHeight() const
{
    return m_unit.m_nBaseType == 1 ? 0 : m_unit.m_nBaseType == 3 ? 250 : 150;
}

// --- Lengths and height -------------------------------------------------------------------------

// The running module length counts the transport module being filled; a junction ends it and
// keeps its length. The break index is where the first module reaches the longest transport
// module. Upper sections add to the upper sum only (the split section to both).
double COffer::ComputePartLength(bool returnPart)
{
    const int split = m_unit.m_nSplitIndex;
    if (split == -1 && returnPart)
        return 0.0;
    const int from = split == -1 || returnPart ? 0 : split;
    const int to = split == -1 || !returnPart ? GetSectionCount() : std::min(split, GetSectionCount());
    qint32& running = returnPart ? UnitCasing().m_nReturnModuleLength : UnitCasing().m_nSupplyModuleLength;
    qint32& breakIndex = returnPart ? UnitCasing().m_nReturnModuleBreak : UnitCasing().m_nSupplyModuleBreak;
    running = 0;
    breakIndex = -1;
    bool junctionAtSplit = false;
    double rowSum = 0.0;
    double upperSum = 0.0;

    for (int i = from; i < to; ++i) {
        CBaseSect* section = At(i);
        const int code = section->GetTypeCode();
        // a section not chosen yet (a fan whose search found nothing) counts as its kind
        const double length = section->GetCountedLength();
        if (length < 0.0)
            return -1.0;
        const bool isSplit = i == split;
        if (section->m_place.onTop || isSplit)
            upperSum += length;
        double carried = section->m_place.onTop && !isSplit ? 0.0 : length;
        if (code == SectionType::MixingChamber && carried > m_figures.m_nMaxModuleLength)
            carried = section->GetFirstPartLength();
        running += TruncateToInt32(carried);

        if (code == SectionType::Junction) {
            if (auto* junction = dynamic_cast<CGiunzioneSect*>(section)) {
                junction->moduleEnd.lengthMm = qint16(running);
                junction->moduleEnd.atSplit = junctionAtSplit;
            }
            running = 0;
            junctionAtSplit = false;
        }
        if (returnPart) {
            if (running >= m_figures.m_nMaxModuleLength && breakIndex == -1)
                breakIndex = i;
            CBaseSect* next = At(i + 1);
            if (i == split - 1 && next && breakIndex == -1
                && running + next->GetSecondPartLength() >= m_figures.m_nMaxModuleLength)
                breakIndex = split;
        } else if (running >= m_figures.m_nMaxModuleLength && breakIndex == -1) {
            breakIndex = i;
            const CBaseSect* before = GetPrevSection(i, 1);
            if (isSplit && before && before->GetTypeCode() == SectionType::Junction)
                junctionAtSplit = true;
        } else if (code == SectionType::MixingChamber) {
            const int placement = section->GetAccessoryValue(250);
            if (placement == 62 || placement == 473) {
                carried = section->GetLength();
                if (breakIndex == -1)
                    running = TruncateToInt32(section->GetSecondPartLength());
            }
        }
        rowSum += carried;
    }
    return std::max(rowSum, upperSum);
}

void COffer::TakeMaxModuleLength()
{
    constexpr double kNarrowUnitWidthMm = 2275.0;
    m_figures.m_nMaxModuleLength = GetWidthPlusPanel(99) > kNarrowUnitWidthMm ? UnitCasing().m_nMaxModuleLengthWide : UnitCasing().m_nMaxModuleLengthNarrow;
}

// A part without a valid length counts as 0 with or without a split. The parts of a vertical unit
// stand one above the other, each with the divisions inside it; other parts follow one another.
double COffer::ComputeUnitLength()
{
    m_figures.m_dUnitLength = 0.0;
    UnitCasing().m_dModuleJointsMm = 0.0;
    if (m_session.m_bLoading)
        return 0.0;
    const auto [firstJoints, secondJoints] = ModuleJointsOfParts(*this);
    double length = 0.0;
    double sections = 0.0;
    if (m_unit.m_nSplitIndex == -1) {
        m_figures.m_nReturnPartLength = 0;
        m_figures.m_nSupplyPartLength = 0;
        sections = std::max(ComputePartLength(false), 0.0);
        length = sections + secondJoints;
    } else {
        m_figures.m_nReturnPartLength = TruncateToInt32(ComputePartLength(true));
        m_figures.m_nSupplyPartLength = TruncateToInt32(ComputePartLength(false));
        if (m_figures.m_nReturnPartLength >= 0 && m_figures.m_nSupplyPartLength >= 0) {
            const double first = m_figures.m_nReturnPartLength;
            const double second = m_figures.m_nSupplyPartLength;
            sections = m_unit.m_bVertical ? std::max(first, second) : first + second;
            length = m_unit.m_bVertical ? std::max(first + firstJoints, second + secondJoints)
                                 : sections + firstJoints + secondJoints;
        }
    }
    UnitCasing().m_dModuleJointsMm = length - sections;
    m_figures.m_dUnitLength = length + TwoProfiles(m_unit.m_nProfileSeries);
    return m_figures.m_dUnitLength;
}

void COffer::ComputeUnitFigures()
{
    ComputeUnitLength();
    ComputeUnitHeight();
    if (m_unit.m_nIdModel == -1)
        return;
    ComputeUnitWeight(true);
    ComputeUnitLength();
}

double COffer::ComputeUnitHeight()
{
    if (m_unit.m_nIdModel == -1)
        return 0.0;
    if ((m_unit.m_nSplitIndex != -1 && m_unit.m_bVertical) || m_unit.m_bStacked) {
        m_unit.m_dUnitHeight = m_unit.m_dReturnHeight + m_unit.m_dHeight + 2 * GetPanelThickness();
    } else {
        m_unit.m_dUnitHeight = std::max(m_unit.m_dHeight, m_unit.m_dReturnHeight);
        for (const auto& section : m_arrSections)
            m_unit.m_dUnitHeight = std::max(m_unit.m_dUnitHeight, section->GetHeight());
    }
    return m_unit.m_dUnitHeight;
}

QString COffer::BuildUnitCode(int index) const
{
    QString prefix = QStringLiteral("KS-");
    for (const auto& section : m_arrSections) {
        switch (section->GetTypeCode()) {
        case 29: prefix = QStringLiteral("KGS-"); break;
        case 22: prefix = QStringLiteral("KLS-"); break;
        case 23: prefix = QStringLiteral("KRS-"); break;
        default: break;
        }
    }
    return prefix + (index < m_unit.m_nSplitIndex ? m_unit.m_strReturnModelCode : m_unit.m_strModelCode);
}

// --- Setters of the parts -----------------------------------------------------------------------

// The allowance is the panel thickness: a code without one leaves the outer width.
int COffer::SetWidthFromOuter(double outerWidth)
{
    const int allowance = GetPanelThickness();
    m_unit.m_dWidth = outerWidth - allowance;
    return allowance;
}

int COffer::SetReturnWidthFromOuter(double outerWidth)
{
    const int allowance = GetPanelThickness();
    m_unit.m_dReturnWidth = outerWidth - allowance;
    return allowance;
}

int COffer::SetHeightFromOuter(double outerHeight)
{
    const int thickness = GetPanelThickness();
    m_unit.m_dHeight = outerHeight - thickness;
    return thickness;
}

int COffer::SetReturnHeightFromOuter(double outerHeight)
{
    const int thickness = GetPanelThickness();
    m_unit.m_dReturnHeight = outerHeight - thickness;
    return thickness;
}

void COffer::SetPartModelData(bool firstPart, const QString& modelCode, double faceVelocity,
                              double height, double width, int modelNumber, qint16 innerHeight,
                              qint16 innerWidth)
{
    if (firstPart) {
        m_unit.m_strModelCode = modelCode;
        m_unit.m_dFaceVelocity = faceVelocity;
        m_unit.m_nModelNumber = modelNumber;
        m_unit.m_dHeight = height;
        m_unit.m_nInnerHeight = innerHeight;
        m_unit.m_dWidth = width;
        m_unit.m_nInnerWidth = innerWidth;
    } else {
        m_figures.m_dReturnFaceVelocity = faceVelocity;
    }
    if (!firstPart || m_unit.m_nSplitIndex != -1) {
        m_unit.m_strReturnModelCode = m_unit.m_strModelCode;
        m_unit.m_nReturnModelNumber = m_unit.m_nModelNumber;
        m_unit.m_dReturnWidth = m_unit.m_dWidth;
        m_unit.m_dReturnHeight = m_unit.m_dHeight;
        m_unit.m_nReturnInnerHeight = m_unit.m_nInnerHeight;
        m_unit.m_nReturnInnerWidth = m_unit.m_nInnerWidth;
        m_unit.m_nIdReturnModel = m_unit.m_nIdModel;
    }
    LoadMachinePanelLimits();
}

void COffer::SetAirFlow(int airFlow, int position)
{
    if (position == 99)
        m_unit.m_nAirFlow = airFlow;
    else if (position == -1 || position == -2)
        m_unit.m_nReturnAirFlow = airFlow;
}

double COffer::GetSplitDrawingOffset()
{
    double offset = 0.0;
    for (int i = 0; i < std::min(m_unit.m_nSplitIndex, GetSectionCount()); ++i) {
        CBaseSect* section = At(i);
        const int length = section->DrawSection(nullptr, m_drawing.m_nDrawX, 10, 0, 110, false);
        offset += section->m_place.onTop ? length : -length;
    }
    return offset;
}

void COffer::ClearSectionsOnTop()
{
    for (const auto& section : m_arrSections)
        section->m_place.onTop = false;
}
