#include "sections/coils/CBatteriaEvapSect.h"

CBatteriaEvapSect::CBatteriaEvapSect()
{
    ApplyKind(SectionType::DirectExpansionCoil);
    CoilFunction = 2;
    UpdateSymbolName(true);
}
