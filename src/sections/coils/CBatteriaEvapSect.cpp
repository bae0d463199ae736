#include "sections/coils/CBatteriaEvapSect.h"

#include "app/AppGlobals.h"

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

int CBatteriaEvapSect::DrawSection(QPainter* painter, int left, int top, int right, int bottom, bool draw)
{
    m_emfSymbol.Load(g_DrawingsPath + (Separatore != 0 ? QStringLiteral("edsep.emf") : QStringLiteral("ed.emf")));
    return CBatteriaSect::DrawSection(painter, left, top, right, bottom, draw);
}
