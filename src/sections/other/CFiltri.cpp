#include "sections/other/CFiltri.h"

CFiltri::CFiltri(int typeCode)
    : CBaseSectGrid(typeCode)
{
    m_strLayoutFile = QStringLiteral("FiltroGenerico.ogl");
    m_nSymbolWidth = 45;
}
