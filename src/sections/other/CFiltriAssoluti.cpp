#include "sections/other/CFiltriAssoluti.h"

CFiltriAssoluti::CFiltriAssoluti()
    : CFiltri(13)
{
    SetNameText(10320);
    m_nInspectionNeighbour = 2;
}
