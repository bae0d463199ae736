// Where a section stands in its unit: row starts, the split and the modules of the casing.
#include "sections/base/CBaseSect.h"

#include "app/AppGlobals.h"
#include "app/CZEFApp.h"
#include "app/CatalogueRecords.h"
#include "app/CatalogueTables.h"
#include "offer/OfferSession.h"
#include "offer/SectionRowState.h"
#include "offer/UnitFigures.h"
#include "offer/UnitLines.h"
#include "offer/UnitRow.h"
#include "platform/values/NumberHelpers.h"
#include "production/CasingModel.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/base/SectionUnit.h"

#include <memory>

namespace {

// the mixing chamber's accessory that says where its dampers are, and its values
constexpr int kDamperPlace = 250;
constexpr int kDamperFront = 661;
constexpr int kDamperTop = 662;

// the length the production-data editor fixed, else the stored one
double WorkingLength(const CBaseSect& section)
{
    // The unit pointer is tested first because a section may have none. In production mode the
    // fixed length may still be 0, and callers must handle that themselves.
    const bool production = section.m_pUnit && section.m_pUnit->Session().m_bProductionMode;
    return production ? section.m_casing.fixedLengthMm : section.m_dLength;
}

} // namespace

// Gives the position queries below a unit to ask even when m_pUnit is null, so they need no null
// test of their own.
const SectionUnit& CBaseSect::Offer() const
{
    return m_pUnit ? *m_pUnit : SectionUnit::NoUnit();
}

bool CBaseSect::IsAtRowStart() const
{
    const SectionUnit& offer = Offer();
    const int p = m_nPosition;
    // The split mark gives two starts, the mark itself and the position two further on: with the
    // mark at 4, positions 4 and 6 match and 5 does not.
    return p == 1 || p == offer.GetFrontLowerFirstPos() || p == offer.GetFrontUpperFirstPos()
           || p == offer.Unit().m_nSplitMarkPos || p == offer.Unit().m_nSplitMarkPos + 2;
}

// the marker is a 0-based index, -1 none
bool CBaseSect::StandsPastSecondRowMarker() const
{
    const int marker = Offer().UnitCasing().m_nSecondRowMarkerPos;
    // Positions count from 1, hence the minus 1. With the marker at 3, position 4 is the marked
    // section itself and position 5 is the first one past it.
    return marker != -1 && m_nPosition - 1 > marker;
}

bool CBaseSect::IsAtSplitPosition() const
{
    const SectionUnit& offer = Offer();
    const int p = m_nPosition;
    if (p == offer.GetLowerLastPos() || (p == offer.GetRearUpperLastPos() && m_place.onTop))
        return true;
    // A fan already counts one place before the last position of its row. The upper row still
    // requires the section to be on top.
    return m_nTypeCode == SectionType::Fan
           && (p == offer.GetLowerLastPos() - 1 || (p == offer.GetRearUpperLastPos() - 1 && m_place.onTop));
}

bool CBaseSect::IsAtUpperRowStart() const
{
    const SectionUnit& offer = Offer();
    return m_nPosition == offer.GetRearLowerFirstPos() || m_nPosition == offer.GetRearUpperFirstPos();
}

bool CBaseSect::IsAtRowEnd() const
{
    const SectionUnit& offer = Offer();
    return m_nPosition == offer.GetFrontLowerLastPos() - 1 || m_nPosition == offer.GetFrontUpperLastPos();
}

// Looks backwards for whatever closes the module before this one: the unit's start, a junction, or
// a row start. One section without length directly before is looked through, since it takes up no
// casing.
bool CBaseSect::IsFirstInModule()
{
    const SectionUnit& offer = Offer();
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
    if (m_nTypeCode == SectionType::ThreeDamperChamber && offer.Unit().m_bVertical)
        return true;
    // A junction's index counts from 0 and positions from 1, so index + 1 is the junction's own
    // position. For index 3 the junction is at position 4 and position 5 starts the module, or
    // position 6 when 5 is empty.
    for (const cip& junction : offer.Lines().m_arrJunctions) {
        if (this == offer.GetNextSection(junction.index + 1, 1)
            || (emptyBefore && this == offer.GetNextSection(junction.index + 2, 1)))
            return true;
    }
    return IsAtRowStart();
}

