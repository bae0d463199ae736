#include "sections/other/CSilenziatore.h"

CSilenziatore::CSilenziatore()
    : CBaseSectGrid(20)
{
    SetNameText(10390);
    m_nSymbolWidth = 40;
    m_strLayoutFile = QStringLiteral("Silenziatore.ogl");
}
