#include "sections/coils/CBatteriaRecuperoSect.h"

CBatteriaRecuperoSect::CBatteriaRecuperoSect()
{
    ApplyKind(SectionType::RunAroundCoil);
    CoilFunction = 1;
    UpdateSymbolName(true);
}
