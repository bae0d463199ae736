#include "sections/other/CFiltriACella.h"

CFiltriACella::CFiltriACella()
    : CFiltri(SectionType::PanelFilter)
{
    SetCellSelection(1, {2, 3, 10, 11}, 5);
}