// The counterpart of IsFirstInModule, looking forwards. A fan gets extra cases because an empty
// section may follow it, and the fan then still ends its module.
bool CBaseSect::IsLastInModule()
{
    const SectionUnit& offer = Offer();
    const int p = m_nPosition;
    const int count = offer.GetSectionCount();
    const bool fan = m_nTypeCode == SectionType::Fan;
    bool emptyAfterFan = false;
    if (fan) {
        CBaseSect* after = offer.GetNextSection(p, 1);
        // A lookup that returns the fan itself is taken to mean that nothing follows it.
        if (after == this)
            return true;
        emptyAfterFan = after && after->GetLength() <= 0.0;
    }
    if (p == count || (p == count - 1 && fan))
        return true;
    // With a junction at index 3, position 4, the section at position 3 ends the module. If a fan
    // at 2 is followed by an empty section at 3, the fan ends it too.
    for (const cip& junction : offer.Lines().m_arrJunctions) {
        if (this == offer.GetPrevSection(junction.index + 1, 1)
            || (emptyAfterFan && this == offer.GetPrevSection(junction.index + 1, 2)))
            return true;
    }
    if (p == offer.GetFrontUpperLastPos() && offer.Row().m_nUnitKind == 0)
        return true;
    // A junction or empty section standing last in the front upper row, or last in the unit,
    // belongs to the end, so the section before it is already the last of its module.
    const CBaseSect* after = offer.GetNextSection(p, 1);
    const bool closesBefore = after && (IsJunction(after) || after->m_dLength <= 0.0);
    if (closesBefore && after->GetPosition() == offer.GetFrontUpperLastPos())
        return true;
    if (p == count - 1 && closesBefore)
        return true;
    return IsAtSplitPosition();
}

// Tests the ways a section can have a module to itself, from the whole unit down to a single
// junction. It works from positions and junction indices and does not combine IsFirstInModule with
// IsLastInModule, so a change to either of those is not picked up here.
bool CBaseSect::IsAloneInModule()
{
    const SectionUnit& offer = Offer();
    const int p = m_nPosition;
    const int count = offer.GetSectionCount();
    CBaseSect* next = offer.GetNextSection(p, 1);
    const CBaseSect* previous = offer.GetPrevSection(p, 1);
    const bool emptyNext = next && next->GetLength() <= 0.0;
    const bool emptyPrevious = previous && previous->m_dLength <= 0.0;
    if (count == 1 || (count == 2 && (emptyNext || emptyPrevious)))
        return true;

    const QList<cip>& junctions = offer.Lines().m_arrJunctions;
    // Each pair of consecutive junctions encloses one module. With indices 2 and 4 the junctions
    // are at positions 3 and 5, so position 4 equals 2 + 2 and also the next index, and is alone.
    // The junction list has to be in ascending order for this.
    for (qsizetype i = 0; i + 1 < junctions.size(); ++i) {
        const int junction = junctions[i].index;
        const int nextJunction = junctions[i + 1].index;
        if (p == junction + 2 || p == 1 || (p == junction + 3 && emptyPrevious)) {
            if (p == nextJunction || (nextJunction == p + 1 && emptyNext) || (p == 1 && junction == 1))
                return true;
        }
    }

    const bool atUnitEnd = p == count || (p == count - 1 && m_nTypeCode == SectionType::Fan) || IsAtSplitPosition();
    // At the unit's end or the split only the near side is left to check: the section is alone if
    // a junction or the start of the rear upper row comes directly before it.
    if (atUnitEnd
        && (p == offer.GetRearUpperFirstPos() || IsJunction(previous)
            || (!junctions.isEmpty() && p == junctions.last().index + 2)))
        return true;

    if (IsAtRowStart() || p == 1) {
        if (p == offer.GetFrontUpperLastPos())
            return true;
        // One empty section is skipped, so a row start followed by an empty section and then a
        // junction still counts as alone.
        CBaseSect* closing = next;
        if (closing && closing->GetLength() <= 0.0)
            closing = offer.GetNextSection(p, 2);
        if (IsJunction(closing))
            return true;
    }

    // The loop over pairs does nothing with fewer than two junctions. With just one, the first
    // section is alone if the junction is at position 2, or at position 3 with an empty section
    // between.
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
    const SectionUnit& offer = Offer();
    if (offer.Row().m_nUnitKind == 1)
        return 2;
    // Without a split there are no two parts to fit a module into.
    if (offer.Unit().m_nSplitIndex == -1)
        return 0;
    const double length = GetLength();
    const double height = GetHeight();
    switch (m_nTypeCode) {
    case 8:
        if (!offer.Unit().m_bVertical || offer.UnitCasing().m_nMixingModuleRuleOff == 1)
            return 0;
        // Height and length must both be within their limits, and a value equal to the limit still
        // fits. The height limit here is m_dModuleSizeLimit, a different field from the
        // m_nModuleSizeLimit used for types 22 and 23.
        return height <= offer.UnitCasing().m_dModuleSizeLimit && offer.Figures().m_nMaxModuleLength >= length ? 1 : 0;
    case 22:
    case 23:
        return height <= offer.UnitCasing().m_nModuleSizeLimit && GetMaxModuleLength() >= length ? 1 : 0;
    default:
        return 0;
    }
}

