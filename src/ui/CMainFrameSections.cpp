// Adding a section to the unit and moving one inside it: a new section goes after the selected
// one, a fan keeps its companion right behind it, and the split index stays on its section.
#include "ui/CMainFrame.h"

#include "app/AppGlobals.h"
#include "offer/CZEFDoc.h"
#include "offer/COffer.h"
#include "platform/uikit/CommandRouter.h"
#include "sections/base/CBaseSect.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/other/CGiunzioneSect.h"
#include "sections/other/CIspezione.h"
#include "ui/CommandIds.h"

#include <stdexcept>
#include <string>

namespace {

// Position codes of OnAddSection up to this one are the code itself; above it the code less
// CMainFrame::kAfterSelection, with the bookkeeping of the user's junctions and inspections.
constexpr int kLastPlainCode = 60000;
constexpr int kAppendCode = 0;
// A fan's companion this short or shorter is passed over: a new section goes after it.
constexpr double kShortCompanion = 20.0;

// the type code each section command adds
struct SectionCommand
{
    int command;
    int type;
};
constexpr SectionCommand kSectionCommands[] = {
    {31003, 23}, {31004, 22}, {31005, 19}, {31006, 18}, {31007, 17}, {31018, 6},
    {31019, 7},  {31039, 8},  {31009, 9},  {31010, 10}, {31011, 12}, {31012, 11},
    {31013, 13}, {31014, 14}, {31032, 1},  {31031, 4},  {31024, 5},  {31025, 3},
    {31027, 2},  {31033, 29}, {31015, 21}, {31020, 20}, {31021, 16}, {31023, 15},
};

int TypeOf(const CBaseSect* section)
{
    return section ? section->GetTypeCode() : 0;
}

// the section at a 0-based index; null outside the row (GetSection reads -1 and -2 otherwise)
CBaseSect* SectionAt(const COffer& offer, int index)
{
    return index >= 0 ? offer.GetSection(index) : nullptr;
}

// A selected section with a section after it and one more: a new section may go behind it.
bool HasRoomAfterSelection(const COffer& offer, int selected)
{
    return selected >= 0 && selected < offer.GetSectionCount() - 2;
}

} // namespace

void CMainFrame::SetSectionCommandHandlers()
{
    for (int command = CommandId::AddSectionFirst; command <= CommandId::AddSectionLast; ++command)
        m_commands->setHandler(command, [this, command] { OnAddSectionCommand(command); });
}

void CMainFrame::OnAddSectionCommand(int command)
{
    for (const SectionCommand& entry : kSectionCommands) {
        if (entry.command == command) {
            OnAddSection(kOwnAddition | quint32(entry.type), kAppendCode);
            return;
        }
    }
}

int CMainFrame::OnAddSection(quint32 wParam, int lParam)
{
    COffer& offer = *m_document.GetOffer();
    const int type = int(wParam & 0xFFFF);
    const bool bookkeeping = lParam > kLastPlainCode;
    const int code = bookkeeping ? lParam - kAfterSelection : lParam;
    int position = code == kFirstPlace ? 0 : code == kAppendCode ? -1 : code;
    if (position == m_arrSectionViews.size())
        position = -1;

    CBaseSect* section = m_document.AddSection(type, position);
    if (!section)
        return 1;
    offer.MarkChanged();
    CreateSectionView(type, section, position);
    if (type == SectionType::Fan)
        OnAddSection(kOwnAddition | SectionType::Plenum, kAppendCode);
    // The user's junction is one of the user's before any move: a move places the automatic
    // junctions again, and those that are not the user's go first.
    auto* userJunction = bookkeeping ? dynamic_cast<CGiunzioneSect*>(section) : nullptr;
    if (userJunction)
        offer.EditLines().m_arrExtraJunctions.append(userJunction);

    int selected = offer.Row().m_nSelectedIndex;
    if (HasRoomAfterSelection(offer, selected)) {
        CBaseSect* before = offer.GetSection(selected);
        if (before->m_place.onTop)
            section->SetOnTop(true);
        if (before->GetTypeCode() == SectionType::Fan) {
            before = offer.GetSection(selected + 1);
            if (before->GetTypeCode() == SectionType::Plenum && before->GetLength() <= kShortCompanion)
                ++selected;
        }
        const int index = section->GetPosition() - 1;
        const bool placed = !before->IsAtSplitPosition() && type != SectionType::Plenum && type != SectionType::Fan;
        if (placed || (type == SectionType::Fan && selected + 1 < index))
            OnMoveSection(selected + 1, index);
    }

    if (m_bRecomputeOnChange) {
        // a section that takes no pressure leaves the fans' selections as they are
        const bool refreshFans = g_bAggiornaVentilatori;
        if (section->IsComplete() && section->GetPressureDrop() <= 0.0)
            g_bAggiornaVentilatori = false;
        RecomputeUnit();
        g_bAggiornaVentilatori = refreshFans;
    }

    if (userJunction) {
        const CBaseSect* chosen = SectionAt(offer, offer.Row().m_nSelectedIndex);
        if (chosen && chosen->m_place.onTop)
            userJunction->SetOnTop(true);
        offer.RebuildJunctionInspectionLists();
        if (HasRoomAfterSelection(offer, offer.Row().m_nSelectedIndex))
            OnMoveSection(offer.Row().m_nSelectedIndex + 1, userJunction->GetPosition() - 1);
    } else if (auto* inspection = bookkeeping ? dynamic_cast<CIspezione*>(section) : nullptr) {
        offer.EditLines().m_arrExtraInspections.append(inspection);
        offer.RebuildJunctionInspectionLists();
    }
    return 1;
}

