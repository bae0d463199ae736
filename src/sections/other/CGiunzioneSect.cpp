#include "sections/other/CGiunzioneSect.h"

#include "offer/COffer.h"

CGiunzioneSect::CGiunzioneSect()
    : CBaseSectGrid(SectionType::Junction)
{
    ApplyKind(SectionType::Junction);
}

void CGiunzioneSect::LoadMachineData(int idModel)
{
    m_nIdModelLoaded = idModel;
    m_bLoaded = true;
}

double CGiunzioneSect::GetLength()
{
    if (m_pOffer && m_pOffer->m_bProductionMode)
        return m_dFixedLength;
    m_dLength = 0.0;
    if (!m_bLoaded)
        return -1.0;
    m_dLength = 2.0 * Offer().GetProfileSize();
    return m_dLength;
}

bool CGiunzioneSect::IsModuleBreakAfter(double, int)
{
    return false;
}
