#include "sections/other/CFiltriATasca.h"

CFiltriATasca::CFiltriATasca()
    : CFiltri(11)
{
    SetNameText(10310);
    m_nSymbolWidth = 50;
    m_nInspectionNeighbour = 2;
}