double CBaseSect::GetMaxModuleLength()
{
    return Offer().Figures().m_nMaxModuleLength;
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
        // Just these three values rule the chamber out; any other value of the accessory lets it
        // pass.
        return place != 62 && place != 473 && place != kDamperTop;
    }
    default:
        return true;
    }
}

// Adds up the room taken by a section's light, fitting, micro switch and porthole, each counted
// once whether it comes from an accessory choice or from the casing's side flags. A null section
// takes no room.
double CBaseSect::GetAccessoryOffset(CBaseSect* section)
{
    if (!section)
        return 0.0;
    const auto chosen = [section](int kind, int value) { return section->GetAccessoryValue(kind) == value; };
    // This choice brings in the fitting, the micro switch and the porthole together, but not the
    // light, which needs a choice or flag of its own.
    const bool allSides = chosen(999, 999);
    double offset = 0.0;
    if (chosen(23, 55) || chosen(39, 89) || chosen(92, 244) || section->m_casing.side.light)
        offset += section->GetDefault160(0);
    // The air flow is read at the position of the object the method is called on, not of the
    // section passed in. A flow of 9999 adds 20, and 10000 adds 40.
    if (allSides || chosen(91, 242) || section->m_casing.side.fitting)
        offset += Offer().GetAirFlow(m_nPosition) < 10000 ? 20 : 40;
    if (chosen(22, 53) || chosen(38, 87) || allSides || section->m_casing.side.microSwitch)
        offset += 200;
    if (allSides || section->m_casing.side.porthole)
        offset += Offer().GetFixedIntZero();
    return offset;
}

void CBaseSect::AddDamperCutouts(QRect& rect, int level)
{
    const SectionUnit& offer = Offer();
    const int place = GetAccessoryValue(kDamperPlace);
    if (m_nTypeCode == SectionType::MixingChamber && place == kDamperTop && m_nPosition < offer.Unit().m_nSplitIndex && offer.Unit().m_bVertical
        && (level == 1 || level == 3)) {
        const int edge = int(offer.GetFixedIntZero() + 300 + offer.UnitCasing().m_dDamperCutoutHeight);
        // The edge replaces the top when the rectangle has no height yet or is inverted, and
        // otherwise the bottom, so the same call can either open or close the cutout.
        if (rect.top() >= rect.bottom())
            rect.setTop(edge);
        else
            rect.setBottom(edge);
    }
    // This case does not depend on the level. It moves the left edge out by 110 plus the accessory
    // room: from 500 with 20 of accessories it goes to 370.
    if ((m_nTypeCode == SectionType::MixingChamber || m_nTypeCode == SectionType::TwoDamperChamber) && m_nPosition == 1 && offer.Unit().m_bVertical && place == kDamperFront) {
        const int left = rect.left() - 100;
        rect.setLeft(int(left - GetAccessoryOffset(this)) - 10);
    }
}

