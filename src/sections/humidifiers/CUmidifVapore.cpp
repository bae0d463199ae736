/*
 * Calculates steam and atomising humidifiers, with the chosen variant deciding the path. A new
 * choice passes through OnAccessoryChanged to SetUpVariant, which drops the old design and then
 * designs an atomiser or recalculates a steam variant. ComputeHumidifier works the outlet out from
 * the steam flow, or first derives that flow from the efficiency, and then designs the atomisers
 * from the result. The steps share duty, feed, equipment and design; the flow in feed and the one
 * printed in the texts are changed together. A design that is not valid leaves the variants that
 * need one incomplete and without a pressure drop.
 */
#include "sections/humidifiers/CUmidifVapore.h"

#include "app/AppDatabases.h"
#include "app/AppGlobals.h"
#include "offer/OfferSession.h"
#include "offer/UnitRow.h"
#include "platform/db/CDBCmdBase.h"
#include "platform/db/CRowset.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/SectionChangedNotifier.h"
#include "sections/base/SectionUnit.h"

#include <algorithm>
#include <cmath>

namespace {

// Columns of a PRODUTTORI row and of a LANCE_UMIDIFICAZIONE row, by position.
constexpr int kProducerLances = 2;
constexpr int kProducerDiameter = 4;
constexpr int kProducerMaterial = 6;
constexpr int kProducerModel = 7;
constexpr int kProducerOutput = 9;
constexpr int kProducerMeasures = 10;   // three of them
constexpr int kLanceLength = 2;

// A producer's lances are of this kind.
constexpr int kProducerLanceKind = 2;
// The 54 mm AISI 316 lance is not made shorter than this, mm.
constexpr int kWideLanceMaterial = 2;
constexpr int kWideLanceDiameter = 3;
constexpr int kWideLanceShortest = 850;

constexpr quint8 kIncomplete = 1;

// the steam an outlet aim may take, g per kg of dry air (above any air's saturation at the
// humidifier's temperatures), and how finely the aim is met
constexpr double kMostHumidityIncreaseGPerKg = 200.0;
constexpr double kIncreaseResolutionGPerKg = 1e-4;
constexpr double kFlowResolutionKgh = 1e-6;
constexpr int kNoError = 0;
// a variant just chosen, not yet calculated
constexpr int kNotCalculated = -1;

constexpr int kGeneratorSetup = 1;
constexpr int kProducerSetup = 2;

// Plain steam (209) and no choice at all (-1) are not in this list, so for them a missing design
// does not stand in the way of completeness.
bool NeedsDesign(int variant)
{
    return variant == CUmidificatore::kResistanceSteam || variant == CUmidificatore::kNetworkSteam
           || variant == CUmidifVapore::kCompressedAirAtomiser
           || variant == CUmidifVapore::kHighPressureAtomiser;
}

} // namespace

CUmidifVapore::CUmidifVapore()
    : CUmidificatore(SectionType::SteamHumidifier)
{
    m_symbol.picture.Load(g_DrawingsPath + QStringLiteral("vapore1000.emf"));
    // Starting choices for a new section; the circuits and the nozzle size go into the
    // high-pressure design as they stand here until changed.
    atomiserChoice.nozzleCircuits = 4;
    atomiserChoice.nozzleSize = 1;
    atomiserChoice.pumpDamping = 1;
    equipment.kitType = 1;
}

int CUmidifVapore::Variant() const
{
    return GetAccessoryValue(kVariantKind);
}

bool CUmidifVapore::IsSteamVariant(int variant)
{
    return variant == kPlainSteam || variant == kResistanceSteam || variant == kNetworkSteam;
}

int CUmidifVapore::SteamSetupOf(int variant)
{
    if (variant == kPlainSteam || variant == kResistanceSteam)
        return kGeneratorSetup;
    return variant == kNetworkSteam ? kProducerSetup : 0;
}

void CUmidifVapore::OnAccessoryChanged(int kind, int value)
{
    // SetUpVariant uses m_pUnit without testing it, so the test has to stay here. While a unit
    // loads, a setup would clear the stored steam flow.
    if (kind == kVariantKind && m_pUnit && !m_pUnit->Session().m_bLoading)
        SetUpVariant(value);
    CUmidificatore::OnAccessoryChanged(kind, value);
}

