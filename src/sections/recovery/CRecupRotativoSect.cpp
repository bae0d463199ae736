#include "sections/recovery/CRecupRotativoSect.h"

CRecupRotativoSect::CRecupRotativoSect()
{
    m_nTypeCode = 23;
    SetNameText(10415);
    UpdateSymbolName(true);
    m_strLayoutFile = QStringLiteral("RecRotativo.ogl");
    m_nSymbolWidth = 100;
}
