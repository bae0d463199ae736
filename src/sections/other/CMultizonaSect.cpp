#include "sections/other/CMultizonaSect.h"

CMultizonaSect::CMultizonaSect()
{
    m_nTypeCode = 15;
    SetNameText(10340);
    m_nSymbolWidth = 120;
    m_strLayoutFile = QStringLiteral("multizona.ogl");
    UpdateSymbolName(true);
}
