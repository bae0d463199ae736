#include "sections/other/CGiunzioneSect.h"

CGiunzioneSect::CGiunzioneSect()
    : CBaseSectGrid(25)
{
    SetNameText(10420);
    m_strLayoutFile = QStringLiteral("Giunzione.ogl");
    m_nSymbolWidth = 20;
}
