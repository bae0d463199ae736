#include "sections/other/CFiltriRotativi.h"

CFiltriRotativi::CFiltriRotativi()
    : CFiltri(SectionType::RollFilter)
{
    SetCellSelection(6, {0, 0, -1, -1}, 6);
    m_nInspectionNeighbour = 1;
}
