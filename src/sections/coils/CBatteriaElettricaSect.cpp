#include "sections/coils/CBatteriaElettricaSect.h"

CBatteriaElettricaSect::CBatteriaElettricaSect()
{
    ApplyKind(SectionType::ElectricHeater);
    CoilFunction = 1;
    Separatore = 0;
    // the heater block's share of the section length, mm
    Spessore = 150;
    CheckDone = false;
    UpdateSymbolName(true);
}

double CBatteriaElettricaSect::GetWeight()
{
    return m_bLoaded ? GetSheetMetalWeight() : 0.0;
}
