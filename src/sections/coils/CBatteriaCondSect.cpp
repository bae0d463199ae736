#include "sections/coils/CBatteriaCondSect.h"

CBatteriaCondSect::CBatteriaCondSect()
{
    m_nTypeCode = 2;
    SetNameText(10210);
    m_strLayoutFile = QStringLiteral("BattRiscCondensaz.ogl");
    CoilFunction = 1;
    UpdateSymbolName(true);
}
