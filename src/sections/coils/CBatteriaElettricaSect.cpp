#include "sections/coils/CBatteriaElettricaSect.h"

CBatteriaElettricaSect::CBatteriaElettricaSect()
{
    m_nTypeCode = 5;
    SetNameText(10240);
    m_strLayoutFile = QStringLiteral("BattElet.ogl");
    CoilFunction = 1;
    UpdateSymbolName(true);
}
