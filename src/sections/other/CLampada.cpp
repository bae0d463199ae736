#include "sections/other/CLampada.h"

CLampada::CLampada()
    : CBaseSectGrid(32)
{
    SetNameText(10445);
    m_strLayoutFile = QStringLiteral("lampada.ogl");
    m_nSymbolWidth = 40;
}
