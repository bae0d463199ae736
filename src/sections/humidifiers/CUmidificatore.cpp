/*
 * Takes a humidifier's duty from inlet air to outlet air and keeps it with the offer. The inlet
 * comes from a section upstream, from an input or from the stored row; the duty formulas form the
 * outlet, which the connection points and GetLeavingAir pass on. The calculated flag links the
 * steps: Calculate and LoadFromOffer set it, IsComplete reads it, and SaveToOffer writes a row
 * only for a complete section. The outlet is not a stored column, so RestoreStoredState has to
 * follow LoadFromOffer before the outlet is read. The other methods derive the lance length,
 * weights, component block and Word texts from the unit and the accessories.
 */
#include "sections/humidifiers/CUmidificatore.h"

#include "air/HumidifierFormulas.h"
#include "app/InputField.h"
#include "app/InterfaceText.h"
#include "offer/TreatmentDesign.h"
#include "offer/UnitRow.h"
#include "platform/db/CDBCmdBase.h"
#include "platform/db/CRowset.h"
#include "platform/values/NumberHelpers.h"
#include "platform/word/WordDocument.h"
#include "production/infoPannelliSezione.h"
#include "sections/base/SectionUnit.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/base/StoredColumns.h"
#include "sections/coils/CBatteriaSect.h"

#include <algorithm>
#include <memory>

namespace {

// SEZIONE_UMIDVAPORE after its row key, in table order; a real value is kept whole.
const StoredColumns<CUmidificatore>& HumidifierColumns()
{
    using H = CUmidificatore;
    using Duty = HumidifierDuty;
    using Equipment = H::Equipment;
    using Atomiser = H::AtomiserChoice;
    // The outlet is worked out again from the stored inlet, water loss and efficiency, so digits
    // lost in these columns would bring back a different outlet.
    constexpr int kWhole = kFullPrecision;
    // Built once, on the first call. The same list serves Load and Insert, so a column and its
    // member stay paired in both directions.
    static const StoredColumns<H> columns("SEZIONE_UMIDVAPORE", "IDOffer", {
        {"IdProduttore", &H::equipment, &Equipment::producerId},
        {"portataVapore", &H::feed, &H::Feed::steamFlowKgh, kWhole},
        {"posComboProduttori", &H::equipment, &Equipment::producerListPlace},
        {"tipoControllo", &H::equipment, &Equipment::controlType},
        {"tipoUmidif", &H::equipment, &Equipment::steamSetup},
        {"umrel", &H::duty, &Duty::inletRelHumidityPct, kWhole},
        {"tempin", &H::duty, &Duty::inletTempC, kWhole},
        {"deltax", &H::duty, &Duty::humidityIncreaseGPerKg, kWhole},
        {"fattsic", &H::duty, &Duty::waterLossPct, kWhole},
        {"ncircuiti", &H::atomiserChoice, &Atomiser::nozzleCircuits},
        {"portataind", &H::atomiserChoice, &Atomiser::nozzleSize},
        {"matpompa", &H::atomiserChoice, &Atomiser::pumpMaterial},
        {"smorzpompa", &H::atomiserChoice, &Atomiser::pumpDamping},
        {"sovrCurve", &H::atomiserChoice, &Atomiser::curveOverlapPct, kWhole},
        {"tipoSonda", &H::equipment, &Equipment::probeType},
        {"tipokit", &H::equipment, &Equipment::kitType},
        {"portata", &H::feed, &H::Feed::waterFlowKgh, kWhole},
        {"rendimento", &H::duty, &Duty::efficiencyPct, kWhole},
    });
    return columns;
}

// Texts of the Word paragraph: the unit material 1, 2, 3 (placeholder 164); the text of the
// humidifiers without a steam flow to state (180); the steam flow of the two steam variants (181).
constexpr int kUnitMaterialTexts[] = {103660, 103670, 103680};
constexpr int kNoSteamFlowText = 914900;
constexpr int kResistanceSteamFlowText = 103860;
constexpr int kNetworkSteamFlowText = 103850;

} // namespace

CUmidificatore::CUmidificatore(int typeCode)
    : CBaseSectGrid(typeCode)
{
    ApplyKind(typeCode);
    // the kinds' own lines fill these when they are priced
    m_price.lines.resize(2);
}

double CUmidificatore::GetMaxValuePercent()
{
    return 100.0;
}

// With false, LoadFromOffer puts back the efficiency the section had before its row was read. A
// kind whose efficiency is typed has to override this to get the stored one.
bool CUmidificatore::KeepsTypedEfficiency() const
{
    return false;
}

std::optional<CBaseSect::AirState> CUmidificatore::GetLeavingAir(bool) const
{
    return AirState{duty.outlet.tempC, duty.outlet.relHumidityPct};
}

