#include "sections/fans/CVentMandata.h"

CVentMandata::CVentMandata()
    : CBaseSectGrid(SectionType::Fan)
{
    ApplyKind(SectionType::Fan);
    UpdateSymbolName(true);
}

double CVentMandata::GetTotalAbsorbedPower() const
{
    return m_nFanCount * m_dFanInputPower;
}
