#pragma once

#include "sections/base/CBaseSect.h"

#include <initializer_list>
#include <memory>
#include <type_traits>

// One section of a test unit: its type code and its level.
struct RowSection
{
    int type;
    bool onTop = false;
};

// Fills the offer with sections, loaded, and lays the unit out as the offer does: the split, the
// rows and the junction list; then each section stores its length. The sections are the real
// kinds of the type codes, or test sections of the class given, made from the type code. The
// offer is an offer or a test's unit that holds one.
template <class Section = void, class Offer>
void BuildSectionRow(Offer& offer, std::initializer_list<RowSection> row)
{
    for (const RowSection& entry : row) {
        CBaseSect* section = offer.CreateSection(entry.type, -1);
        if constexpr (!std::is_void_v<Section>) {
            auto own = std::make_unique<Section>(entry.type);
            own->m_pUnit = &offer;
            own->m_place.groupIndex = section->m_place.groupIndex;  // the split candidate's mark
            section = own.get();
            offer.ReplaceSectionAt(offer.GetSectionCount() - 1, std::move(own));
        }
        section->m_state.loaded = true;
        section->SetOnTop(entry.onTop);
    }
    offer.RebuildJunctionInspectionLists();
    // a length depends on the stored lengths of the neighbours: twice settles them
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < offer.GetSectionCount(); ++i)
            offer.GetSection(i)->GetLength();
    }
}
