#include "sections/coils/CBatteriaCondSect.h"

CBatteriaCondSect::CBatteriaCondSect()
{
    ApplyKind(SectionType::CondenserCoil);
    CoilFunction = 1;
    UpdateSymbolName(true);
}
