// Where a section stands in its unit: row starts, the split and the modules of the casing.
#include "sections/base/CBaseSect.h"

#include "offer/COffer.h"

namespace {

constexpr int kFan = 21;
constexpr int kJunction = 25;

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
