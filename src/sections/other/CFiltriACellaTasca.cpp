#include "sections/other/CFiltriACellaTasca.h"

CFiltriACellaTasca::CFiltriACellaTasca()
    : CFiltri(SectionType::PanelBagFilter)
{
    m_nInspectionNeighbour = 2;
}
