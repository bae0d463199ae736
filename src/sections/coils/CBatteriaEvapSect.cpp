#include "sections/coils/CBatteriaEvapSect.h"

CBatteriaEvapSect::CBatteriaEvapSect()
{
    ApplyKind(SectionType::DirectExpansionCoil);
    CoilFunction = 2;
    ClearDutyAndResults();
    AuxChoice = 1;
    NCircuiti = 0;
    Tgout = -26.0;
    Tlin = 4.0;
    PassoAlette = 2.5;
    TipoBatt = 113;
    TipoTubo = 1;
    TipoAletta = 0;
    TipoLiq = 4;
    TipoPortLiq = 1;
    Separatore = 4;
    Ranghi = 0;
    UpdateSymbolName(true);
}
