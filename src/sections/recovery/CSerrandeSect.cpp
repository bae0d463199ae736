/*
 * Applies a damper's type code and announces its option changes.
 */
#include "sections/recovery/CSerrandeSect.h"

#include "sections/base/SectionChangedNotifier.h"

CSerrandeSect::CSerrandeSect(int typeCode)
{
    ApplyKind(typeCode);
}

void CSerrandeSect::OnAccessoryChanged(int, int)
{
    // Unconditional, so a repeated value notifies too.
    NotifySectionChanged();
}

void CSerrandeSect::LoadMachineData(int)
{
}
