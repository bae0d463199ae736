/*
 * Adds the plenum's own rules to the accessory grid view. Row loading stays off until the first
 * activation, which then loads the rows of kRowsType. After a grid change, or on HintPlenumRules,
 * the base handler runs first and the rules then correct the inlet option and lock or unlock two
 * dependent rows, writing through the grid.
 */
#include "sections/base/widgets/CPlenumView.h"

#include "sections/base/CBaseSect.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/base/SectionUnit.h"

namespace {

constexpr int kInletOption = 232;
constexpr int kInletForOtherFan = 616;  // only behind a fan whose option 52 is not 149
constexpr int kInletNone = 617;
constexpr int kInletFor149Fan = 618;   // only behind a fan whose option 52 is 149
constexpr int kFanOption = 52;
constexpr int kFanValue = 149;
constexpr int kDamperOption = 227;
constexpr int kDamperWithRecovery = 604;

// The section that the plenum's inlet faces: two places before it, or three when the one two
// places before is a section the rule looks past.
CBaseSect* SectionBefore(const CBaseSect& plenum, bool pastPlenums)
{
    const SectionUnit* offer = plenum.m_pUnit;
    if (!offer)
        return nullptr;
    CBaseSect* before = offer->GetPrevSection(plenum.GetPosition(), 2);
    const int type = before ? before->GetTypeCode() : 0;
    // With the plenum at position 6, a junction at 4 moves the choice to 3. One such step is made
    // at most, whatever stands at 3, and the result may be null.
    if (type == SectionType::Junction || (pastPlenums && type == SectionType::Plenum))
        before = offer->GetPrevSection(plenum.GetPosition(), 3);
    return before;
}

bool IsFanWithValue(const CBaseSect* section, bool value)
{
    // No section, or one that is not a fan, gives false for either value, so both inlet rules then
    // fall back to kInletNone.
    return section && section->GetTypeCode() == SectionType::Fan
           && (section->GetAccessoryValue(kFanOption) == kFanValue) == value;
}

} // namespace

CPlenumView::CPlenumView(CZEFDoc* document, QWidget* parent) : CBaseGrid(document, kDialogId, parent)
{
    // Keeps the load in SetupGrid from filling the grid before OnFirstActivate asks for the rows
    // of kRowsType.
    Grid().Rows().SetLoadEnabled(false);
}

void CPlenumView::OnFirstActivate()
{
    Grid().Rows().SetLoadEnabled(true);
    Grid().LoadAccessoryRows(kRowsType);
    CBaseGrid::OnFirstActivate();
}

void CPlenumView::OnUpdate(DocumentView* sender, int hint, const UpdateHint* object)
{
    CBaseGrid::OnUpdate(sender, hint, object);
    if (!sender || !m_pSect)
        return;
    if (hint == HintLoadValues)
        Grid().LoadAccessoryValues();
    else if (hint == HintPlenumRules)
        OnGridValueChanged(3, 1);
}

void CPlenumView::OnGridValueChanged(int row, int parameter)
{
    CBaseGrid::OnGridValueChanged(row, parameter);
    if (!m_pSect)
        return;
    const CBaseSect& plenum = *m_pSect;
    const int inlet = plenum.GetAccessoryValue(kInletOption);
    // Inlet 616 behind a fan whose option 52 is 149 becomes 617, and so does 618 behind a fan with
    // another value. The search for 616 also looks past a plenum, the one for 618 past a junction
    // alone.
    if (inlet == kInletForOtherFan && !IsFanWithValue(SectionBefore(plenum, true), false))
        Grid().SetAccessoryValue(kInletOption, kInletNone);
    else if (inlet == kInletFor149Fan && !IsFanWithValue(SectionBefore(plenum, false), true))
        Grid().SetAccessoryValue(kInletOption, kInletNone);

    // The two rows take their fixed values and are then locked. Any other damper value unlocks
    // them but leaves 418 and 415 in place until something else is chosen.
    if (plenum.GetAccessoryValue(kDamperOption) == kDamperWithRecovery) {
        Grid().SetAccessoryValue(162, 418);
        Grid().SetAccessoryValue(161, 415);
        Grid().LockAccessoryRow(162);
        Grid().LockAccessoryRow(161);
    } else {
        Grid().UnlockAccessoryRow(162);
        Grid().UnlockAccessoryRow(161);
    }
}
