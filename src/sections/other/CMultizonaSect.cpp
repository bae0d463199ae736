/*
 * Applies the multi-zone kind first, then initialises the symbol name.
 */
#include "sections/other/CMultizonaSect.h"

CMultizonaSect::CMultizonaSect()
{
    ApplyKind(SectionType::MultiZone);
    UpdateSymbolName(true);
}
