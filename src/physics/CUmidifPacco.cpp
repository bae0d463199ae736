#include "physics/CUmidifPacco.h"

CUmidifPacco::CUmidifPacco()
    : CUmidificatore(18)
{
    SetNameText(10370);
    m_strLayoutFile = QStringLiteral("umidifpacco.ogl");
}
