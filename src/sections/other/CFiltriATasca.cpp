#include "sections/other/CFiltriATasca.h"

CFiltriATasca::CFiltriATasca()
    : CFiltri(SectionType::BagFilter)
{
    SetCellSelection(3, {0, 1, 12, 13}, 2);
    m_nInspectionNeighbour = 2;
}
