#include "sections/coils/CBatteriaCondSect.h"

CBatteriaCondSect::CBatteriaCondSect()
{
    ApplyKind(SectionType::CondenserCoil);
    CoilFunction = 1;
    ClearDutyAndResults();
    Tlin = 0.0;
    PassoAlette = 2.0;
    TipoBatt = 94;
    TipoTubo = 2;
    TipoAletta = 0;
    TipoLiq = 9;
    TipoPortLiq = 1;
    Separatore = 0;
    Ranghi = 0;
    UpdateSymbolName(true);
}