// Walks upstream from the nearest section, and the first one that gives air decides. If the inlet
// refuses that air the search ends with false; sections further up are not tried.
bool CUmidificatore::TakeUpstreamAir()
{
    if (!m_pUnit)
        return false;
    const SectionUnit& offer = *m_pUnit;
    // the sections of the humidifier's part: from the split on, or all of a unit without one
    const int partStart = std::max(offer.Unit().m_nSplitIndex, 0);
    // Position 4 in an unsplit unit tries indexes 2, 1 and 0. For position 1 the loop starts at
    // -1, does not run, and the method returns false.
    for (int i = m_nPosition - 2; i >= partStart; --i) {
        CBaseSect* section = offer.GetSection(i);
        std::optional<AirState> air;
        if (auto* coil = dynamic_cast<CBatteriaSect*>(section)) {
            // A coil that does not heat or is not complete is passed over, and the search goes on
            // further upstream.
            if (!IsHeatingCoilTypeCode(coil->GetTypeCode()) || !coil->IsComplete())
                continue;
            // The rating is brought up to date first, because the next line reads its outlet
            // directly from the coil.
            coil->UpdateAirStates();
            air = AirState{coil->rating.outletAirTempC, coil->rating.outletRhPct};
        } else if (section) {
            // false asks for the winter state, as this air is for the winter line.
            air = section->GetLeavingAir(false);
        }
        if (!air)
            continue;
        // states taken over from other sections are kept to two decimals, as a coil takes them
        const double tempC = RoundToDecimals(air->tempC, 2);
        // Rounding comes before the range check, so the value tested is the one stored: 18.346 is
        // checked and kept as 18.35.
        const double rhPct = RoundToDecimals(air->relHumidityPct, 2);
        // both or neither: an inlet that refuses one of them keeps the state it had
        if (!InputFieldOf(Field::InletTemperature).range.Contains(tempC)
            || !InputFieldOf(Field::InletHumidity).range.Contains(rhPct))
            return false;
        return SetInput(Field::InletTemperature, tempC) && SetInput(Field::InletHumidity, rhPct);
    }
    return false;
}

bool CUmidificatore::IsComplete()
{
    // The flag is tested first, so the base's conditions count only once the duty has been
    // calculated.
    return duty.calculated && CBaseSectGrid::IsComplete();
}

bool CUmidificatore::ComputeHumidifier(bool givenQuantity)
{
    // The leading :: reaches the free function. Without it the name would find this method, which
    // hides the free one and does not accept a duty.
    return ::ComputeHumidifier(duty, givenQuantity);
}

bool CUmidificatore::Calculate()
{
    // false works from the efficiency, not from a given humidity increase. When no outlet can be
    // formed the method leaves here and the calculated flag keeps its earlier value.
    if (!ComputeHumidifier(false))
        return false;
    // An outlet formed without an inlet sets the flag to false, so the section counts as
    // incomplete although the method returns true.
    duty.calculated = duty.HasInlet();
    return true;
}

bool CUmidificatore::IsModuleBreakAfter(double moduleLength, int count)
{
    const CBaseSect* next = Offer().GetNextSection(m_nPosition, 1);
    // Both limits are strict: eight sections in a module longer than the maximum break before a
    // heating section, while seven sections, or a length exactly at the maximum, fall through to
    // the base's rule.
    if (next && SectionUnit::IsHeatingSection(next) && count > 7 && moduleLength > GetMaxModuleLength())
        return true;
    return CBaseSectGrid::IsModuleBreakAfter(moduleLength, count);
}

void CUmidificatore::ExpandTextCode(int start, const QString& cellText, QString& text)
{
    ExpandAccessoryCode(start, cellText, text);
}

void CUmidificatore::LoadMachineData(int idModel)
{
    // A repeated call for the same model ends here. The lance length depends on the unit's width,
    // so it is worked out again only for another model or after m_state.loaded was cleared.
    if (idModel == m_catalogue.idModelLoaded && m_state.loaded)
        return;
    m_catalogue.idModelLoaded = idModel;
    // a lance enters through one side wall and keeps 50 mm clear of the other
    fit.longestLanceMm = TruncateToInt32(Offer().GetWidthForSection(m_nPosition) - 50.0);
    m_state.loaded = true;
    LoadSheetMetalPieces();
}

void CUmidificatore::TakePressureDropTable(int value)
{
    const auto record = m_accessories.values.constFind(value);
    // constFind looks the value up without inserting it, so an unknown value leaves the accessory
    // records unchanged. The record's real number is cut to a whole row id.
    m_catalogue.idPressureDropRule = record == m_accessories.values.constEnd() ? 0 : TruncateToInt32(record->val1);
}

double CUmidificatore::SectionCasingSheetArea()
{
    return CasingSheetArea(Offer().GetWidthForSection(m_nPosition), GetLength());
}

double CUmidificatore::SeparatorSectionWeight(int materialClass, int sizeClass)
{
    const SectionUnit& offer = Offer();
    const int p = m_nPosition;
    const int material = offer.Unit().m_nScrews;
    // The casing sheet is weighed in the unit's own material; the two class parameters concern the
    // droplet separator alone.
    const double casingSheet =
        GetSheetMass(SectionCasingSheetArea(), material, offer.GetSheetThickness(material, 2));
    return GetSheetMetalWeight() + casingSheet
           + SeparatorWeight(materialClass, sizeClass, offer.GetInnerHeight(p), offer.GetPartValue(6, p),
                             offer.GetRowBaseWidth(p));
}

