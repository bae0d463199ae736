#include "physics/CUmidifUgelli.h"

CUmidifUgelli::CUmidifUgelli()
    : CUmidificatore(19)
{
    SetNameText(10380);
    m_strLayoutFile = QStringLiteral("UmidifUgelli.ogl");
}
