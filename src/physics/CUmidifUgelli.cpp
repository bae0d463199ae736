#include "physics/CUmidifUgelli.h"

CUmidifUgelli::CUmidifUgelli()
    : CUmidificatore(19)
{
    SetNameText(10380);
    m_strLayoutFile = QStringLiteral("UmidifUgelli.ogl");
}

// The kind's own equipment has no price lines yet.
void CUmidifUgelli::BuildPriceItems()
{
}
