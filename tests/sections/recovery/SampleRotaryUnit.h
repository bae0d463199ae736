#pragma once

#include "offer/UnitRow.h"
#include "sections/base/SectionUnit.h"

// A two-part unit of SAMPLE 05 for the heat wheel's tests: supply part 800 mm high and 1000 mm
// wide, return part 700 mm high, 50 mm panels, at the given flows (m³/h).
inline void SetSampleRotaryUnit(SectionUnit& offer, int supplyFlowM3h, int returnFlowM3h)
{
    offer.EditUnit().m_nIdModel = 5;
    offer.EditUnit().m_dWidth = 1000.0;
    offer.EditUnit().m_dReturnWidth = 1000.0;
    offer.EditUnit().m_dHeight = 800.0;
    offer.EditUnit().m_dReturnHeight = 700.0;
    offer.EditUnit().m_nAirFlow = supplyFlowM3h;
    offer.EditUnit().m_nReturnAirFlow = returnFlowM3h;
    offer.EditUnit().m_nPanelThicknessCode = 1;
    offer.EditUnit().m_nProfileSeries = 1;
}