void CMainFrame::InsertSectionAt(int type, int index)
{
    OnAddSection(kOwnAddition | quint32(type), index == 0 ? kFirstPlace : index);
}

void CMainFrame::RemoveSectionAt(int index)
{
    OnDeleteSection(index);
}

void CMainFrame::MoveSectionWithView(int from, int to)
{
    m_document.GetOffer()->MoveSectionAt(from, to);
    m_arrSectionViews.move(from, to);
}

int CMainFrame::OnMoveSection(int destination, int source)
{
    COffer& offer = *m_document.GetOffer();
    const int count = offer.GetSectionCount();
    if (source < 0 || source >= m_arrSectionViews.size() || source >= count)
        throw std::invalid_argument("no section " + std::to_string(source) + " to move");
    CBaseSect* moved = offer.GetSection(source);
    offer.MarkChanged();
    int d = destination;
    CBaseSect* target = SectionAt(offer, d);

    // a target that refuses selection sends the section behind the split section instead
    if (target && target->HasAccessoryOption() && d > source) {
        const int splitPosition = offer.Unit().m_nSplitIndex + 1;
        target = offer.GetNextSection(splitPosition, 1);
        if (TypeOf(target) == SectionType::Junction)
            target = offer.GetNextSection(splitPosition, 2);
        if (!target)
            return 1;
        d = target->GetPosition() - 1;
    }
    // a section dropped on a fan's companion goes after it; after the last section it is last
    if (TypeOf(target) == SectionType::Plenum && TypeOf(moved) != SectionType::Junction) {
        d = std::min(d + 1, count - 1);
        target = offer.GetSection(d);
    }
    if (d < 0 || d >= count)
        throw std::invalid_argument("no place " + std::to_string(d) + " to move a section to");

    // the split index stays on its section
    int& split = offer.EditUnit().m_nSplitIndex;
    if (source < split && split < d)
        --split;
    else if (d < split && split < source)
        ++split;
    else if (split == source)
        split = d;
    else if (split == d)
        split = source <= d ? d - 1 : d + 1;

    const int targetType = TypeOf(target);
    MoveSectionWithView(source, d);

    if (targetType == SectionType::Fan) {
        // a companion dropped on a fan moves as it is
        if (moved->GetTypeCode() == SectionType::Plenum)
            return 1;
        // the fan's companion goes back right behind its fan, the moved section after both
        if (d > source && TypeOf(SectionAt(offer, d + 1)) == SectionType::Plenum)
            MoveSectionWithView(d + 1, d);
    }
    if (moved->GetTypeCode() == SectionType::Fan && d != source) {
        // The fan's companion follows it, past the junctions between them. Behind the fan's new
        // place the companion takes the fan's index and the fan moves one down before it.
        const int fan = moved->GetPosition() - 1;
        int companion;
        if (d > source) {
            companion = TypeOf(SectionAt(offer, source)) == SectionType::Junction ? source + 1 : source;
        } else {
            companion = source + 1;
            while (TypeOf(SectionAt(offer, companion)) == SectionType::Junction)
                ++companion;
        }
        if (TypeOf(SectionAt(offer, companion)) == SectionType::Plenum)
            MoveSectionWithView(companion, d > source ? fan : fan + 1);
    }

    offer.RebuildJunctionInspectionLists();
    ArrangeJunctions();
    if (offer.Session().m_bProductionMode) {
        m_document.UpdateAllViews(nullptr, HintProductionRebuild);
        m_document.UpdateAllViews(nullptr, HintProductionRedraw);
    }
    return 1;
}
