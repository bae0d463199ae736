#include "sections/other/CFiltriCarboneAttivo.h"

CFiltriCarboneAttivo::CFiltriCarboneAttivo()
    : CFiltri(SectionType::ActivatedCarbonFilter)
{
    SetCellSelection(7, {8, 9, 12, 13}, 2);
    m_nInspectionNeighbour = 2;
}
