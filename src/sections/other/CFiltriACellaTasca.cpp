#include "sections/other/CFiltriACellaTasca.h"

CFiltriACellaTasca::CFiltriACellaTasca()
    : CFiltri(SectionType::PanelBagFilter)
{
    SetCellSelection(4, {6, 7, 12, 13}, 2);
    m_nInspectionNeighbour = 2;
}
