#pragma once

#include "offer/UnitRow.h"
#include "sections/base/CBaseSect.h"
#include "sections/base/SectionUnit.h"

// A unit of 1200 x 900 mm inside, 1300 x 1000 mm outside, 8000 m³/h, 40 mm profiles, 50 mm panels.
inline void SizeUnit(SectionUnit& offer)
{
    offer.EditUnit().m_dWidth = 1300.0;
    offer.EditUnit().m_nInnerWidth = 1200;
    offer.EditUnit().m_nInnerHeight = 900;
    offer.EditUnit().m_dHeight = 1000.0;
    offer.EditUnit().m_nAirFlow = 8000;
    offer.EditUnit().m_nProfileSeries = 1;
    offer.EditUnit().m_nPanelThicknessCode = 1;
}

// A new coil of the kind at the unit's end, numbered and loaded; null when the kind is another.
// The offer is an offer or a test's unit that holds one.
template <class Coil, class Offer>
Coil* AddLoadedCoil(Offer& offer, int type)
{
    auto* coil = dynamic_cast<Coil*>(offer.CreateSection(type, -1));
    offer.RenumberSections(false);
    if (coil)
        coil->m_state.loaded = true;
    return coil;
}
