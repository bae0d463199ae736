/*
 * Picks a heat wheel for a rotary section by asking the recovery engine about one candidate
 * diameter after another. Calculate checks the design, drops the old rows, turns each diameter
 * into a request and each accepted solution into a row, then sorts by price and hands one index to
 * Choose. Choose copies that row into the section and passes the design air on to the unit's air
 * treatment. A preset or an accessory change runs the same path again, while restored rows bypass
 * the engine and leave the section's wheel alone.
 */
#include "sections/recovery/WheelSelection.h"

#include "air/CGas.h"
#include "air/UnitFactors.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/SectionChangedNotifier.h"
#include "sections/base/SectionUnit.h"
#include "sections/recovery/CRecupRotativoSect.h"
#include "sections/recovery/RecoveryEngine.h"
#include "sections/recovery/RecoverySelectionRules.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numeric>

namespace {

// Entries of the wheel's request that the program's library does not read; the request carries
// them all the same, with these values.
namespace WheelRequest {
// These numbers are positions in the request, not the values sent; BuildInput writes the values at
// its end.
constexpr int AmbientPressure = 20;
constexpr int Reserved22 = 22;
constexpr int Reserved24 = 24;
constexpr int Reserved25 = 25;
constexpr int Reserved26 = 26;
constexpr int Reserved27 = 27;
constexpr int Reserved28 = 28;
constexpr int Reserved29 = 29;
constexpr int Reserved32 = 32;
constexpr int Reserved33 = 33;
} // namespace WheelRequest

// Why no wheel was chosen: no flow on a side, no candidate diameter of the model, and no candidate
// that meets the least efficiency (%1, %) within the most pressure drop (%2, Pa).
constexpr int kNoFlowText = 908600;
constexpr int kNoCandidateText = 908601;
constexpr int kNoWheelMeetsText = 908602;

// the outlet humidities are read back at the library's rounded pressure
constexpr double kOutletPressureBar = 1.013;
constexpr double kRotorSpeedRpm = 12.0;
constexpr double kMatrixDepthM = 0.2;
constexpr double kFrameAllowanceMm = 50.0;
// the casing around a wheel is 220 mm wider than the wheel
constexpr int kCasingAllowanceMm = 220;
// wheels above 2500 mm come with a segmented rotor
constexpr int kLargestUndividedWheelMm = 2500;
constexpr double kUndividedRotor = 1.0;
constexpr double kSegmentedRotor = 5.0;
constexpr double kWiderCasing = 2.0;


constexpr int kCasingDepthMm = 290;
constexpr int kRotorSpeedCode = 12;
constexpr double kPriceAllowance = 1.08;
// below this inlet difference, K, the temperature efficiency is the library's own ratio
constexpr double kLeastInletDifferenceK = 0.01;

// Pairs an accessory value with the number the request carries for it. The order within a table is
// free as long as no value appears twice, since the search stops at the first match.
struct OptionEntry
{
    int value;
    double entry;
};

// The wave height of the matrix by option 253, mm.
constexpr OptionEntry kWaveHeights[] = {{674, 2.0}, {673, 1.7}, {742, 1.5}, {743, 2.7}, {760, 1.65}};
// The library's rotor code by option 254.
constexpr OptionEntry kRotorCodes[] = {{675, 0.0},  {736, 1.0}, {676, 2.0}, {677, 5.0},  {735, 10.0}, {737, 6.0},
                                       {738, 4.0},  {99999, 7.0}, {740, 8.0}, {741, 11.0}, {739, 12.0}};

// The entry of a chosen value; 0 when the table does not list it.
template <std::size_t N>
double EntryOf(const OptionEntry (&table)[N], int value)
{
    const auto it = std::find_if(std::begin(table), std::end(table), [value](const OptionEntry& e) { return e.value == value; });
    return it == std::end(table) ? 0.0 : it->entry;
}

RecoveryMessage NoWheelMeets(const CRecupRotativoSect& s)
{
    return RecoveryMessage(kNoWheelMeetsText, {s.m_design.minEfficiencyPct, s.m_design.maxPressureDropPa});
}

double Flag(bool on)
{
    return on ? 1.0 : 0.0;
}

} // namespace

