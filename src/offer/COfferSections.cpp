// The section factory, the unit's row of sections and the queries over it.
#include "offer/COffer.h"

#include "platform/values/NumberHelpers.h"
#include "offer/OfferViews.h"
#include "production/CasingModel.h"
#include "sections/base/SectionKinds.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/other/CGiunzioneSect.h"
#include "sections/other/CIspezione.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

// Gives 0 for a null section, so callers can pass a neighbour straight from At, which is null
// beyond either end of the row.
int TypeOf(const CBaseSect* section)
{
    return section ? section->GetTypeCode() : 0;
}

// These are the kinds that can open the second part of the unit. CreateSection gives them a group
// index and RenumberSections keeps the positions of their dampers.
bool IsSplitCandidateCode(int code)
{
    return code == SectionType::ThreeDamperChamber || code == SectionType::PlateRecovery || code == SectionType::RotaryRecovery;
}

bool IsMixingOrRecoveryCode(int code)
{
    return code == SectionType::TwoDamperChamber || code == SectionType::ThreeDamperChamber || code == SectionType::PlateRecovery || code == SectionType::RotaryRecovery;
}

// Grows a first/last pair by one index. It relies on the pair being reset to -1 beforehand and on
// indices arriving in rising order: 2, 3, 5 leave first at 2 and last at 5.
void UpdatePair(qint16& first, qint16& last, int index)
{
    if (first == -1)
        first = qint16(index);
    last = qint16(index);
}

} // namespace

// --- Factory ------------------------------------------------------------------------------------

CBaseSect* COffer::CreateSection(int code, int index)
{
    // Builds a section of the given kind and inserts it before the given index, or at the end for
    // -1. The row owns it and the caller gets a plain pointer, null for a kind that cannot be
    // created. Only the new section is numbered here; those behind it keep their old positions
    // until RenumberSections runs.
    const int count = GetSectionCount();
    // An index equal to the count is allowed, because inserting there is the same as appending.
    if (index < -1 || index > count)
        throw std::out_of_range("no place " + std::to_string(index) + " in the section row");
    const int at = index == -1 ? count : index;

    qint16 splitCopy = -1;
    if (code == SectionType::ThreeDamperChamber) {
        // A chamber claims the split only when none exists, otherwise it carries -2. Appended to
        // three sections without a split, it gets index 3, split 3 and group index 3; a second
        // chamber then gets -2.
        splitCopy = -2;
        if (m_unit.m_nSplitIndex == -1) {
            m_unit.m_nSplitIndex = at;
            // ApplyUnitModel reads this flag to clear the stored values of coils in front of the
            // new split, then resets it.
            m_row.m_bSplitSetByFactory = true;
            splitCopy = qint16(at);
        }
    } else if (code == SectionType::PlateRecovery || code == SectionType::RotaryRecovery) {
        if (m_unit.m_nSplitIndex == -1) {
            m_unit.m_nSplitIndex = at;
            m_row.m_bSplitSetByFactory = true;
        }
        // Unlike the chamber, a recovery section takes over the existing split index: with the
        // split already at 3 it also carries 3.
        splitCopy = qint16(m_unit.m_nSplitIndex);
    }

    std::unique_ptr<CBaseSect> section = SectionKinds::Create(code);
    if (!section)
        return nullptr;
    if (IsSplitCandidateCode(code))
        section->m_place.groupIndex = splitCopy;
    section->m_pUnit = this;
    // Positions count from 1 while row indices count from 0, hence the added one.
    section->SetPosition(at + 1);
    // a water coil takes its kind before anything loads or edits it
    if (code == SectionType::HeatingWaterCoil || code == SectionType::CoolingWaterCoil)
        static_cast<CBatteriaSect&>(*section).SetCoilType(code);
    // insert returns an iterator to the new element, so the pointer is read from the row after
    // ownership has moved there.
    return m_arrSections.insert(m_arrSections.begin() + at, std::move(section))->get();
}

bool COffer::CanRecreateSection(int code)
{
    // Only looks the kind up; nothing is built and the row is not touched.
    return SectionKinds::Find(code) != nullptr;
}

// --- The row ------------------------------------------------------------------------------------

CBaseSect* COffer::At(int index) const
{
    // the row's own size: a unit that counts its sections otherwise holds none here
    return index >= 0 && std::size_t(index) < m_arrSections.size()
               ? m_arrSections[std::size_t(index)].get()
               : nullptr;
}

