#include "sections/other/CFiltriCarboneAttivo.h"

CFiltriCarboneAttivo::CFiltriCarboneAttivo()
    : CFiltri(SectionType::ActivatedCarbonFilter)
{
    m_nInspectionNeighbour = 2;
}