void CUmidifVapore::SetUpVariant(int variant)
{
    // The design belongs to the variant just left. Until a new one is made, LacksDesign reports
    // the section as incomplete.
    design.valid = false;
    SetCalcError(kNotCalculated);
    m_pUnit->ResetPriceTotal();
    const bool atomiser = variant == kCompressedAirAtomiser || variant == kHighPressureAtomiser;
    if (atomiser) {
        feed.steamFlowKgh = 0.0;
        printedSteamFlowKgh = 0.0;
        // Cleared before the design, not after it: choosing the atomising heads may set the
        // catalogue error, which has to survive.
        SetCalcError(kNoError);
        if (variant == kHighPressureAtomiser)
            DesignHighPressureAtomiser();
        else
            DesignCompressedAirAtomiser();
        return;
    }
    const int setup = SteamSetupOf(variant);
    // Without a steam setup or without air there is nothing to calculate, and the section stays
    // marked as not calculated.
    if (setup == 0 || m_pUnit->GetAirFlow(m_nPosition) == 0)
        return;
    // only the resistance generator waits for its calculation to be set up
    if (variant != kResistanceSteam)
        SetCalcError(kNoError);
    // Compared before the new setup is stored. Going from 209 to 210 stays within setup 1 and
    // keeps the steam flow; going from 210 to 306 changes 1 to 2 and clears it, so that the next
    // calculation derives a flow from the efficiency.
    if (equipment.steamSetup != setup) {
        feed.steamFlowKgh = 0.0;
        printedSteamFlowKgh = 0.0;
        if (variant == kNetworkSteam)
            producerUnit.listPlace = 0;
    }
    equipment.steamSetup = setup;
    // A duty that was never calculated has nothing to repeat; the setup alone is kept for the
    // first calculation.
    if (!duty.calculated)
        return;
    // Only the "not calculated" mark is lifted, so an error that the calculation itself set
    // remains visible.
    if (Calculate() && GetCalcError() == kNotCalculated)
        SetCalcError(kNoError);
    // the fans choose against the drop of the humidifier as now calculated
    m_pUnit->UpdateViews(m_nPosition < m_pUnit->GetSplitIndex(), m_place.onTop);
}

double CUmidifVapore::DryAirFlowKgh() const
{
    const double airFlowM3h = m_pUnit ? m_pUnit->GetAirFlow(m_nPosition) : 0.0;
    if (airFlowM3h <= 0.0)
        return 0.0;
    const CGas gas;
    const double p = kHumidifierPressureBar;
    // the air flow is humid air at the inlet state; the humidity ratio counts on its dry part
    const double humidAirKgh = airFlowM3h * gas.GetDensity(duty.inletTempC, duty.inletRelHumidityPct, p);
    // The humidity ratio is in g per kg of dry air, hence the division by 1000. For example, 12000
    // kg/h of humid air at 8 g/kg hold 12000 / 1.008, about 11905 kg/h of dry air.
    return humidAirKgh / (1.0 + gas.GetHumidityRatio(duty.inletTempC, duty.inletRelHumidityPct, p) / 1000.0);
}

double CUmidifVapore::SteamHumidityIncrease(double steamFlowKgh) const
{
    const double dryAirKgh = DryAirFlowKgh();
    // The inverse of SteamFlowKgh: 60 kg/h of steam into 12000 kg/h of dry air add 5 g/kg. The
    // test keeps a section without air from dividing by zero.
    return dryAirKgh > 0.0 ? steamFlowKgh / dryAirKgh * 1000.0 : 0.0;
}

double CUmidifVapore::WaterTakenUpKgh() const
{
    return RoundToDecimals(DryAirFlowKgh() * duty.outlet.addedGPerKg / 1000.0, 2);
}

double CUmidifVapore::SteamFlowKgh(double humidityIncreaseGPerKg) const
{
    return DryAirFlowKgh() * humidityIncreaseGPerKg / 1000.0;
}

double CUmidifVapore::SteamOutputKgh() const
{
    // The output is 0 until SelectProducerAndLance has read a producer, and callers take 0 as "no
    // limit".
    return Variant() == kNetworkSteam ? std::max(producerUnit.steamOutputKgh, 0.0) : 0.0;
}

double CUmidifVapore::SteamByEfficiencyKgh() const
{
    // Works on a copy, so asking for this figure leaves the section's calculated outlet alone. The
    // leading :: reaches the free function that the member of the same name hides.
    HumidifierDuty byEfficiency = duty;
    if (!::ComputeHumidifier(byEfficiency, false, HumidificationProcess::Steam))
        return 0.0;
    // Rounded to the nearest whole kg/h, so a need below 0.5 gives 0, which the caller treats like
    // no result.
    return std::round(SteamFlowKgh(byEfficiency.outlet.addedGPerKg));
}

