#include "sections/other/CLampada.h"

CLampada::CLampada()
    : CBaseSectGrid(SectionType::UvLamp)
{
    ApplyKind(SectionType::UvLamp);
}
