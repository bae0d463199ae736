#pragma once

#include "sections/base/SectionTypeCodes.h"

#include <memory>
#include <span>

class BuiltInFilter;
class CBaseSect;

// The headings of the section palette, by their control ids.
enum PaletteHeading {
    FiltersHeading = 1113,
    CoilsHeading = 1114,
    HumidifiersHeading = 1115,
    MixingChambersHeading = 1116,
    VariousHeading = 1117,
    HeatRecoveryHeading = 1118,
};

// One section kind: what the factory makes for its type code, what a new section of it is called
// and printed with, which form view edits it and where its button stands in the palette. Adding a
// kind is its folder plus one row of this table.
struct SectionKind
{
    SectionType::Code typeCode;
    // a new section as the offer's factory makes it
    std::unique_ptr<CBaseSect> (*create)();
    int nameText;
    const char* layoutFile;     // the data-sheet layout (data/rpt)
    int symbolWidth;            // of the symbol in the unit drawing
    const char* viewClass;      // the class name of its form view
    // the palette's button (its tip is the name): control id (0: none), normal and hot picture,
    // heading, shown
    int paletteButton;
    int normalImage;
    int hotImage;
    PaletteHeading heading;
    bool shownInPalette;
};

namespace SectionKinds {

// Every kind, palette buttons in their order first.
std::span<const SectionKind> All();
// Null for a code that makes no section (the damper parts, unknown codes).
const SectionKind* Find(int typeCode);
// A new section of the type code; null where Find finds no kind.
std::unique_ptr<CBaseSect> Create(int typeCode);
// The cell filter a heat recovery section holds inside itself.
std::unique_ptr<BuiltInFilter> CreateBuiltInFilter();

} // namespace SectionKinds
