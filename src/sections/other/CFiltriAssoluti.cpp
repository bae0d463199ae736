#include "sections/other/CFiltriAssoluti.h"

CFiltriAssoluti::CFiltriAssoluti()
    : CFiltri(SectionType::AbsoluteFilter)
{
    SetCellSelection(5, {4, 5, 14, 15}, 11);
    m_nInspectionNeighbour = 2;
}