// Accepts two special indices besides ordinary ones: -1 for the last section and -2 for the first.
// In an empty row they become -1 and 0, for which At returns null.
CBaseSect* COffer::GetSection(int index) const
{
    if (index == -1)
        index = GetSectionCount() - 1;
    else if (index == -2)
        index = 0;
    return At(index);
}

int COffer::GetSectionCount() const
{
    return int(m_arrSections.size());
}

int COffer::GetSectionPanelCount(const CBaseSect& section) const
{
    return UnitCasing().SectionPanelCount(section);
}

// The walk stops where it would leave the upper block of its part: backwards out of the rear
// upper block, forwards out of the front upper block.
CBaseSect* COffer::WalkLevel(int position, int n, int step) const
{
    // Finds the n-th section from a 1-based position in the step direction, counting only sections
    // on the same level as the start. From position 5 with step -1 the first index tried is 3. It
    // returns null when fewer than n are found, and the start itself when n is 0.
    const CBaseSect* start = At(position - 1);
    if (!start)
        return nullptr;
    const bool upper = start->m_place.onTop;
    int found = position - 1;
    int matched = 0;
    for (int j = position - 1 + step; j >= 0 && j < GetSectionCount() && matched < n; j += step) {
        // A position above the split index means the start lies in the rear part: with the split
        // at 3, position 4 is index 3, the first rear section. Without a split neither test can
        // hold, since the rear first index is -1 and positions are never that low.
        const bool leaves = step < 0 ? j < m_row.m_nRearUpperFirst && position > m_unit.m_nSplitIndex
                                     : j > m_row.m_nFrontUpperLast && position <= m_unit.m_nSplitIndex;
        // Only upper sections are held to their block; a lower walk passes freely over the split.
        if (upper && leaves)
            return nullptr;
        if (At(j)->m_place.onTop == upper) {
            ++matched;
            found = j;
        }
    }
    return matched == n ? At(found) : nullptr;
}

CBaseSect* COffer::GetPrevSection(int position, int n) const
{
    return WalkLevel(position, n, -1);
}

CBaseSect* COffer::GetNextSection(int position, int n) const
{
    return WalkLevel(position, n, +1);
}

CBaseSect* COffer::FindFanBefore(int position) const
{
    // Looks backwards for the nearest section on the same level that is not empty, a plenum or a
    // junction. That section alone decides: if it is not a fan the result is null, even when a fan
    // stands further back.
    const CBaseSect* start = At(position - 1);
    if (!start)
        return nullptr;
    // The start is at index position - 1, so the search begins one before it.
    for (int j = position - 2; j >= 0; --j) {
        CBaseSect* section = At(j);
        const int code = section->GetTypeCode();
        if (code == SectionType::EmptySection || code == SectionType::Plenum || code == SectionType::Junction || section->m_place.onTop != start->m_place.onTop)
            continue;
        return code == SectionType::Fan ? section : nullptr;
    }
    return nullptr;
}

int COffer::GetSplitIndex() const
{
    // Without a split every section counts as front, so the last front lower index is the last
    // lower section of the whole row, or -1 if there is none.
    return m_unit.m_nSplitIndex != -1 ? m_unit.m_nSplitIndex : m_row.m_nFrontLowerLast;
}

int COffer::GetSplitIndexUpper() const
{
    return m_unit.m_nSplitIndex != -1 ? m_unit.m_nSplitIndex : m_row.m_nFrontUpperLast;
}

int COffer::GetFrontLowerFirstPos() const
{
    // The position getters turn stored indices into 1-based positions. Here an unsplit unit always
    // starts at 1 and a vertical split unit reports -1. An empty block in a split unit gives 0,
    // because its stored index is -1.
    if (m_unit.m_nSplitIndex == -1)
        return 1;
    return m_unit.m_bVertical ? -1 : m_row.m_nFrontLowerFirst + 1;
}

int COffer::GetFrontLowerLastPos() const
{
    return m_unit.m_nSplitIndex == -1 ? -1 : m_row.m_nFrontLowerLast + 1;
}

int COffer::GetRearLowerFirstPos() const
{
    return m_unit.m_nSplitIndex == -1 ? -1 : m_row.m_nRearLowerFirst + 1;
}

