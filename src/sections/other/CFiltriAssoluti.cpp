#include "sections/other/CFiltriAssoluti.h"

CFiltriAssoluti::CFiltriAssoluti()
    : CFiltri(SectionType::AbsoluteFilter)
{
    m_nInspectionNeighbour = 2;
}
