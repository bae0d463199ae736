#include "physics/CUmidifVapore.h"

CUmidifVapore::CUmidifVapore()
    : CUmidificatore(17)
{
    SetNameText(10360);
    m_strLayoutFile = QStringLiteral("umidifvapore.ogl");
}

// The kind's own equipment has no price lines yet.
void CUmidifVapore::BuildPriceItems()
{
}
