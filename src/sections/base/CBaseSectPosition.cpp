// Where a section stands in its unit: row starts, the split and the modules of the casing.
#include "sections/base/CBaseSect.h"

#include "offer/COffer.h"

namespace {

constexpr int kFan = 21;
constexpr int kJunction = 25;
// the mixing chamber's accessory that says where its dampers are, and its values
constexpr int kDamperPlace = 250;
constexpr int kDamperFront = 661;
constexpr int kDamperTop = 662;

bool IsJunction(const CBaseSect* section)
{
    return section && section->GetTypeCode() == kJunction;
}

} // namespace

const COffer& CBaseSect::Offer() const
{
    static const COffer noUnit;
    return m_pOffer ? *m_pOffer : noUnit;
}

bool CBaseSect::IsAtRowStart() const
{
    const COffer& offer = Offer();
    const int p = m_nPosition;
    return p == 1 || p == offer.GetFrontLowerFirstPos() || p == offer.GetFrontUpperFirstPos()
           || p == offer.m_nSplitMarkPos || p == offer.m_nSplitMarkPos + 2;
}

bool CBaseSect::IsAtSplitPosition() const
{
    const COffer& offer = Offer();
    const int p = m_nPosition;
    if (p == offer.GetLowerLastPos() || (p == offer.GetRearUpperLastPos() && m_bOnTop))
        return true;
    return m_nTypeCode == kFan
           && (p == offer.GetLowerLastPos() - 1 || (p == offer.GetRearUpperLastPos() - 1 && m_bOnTop));
}

bool CBaseSect::IsAtUpperRowStart() const
{
    const COffer& offer = Offer();
    return m_nPosition == offer.GetRearLowerFirstPos() || m_nPosition == offer.GetRearUpperFirstPos();
}

bool CBaseSect::IsAtRowEnd() const
{
    const COffer& offer = Offer();
    return m_nPosition == offer.GetFrontLowerLastPos() - 1 || m_nPosition == offer.GetFrontUpperLastPos();
}

bool CBaseSect::IsFirstInModule()
{
    const COffer& offer = Offer();
    const int p = m_nPosition;
    if (p == 1)
        return true;
    const CBaseSect* before = offer.GetPrevSection(p, 1);
    if (!before)
        return true;
    const bool emptyBefore = before->m_dLength <= 0.0;
    if (emptyBefore)
        before = offer.GetPrevSection(p, 2);
    if (!before || IsJunction(before))
        return true;
    if (m_nTypeCode == 8 && offer.m_bVertical)
        return true;
    for (const cip& junction : offer.m_arrJunctions) {
        if (this == offer.GetNextSection(junction.index + 1, 1)
            || (emptyBefore && this == offer.GetNextSection(junction.index + 2, 1)))
            return true;
    }
    return IsAtRowStart();
}

bool CBaseSect::IsLastInModule()
{
    const COffer& offer = Offer();
    const int p = m_nPosition;
    const int count = offer.GetSectionCount();
    const bool fan = m_nTypeCode == kFan;
    bool emptyAfterFan = false;
    if (fan) {
        CBaseSect* after = offer.GetNextSection(p, 1);
        if (after == this)
            return true;
        emptyAfterFan = after && after->GetLength() <= 0.0;
    }
    if (p == count || (p == count - 1 && fan))
        return true;
    for (const cip& junction : offer.m_arrJunctions) {
        if (this == offer.GetPrevSection(junction.index + 1, 1)
            || (emptyAfterFan && this == offer.GetPrevSection(junction.index + 1, 2)))
            return true;
    }
    if (p == offer.GetFrontUpperLastPos() && offer.m_nUnitKind == 0)
        return true;
    const CBaseSect* after = offer.GetNextSection(p, 1);
    const bool closesBefore = after && (IsJunction(after) || after->m_dLength <= 0.0);
    if (closesBefore && after->GetPosition() == offer.GetFrontUpperLastPos())
        return true;
    if (p == count - 1 && closesBefore)
        return true;
    return IsAtSplitPosition();
}

