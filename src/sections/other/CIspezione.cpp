#include "sections/other/CIspezione.h"

CIspezione::CIspezione()
    : CBaseSectGrid(26)
{
    SetNameText(10430);
    m_strLayoutFile = QStringLiteral("Ispezione.ogl");
    m_nSymbolWidth = 40;
}
