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
    using D = R::AirStreamDesign;
    return {
        {"PORTESTERNA", &R::m_design, &D::outdoorFlowM3s, kFullPrecision},
        {"PORTESPULSA", &R::m_design, &D::exhaustFlowM3s, kFullPrecision},
        {"TEMPESTERNA", &R::m_design, &D::outdoorTempC},
        {"TEMPESPULSA", &R::m_design, &D::exhaustTempC},
        {outdoorRhColumn, &R::m_design, &D::outdoorRelHumidityPct},
        {exhaustRhColumn, &R::m_design, &D::exhaustRelHumidityPct},
    };
}