void CBaseSect::Reserved94(QRect&, int) {}

// Fills bounds for the stretch from the start of the module up to this section. Entries 1 and 2
// are copied from the module's first section, entry 3 adds up lengths along the way, and entry 0
// takes the last damper start found. Group 1 reads the side bounds, any other group the plan
// bounds.
void CBaseSect::GetModuleRange(std::array<double, 4>& bounds, int mode, int group)
{
    const SectionUnit& offer = Offer();
    const auto boundsOf = [group](const CBaseSect& section) -> const std::array<double, 4>& {
        return group == 1 ? section.m_casing.sideBoundsMm : section.m_casing.planBoundsMm;
    };
    bounds.fill(-1.0);
    int start = 0;
    if (offer.Lines().m_arrJunctions.isEmpty()) {
        bounds = boundsOf(*offer.GetSection(0));
    } else {
        // Keeps the last listed junction that is not beyond this section, which relies on the list
        // being in ascending order.
        for (const cip& junction : offer.Lines().m_arrJunctions) {
            if (junction.index < m_nPosition)
                start = junction.index;
        }
    }
    const int split = offer.Unit().m_nSplitIndex;
    // the plate recuperator at the split starts a module of its own after it
    if (split >= 0 && offer.GetSection(split)->GetTypeCode() == SectionType::PlateRecovery && split + 1 < m_nPosition && start < split)
        start = split + 1;

    const CBaseSect& first = *offer.GetSection(start);
    bounds[1] = boundsOf(first)[1];
    bounds[2] = boundsOf(first)[2];
    bounds[0] = 0.0;
    bounds[3] = 0.0;
    const bool afterJunction = IsJunction(&first);
    double half;
    // After a junction the measure starts from the junction's middle and the walk begins with the
    // section behind it; otherwise it starts from half a panel thickness.
    if (afterJunction) {
        half = offer.GetSection(start)->GetLength() / 2.0;
        ++start;
    } else {
        half = offer.PanelThicknessFromCode(-1) / 2;
    }
    bounds[3] += half;
    // Mode 1 includes this section and other modes stop before it: at position 4 the walk ends at
    // index 3 or at index 2.
    const int last = mode == 1 ? m_nPosition - 1 : m_nPosition - 2;
    for (int i = start; i <= last; ++i) {
        CBaseSect& section = *offer.GetSection(i);
        std::array<double, 2> damper{};
        section.GetDamperRect(damper, mode);
        // A damper restarts the measure instead of adding its section's length. After a junction
        // 100 long, sections of 600 and 800 give 50 + 600 + 800 = 1450, but a damper in the second
        // one puts entry 3 back to 50.
        if (damper[0] > 0.0) {
            bounds[0] = damper[0];
            bounds[3] = afterJunction ? half : -1.0;
        } else {
            bounds[3] += section.GetLength();
        }
    }
}

// The panel left beside the section's door, which the door keeps as its start margin.
int CBaseSect::GetMinPanelDifference(const infoPannelliSezione*)
{
    const SectionUnit& offer = Offer();
    double length = WorkingLength(*this);
    // A working length of 0 means none was fixed, so the section's own length is used.
    if (length == 0.0)
        length = GetLength();
    const int fullDoor = offer.UnitCasing().m_nFullDoorLimit;
    const int door = offer.UnitCasing().m_nDefaultDoorWidth;
    // A section no longer than the full-door limit is all door, with no panel beside it.
    if (fullDoor >= length)
        return 0;
    if (fullDoor > GetStoredDimension(nullptr) && length > fullDoor + 50) {
        CBaseSect* next = offer.GetNextSection(m_nPosition, 1);
        if (next && WorkingLength(*next) == 0.0 && next->GetLength() == 0.0)
            next = offer.GetNextSection(m_nPosition, 2);
        // At the end of a module 50 mm is taken off, elsewhere 100 mm. A length of 900 with a door
        // of 600 leaves 250 or 200.
        if (IsLastInModule() || IsJunction(next))
            return TruncateToInt32(length - door - 50);
        return TruncateToInt32(length - door - 100);
    }
    const double difference = length - door - 50;
    // In the first section of a module a remainder below the configured minimum gives 0, so no
    // panel narrower than that is asked for.
    if (IsFirstInModule() && GetNamedSetting(QStringLiteral("DIFFPANNELLOMINIMO")) > difference)
        return 0;
    return TruncateToInt32(difference);
}