// Section and engine are held by reference, so both must outlive the selection.
WheelSelection::WheelSelection(CRecupRotativoSect& section, RecoveryEngine* engine)
    : m_section(section), m_engine(engine ? *engine : RecoveryEngine::Program())
{
}

RecSelInput WheelSelection::BuildInput(int diameterMm) const
{
    const CRecupRotativoSect& s = m_section;
    // The section must have a unit here. Calculate makes sure of it before building a request; a
    // direct caller has to do the same.
    const SectionUnit& offer = *s.m_pUnit;
    const CGas gas;
    const double panelMm = offer.PanelThicknessFromCode(SectionUnit::kOwnPanelCode);
    const double unitWidthMm = offer.GetWidth(SectionUnit::kSupplyPart);
    const double casingWidthMm = diameterMm + kCasingAllowanceMm;
    // The limit itself still counts as undivided: 2500 mm sends rotor build 1 and large-rotor flag
    // 0, 2501 mm sends 5 and 1.
    const bool largeWheel = diameterMm > kLargestUndividedWheelMm;

    RecSelInput in{};
    in[RecIn::Kind] = RecIn::WheelKind;
    // The section keeps its flows per second and the request wants them per hour: 2.5 m³/s goes
    // out as 9000 m³/h.
    in[RecIn::ExhaustFlow] = s.m_design.exhaustFlowM3s * kSecondsPerHour;
    in[RecIn::ExhaustPressure] = kStandardPressureBar;
    in[RecIn::ExhaustTemperature] = s.m_design.exhaustTempC;
    // The section holds relative humidity but the request takes a humidity ratio, so it is
    // converted at the same temperature and pressure that are sent for this side.
    in[RecIn::ExhaustHumidity] = gas.GetHumidityRatio(s.m_design.exhaustTempC, s.m_design.exhaustRelHumidityPct,
                                                         kStandardPressureBar);
    in[RecIn::SupplyFlow] = s.m_design.outdoorFlowM3s * kSecondsPerHour;
    in[RecIn::SupplyPressure] = kStandardPressureBar;
    in[RecIn::SupplyTemperature] = s.m_design.outdoorTempC;
    in[RecIn::SupplyHumidity] = gas.GetHumidityRatio(s.m_design.outdoorTempC, s.m_design.outdoorRelHumidityPct,
                                                        kStandardPressureBar);
    in[RecIn::WheelDiameter] = diameterMm;
    in[RecIn::RotorSpeed] = kRotorSpeedRpm;
    in[RecIn::WaveHeight] = EntryOf(kWaveHeights, s.GetAccessoryValue(CRecupRotativoSect::kWaveHeightOption));
    in[RecIn::MatrixDepth] = kMatrixDepthM;
    in[RecIn::MaxPressureDrop] = s.m_design.maxPressureDropPa;
    in[RecIn::MinEfficiency] = s.m_design.minEfficiencyPct;
    in[RecIn::PriceFactor] = CRecupRotativoSect::FactorKe();
    in[RecIn::RotorCode] = EntryOf(kRotorCodes, s.GetAccessoryValue(CRecupRotativoSect::kRotorTypeOption));
    in[RecIn::RotorBuild] = largeWheel ? kSegmentedRotor : kUndividedRotor;
    in[RecIn::FreeHeight] = s.SpannedHeight();
    // The panel counts for the casing width but not for the wider-casing entry below. A 1200 mm
    // wheel needs 1420 mm: in a unit 1400 mm wide with a 50 mm panel the width sent is 1450, yet
    // the entry is 2 because 1400 is less than 1420.
    in[RecIn::CasingWidth] = std::max(unitWidthMm + panelMm, casingWidthMm);
    in[RecIn::LargeRotor] = Flag(largeWheel);
    in[RecIn::FrameAllowance] = kFrameAllowanceMm;
    in[RecIn::WiderCasing] = unitWidthMm < casingWidthMm ? kWiderCasing : 0.0;
    in[RecIn::PurgeSector] =
        Flag(s.GetAccessoryValue(CRecupRotativoSect::kPurgeOption) == CRecupRotativoSect::kWithPurgeSector);
    // Each extra has its own ticked value, the first one plus i. The loop relies on the options,
    // their ticked values and the request entries all running in the same consecutive order.
    for (int i = 0; i < CRecupRotativoSect::kExtraOptions; ++i) {
        const bool ticked = s.GetAccessoryValue(CRecupRotativoSect::kFirstExtraOption + i)
                            == CRecupRotativoSect::kFirstExtraTicked + i;
        in[std::size_t(RecIn::FirstWheelExtra + i)] = Flag(ticked);
    }

    in[WheelRequest::AmbientPressure] = kStandardPressureBar;
    in[WheelRequest::Reserved22] = 0.0;
    in[WheelRequest::Reserved24] = 2.0;
    in[WheelRequest::Reserved25] = 0.0;
    in[WheelRequest::Reserved26] = 1.0;
    in[WheelRequest::Reserved27] = 0.0;
    in[WheelRequest::Reserved28] = 1.0;
    in[WheelRequest::Reserved29] = 0.0;
    in[WheelRequest::Reserved32] = 1.0;
    in[WheelRequest::Reserved33] = 1.0;
    return in;
}

