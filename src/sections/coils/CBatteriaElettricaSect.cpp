#include "sections/coils/CBatteriaElettricaSect.h"

CBatteriaElettricaSect::CBatteriaElettricaSect()
{
    ApplyKind(SectionType::ElectricHeater);
    CoilFunction = 1;
    UpdateSymbolName(true);
}
