#include "sections/other/CFiltriATasca.h"

CFiltriATasca::CFiltriATasca()
    : CFiltri(SectionType::BagFilter)
{
    m_nInspectionNeighbour = 2;
}