int WheelSelection::WheelPrice(double priceValue, int diameterMm)
{
    // Truncating twice is part of the price. A value of 100 with a factor of 1.239 gives 123.9,
    // cut to 123, then 132.84, cut to 132; a single cut at the end would give 133.
    const double factored = std::trunc(priceValue * CRecupRotativoSect::PriceFactor(diameterMm));
    return TruncateToInt32(factored * kPriceAllowance);
}

sRecup WheelSelection::BuildRow(const RecRecord& out, const QString& modelName) const
{
    const CRecupRotativoSect& s = m_section;
    const CGas gas;
    const auto round1 = [](double value) { return RoundToDecimals(value, 1); };

    sRecup row;
    // The diameter comes from the solution, not from the request, and the price factor and the
    // copy further down use it, so it must be set first.
    row.diameterMm = TruncateToInt32(out[RecOut::SizeEcho]);
    row.unitWidthMm = TruncateToInt32(s.m_pUnit->GetWidth(SectionUnit::kSupplyPart));
    row.casingDepthMm = kCasingDepthMm;
    row.side2PressureDropPa = out[RecOut::SupplyPressureDropCopy];
    row.side3PressureDropPa = out[RecOut::ExhaustPressureDropCopy];
    row.libraryValue2 = out[RecOut::SupplyPressureDrop];
    row.libraryValue9 = out[RecOut::ExhaustPressureDrop];
    row.libraryValue5 = out[RecOut::TemperatureRatio];
    row.libraryValue22 = out[RecOut::SupplyFaceVelocityCopy];
    row.libraryValue38 = out[RecOut::ExhaustFaceVelocityCopy];
    row.libraryValue39 = out[RecOut::HumidityEfficiency];
    row.libraryValue40 = out[RecOut::CarryOver];
    row.libraryValue35 = out[RecOut::MotorPower];
    row.dryEfficiencyPct = out[RecOut::ThermalEfficiency];
    row.libraryValue59 = out[RecOut::TransferUnits];
    row.libraryValue64 = out[RecOut::MatrixCapacityRatio];
    row.libraryValue65 = out[RecOut::LatentPower];
    row.firstPowerKw = out[RecOut::TotalPower] / 1000.0;
    row.secondPowerKw = out[RecOut::SensiblePower] / 1000.0;
    row.wheelPrice = WheelPrice(out[RecOut::Price], row.diameterMm);
    row.wheelWeightKg = out[RecOut::Weight];
    row.supplyTempC = round1(out[RecOut::SupplyOutletTemperature]);
    // Worked out from the unrounded outlet state; only the resulting humidity is rounded to one
    // decimal.
    row.exhaustLeavingRhPct = round1(gas.GetRHFromHumidity(out[RecOut::ExhaustOutletTemperature],
                                                           out[RecOut::ExhaustOutletHumidity], kOutletPressureBar));
    row.supplyRhPct = round1(gas.GetRHFromHumidity(out[RecOut::SupplyOutletTemperature],
                                                   out[RecOut::SupplyOutletHumidity], kOutletPressureBar));
    // Equal inlet temperatures leave nothing to divide by: the library's ratio stands for it.
    const double inletDifference = std::fabs(s.m_design.exhaustTempC - s.m_design.outdoorTempC);
    // Uses the unrounded outlet temperature. With −10 °C outdoors, 20 °C exhaust and 12.5 °C at
    // the supply outlet: 100 × 22.5 / 30 = 75 %. The absolute values let it hold for outdoor air
    // warmer than the exhaust too.
    row.temperatureEfficiencyPct =
        inletDifference < kLeastInletDifferenceK
            ? out[RecOut::TemperatureRatio]
            : 100.0 * std::fabs(out[RecOut::SupplyOutletTemperature] - s.m_design.outdoorTempC) / inletDifference;
    row.exhaustLeavingTempC = round1(out[RecOut::ExhaustOutletTemperature]);
    row.modelName = modelName;
    row.one = 1;
    // The copies read fields of the row itself, so they must stay below the assignments they
    // repeat.
    row.diameterCopyMm = row.diameterMm;
    row.rotorSpeedCode = kRotorSpeedCode;
    row.supplyTempCopyC = row.supplyTempC;
    row.libraryValue5Copy = row.libraryValue5;
    row.firstPowerCopyKw = row.firstPowerKw;
    return row;
}

