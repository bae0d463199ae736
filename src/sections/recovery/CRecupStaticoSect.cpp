#include "sections/recovery/CRecupStaticoSect.h"

CRecupStaticoSect::CRecupStaticoSect()
{
    m_nTypeCode = 22;
    SetNameText(10410);
    m_strLayoutFile = QStringLiteral("RecStatico.ogl");
    m_strSymbolFileName = QStringLiteral("stat1.emf");
    m_nSymbolWidth = 130;
}

int CRecupStaticoSect::GetExtensionLength(int) const
{
    return 0;
}
