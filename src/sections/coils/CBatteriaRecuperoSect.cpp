#include "sections/coils/CBatteriaRecuperoSect.h"

CBatteriaRecuperoSect::CBatteriaRecuperoSect()
{
    m_nTypeCode = 29;
    SetNameText(10440);
    m_strLayoutFile = QStringLiteral("BRecupero.ogl");
    CoilFunction = 1;
    UpdateSymbolName(true);
}
