#include "sections/other/CFiltriACella.h"

CFiltriACella::CFiltriACella()
    : CFiltri(SectionType::PanelFilter)
{
}
