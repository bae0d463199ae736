/*
 * Models an access section that varies its picture by what precedes it and fills its data sheet
 * from accessory choices. Its single price line is rebuilt from the section's length and the
 * unit's drain pan material.
 */
#include "sections/other/CIspezione.h"

#include "app/AppGlobals.h"
#include "app/InterfaceText.h"
#include "offer/UnitRow.h"
#include "sections/base/SectionUnit.h"

namespace {

// after a section shorter than this the inspection shows its own door ("IspezioneA")
constexpr double kShortSectionMm = 30.0;

} // namespace

CIspezione::CIspezione()
    : CAccessSect(SectionType::Inspection)
{
    m_symbol.hasMenu = false;
}

void CIspezione::LoadMachineData(int idModel)
{
    // Loaded before the early return, so a repeated call for the same model still restores this
    // picture.
    m_symbol.picture.Load(g_DrawingsPath + QStringLiteral("ispezione.emf"));
    if (idModel == m_catalogue.idModelLoaded && m_state.loaded)
        return;
    m_catalogue.idModelLoaded = idModel;
    m_state.loaded = true;
}

void CIspezione::GetTechnicalDescription(int start, const QString& cellText, QString& text)
{
    text = QStringLiteral(" ");
    switch (CellCodeNumber(start, cellText)) {
    case 1:
        if (GetAccessoryValue(kPortholeKind) == kPorthole)
            text = PrintText(kPortholeText);
        break;
    case 2: {
        const int light = GetAccessoryValue(kLightKind);
        if (light == kLight)
            text = PrintText(kLightText);
        else if (light != kNoLight)
            text = PrintText(kOtherLightText);
        break;
    }
    default:
        break;
    }
}

void CIspezione::FillDetailGrid(CCoreGrid& grid)
{
    FillAccessoryGrid(grid);
}

void CIspezione::BuildPriceItems()
{
    // Resizing keeps an existing line, so its quantity survives a recomputation; only a zero
    // quantity becomes 1 below.
    m_price.lines.resize(1);
    priceInfo& line = m_price.lines[0];
    if (!UnitHasDrainPans()) {
        // Clears the results of an earlier computation, so no old price or weight remains once the
        // unit has no drain pans.
        line.price = Currency();
        drainPanWeightKg = 0.0;
        return;
    }
    const double areaM2 = Offer().DrainPanAreaM2(m_nPosition, GetLength());
    line.price = m_pUnit->GetDrainPanPrice(Offer().Unit().m_nDrainPanMaterial, areaM2, drainPanWeightKg);
    if (line.quantity == 0.0)
        line.quantity = 1.0;
}

QString CIspezione::SymbolStem() const
{
    CBaseSect* previous = Offer().GetPrevSection(m_nPosition, 1);
    // The limit is exclusive: 25 mm before gives "IspezioneA", exactly 30 mm gives "Ispezione". A
    // junction not yet loaded reports -1 and so counts as short.
    const bool afterShortSection = previous && previous->GetLength() < kShortSectionMm;
    return IsAtRowStart() || afterShortSection ? QStringLiteral("IspezioneA") : QStringLiteral("Ispezione");
}
