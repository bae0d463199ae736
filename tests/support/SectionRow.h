#pragma once

#include "offer/COffer.h"
#include "sections/base/CBaseSect.h"

#include <initializer_list>

// One section of a test unit: its type code and its level.
struct RowSection
{
    int type;
    bool onTop = false;
};

// Fills the offer with real section kinds, loaded, and lays the unit out as the offer does: the
// split, the rows and the junction list; then each section stores its length.
inline void BuildSectionRow(COffer& offer, std::initializer_list<RowSection> row)
{
    for (const RowSection& entry : row) {
        CBaseSect* section = offer.CreateSection(entry.type, -1);
        section->m_bLoaded = true;
        section->SetOnTop(entry.onTop);
    }
    offer.RebuildJunctionInspectionLists();
    // a length depends on the stored lengths of the neighbours: twice settles them
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < offer.GetSectionCount(); ++i)
            offer.GetSection(i)->GetLength();
    }
}
