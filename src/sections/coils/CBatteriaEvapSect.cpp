#include "sections/coils/CBatteriaEvapSect.h"

#include "app/AppGlobals.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/SectionUnit.h"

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
    // the evaporator's form counts its tubes from 2: a new coil starts on the first tube
    TipoTubo = 2;
    TipoAletta = 0;
    TipoLiq = 4;
    TipoPortLiq = 1;
    Separatore = 4;
    Ranghi = 0;
    UpdateSymbolName(true);
}

int CBatteriaEvapSect::DrawSection(QPainter* painter, int left, int top, int right, int bottom, bool draw)
{
    m_symbol.picture.Load(g_DrawingsPath + (Separatore != 0 ? QStringLiteral("edsep.emf") : QStringLiteral("ed.emf")));
    return CBatteriaSect::DrawSection(painter, left, top, right, bottom, draw);
}

void CBatteriaEvapSect::GetTechnicalDescription(int start, const QString& cellText, QString& text)
{
    constexpr double kDm3PerM3 = 1000.0;
    constexpr int kTitle = 98014;
    const int code = CellCodeNumber(start, cellText);
    if (RefrigerantCodeText(code, PortataLiq, Surrisc, Sottoraff, text))
        return;
    switch (code) {
    case 26:
        text = QString::asprintf("%.0f", StringToDouble(ConnectionSize2));
        break;
    case 27:
        text = FormatNumber(Tlin, 2);
        break;
    case 28:
        text = FormatNumber(condensingTempC, 2);
        break;
    case 32:
        text = FormatNumber(DPLIQC, 2);
        break;
    case 33:
        // the refrigerant is no water and glycol
        text.clear();
        break;
    case 271:
        text = QString::asprintf("%.2f", RappST);
        break;
    case 281:
        text = QString::asprintf("%.1f", InternalVolume * kDm3PerM3);
        break;
    case kTitle:
        text = SheetTitle(kTitle);
        break;
    default:
        CBatteriaSect::GetTechnicalDescription(start, cellText, text);
        break;
    }
}

void CBatteriaEvapSect::BuildPriceItems()
{
    CBatteriaSect::BuildPriceItems();
    if (!m_pUnit)
        return;
    double weightKg = 0.0;
    const double areaM2 = m_pUnit->DrainPanAreaM2(m_nPosition, GetLength());
    priceInfo pan(m_pUnit->GetOwnDrainPanPrice(MATBAC, areaM2, weightKg));
    pan.description = DrainPanText();
    m_price.lines.append(pan);
}

QList<HeldInput> CBatteriaEvapSect::HeldInputs() const
{
    return RefrigerantCoilInputs()
           + QList<HeldInput>{{DutyField(), DesignValue},
                              {CondensingTempField(), condensingTempC},
                              {SuperheatField(), Surrisc},
                              {SubcoolingField(), Sottoraff}};
}
