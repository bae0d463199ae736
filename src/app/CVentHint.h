#pragma once

#include "app/DocumentView.h"

// The object of the fan re-selection hint: where the change lies, so that each fan view can tell
// whether its fan has to be selected again.
class CVentHint : public UpdateHint
{
public:
    CVentHint(bool beforeSplit, bool sectionFlag)
        : m_bBeforeSplit(beforeSplit), m_bSectionFlag(sectionFlag)
    {
    }

    bool m_bBeforeSplit;  // the changed section lies before the unit's split
    bool m_bSectionFlag;  // the changed section's own flag (upper row, air flow side)
};