int COffer::GetLowerLastPos() const
{
    // Unsplit units keep all their lower sections in the front block, so the last one is read from
    // there. The result is 0 when the block is empty.
    return (m_unit.m_nSplitIndex == -1 ? m_row.m_nFrontLowerLast : m_row.m_nRearLowerLast) + 1;
}

int COffer::GetFrontUpperFirstPos() const
{
    // Without a split the upper block is still reported if it exists. With a split, a missing
    // block gives 0 and not -1, so callers must treat both as absent.
    if (m_unit.m_nSplitIndex == -1 && m_row.m_nFrontUpperFirst == -1)
        return -1;
    return m_row.m_nFrontUpperFirst + 1;
}

int COffer::GetFrontUpperLastPos() const
{
    return m_unit.m_nSplitIndex == -1 ? -1 : m_row.m_nFrontUpperLast + 1;
}

int COffer::GetRearUpperFirstPos() const
{
    return m_unit.m_nSplitIndex == -1 ? -1 : m_row.m_nRearUpperFirst + 1;
}

int COffer::GetRearUpperLastPos() const
{
    // A vertical split unit reports position 1 here, whatever the stored rear upper index holds.
    if (m_unit.m_nSplitIndex == -1)
        return -1;
    return m_unit.m_bVertical ? 1 : m_row.m_nRearUpperLast + 1;
}

void COffer::RebuildJunctionInspectionLists()
{
    m_lines.m_arrInspections.clear();
    m_lines.m_arrInspections.squeeze();
    m_lines.m_arrJunctions.clear();
    m_lines.m_arrJunctions.squeeze();
    // Renumbering comes first so that positions and the split are current while the entries are
    // collected. Passing false keeps the row's texts.
    RenumberSections(false);
    // Compares addresses only. A section found in the list of extras was added by the user; any
    // other is entered as standard.
    const auto isExtra = [](const auto& extras, const CBaseSect* section) {
        return std::any_of(extras.begin(), extras.end(),
                           [section](const CBaseSect* extra) { return extra == section; });
    };
    for (int i = 0; i < GetSectionCount(); ++i) {
        CBaseSect* section = At(i);
        cip entry;
        entry.index = i;
        if (section->GetTypeCode() == SectionType::Inspection) {
            entry.standard = !isExtra(m_lines.m_arrExtraInspections, section);
            m_lines.m_arrInspections.append(entry);
        } else if (section->GetTypeCode() == SectionType::Junction) {
            entry.standard = !isExtra(m_lines.m_arrExtraJunctions, section);
            // the drawing rectangle with an exclusive right and bottom edge
            const QRect& rect = section->m_symbol.rect;
            entry.left = rect.x();
            entry.top = rect.y();
            entry.right = rect.x() + rect.width();
            entry.bottom = rect.y() + rect.height();
            // A junction at the end of the row is narrowed to two thirds of its width. The
            // division comes first and drops the remainder: a width of 31 becomes 31 / 3 * 2 = 20.
            if (i == GetSectionCount() - 1)
                entry.right = entry.left + (entry.right - entry.left) / 3 * 2;
            if (const auto* junction = dynamic_cast<const CGiunzioneSect*>(section)) {
                entry.moduleLength = junction->moduleEnd.lengthMm;
                entry.split = junction->moduleEnd.atSplit;
            }
            entry.length = TruncateToInt32(section->GetLength());
            m_lines.m_arrJunctions.append(entry);
        } else {
            continue;
        }
        // the user's own junctions and inspections may be moved and deleted
        section->m_symbol.draggable = !entry.standard;
        // Standard entries lose both dragging and the menu. Only junctions and inspections get
        // here, since other sections leave through the continue above.
        section->m_symbol.hasMenu = !entry.standard;
    }
}

