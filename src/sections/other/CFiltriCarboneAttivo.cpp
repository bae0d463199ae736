#include "sections/other/CFiltriCarboneAttivo.h"

CFiltriCarboneAttivo::CFiltriCarboneAttivo()
    : CFiltri(9)
{
    SetNameText(10280);
    m_nSymbolWidth = 50;
    m_nInspectionNeighbour = 2;
}
