#include "physics/CUmidifPacco.h"

CUmidifPacco::CUmidifPacco()
    : CUmidificatore(18)
{
    SetNameText(10370);
    m_strLayoutFile = QStringLiteral("umidifpacco.ogl");
}

// The kind's own equipment has no price lines yet.
void CUmidifPacco::BuildPriceItems()
{
}