void COffer::SetRecoveryFollowerAccessories(int index)
{
    // Picks the two sections that follow the recovery section at index, stepping over a junction
    // in either place. For index 3 the candidates are 4 and 5; if 4 is a junction 6 is taken, and
    // if 5 is one 7 is taken. The replacement is not checked for being a junction again.
    CBaseSect* first = At(index + 1);
    if (TypeOf(first) == SectionType::Junction)
        first = At(index + 3);
    CBaseSect* second = At(index + 2);
    if (TypeOf(second) == SectionType::Junction)
        second = At(index + 4);
    // Either follower may be null when the row ends early, so each is tested before use. Those
    // present can no longer be dragged, selected or opened by menu.
    for (CBaseSect* follower : {first, second}) {
        if (!follower)
            continue;
        follower->m_symbol.draggable = false;
        follower->m_symbol.hasMenu = false;
        follower->m_symbol.selectable = false;
    }
    // Only the first follower is moved to the upper level, and the two get different accessory
    // values, so their order matters.
    if (first) {
        first->SetOnTop(true);
        first->SetAccessoryValue(227, 605);
    }
    if (second)
        second->SetAccessoryValue(250, 662);
}

void COffer::ForgetSection(const CBaseSect* section)
{
    // Drops the plain pointers kept outside the row. The section is only compared by address, so
    // it need not be in the row any more. Every path that takes a section out must pass here, or
    // the extra lists would keep a dangling pointer.
    m_lines.m_arrExtraJunctions.removeIf([section](const CGiunzioneSect* j) { return j == section; });
    m_lines.m_arrExtraInspections.removeIf([section](const CIspezione* i) { return i == section; });
    // the modules point at their sections: none may keep one that is gone until the next build
    UnitCasing().ClearProductionModel();
}

void COffer::ClearSections()
{
    // no view may outlive its section
    if (m_pViews)
        m_pViews->DestroySectionViews();
    // The sections must still be alive while the lists forget them, so the row is cleared only
    // after this loop.
    for (const auto& section : m_arrSections)
        ForgetSection(section.get());
    m_arrSections.clear();
    UnitCasing().ClearProductionModel();
    // No index is valid in an empty row, so the selection goes back to none.
    m_row.m_nSelectedIndex = -1;
}

void COffer::DeleteSectionAt(int index)
{
    // Removes one section and destroys it on return. Positions, split and block limits are not
    // renewed here; UpdateAfterSectionRemoval does that and needs the index that was removed.
    if (!At(index))
        throw std::out_of_range("no section at index " + std::to_string(index));
    const auto it = m_arrSections.begin() + index;
    // Taking ownership out of the row keeps the section alive past the erase, until ForgetSection
    // has used its address.
    const std::unique_ptr<CBaseSect> section = std::move(*it);
    m_arrSections.erase(it);
    m_arrSections.shrink_to_fit();
    ForgetSection(section.get());
}

bool COffer::UpdateAfterSectionRemoval(int removedIndex, bool act)
{
    // With act false nothing is changed and the call still reports success.
    if (!act)
        return true;
    // Must be compared before RenumberSections, which derives a new split index. With the split at
    // 4, removing index 2 leaves the split section in the row and renumbering looks for it in its
    // new place.
    const bool splitRemoved = removedIndex == m_unit.m_nSplitIndex;
    if (splitRemoved) {
        m_unit.m_bVertical = false;
        m_unit.m_nSplitIndex = -1;
    }
    RenumberSections(false);
    // Losing the split section changes which part the others belong to, so the machine data is
    // loaded again. The split passed on is the one renumbering has just found, or -1.
    if (splitRemoved && m_unit.m_nIdModel != -1)
        ApplyUnitModel(m_unit.m_nIdModel, m_unit.m_nIdReturnModel, m_unit.m_nSplitIndex);
    return true;
}

std::unique_ptr<CBaseSect> COffer::ReplaceSectionAt(int index, std::unique_ptr<CBaseSect> section)
{
    // On a bad index the new section is handed straight back, so the caller can tell failure by
    // getting its own object. Otherwise the section must not be null, and the caller receives
    // ownership of the old one.
    if (!At(index))
        return section;
    section->SetPosition(index + 1);
    // After the swap the parameter holds the old section, so the lines below forget and return
    // that one.
    std::swap(m_arrSections[std::size_t(index)], section);
    ForgetSection(section.get());
    return section;
}

void COffer::MoveSectionAt(int from, int to)
{
    // Moves a section so that it ends up at index to, with those between shifting by one. In A B C
    // D, moving 0 to 2 gives B C A D and moving 3 to 1 gives A D B C.
    if (!At(from) || !At(to))
        throw std::out_of_range("no move from " + std::to_string(from) + " to " + std::to_string(to) + " in the section row");
    const auto first = m_arrSections.begin();
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else
        std::rotate(first + to, first + from, first + from + 1);
    // Only sections between the two indices changed place, so only they get new positions. The
    // split and block limits stay as they were until RenumberSections.
    for (int i = std::min(from, to); i <= std::max(from, to); ++i)
        At(i)->SetPosition(i + 1);
}

