#include "sections/coils/CBatteriaCondSect.h"

#include "platform/values/NumberHelpers.h"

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

void CBatteriaCondSect::GetTechnicalDescription(int start, const QString& cellText, QString& text)
{
    switch (CellCodeNumber(start, cellText)) {
    case 14:
        // the refrigerant's flow as the rating gives it
        text = QString::asprintf("%.2f", RoundToDecimals(PortataLiq, 2));
        break;
    case 27:
        text = FormatNumber(TempCond, 2);
        break;
    case 29:
        text = FormatNumber(Surrisc, 2);
        break;
    case 30:
        text = FormatNumber(Sottoraff, 2);
        break;
    case 33:
        text = QString::asprintf("%.1f", TloutCond);
        break;
    case 35:
        text = Sigla;
        break;
    case 37:
        text = ConnectionSize + QStringLiteral(" - ") + ConnectionSize2;
        break;
    case 111:
        text = SheetTitle(m_nNameText);
        break;
    default:
        CBatteriaSect::GetTechnicalDescription(start, cellText, text);
        break;
    }
}
