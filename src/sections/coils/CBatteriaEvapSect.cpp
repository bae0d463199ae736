#include "sections/coils/CBatteriaEvapSect.h"

CBatteriaEvapSect::CBatteriaEvapSect()
{
    ApplyKind(SectionType::DirectExpansionCoil);
    CoilFunction = 2;
    // a new evaporator starts without duty, air states or results
    Potenza = 0;
    port = 0.0;
    Tgin = 0.0;
    Umgin = 0.0;
    Umgout = 0.0;
    PortataLiq = 0.0;
    DpAir = 0.0;
    DpLiq = 0.0;
    Velliq = 0.0;
    Velgas = 0.0;
    TipoUmgin = 1;
    TipoPotenza = 2;
    NBatt = 1;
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