void COffer::RenumberSections(bool clearTexts)
{
    // Rebuilds positions, split index and block limits from the row itself. The split is forgotten
    // first and found again, so any value set by hand is lost unless a section in the row supports
    // it.
    m_unit.m_nSplitIndex = -1;
    if (clearTexts)
        m_row.m_arrTexts.clear();
    bool mixingChamberMet = false;
    for (int i = 0; i < GetSectionCount(); ++i) {
        CBaseSect* section = At(i);
        const int code = section->GetTypeCode();
        section->SetPosition(i + 1);
        mixingChamberMet = mixingChamberMet || code == SectionType::ThreeDamperChamber;
        bool startsSecondPart = section->m_place.doubleUnit;
        // The section's kind counts only while no split mark is set. Once a section flagged as
        // double unit has set the mark, only such flagged sections can start the second part, also
        // in later calls, as the mark is not reset here.
        if (m_unit.m_nSplitMarkPos == -1)
            startsSecondPart = startsSecondPart || (code == SectionType::ThreeDamperChamber && section->HasGroupIndex())
                               || code == SectionType::PlateRecovery || code == SectionType::RotaryRecovery;
        if (startsSecondPart) {
            // The last matching section wins. With a recovery section at 2 and a qualifying
            // chamber at 5, the split ends at 5 and the section at 2 is set to -2. Without a
            // chamber up to this point the earlier section keeps its group index.
            if (m_unit.m_nSplitIndex != -1 && mixingChamberMet)
                At(m_unit.m_nSplitIndex)->m_place.groupIndex = -2;
            m_unit.m_nSplitIndex = i;
            if (section->m_place.doubleUnit)
                m_unit.m_nSplitMarkPos = qint16(i + 1);
        }
        if (IsSplitCandidateCode(code)) {
            // Damper parts get the 0-based index, not the 1-based position their section gets.
            for (CBaseSect* damper : section->GetDamperParts())
                damper->SetPosition(i);
        }
    }
    // Has to follow the loop, because the blocks depend on the final split index.
    ComputeLevelPositions();
}

void COffer::ComputeLevelPositions()
{
    // UpdatePair takes -1 as a sign that a block is still empty, so all eight limits are reset
    // before the pass.
    m_row.m_nFrontUpperFirst = m_row.m_nFrontUpperLast = m_row.m_nFrontLowerFirst = m_row.m_nFrontLowerLast = -1;
    m_row.m_nRearUpperFirst = m_row.m_nRearUpperLast = m_row.m_nRearLowerFirst = m_row.m_nRearLowerLast = -1;
    for (int i = 0; i < GetSectionCount(); ++i) {
        // The section at the split index itself belongs to the rear part.
        const bool front = m_unit.m_nSplitIndex == -1 || i < m_unit.m_nSplitIndex;
        if (At(i)->m_place.onTop) {
            if (front)
                UpdatePair(m_row.m_nFrontUpperFirst, m_row.m_nFrontUpperLast, i);
            else
                UpdatePair(m_row.m_nRearUpperFirst, m_row.m_nRearUpperLast, i);
        } else if (front) {
            UpdatePair(m_row.m_nFrontLowerFirst, m_row.m_nFrontLowerLast, i);
        } else {
            m_row.m_nRearLowerLast = qint16(i);
            // The split section counts for the end of the rear lower block but not for its start.
            // Six lower sections with the split at 2 give front 0 to 1 and rear 3 to 5. If the
            // split section is the last one, the rear first stays -1 while the last is 2.
            if (m_row.m_nRearLowerFirst == -1 && i != m_unit.m_nSplitIndex)
                m_row.m_nRearLowerFirst = qint16(i);
        }
    }
    if (m_unit.m_nSplitIndex != -1 && m_row.m_nFrontUpperFirst > m_row.m_nFrontUpperLast)
        std::swap(m_row.m_nFrontUpperFirst, m_row.m_nFrontUpperLast);
}

