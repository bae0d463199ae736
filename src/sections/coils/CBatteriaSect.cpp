#include "sections/coils/CBatteriaSect.h"

CBatteriaSect::CBatteriaSect()
{
    SetNameText(10230);
    m_strLayoutFile = QStringLiteral("batteria0.ogl");
    m_nSymbolWidth = 60;
}