bool WheelSelection::Calculate()
{
    CRecupRotativoSect& s = m_section;
    // Withdrawn first, so that each early return leaves the section not loaded.
    s.m_state.loaded = false;
    // Must stay ahead of Clear: a refused design keeps the earlier rows and the chosen wheel's
    // results.
    m_refusal = RefusalOf(s);
    if (!s.m_pUnit || !m_refusal.IsEmpty())
        return false;
    Clear();
    for (const int diameter : s.m_wheel.diametersMm) {
        // The first zero ends the list: 1200, 1400, 0 makes two requests, and nothing behind the
        // zero is asked for.
        if (diameter == 0)
            break;
        if (m_engine.SelectRec(BuildInput(diameter)) < 1)
            continue;
        // only the candidate's first solution
        RecRecord out{};
        m_engine.GetRecResults(1, out);
        // Any status other than 0 drops the candidate. The model name is fetched at once, because
        // the next SelectRec replaces the solutions it refers to.
        if (out[RecOut::Status] == 0.0)
            m_rows.append(BuildRow(out, m_engine.RecModelInfo(1)));
    }
    if (m_rows.isEmpty()) {
        Clear();
        // A zero in the first place means that nothing was asked; otherwise there were candidates
        // and none was accepted.
        m_refusal = s.m_wheel.diametersMm[0] == 0 ? RecoveryMessage(kNoCandidateText) : NoWheelMeets(s);
        NotifySectionChanged();
        return false;
    }
    SortByPrice();
    // A choice that no longer exists (a reload, fewer wheels passed) takes the cheapest, as a new
    // section does: kept, it would leave the section complete with the cleared price and drops.
    int chosen = s.m_wheel.chosenIndex;
    // The index counts accepted rows, not candidate diameters: an earlier choice of 3 falls
    // outside when only two rows remain. The price order has a front here because the case without
    // rows has returned above.
    if (chosen < 0 || chosen >= m_rows.size())
        chosen = m_priceOrder.front();
    Choose(chosen);
    s.m_state.loaded = true;
    // Choose has already notified, but with the loaded flag still false; this second call lets
    // listeners see it set.
    NotifySectionChanged();
    return true;
}

