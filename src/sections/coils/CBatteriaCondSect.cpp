#include "sections/coils/CBatteriaCondSect.h"

CBatteriaCondSect::CBatteriaCondSect()
{
    ApplyKind(SectionType::CondenserCoil);
    CoilFunction = 1;
    // a new condenser starts without duty, air states or results
    Potenza = 0;
    DesignValue = 0.0;
    port = 0.0;
    Tgin = 0.0;
    Umgin = 0.0;
    Tgout = 0.0;
    Umgout = 0.0;
    PortataLiq = 0.0;
    DpAir = 0.0;
    DpLiq = 0.0;
    Velliq = 0.0;
    Velgas = 0.0;
    TipoUmgin = 1;
    TipoPotenza = 2;
    NBatt = 1;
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
