#include "sections/other/CIspezione.h"

CIspezione::CIspezione()
    : CBaseSectGrid(SectionType::Inspection)
{
    ApplyKind(SectionType::Inspection);
}