void CUmidificatore::AddConnectionPoints()
{
    if (!m_pUnit)
        return;
    // Both points are appended to the unit's shared list, inlet first. A second call would add the
    // pair again.
    m_pUnit->EditTreatment().m_arrSectionPoints.append({duty.inletTempC, duty.inletRelHumidityPct, true, false});
    m_pUnit->EditTreatment().m_arrSectionPoints.append({duty.outlet.tempC, duty.outlet.relHumidityPct, true, false});
}

void CUmidificatore::SetConnectionSide(bool flag)
{
    // Only false has an effect, and only on the inlet; the humidity increase, efficiency and water
    // loss keep their values.
    if (flag)
        return;
    duty.inletTempC = 0.0;
    duty.inletRelHumidityPct = 0.0;
}

bool CUmidificatore::LoadFromOffer(CRowset& accessoryRows, int idOffer, int idSezOfferta)
{
    if (!CBaseSectGrid::LoadFromOffer(accessoryRows, idOffer, idSezOfferta))
        return false;
    if (!m_pUnit)
        return false;
    const StoredColumns<CUmidificatore>& columns = HumidifierColumns();
    // Taken before Load, which writes straight into the members and would overwrite it.
    const double startEfficiency = duty.efficiencyPct;
    CRowset row;
    // A section without a row is not a failure: Load then succeeds and row.hasRow() is false,
    // which below leaves the duty not calculated.
    if (!columns.Load(m_pUnit->GetSession(), idSezOfferta, *this, row))
        return false;
    // rows stored before the efficiency was kept hold none: the start value stays
    if (!KeepsTypedEfficiency() || (row.hasRow() && row.isNull("rendimento")))
        duty.efficiencyPct = startEfficiency;
    // only a complete humidifier was stored with its row; one stored before a humidifier had to
    // be calculated may hold no inlet
    duty.calculated = row.hasRow() && duty.HasInlet();
    return true;
}

QString CUmidificatore::RestoreStoredState()
{
    // Calls ComputeHumidifier and not Calculate, so the calculated flag stays as LoadFromOffer set
    // it. The result is not checked: if no outlet can be formed, the base still restores its part.
    ComputeHumidifier(false);
    return CBaseSectGrid::RestoreStoredState();
}

bool CUmidificatore::SaveToOffer(int idOfferRighe, int idSezOfferta, int index, CDBCmdBase& session)
{
    if (!CBaseSectGrid::SaveToOffer(idOfferRighe, idSezOfferta, index, session))
        return false;
    // An incomplete section is saved without a humidifier row and still counts as a success. On
    // loading, the absent row marks it as not calculated.
    if (!IsComplete())
        return true;
    return HumidifierColumns().Insert(session, *this, idOfferRighe, idSezOfferta);
}

void CUmidificatore::BuildProductionParts(infoPannelliSezione& module)
{
    if (module.slot > 0)
        return;
    const CBaseSect* next = Offer().GetNextSection(m_nPosition, 1);
    // With a section of 600 and a module length of 1000 the block starts at 600 + 1050 - 100 =
    // 1550 when a coil follows, and at 1500 otherwise.
    const double x = GetLength() + (module.length + 50.0) - 100.0 - (SectionUnit::IsCoilSection(next, 0) ? 0.0 : 50.0);
    AddComponentBlock(module, x, 100.0);
}

bool CUmidificatore::AddWordSpecification(platform::word::WordDocument* document)
{
    std::unique_ptr<platform::word::WordDocument> opened;
    document = WordDocumentFor(document, opened);
    if (!document)
        return false;
    const int material = m_pUnit->Unit().m_nScrews;
    const int variant = GetAccessoryValue(kVariantKind);
    const bool steamFlow = variant == kResistanceSteam || variant == kNetworkSteam;
    // The lambda copies the document pointer, so it has to be created after WordDocumentFor has
    // set it and the null check has passed.
    const auto replace = [this, document](int n, const QString& text) {
        m_pUnit->ReplaceWordPlaceholder(*document, n, text);
    };
    replace(164, material >= 1 && material <= 3 ? PrintText(kUnitMaterialTexts[material - 1]) : QString());
    // Placeholders 180 and 181 exclude each other: the two steam variants fill 181 and empty 180,
    // and the other variants do the reverse.
    replace(180, steamFlow ? QString() : PrintText(kNoSteamFlowText));
    replace(181, variant == kResistanceSteam ? PrintText(kResistanceSteamFlowText)
                 : variant == kNetworkSteam  ? PrintText(kNetworkSteamFlowText)
                                             : QString());
    // The unit of measure goes in only where a steam flow is stated, so the other variants do not
    // print a "kg/h" without a number.
    replace(182, steamFlow ? QStringLiteral("kg/h") : QString());
    return CBaseSectGrid::AddWordSpecification(document);
}