namespace {

constexpr int kJointFace = -5;
constexpr int kConnectionSideFace = -2;

} // namespace

// Whether the profile rules of the section's type put a profile at its start (level 1) or its
// end (level 2): 0 none, 1 a profile, 10 one on the connection side when that is not the
// inspection side, 2 a joint with the neighbour.
int CBaseSect::GetNeighbourKind(int level)
{
    // The first rule that fits decides the result. If none fits, a partitioned section can still
    // get an end profile from the position of its door. A start query asks the previous section
    // about its end, but an end query asks no neighbour for its kind, so the calls do not chain
    // along the row.
    const SectionUnit& offer = Offer();
    const int p = m_nPosition;
    if (level == 2) {
        CBaseSect* next = offer.GetNextSection(p, 1);
        if (p == offer.GetSectionCount() || !next || IsJunction(next) || !next->IsComplete()
            || (next->m_dLength == 0.0 && !offer.GetNextSection(p, 2)))
            return 0;
    } else if (level == 1 && p == 1) {
        return 0;
    }

    // the rows are copied: the walk asks the previous section, which reads rows of its own
    QList<CInfoOmegaADOAccessor> rules;
    // Without rules for the type the answer is 0 at once, and the partition check at the end is
    // not reached.
    if (!theApp.m_pRsPanelDivisions.CopyRows(QStringLiteral("IDSEZIONE = %1").arg(m_nTypeCode), rules))
        return 0;
    const CBaseSect* before = offer.GetPrevSection(p, 1);
    // This pointer looks through a section of zero length, while the one above stays on the direct
    // neighbour, so that a junction directly before still suppresses start rules.
    CBaseSect* previous = offer.GetPrevSection(p, 1);
    if (previous && previous->m_dLength == 0.0)
        previous = offer.GetPrevSection(p, 2);

    for (const CInfoOmegaADOAccessor& rule : rules) {
        if (rule.FACCIA > 5)
            continue;
        // A rule's position of -1 means the section's start and -2 its end; rules with other
        // positions play no part here.
        const double position = EvaluateRuleValue(rule.POSIZIONE);
        const bool atStart = position == -1.0;
        if (!(atStart && level == 1) && !(position == -2.0 && level == 2))
            continue;
        // An empty condition always holds, and a formula that gives 0 drops the rule.
        if (!rule.CONDIZIONE.isEmpty() && EvaluateFormula(rule.CONDIZIONE) == 0.0)
            continue;
        if (atStart && (!before || IsJunction(before)))
            continue;
        if (rule.FACCIA == kJointFace && atStart && previous && previous->GetNeighbourKind(2) != 2
            && !IsJunction(previous))
            return 2;
        if (atStart) {
            // If the previous section already has something at its end, the start gets none, which
            // keeps one boundary from being given two profiles.
            if (!previous || previous->GetNeighbourKind(2) != 0 || IsJunction(previous))
                continue;
            // a section of 50 mm or less is looked through to the one before it
            if (previous->m_dLength <= 50.0) {
                // Behind such a short section, the start profile stays only if the section before
                // it reports something at its own end.
                CBaseSect* twoBefore = offer.GetPrevSection(p, 2);
                if (!twoBefore || twoBefore->GetNeighbourKind(2) == 0 || IsJunction(twoBefore))
                    continue;
            }
        }
        if (rule.FACCIA == kJointFace)
            return 2;
        if (rule.FACCIA == kConnectionSideFace && offer.Unit().m_nConnectionSide != offer.Unit().m_nInspectionSide)
            return 10;
        return 1;
    }

    if (!NeedsPartition(true) || level != 2)
        return 0;
    const bool againstTheRow = m_place.onTop != IsFanReversed();
    const int arrangement = GetFanArrangement();
    if (m_nTypeCode == SectionType::Fan && arrangement != 2 && arrangement != 3 && againstTheRow)
        return m_casing.door.startMm == 0 ? 1 : 0;
    // A value of -1 in both fields means the door has no position yet, and the profile is then
    // assumed. Otherwise the door must end exactly 50 mm before the section's end: length 1000
    // needs a door end of 950.
    if (m_casing.door.startMm != -1 || m_casing.door.endMm != -1)
        return WorkingLength(*this) == m_casing.door.endMm + 50 ? 1 : 0;
    return 1;
}

