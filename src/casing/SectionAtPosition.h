#pragma once

#include "offer/COffer.h"

// The section at a 1-based position of the unit's row, 0 the unit's last; null outside the row.
inline CBaseSect* SectionAtPosition(const COffer& offer, int position)
{
    if (position == 0)
        return offer.GetSection(-1);
    return position > 0 ? offer.GetSection(position - 1) : nullptr;
}
