#include "sections/other/CSilenziatore.h"

CSilenziatore::CSilenziatore()
    : CBaseSectGrid(SectionType::Silencer)
{
    ApplyKind(SectionType::Silencer);
}
