#include "sections/other/CFiltriACellaTasca.h"

CFiltriACellaTasca::CFiltriACellaTasca()
    : CFiltri(12)
{
    SetNameText(10300);
    m_nSymbolWidth = 50;
    m_nInspectionNeighbour = 2;
}
