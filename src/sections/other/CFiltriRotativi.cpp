#include "sections/other/CFiltriRotativi.h"

CFiltriRotativi::CFiltriRotativi()
    : CFiltri(SectionType::RollFilter)
{
    m_nInspectionNeighbour = 1;
}