bool CBaseSect::IsAloneInModule()
{
    const COffer& offer = Offer();
    const int p = m_nPosition;
    const int count = offer.GetSectionCount();
    CBaseSect* next = offer.GetNextSection(p, 1);
    const CBaseSect* previous = offer.GetPrevSection(p, 1);
    const bool emptyNext = next && next->GetLength() <= 0.0;
    const bool emptyPrevious = previous && previous->m_dLength <= 0.0;
    if (count == 1 || (count == 2 && (emptyNext || emptyPrevious)))
        return true;

    const QList<cip>& junctions = offer.m_arrJunctions;
    for (qsizetype i = 0; i + 1 < junctions.size(); ++i) {
        const int junction = junctions[i].index;
        const int nextJunction = junctions[i + 1].index;
        if (p == junction + 2 || p == 1 || (p == junction + 3 && emptyPrevious)) {
            if (p == nextJunction || (nextJunction == p + 1 && emptyNext) || (p == 1 && junction == 1))
                return true;
        }
    }

    const bool atUnitEnd = p == count || (p == count - 1 && m_nTypeCode == kFan) || IsAtSplitPosition();
    if (atUnitEnd
        && (p == offer.GetRearUpperFirstPos() || IsJunction(previous)
            || (!junctions.isEmpty() && p == junctions.last().index + 2)))
        return true;

    if (IsAtRowStart() || p == 1) {
        if (p == offer.GetFrontUpperLastPos())
            return true;
        CBaseSect* closing = next;
        if (closing && closing->GetLength() <= 0.0)
            closing = offer.GetNextSection(p, 2);
        if (IsJunction(closing))
            return true;
    }

    if (junctions.size() == 1) {
        const int junction = junctions.first().index;
        return p == 1 && (junction == 1 || (junction == 2 && emptyNext));
    }
    return false;
}

// How the section stands in a unit of two parts: 1 when a mixing chamber of a vertical unit or a
// recuperator fits one module of its own, 2 for a unit whose casing the offer divides itself.
int CBaseSect::GetModuleKind()
{
    const COffer& offer = Offer();
    if (offer.m_nUnitKind == 1)
        return 2;
    if (offer.m_nSplitIndex == -1)
        return 0;
    const double length = GetLength();
    const double height = GetHeight();
    switch (m_nTypeCode) {
    case 8:
        if (!offer.m_bVertical || offer.m_nMixingModuleRuleOff == 1)
            return 0;
        return height <= offer.m_dModuleSizeLimit && offer.m_nMaxModuleLength >= length ? 1 : 0;
    case 22:
    case 23:
        return height <= offer.m_nModuleSizeLimit && GetMaxModuleLength() >= length ? 1 : 0;
    default:
        return 0;
    }
}

double CBaseSect::GetMaxModuleLength()
{
    return Offer().m_nMaxModuleLength;
}

// Whether the section may stand where the unit's row asks for one that the air passes straight
// through: not the mixing and recovery sections, fans, plenums, inspections or empty sections,
// nor a chamber whose dampers are on its side or top.
bool CBaseSect::IsTypeEligible()
{
    switch (m_nTypeCode) {
    case 7:
    case 8:
    case 16:
    case 21:
    case 23:
    case 24:
    case 26:
        return false;
    case 6: {
        const int place = GetAccessoryValue(kDamperPlace);
        return place != 62 && place != 473 && place != kDamperTop;
    }
    default:
        return true;
    }
}

double CBaseSect::GetAccessoryOffset(CBaseSect* section)
{
    if (!section)
        return 0.0;
    const auto chosen = [section](int kind, int value) { return section->GetAccessoryValue(kind) == value; };
    const bool allSides = chosen(999, 999);
    double offset = 0.0;
    if (chosen(23, 55) || chosen(39, 89) || chosen(92, 244) || section->m_bSideLight)
        offset += section->GetDefault160(0);
    if (allSides || chosen(91, 242) || section->m_bSideFitting)
        offset += Offer().GetAirFlow(m_nPosition) < 10000 ? 20 : 40;
    if (chosen(22, 53) || chosen(38, 87) || allSides || section->m_bSideMicroSwitch)
        offset += 200;
    if (allSides || section->m_bSidePorthole)
        offset += Offer().GetFixedIntZero();
    return offset;
}

void CBaseSect::AddDamperCutouts(QRect& rect, int level)
{
    const COffer& offer = Offer();
    const int place = GetAccessoryValue(kDamperPlace);
    if (m_nTypeCode == 6 && place == kDamperTop && m_nPosition < offer.m_nSplitIndex && offer.m_bVertical
        && (level == 1 || level == 3)) {
        const int edge = int(offer.GetFixedIntZero() + 300 + offer.m_dDamperCutoutHeight);
        if (rect.top() >= rect.bottom())
            rect.setTop(edge);
        else
            rect.setBottom(edge);
    }
    if ((m_nTypeCode == 6 || m_nTypeCode == 7) && m_nPosition == 1 && offer.m_bVertical && place == kDamperFront) {
        const int left = rect.left() - 100;
        rect.setLeft(int(left - GetAccessoryOffset(this)) - 10);
    }
}