// Whether a partitioned section needs a profile on the pressure side of the unit's fans.
bool CBaseSect::NeedsProfile()
{
    if (!NeedsPartition(true))
        return false;
    const SectionUnit& offer = Offer();
    const int p = m_nPosition;
    const bool top = m_place.onTop;
    const int k = offer.Unit().m_nSplitIndex;
    // The split index counts from 0 and p from 1, so p > k includes the split section itself: with
    // k = 4 that is position 5. Without a split c stays 0 and p > k holds for every section.
    const int c = k >= 0 && offer.GetSection(k) ? offer.GetSection(k)->GetTypeCode() : 0;
    const bool vertical = offer.Unit().m_bVertical;
    bool d = top;
    // Selects which fans matter: return fans count only when d is true, the others only when it is
    // false. Around a type 22 or 8 split the row is read the opposite way before the split.
    if (c == 22 || c == 8)
        d = p > k ? top : !top;
    if (vertical && p <= k)
        d = true;

    bool r = false;
    for (int i = 0; i < offer.GetSectionCount(); ++i) {
        const CBaseSect& fan = *offer.GetSection(i);
        if (fan.GetTypeCode() != SectionType::Fan)
            continue;
        const int q = fan.GetPosition();
        const bool reversed = fan.IsFanReversed();
        // The two flags are opposites for any section other than the fan itself, where both are
        // false.
        const bool facing = (p < q && !reversed) || (p > q && reversed);
        const bool facingReversed = (p < q && reversed) || (p > q && !reversed);
        if (fan.IsReturnFan()) {
            if (!d)
                continue;
            if (c == 22) {
                if (!r)
                    r = p > k ? facing : (!top ? !reversed : facing);
                // Before the split the fans up to the split decide anew, even over a result
                // already found true.
                if (p < k) {
                    if (p <= q && q <= k)
                        r = reversed;
                    if (p > q && q <= k)
                        r = !reversed;
                }
            } else if (c == 23) {
                // Here each matching fan overwrites the result, so the last one in section order
                // decides.
                r = facing;
                if (vertical && p < k && p > q && q <= k)
                    r = !reversed;
            } else {
                r = facingReversed;
            }
        } else {
            if (d)
                continue;
            if (c == 22 || c == 8) {
                if (!r)
                    r = p <= k ? reversed : facingReversed;
            } else {
                r = facingReversed;
            }
        }
    }
    return r;
}

double CBaseSect::GetProfileLength(const infoPannelliSezione&)
{
    return NeedsProfile() ? m_casing.profileLengthMm : 0.0;
}

double CBaseSect::GetComponentOffset(const infoPannelliSezione& module)
{
    constexpr double kProfileWidth = 50.0;
    // With computation switched off, the offset stored by an earlier call or set elsewhere is
    // used, and the module is not consulted.
    if (!m_casing.computeComponentOffset)
        return kProfileWidth + m_casing.componentOffsetMm;
    double x = kProfileWidth + module.length;
    if (!IsFirstInModule() && GetNeighbourKind(1) != 0)
        x += kProfileWidth;
    // Stored without the 50 mm that the early return adds back, so both paths agree: a module
    // length of 1200 with a start profile returns 1300 and stores 1250.
    m_casing.componentOffsetMm = x - kProfileWidth;
    return x;
}
