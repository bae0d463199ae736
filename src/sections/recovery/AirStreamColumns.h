#pragma once

#include "sections/base/StoredColumns.h"
#include "sections/recovery/CRecuperatoreSect.h"

#include <vector>

// The exchanger's two air streams, first after the row's keys in the table of either kind, each
// naming the relative humidity columns its own way. The flows are kept unrounded: a section that
// follows the unit's flow must still match it when read back.
template <class Exchanger>
std::vector<StoredColumn<Exchanger>> AirStreamColumns(const char* outdoorRhColumn, const char* exhaustRhColumn)
{
    using R = CRecuperatoreSect;
    return {
        {"PORTESTERNA", &R::m_dOutdoorFlow, kFullPrecision},
        {"PORTESPULSA", &R::m_dExhaustFlow, kFullPrecision},
        {"TEMPESTERNA", &R::m_dOutdoorTemp},
        {"TEMPESPULSA", &R::m_dExhaustTemp},
        {outdoorRhColumn, &R::m_dOutdoorRH},
        {exhaustRhColumn, &R::m_dExhaustRH},
    };
}