CUmidifVapore::OutletAim CUmidifVapore::AimAtOutletHumidity(double relHumidityPct, double* neededFlowKgh)
{
    if (relHumidityPct <= duty.inletRelHumidityPct)
        return OutletAim::NotAboveInlet;
    if (relHumidityPct >= 100.0)
        return OutletAim::Saturated;
    // the outlet's humidity grows with the steam up to saturation: bisection on the increase
    const auto outletAt = [this](double increaseGPerKg) {
        // Each trial runs on its own copy without water loss, so the search does not disturb the
        // duty.
        HumidifierDuty trial = duty;
        trial.waterLossPct = 0.0;
        trial.humidityIncreaseGPerKg = increaseGPerKg;
        // A failed trial counts as 101 %, above any aim, which sends the search towards less
        // steam.
        return ::ComputeHumidifier(trial, true, HumidificationProcess::Steam) ? trial.outlet.relHumidityPct : 101.0;
    };
    double low = 0.0;
    double high = kMostHumidityIncreaseGPerKg;
    // Halving the 200 g/kg range down to 0.0001 takes 21 steps. low stays below the aim, while
    // high is the end that reaches it, unless no trial did and it is still 200.
    while (high - low > kIncreaseResolutionGPerKg) {
        const double mid = (low + high) / 2.0;
        (outletAt(mid) < relHumidityPct ? low : high) = mid;
    }
    if (outletAt(high) > 100.0)
        return OutletAim::Saturated;
    // the flow is kept in whole kg/h, as it is stored: the next one up reaches the aim
    const double flowKgh = std::ceil(SteamFlowKgh(high) - kFlowResolutionKgh);
    // Rounding up adds steam beyond the aim, 60.01 kg/h becoming 61, so the rounded flow is tested
    // for saturation again. The small amount subtracted before rounding keeps 60.0000004 at 60.
    if (outletAt(SteamHumidityIncrease(flowKgh)) > 100.0)
        return OutletAim::Saturated;
    // Handed out before the output is compared, so a caller told BeyondOutput also learns how much
    // steam the aim would take.
    if (neededFlowKgh)
        *neededFlowKgh = flowKgh;
    if (const double output = SteamOutputKgh(); output > 0.0 && flowKgh > output)
        return OutletAim::BeyondOutput;
    // Reached only after every refusal above, so a refused aim leaves both flows as they were.
    // duty.outlet is not touched here and follows with the next calculation.
    feed.steamFlowKgh = flowKgh;
    printedSteamFlowKgh = feed.steamFlowKgh;
    return OutletAim::Reached;
}

bool CUmidifVapore::ComputeHumidifier(bool givenQuantity)
{
    const int variant = Variant();
    const bool steam = IsSteamVariant(variant);
    const HumidificationProcess process = steam ? HumidificationProcess::Steam : HumidificationProcess::Adiabatic;
    bool computed = false;
    if (steam && !givenQuantity && feed.steamFlowKgh <= 0.0 && duty.HasInlet()) {
        // by its efficiency: the steam that takes, in whole kg/h as it is stored, becomes the
        // flow the section is given, and the outlet follows from it as on every later
        // calculation; a producer's humidifier gives no more than its output
        const double output = SteamOutputKgh();
        // With 80 kg/h called for and an output of 60 the flow becomes 60; with an output of 0 the
        // 80 stand. A result of 0 leaves the flow unset, and the outlet then comes straight from
        // the efficiency below.
        if (const double byEfficiency = SteamByEfficiencyKgh(); byEfficiency > 0.0) {
            feed.steamFlowKgh = output > 0.0 ? std::min(byEfficiency, output) : byEfficiency;
            printedSteamFlowKgh = feed.steamFlowKgh;
        }
    }
    // A separate test rather than an else, because the block above may just have set the flow; the
    // same call then goes on with it.
    if (steam && !givenQuantity && feed.steamFlowKgh > 0.0) {
        // the steam the generator gives is what the air gains
        HumidifierDuty fromSteam = duty;
        // The increase is written to a copy and only the outlet is taken back, so the duty's own
        // inputs stay as entered. If the calculation fails, the previous outlet stands.
        fromSteam.humidityIncreaseGPerKg = SteamHumidityIncrease(feed.steamFlowKgh);
        computed = ::ComputeHumidifier(fromSteam, true, process);
        if (computed)
            duty.outlet = fromSteam.outlet;
    } else {
        // Taken by the atomisers, by a given quantity, and by steam variants that still have no
        // flow.
        computed = ::ComputeHumidifier(duty, givenQuantity, process);
    }
    // A failed calculation also withdraws an earlier valid design. A calculation by given quantity
    // leaves the mark as it was.
    if (!givenQuantity && (variant == kResistanceSteam || variant == kNetworkSteam))
        design.valid = computed;
    // The design comes after the calculation because the water for the atomising heads is worked
    // out from the new outlet.
    if (computed && variant == kHighPressureAtomiser)
        DesignHighPressureAtomiser();
    else if (computed && variant == kCompressedAirAtomiser)
        DesignCompressedAirAtomiser();
    return computed;
}