bool WheelSelection::ShowRestoredRows()
{
    std::optional<QList<sRecup>>& restored = m_section.m_restoredWheels;
    if (!restored)
        return false;
    m_rows = std::move(*restored);
    // An optional that was moved from still holds a value, so the reset is what makes a second
    // call return false.
    restored.reset();
    SortByPrice();
    m_refusal.Clear();
    m_warning.Clear();
    RecoverySelectionRules::AddEfficiencyWarning(m_section.m_wheel.chosen.dryEfficiencyPct, m_warning);
    return true;
}

void WheelSelection::SortByPrice()
{
    m_priceOrder.resize(m_rows.size());
    // Indexes are sorted instead of the rows, because the section's chosen index points into the
    // candidate order. Prices of 500, 300 and 300 give the order 1, 2, 0.
    std::iota(m_priceOrder.begin(), m_priceOrder.end(), 0);
    std::stable_sort(m_priceOrder.begin(), m_priceOrder.end(),
                     [this](int a, int b) { return m_rows[a].wheelPrice < m_rows[b].wheelPrice; });
}

RecoveryMessage WheelSelection::RefusalOf(const CRecupRotativoSect& s)
{
    if (s.m_design.outdoorFlowM3s <= 0.0 || s.m_design.exhaustFlowM3s <= 0.0)
        return RecoveryMessage(kNoFlowText);
    // No wheel can stay below a negative limit, so the text is the one for candidates that all
    // failed. A limit of exactly 0 still goes to the engine.
    if (s.m_design.maxPressureDropPa < 0.0)
        return NoWheelMeets(s);
    return {};
}

void WheelSelection::Clear()
{
    m_rows.clear();
    m_priceOrder.clear();
    // Only the fields below are reset. The model name, diameter and efficiencies stay, and so does
    // the chosen index, which Calculate reads afterwards to find the earlier choice again.
    sRecup& chosen = m_section.m_wheel.chosen;
    chosen.one = -1;
    chosen.supplyTempC = 0.0;
    chosen.supplyRhPct = 0.0;
    chosen.libraryValue5 = 0.0;
    chosen.firstPowerKw = 0.0;
    chosen.side2PressureDropPa = 0.0;
    chosen.side3PressureDropPa = 0.0;
    chosen.wheelPrice = 0;
}

void WheelSelection::Choose(int index)
{
    CRecupRotativoSect& s = m_section;
    // Stored even when no row has this index, so −1 is recorded while the wheel's data stays.
    s.m_wheel.chosenIndex = index;
    if (index >= 0 && index < m_rows.size()) {
        s.m_wheel.chosen = m_rows[index];
        if (s.m_pUnit) {
            // the dampers pass the flows the wheel was chosen for
            s.UpdateDamperSizes(0);
            RecoverySelectionRules::WriteTreatmentAir(*s.m_pUnit, s);
        }
    }
    if (s.m_pUnit) {
        s.m_pUnit->UpdateViews(1, 1);
        s.m_pUnit->UpdateViews(0, 0);
    }
    NotifySectionChanged();
    // The warning is emptied first because the rule only appends a line, and only below the
    // efficiency limit; old lines would otherwise remain.
    m_warning.Clear();
    RecoverySelectionRules::AddEfficiencyWarning(s.m_wheel.chosen.dryEfficiencyPct, m_warning);
}

void WheelSelection::ApplyPreset(int index)
{
    RecoverySelectionRules::ApplyPreset(m_section, index);
    // Runs for an index outside the list too: the zone has then changed, the temperature has not.
    Calculate();
}

void WheelSelection::OnAccessoryChanged(int kind, int value)
{
    CRecupRotativoSect& s = m_section;
    // The section must take the value before the calculation, since the request reads the
    // accessories back from it.
    s.OnAccessoryChanged(kind, value);
    // Emptied here because Calculate does not clear the name, and a refused design returns before
    // it resets anything.
    s.m_wheel.chosen.modelName.clear();
    s.m_wheel.chosen.one = -1;
    Calculate();
    // Done whether or not a wheel was found.
    if (s.m_pUnit)
        s.m_pUnit->ResetPriceTotal();
}
