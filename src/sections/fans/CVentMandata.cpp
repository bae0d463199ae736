#include "sections/fans/CVentMandata.h"

CVentMandata::CVentMandata()
    : CBaseSectGrid(21)
{
    SetNameText(10400);
    m_strLayoutFile = QStringLiteral("ventilatore.ogl");
    m_nSymbolWidth = 120;
    UpdateSymbolName(true);
}

double CVentMandata::GetTotalAbsorbedPower() const
{
    return m_nFanCount * m_dFanInputPower;
}
