#include "sections/other/CFiltriACella.h"

CFiltriACella::CFiltriACella()
    : CFiltri(10)
{
    SetNameText(10290);
    m_nSymbolWidth = 20;
}
