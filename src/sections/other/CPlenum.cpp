#include "sections/other/CPlenum.h"

// The symbol's base name stays that of the empty section, composed by the base.
CPlenum::CPlenum()
    : CBaseSectGrid(SectionType::EmptySection)
{
    ApplyKind(SectionType::Plenum);
}

void CPlenum::InitAsEmptySection()
{
    m_nSectionMode = 1;
    ApplyKind(SectionType::EmptySection);
}
