/*
 * Turns the water coil into an evaporator by replacing what a refrigerant makes different: start
 * values, picture, data-sheet codes, form inputs and price lines. Sheet codes pass through three
 * stages, first the one shared by refrigerant coils, then the evaporator's own, last the water
 * coil's. Pricing adds the drain pan after the coil's own lines.
 */
#include "sections/coils/CBatteriaEvapSect.h"

#include "app/AppGlobals.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/SectionUnit.h"

CBatteriaEvapSect::CBatteriaEvapSect()
{
    ApplyKind(SectionType::DirectExpansionCoil);
    inputs.function = 2;
    // Cleared before the start values below are set, so that the clearing cannot wipe them.
    ClearDutyAndResults();
    options.auxChoice = 1;
    rating.circuits = 0;
    rating.outletAirTempC = -26.0;
    inputs.fluidInletTempC = 4.0;
    options.finPitchMm = 2.5;
    options.geometry = 113;
    // the evaporator's form counts its tubes from 2: a new coil starts on the first tube
    options.tubeKind = 2;
    options.finKind = 0;
    inputs.fluidCode = 4;
    inputs.fluidSideKind = 1;
    options.separatorKind = 4;
    rating.rows = 0;
    UpdateSymbolName(true);
}

int CBatteriaEvapSect::DrawSection(QPainter* painter, int left, int top, int right, int bottom, bool draw)
{
    // Chosen again at each drawing, since the separator can change between two drawings.
    m_symbol.picture.Load(g_DrawingsPath + (options.separatorKind != 0 ? QStringLiteral("edsep.emf") : QStringLiteral("ed.emf")));
    return CBatteriaSect::DrawSection(painter, left, top, right, bottom, draw);
}

void CBatteriaEvapSect::GetTechnicalDescription(int start, const QString& cellText, QString& text)
{
    constexpr double kDm3PerM3 = 1000.0;
    constexpr int kTitle = 98014;
    const int code = CellCodeNumber(start, cellText);
    // The shared refrigerant codes are answered first; a case below for one of them would not be
    // reached.
    if (RefrigerantCodeText(code, rating.fluidFlowLh, refrigerant.superheatK, refrigerant.subcoolingK, text))
        return;
    switch (code) {
    case 26:
        text = QString::asprintf("%.0f", StringToDouble(rating.secondConnectionSize));
        break;
    case 27:
        text = FormatNumber(inputs.fluidInletTempC, 2);
        break;
    case 28:
        text = FormatNumber(refrigerant.condensingTempC, 2);
        break;
    case 32:
        text = FormatNumber(refrigerantRating.refrigerantDropK, 2);
        break;
    case 33:
        // the refrigerant is no water and glycol
        text.clear();
        break;
    case 271:
        text = QString::asprintf("%.2f", rating.sensibleRatio);
        break;
    // The volume is kept in m³ and printed in dm³: 0.0125 gives 12.5.
    case 281:
        text = QString::asprintf("%.1f", rating.internalVolumeM3 * kDm3PerM3);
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
    // The pan's area comes from the unit, so a coil outside a unit is priced without its pan.
    if (!m_pUnit)
        return;
    double weightKg = 0.0;
    const double areaM2 = m_pUnit->DrainPanAreaM2(m_nPosition, GetLength());
    priceInfo pan(m_pUnit->GetOwnDrainPanPrice(options.drainPanMaterial, areaM2, weightKg));
    pan.description = DrainPanText();
    m_price.lines.append(pan);
}

QList<HeldInput> CBatteriaEvapSect::HeldInputs() const
{
    // The condensing temperature is the evaporator's own field, not the water coil's fluid-side
    // value.
    return RefrigerantCoilInputs()
           + QList<HeldInput>{{DutyField(), inputs.dutyValue},
                              {CondensingTempField(), refrigerant.condensingTempC},
                              {SuperheatField(), refrigerant.superheatK},
                              {SubcoolingField(), refrigerant.subcoolingK}};
}
