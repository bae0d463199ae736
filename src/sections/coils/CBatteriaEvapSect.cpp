#include "sections/coils/CBatteriaEvapSect.h"

CBatteriaEvapSect::CBatteriaEvapSect()
{
    m_nTypeCode = 1;
    SetNameText(10200);
    m_strLayoutFile = QStringLiteral("BatteriaRaffreddamentoEspDiretta.ogl");
    CoilFunction = 2;
    UpdateSymbolName(true);
}