// --- Catalogue selections and designs ----------------------------------------------------------------

bool CUmidifVapore::SelectProducerAndLance()
{
    CDBCmdBase& catalogue = appSessions().m_dbMacchine;
    CRowset producer;
    if (!catalogue.query(QStringLiteral("SELECT * FROM PRODUTTORI WHERE IDPRODUTTORE = ?"), {equipment.producerId},
                         producer)
        || !producer.hasRow()) {
        // Error and loaded mark are set together on both failing paths, so that the section does
        // not pass for loaded with a producer that was not found.
        SetCalcError(kCatalogueError);
        m_state.loaded = false;
        return false;
    }
    // Read before the lance is looked up, since the material and the diameter taken from this row
    // select the lance.
    lances.producerCount = producer.toLong(kProducerLances);
    lances.diameterCode = producer.toLong(kProducerDiameter);
    lances.materialCode = producer.toLong(kProducerMaterial);
    producerUnit.model = producer.toLong(kProducerModel);
    producerUnit.steamOutputKgh = producer.toDouble(kProducerOutput);
    for (int i = 0; i < 3; ++i)
        producerUnit.cabinetMm[size_t(i)] = producer.toDouble(kProducerMeasures + i);

    // The shortest wide lance may exceed the room across the unit: with 700 mm free, material 2
    // and diameter 3 raise the limit to 850, while other lances keep 700. A limit of 900 stays as
    // it is.
    int limit = fit.longestLanceMm;
    if (lances.materialCode == kWideLanceMaterial && limit < kWideLanceShortest
        && lances.diameterCode == kWideLanceDiameter)
        limit = kWideLanceShortest;
    CRowset lance;
    // Descending order puts the longest lance that fits first: of 800, 950 and 1100 mm, a limit of
    // 1000 picks 950.
    if (!catalogue.query(QStringLiteral("SELECT * FROM LANCE_UMIDIFICAZIONE WHERE LUNG <= ? AND TIPO = ? AND MAT = ? "
                                        "AND DIAM = ? ORDER BY LUNG DESC"),
                         {limit, kProducerLanceKind, lances.materialCode, lances.diameterCode}, lance)
        || !lance.hasRow()) {
        SetCalcError(kCatalogueError);
        m_state.loaded = false;
        return false;
    }
    lances.lengthMm = lance.toLong(kLanceLength);
    m_state.loaded = true;
    // A producer's humidifier outside the supply is only reported: the section is loaded and the
    // selection still succeeds.
    SetCalcError(Variant() == kNetworkSteam && Offer().Unit().m_nProducerFlag == 0 ? kProducerNotSuppliedError : kNoError);
    return true;
}

void CUmidifVapore::DesignHighPressureAtomiser()
{
    const SectionUnit& offer = Offer();
    HighPressureAtomiserInput input;
    // The duty goes in as it stands, so the design matches the last calculation only;
    // ComputeHumidifier therefore repeats it after each success.
    input.duty = duty;
    input.nozzleCircuits = atomiserChoice.nozzleCircuits;
    input.nozzleSize = atomiserChoice.nozzleSize;
    input.airFlowM3h = offer.GetAirFlow(m_nPosition);
    input.unitWidthMm = offer.GetWidthForSection(m_nPosition);
    input.unitHeightMm = offer.GetHeightForSection(m_nPosition);
    input.panelThicknessMm = offer.GetPanelThickness();
    input.sectionLengthMm = GetLength();
    ::DesignHighPressureAtomiser(input, atomiserChoice.curveOverlapPct, design);
}

AtomisingHeadsResult CUmidifVapore::DesignCompressedAirAtomiser()
{
    // Kept in feed, where SelectAtomisingHeads reads it; that method can also be called alone for
    // a flow already there.
    feed.waterFlowKgh = WaterTakenUpKgh();
    return SelectAtomisingHeads();
}