bool COffer::ApplyUnitModel(int model, int returnModel, int splitIndex)
{
    // Sets the model, return model and split, then reloads each section's data. For any of the
    // three, 99 means keep the present value, while a split of -1 means none. An empty row
    // succeeds without storing anything.
    if (m_arrSections.empty())
        return true;
    const int split = splitIndex != 99 ? splitIndex : m_unit.m_nSplitIndex;
    // Checked before any member is written, so a refused call leaves the unit unchanged.
    if (split != -1 && split > GetSectionCount())
        return false;
    if (model != 99)
        m_unit.m_nIdModel = model;
    if (returnModel != 99)
        m_unit.m_nIdReturnModel = returnModel;
    m_unit.m_nSplitIndex = split;
    LoadPackingTime();

    if (m_unit.m_nSplitIndex == -1) {
        for (const auto& section : m_arrSections)
            section->LoadMachineData(m_unit.m_nIdModel);
    } else {
        for (int i = 0; i < GetSectionCount(); ++i) {
            CBaseSect* section = At(i);
            const int code = section->GetTypeCode();
            // Applies once after the factory has set a split, and only to sections in front of it.
            // The range test depends on the numeric order of the type codes. Clearing comes before
            // the load so that it does not wipe what the load brings.
            if (i < m_unit.m_nSplitIndex && m_row.m_bSplitSetByFactory && code >= SectionType::DirectExpansionCoil && code <= SectionType::HeatingWaterCoil)
                section->ClearStoredValue();
            // In a split unit a negative model skips the load, whereas the unsplit branch passes
            // it on.
            if (m_unit.m_nIdModel >= 0)
                section->LoadMachineData(m_unit.m_nIdModel);
        }
        m_row.m_bSplitSetByFactory = false;
    }
    TakePanelLimits();
    return true;
}

void COffer::TakePanelLimits()
{
    // The limits are the same for every model, and each ApplyUnitModel call that gets through on a
    // non-empty row writes them again.
    UnitCasing().m_nDefaultDoorWidth = 560;
    UnitCasing().m_nFullDoorLimit = 1000;
    UnitCasing().m_dMaxPanelLength = 2400.0;
    UnitCasing().m_dThirdPanelLimit = 1960.0;
    UnitCasing().m_dMaxPanelWidth = 955.0;
}

// --- Section kinds ------------------------------------------------------------------------------

// A heating section needs a drain pan next to a wet section (cooling coil or humidifier) unless
// a treatment section stands between it and the dry side. The first section of the row counts
// as the previous one of the section at position 2.
bool COffer::NeedsDrainPan(const CBaseSect* section) const
{
    // Wet sections and run-around coils need a pan regardless of their neighbours, other
    // non-heating kinds never do. The neighbours are found through the section's stored position,
    // so the row must be numbered.
    const int code = TypeOf(section);
    if (IsWetTypeCode(code) || code == SectionType::RunAroundCoil)
        return true;
    if (!IsHeatingCoilTypeCode(code))
        return false;
    const int p = section->GetPosition();
    // Position p is index p - 1, so At(p) is the section after it and At(p - 2) the one before.
    const CBaseSect* next = At(p);
    const CBaseSect* previous = p >= 2 ? At(p - 2) : nullptr;
    const bool wetBefore = IsWetTypeCode(TypeOf(previous));
    const bool wetAfter = IsWetTypeCode(TypeOf(next));
    // One wet neighbour calls for a pan unless the opposite neighbour is a treatment section. Wet
    // neighbours on both sides call for it in any case.
    return (!IsTreatmentSection(next) && wetBefore) || (!IsTreatmentSection(previous) && wetAfter)
           || (wetBefore && wetAfter);
}

// --- Unit-wide queries --------------------------------------------------------------------------

