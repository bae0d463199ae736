#include "sections/other/CPlenum.h"

// The symbol's base name stays that of the empty section, composed by the base.
CPlenum::CPlenum()
    : CBaseSectGrid(16)
{
    m_nTypeCode = 24;
    SetNameText(10355);
    m_nSymbolWidth = 40;
    m_strLayoutFile = QStringLiteral("Plenum.ogl");
}

void CPlenum::InitAsEmptySection()
{
    m_nSectionMode = 1;
    SetNameText(10350);
    m_nTypeCode = 16;
}
