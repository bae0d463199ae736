/*
 * Adds, fixes and deletes the pair of sections behind a recovery section, working each time from
 * the index that the section's current position gives.
 */
#include "sections/recovery/RecoveryCompanions.h"

#include "offer/SectionRowState.h"
#include "sections/base/SectionRowHost.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/base/SectionUnit.h"
#include "sections/recovery/CRecuperatoreSect.h"

#include <QScopedValueRollback>

namespace RecoveryCompanions {

bool Add(CRecuperatoreSect& section)
{
    SectionRowHost* host = CurrentSectionRowHost();
    SectionUnit* offer = section.m_pUnit;
    if (!host || !offer)
        return false;
    // the section's 1-based position is the 0-based index right after it
    const int after = section.GetPosition();
    {
        const QScopedValueRollback<qint32> noSelection(offer->EditRow().m_nSelectedIndex, -1);
        // Both inserts use the same index: the empty section pushes the chamber one place on.
        // Behind a section at position 3 they end up at indexes 3 and 4.
        host->InsertSectionAt(SectionType::MixingChamber, after);
        host->InsertSectionAt(SectionType::EmptySection, after);
    }
    // The block has ended, so the selected index is restored before the unit fixes the pair.
    Fix(section);
    return true;
}

void Fix(CRecuperatoreSect& section)
{
    // The unit takes the section's own 0-based index, hence the minus 1.
    if (SectionUnit* offer = section.m_pUnit)
        offer->SetRecoveryFollowerAccessories(section.GetPosition() - 1);
}

bool Remove(CRecuperatoreSect& section)
{
    SectionRowHost* host = CurrentSectionRowHost();
    const SectionUnit* offer = section.m_pUnit;
    if (!host || !offer)
        return false;
    int first = section.GetPosition();
    const CBaseSect* next = offer->GetSection(first);
    if (next && next->GetTypeCode() == SectionType::Junction)
        ++first;
    // the second slides into the first one's place
    host->RemoveSectionAt(first);
    host->RemoveSectionAt(first);
    return true;
}

} // namespace RecoveryCompanions