int COffer::HasTreatmentKind(int kind)
{
    // Searches the rear part, or the whole row when there is no split, and returns 0 if nothing
    // fits. The first fitting section decides which non-zero value is returned: for kind 1, a
    // steam humidifier gives 2 and a pack or nozzle one gives 1. Kind 6 requires a split.
    if (kind == 6 && m_unit.m_nSplitIndex == -1)
        return 0;
    for (int i = std::max(m_unit.m_nSplitIndex, 0); i < GetSectionCount(); ++i) {
        CBaseSect* section = At(i);
        const int code = section->GetTypeCode();
        auto* coil = IsHeatingCoilTypeCode(code) ? dynamic_cast<CBatteriaSect*>(section) : nullptr;
        switch (kind) {
        case 1:
            if (code == SectionType::SteamHumidifier)
                return 2;
            if (code == SectionType::PackHumidifier || code == SectionType::NozzleHumidifier)
                return 1;
            break;
        case 2:
        case 3:
            if (coil) {
                // The check runs before the flag is read. Kind 2 accepts coils marked as
                // post-heating, kind 3 those that are not.
                coil->CheckUpstreamSections();
                if (coil->inputs.postHeating == (kind == 2))
                    return 1;
            }
            break;
        case 4:
            if (code == SectionType::DirectExpansionCoil || code == SectionType::CoolingWaterCoil)
                return 1;
            break;
        case 5:
            if (IsMixingOrRecoveryCode(code))
                return 1;
            break;
        case 6:
            if (code == SectionType::PlateRecovery)
                return 1;
            if (code == SectionType::RotaryRecovery)
                return 2;
            break;
        case 7:
        case 8: {
            // Kinds 7 and 8 share one rule: two heating coils directly behind each other. At gives
            // null past the end, and second is also null when the current section is no heating
            // coil, so the test below covers both pointers.
            auto* second = coil ? dynamic_cast<CBatteriaSect*>(At(i + 1)) : nullptr;
            if (second && IsHeatingCoilTypeCode(second->GetTypeCode())) {
                coil->CheckUpstreamSections();
                second->CheckUpstreamSections();
                return second->inputs.upstreamHeated ? 2 : 1;
            }
            break;
        }
        default:
            return 0;
        }
    }
    return 0;
}

bool COffer::HasHeatRecovery()
{
    bool exchanger = false;
    qint16 runAroundCoils = 0;
    // The loop does not stop at the first exchanger, because the full count of single-circuit
    // sections is stored in the ecodesign data below.
    for (const auto& section : m_arrSections) {
        const int code = section->GetTypeCode();
        exchanger = exchanger || code == SectionType::PlateRecovery || code == SectionType::RotaryRecovery;
        if (section->IsSingleCircuit())
            ++runAroundCoils;
    }
    m_ecodesign.m_nRunAroundCoils = runAroundCoils;
    // Run-around coils count as recovery only as an exact pair; one or three of them give false.
    return exchanger || runAroundCoils == 2;
}

bool COffer::AreAllSectionsReady() const
{
    // An empty row counts as ready, since no section fails the test.
    return std::all_of(m_arrSections.begin(), m_arrSections.end(),
                       [](const auto& section) { return section->IsComplete(); });
}

COffer::IncompleteSection COffer::FirstIncompleteSection() const
{
    // Reports the first incomplete section with what it lacks, in order of dependency: unit model,
    // catalogue data, then calculation. When all are complete a default result is returned.
    for (std::size_t i = 0; i < m_arrSections.size(); ++i) {
        CBaseSect& section = *m_arrSections[i];
        if (section.IsComplete())
            continue;
        // a section reads its catalogue data from the unit's model; a kind's own rules come after
        if (!section.HasCatalogueData())
            return {int(i), m_unit.m_nIdModel > 0 ? SectionLack::CatalogueData : SectionLack::UnitModel};
        return {int(i), SectionLack::Calculation};
    }
    return {};
}

bool COffer::HasMixingOrRecoveryPart(int kind) const
{
    // Kind 1 is answered with no at once. For other kinds a split unit is searched from the split
    // onwards, so matches in the front part are not seen.
    if (kind == 1)
        return false;
    for (int i = std::max(m_unit.m_nSplitIndex, 0); i < GetSectionCount(); ++i) {
        if (IsMixingOrRecoveryCode(At(i)->GetTypeCode()))
            return true;
    }
    return false;
}

bool COffer::HasComponentOnlySection() const
{
    // True as soon as one section qualifies. A fan is judged only by its accessory value, a coil
    // by its supplied-loose option.
    return std::any_of(m_arrSections.begin(), m_arrSections.end(), [](const auto& section) {
        if (section->GetTypeCode() == SectionType::Fan)
            return section->GetAccessoryValue(298) == 828;
        const auto* coil = dynamic_cast<const CBatteriaSect*>(section.get());
        // The cast gives null for sections that are no coils, so the pointer is tested first.
        return coil && IsCoilTypeCode(coil->GetTypeCode(), false) && coil->options.suppliedLoose != 0;
    });
}
