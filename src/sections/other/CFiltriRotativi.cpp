#include "sections/other/CFiltriRotativi.h"

CFiltriRotativi::CFiltriRotativi()
    : CFiltri(14)
{
    SetNameText(10330);
    m_nSymbolWidth = 50;
    m_strLayoutFile = QStringLiteral("FiltroRotativo.ogl");
    m_nInspectionNeighbour = 1;
}