AtomisingHeadsResult CUmidifVapore::SelectAtomisingHeads()
{
    // Cleared first, so that the incomplete mark of an earlier selection does not outlive a
    // successful one.
    SetStatusFlag(0);
    // The fraction is cut off before the query: a height of 1250.7 is asked as 1250, so a head
    // listed for 1250 still qualifies.
    const int unitHeight = TruncateToInt32(Offer().Unit().m_dUnitHeight);
    QList<AtomiserHeadRow> heads;
    CRowset rows;
    if (appSessions().m_dbMacchine.query(
            QStringLiteral("SELECT * FROM \"TESTE ATOMIZZATRICI\" WHERE ALTEZZA >= ? ORDER BY ALTEZZA"), {unitHeight},
            rows)) {
        // The rows come sorted by height, so the list handed to the design begins with the lowest
        // head that serves the unit.
        for (; rows.hasRow(); rows.moveNext())
            heads.append({rows.toLong("ALTEZZA"), rows.toDouble(3)});
    }
    const AtomisingHeadsResult result = ::SelectAtomisingHeads(feed.waterFlowKgh, unitHeight, heads, design);
    if (result != AtomisingHeadsResult::Designed)
        SetStatusFlag(kIncomplete);
    // A successful design takes back only the catalogue error; other errors, such as "not
    // calculated", are left to the code that set them.
    if (result == AtomisingHeadsResult::NoHeadForHeight)
        SetCalcError(kCatalogueError);
    else if (result == AtomisingHeadsResult::Designed && GetCalcError() == kCatalogueError)
        SetCalcError(kNoError);
    NotifySectionChanged();
    return result;
}

// --- Section contract ----------------------------------------------------------------------------------

bool CUmidifVapore::LoadGridTemplate()
{
    const int variant = Variant();
    // The name has to be set before the base class loads the template. Steam variants and a
    // section without a choice share the last layout.
    m_strLayoutFile = variant == kHighPressureAtomiser     ? QStringLiteral("umidifvaporefog.ogl")
                      : variant == kCompressedAirAtomiser ? QStringLiteral("umidifvaporeCOMP.ogl")
                                                          : QStringLiteral("umidifvapore.ogl");
    return CUmidificatore::LoadGridTemplate();
}

bool CUmidifVapore::IsComplete()
{
    // Refreshes the status flag from the design alone; what the base class finds lacking shows
    // only in the returned value. IsCompleteAsIs gives the same answer without changing the flag.
    SetStatusFlag(LacksDesign() ? kIncomplete : 0);
    return IsCompleteAsIs();
}

bool CUmidifVapore::IsCompleteAsIs() const
{
    return !LacksDesign() && CUmidificatore::IsCompleteAsIs();
}

bool CUmidifVapore::LacksDesign() const
{
    return NeedsDesign(Variant()) && !design.valid;
}

QString CUmidifVapore::RestoreStoredState()
{
    // The printed flow is taken over from the stored one, so that the texts state it before
    // anything is recalculated.
    printedSteamFlowKgh = feed.steamFlowKgh;
    // a stored or imported steam variant is set up as choosing it sets it up
    if (const int setup = SteamSetupOf(Variant()))
        equipment.steamSetup = setup;
    // The producer's data are not stored, so they are read again before the base class restores
    // the rest; the output among them caps the steam flow derived from the efficiency.
    if (Variant() == kNetworkSteam)
        SelectProducerAndLance();
    return CUmidificatore::RestoreStoredState();
}

double CUmidifVapore::GetPressureDrop()
{
    // The check also refreshes the status flag, and -1 tells the caller that there is no drop yet.
    if (!IsComplete())
        return -1.0;
    return CUmidificatore::GetPressureDrop() + GetTablePressureDrop(kLancePressureDropTable);
}

double CUmidifVapore::GetWeight()
{
    return GetSheetMetalWeight();
}

bool CUmidifVapore::NeedsPartition(bool)
{
    return false;
}

int CUmidifVapore::GetExtraRows()
{
    return 2;
}

void CUmidifVapore::FillDetailGrid(CCoreGrid&)
{
}

double CUmidifVapore::GetStoredDimension(const infoPannelliSezione*)
{
    // With frame profiles 630 mm apart this gives 580.
    return fit.frameSpacingMm - 50.0;
}

double CUmidifVapore::GetComponentOffset(const infoPannelliSezione&)
{
    return fit.firstFrameMm + 100.0;
}

void CUmidifVapore::BuildPriceItems()
{
}
