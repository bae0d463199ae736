/*
 * Rates a water coil that already has its rows, circuits and size again, at the inlet conditions
 * in checkInputs, and keeps what it delivers in checkResult. Calculate and RefreshInletAir are the
 * ways in; the second can first have the treatment supply the inlet air. Both end in Run, which
 * has the library rate one of the stacked coils, scales the flow and capacity back to the whole
 * stack and writes the outlet state into the unit's treatment values. Where the coil delivers more
 * than the target, checkResult is then replaced by the state that meets the target exactly.
 * Capacities are held in kcal/h, whatever unit the target has.
 */
#include "sections/coils/CoilCheck.h"

#include "air/CGas.h"
#include "air/UnitFactors.h"
#include "app/InterfaceText.h"
#include "offer/TreatmentDesign.h"
#include "platform/coillib/CoilCodes.h"
#include "platform/messages/MessageBox.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/base/SectionUnit.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/CoilLibraryError.h"
#include "sections/coils/CoilList.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace coillib;

constexpr double kWaterCoilKind = 1.0;
constexpr qint32 kCoolingFunction = 2;
// The glycol kinds of the check: the third kind sends its percentage in its own field.
constexpr qint16 kThirdGlycolKind = 2;
// Failures that leave usable results.
constexpr int kUsableResultsCode = 2101;

// The check's J per kcal, latent heat of water and specific heat of vapour in kcal/kg and
// kcal/(kg K).
constexpr double kLatentHeatKcalKg = 595.0;
constexpr double kVapourHeatKcalKgK = 0.46;

// SectionUnit::GetAirFlow: the supply part's air flow.
constexpr int kSupplyPart = 99;
// HasTreatmentKind 7 answers 2 when a heating section is followed by a second post-heating coil.
constexpr int kHeatingPairKind = 7;
constexpr int kSecondPostHeatingFollows = 2;

int StackedCoils(const CBatteriaSect& coil)
{
    // The count divides the air and fluid flows, so an unset count of 0 has to read as one coil.
    return std::max(coil.rating.stackedCoils, 1);
}

// The delivered value in the unit of the mode.
double Delivered(qint16 mode, double outletC, double capacityKcalh)
{
    switch (mode) {
    case CoilCheck::OutletAirTemperature: return outletC;
    case CoilCheck::CapacityKW: return capacityKcalh / kKcalhPerKw;
    default: return capacityKcalh;
    }
}

// The fluid leaves warmer or colder by the share of the rated capacity that the air asks for:
// the rated fluid temperature change scaled by capacity asked / capacity rated.
double FluidOutletC(const CBatteriaSect& coil, double ratedFluidOutletC, double ratedCapacityKcalh)
{
    // Without a rated capacity there is no share to scale by, so the fluid is taken to leave as it
    // entered.
    if (ratedCapacityKcalh == 0.0)
        return coil.checkInputs.fluidInletTempC;
    // The signed difference serves heating and cooling alike: fluid entering at 7 °C and rated to
    // leave at 12 °C, with half the rated capacity asked for, leaves at 7 - (7 - 12) * 0.5 = 9.5
    // °C.
    return coil.checkInputs.fluidInletTempC - (coil.checkInputs.fluidInletTempC - ratedFluidOutletC) * coil.checkResult.capacityKcalh / ratedCapacityKcalh;
}

// The air state that meets the requirement exactly, at the supply air flow V (m³/h):
// Q = V ρ Δh for the outlet temperature asked, and t_out from h_out = cp t + x (r + c_v t) for a
// capacity asked; dry air without the vapour terms.
void MeetRequirementExactly(CBatteriaSect& coil, double airFlowM3h)
{
    const CGas air;
    const double p = kHumidifierPressureBar;
    // CGas works in g/kg; x is kept in kg/kg for the enthalpy balance and multiplied by 1000 again
    // wherever it goes back to CGas. The inlet's x is also used for the outlet, so the moisture
    // content does not change here.
    const double x = air.GetHumidityRatio(coil.checkInputs.inletAirTempC, coil.checkInputs.inletRhPct, p) / 1000.0;
    const double inletEnthalpy = air.GetEnthalpyFromRH(coil.checkInputs.inletAirTempC, coil.checkInputs.inletRhPct, p);
    const double cp = air.GetSpecificHeat(coil.checkInputs.inletAirTempC, coil.checkInputs.inletRhPct, p);
    const double massFlowKgh = airFlowM3h * kStandardAirDensityKgM3;
    const bool humid = coil.checkInputs.inletRhPct > 0.0;

    if (coil.checkInputs.targetKind == CoilCheck::OutletAirTemperature) {
        coil.checkResult.outletAirTempC = coil.checkInputs.target;
        if (humid) {
            coil.checkResult.outletRhPct = air.GetRHFromHumidity(coil.checkResult.outletAirTempC, x * 1000.0, p);
            const double outletEnthalpy = air.GetEnthalpyFromRH(coil.checkResult.outletAirTempC, coil.checkResult.outletRhPct, p);
            coil.checkResult.capacityKcalh = massFlowKgh * std::abs(inletEnthalpy - outletEnthalpy) / kJoulePerKcal;
        } else {
            coil.checkResult.outletRhPct = 0.0;
            // The dry balance needs no enthalpies: mass flow times cp times the temperature
            // change, converted from J to kcal.
            coil.checkResult.capacityKcalh = std::abs(coil.checkInputs.inletAirTempC - coil.checkResult.outletAirTempC) * massFlowKgh * cp / kJoulePerKcal;
        }
        return;
    }
    // A target in kW is converted first, because the balances below and the stored capacity are in
    // kcal/h.
    const double capacityKcalh = coil.checkInputs.targetKind == CoilCheck::CapacityKW ? coil.checkInputs.target * kKcalhPerKw
                                                                          : coil.checkInputs.target;
    if (humid) {
        // The outlet enthalpy is the inlet's plus the capacity per kg of air, in J/kg. Taking off
        // the latent part x r leaves (cp + x c_v) t, which the divisor solves for t.
        coil.checkResult.outletAirTempC = (capacityKcalh / massFlowKgh * kJoulePerKcal + inletEnthalpy
                           - x * kLatentHeatKcalKg * kJoulePerKcal)
                          / (x * kJoulePerKcal * kVapourHeatKcalKgK + cp);
        coil.checkResult.outletRhPct = air.GetRHFromHumidity(coil.checkResult.outletAirTempC, x * 1000.0, p);
    } else {
        // For example, 24000 kcal/h into 10000 kg/h of air, with cp / kJoulePerKcal at 0.24,
        // raises the temperature by 10 K.
        coil.checkResult.outletAirTempC = coil.checkInputs.inletAirTempC + capacityKcalh / (massFlowKgh * cp / kJoulePerKcal);
        coil.checkResult.outletRhPct = 0.0;
    }
    coil.checkResult.capacityKcalh = capacityKcalh;
}

// Sets an offer value for the length of a call and gives the kept one back after it.
template <class Value>
class ScopedValue
{
public:
    // The old value is copied before the new one is assigned, so the destructor can restore it on
    // every way out of the scope. The object holds a reference: the value has to outlive it and
    // stay in place.
    ScopedValue(Value& value, Value during) : m_value(value), m_kept(value) { m_value = during; }
    ~ScopedValue() { m_value = m_kept; }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    Value& m_value;
    const Value m_kept;
};

bool RefuseTreatmentState()
{
    platform::showMessage(InterfaceText(CBatteriaSect::kInletAirOutOfRangeText));
    return false;
}

} // namespace

namespace CoilCheck {

// Describes one coil of the stack: 20000 m³/h over two coils is rated as 10000 m³/h each. Rows,
// circuits, finned size and fluid flow come from the last rating, so the coil must have been rated
// before.
CoilRatingInput CollectInput(const CBatteriaSect& coil)
{
    const int coils = StackedCoils(coil);
    CoilRatingInput in;
    in[CoilIn::Geometry] = coil.options.geometry;
    in[CoilIn::AirInletTemperature] = coil.checkInputs.inletAirTempC;
    in[CoilIn::InletRelativeHumidity] = coil.checkInputs.inletRhPct;
    in[CoilIn::AirFlow] = coil.inputs.airFlowM3h / coils;
    in[CoilIn::Rows] = coil.rating.rows;
    in[CoilIn::FinPitch] = coil.options.finPitchMm;
    in[CoilIn::Circuits] = coil.rating.circuits;
    in[CoilIn::FinnedLength] = coil.rating.ratedFinnedLengthMm;
    in[CoilIn::FinnedHeight] = coil.rating.ratedFinnedHeightMm;
    in[CoilIn::FluidInletTemperature] = coil.checkInputs.fluidInletTempC;
    in[CoilIn::FluidFlowLh] = coil.rating.fluidFlowLh / coils;
    // The library's glycol code is the kind plus one and is sent only with a percentage; kind 2
    // gives code 3, and its percentage goes into the separate field below.
    if (coil.inputs.glycolPct != 0.0)
        in[CoilIn::GlycolCode] = coil.inputs.glycolKind + 1;
    in[coil.inputs.glycolKind == kThirdGlycolKind ? CoilIn::GlycolPercentThirdKind : CoilIn::GlycolPercent] = coil.inputs.glycolPct;
    in[CoilIn::ExtraMargin] = coil.inputs.safetyPct;
    in[CoilIn::CoilKindCode] = kWaterCoilKind;
    in[CoilIn::FinMaterial] = CoilItemMaterial(coil.options.chosenFin);
    in[CoilIn::FinThickness] = CoilItemThicknessMm(coil.options.chosenFin);
    in[CoilIn::TubeWall] = CoilItemThicknessMm(coil.options.chosenTube);
    in[CoilIn::TubeMaterial] = CoilItemMaterial(coil.options.chosenTube);
    return in;
}

// Needs a unit, since the treatment values live there. An early return leaves met false but keeps
// the other figures of the previous check.
void Run(CBatteriaSect& coil, bool summer, const CoilRateFunction& rate)
{
    coil.checkResult.met = false;
    SectionUnit* offer = coil.m_pUnit;
    if (!offer)
        return;
    offer->EditTreatment().m_dTreatmentValues[TreatmentDesign::CheckWaterInletTemp] = coil.checkInputs.fluidInletTempC;

    CoilRatingResult out;
    // A zero return is not always the end: an unreached target is reported and its results are
    // still used, and kUsableResultsCode and NoError pass silently. Other codes are reported and
    // stop the check before a result is stored.
    if (!rate(CollectInput(coil), out)) {
        const int code = TruncateToInt32(out[CoilOut::ErrorCode]);
        if (code == TargetNotReached) {
            ShowCoilLibraryError(code, CoilCalculationKind::Check);
        } else if (code != NoError && code != kUsableResultsCode) {
            ShowCoilLibraryError(code, CoilCalculationKind::Check);
            return;
        }
    }

    const int coils = StackedCoils(coil);
    const double outletC = out[CoilOut::OutletAirTemperature];
    // Stacked coils share the air and the fluid equally, so capacity and flow add up while the
    // temperatures and humidity hold for the whole stack.
    const double capacityKcalh = out[CoilOut::CapacityKcalh] * coils;
    const double fluidOutletC = out[CoilOut::FluidOutletTemperatureOut];
    // The treatment gets the state as rated; the exact state worked out further down goes to
    // checkResult alone.
    offer->EditTreatment().m_dTreatmentValues[summer ? TreatmentDesign::SummerOutletTemp : TreatmentDesign::WinterOutletTemp] = outletC;
    offer->EditTreatment().m_dTreatmentValues[summer ? TreatmentDesign::SummerOutletRH : TreatmentDesign::WinterOutletRH] =
        out[CoilOut::OutletRelativeHumidity];
    coil.checkResult.fluidFlowLh = out[CoilOut::FluidFlowLhOut] * coils;
    coil.checkResult.outletAirTempC = outletC;
    coil.checkResult.outletRhPct = out[CoilOut::OutletRelativeHumidity];
    coil.checkResult.fluidOutletTempC = fluidOutletC;
    coil.checkResult.capacityKcalh = capacityKcalh;

    // The comparison is strict: a coil that delivers just the target keeps its rated figures, with
    // met left false.
    if (!(Delivered(coil.checkInputs.targetKind, outletC, capacityKcalh) > coil.checkInputs.target))
        return;
    coil.checkResult.met = true;
    MeetRequirementExactly(coil, offer->GetAirFlow(kSupplyPart));
    // Must follow MeetRequirementExactly, because FluidOutletC reads the reduced capacity from
    // checkResult; the two arguments are still the rated values.
    coil.checkResult.fluidOutletTempC = FluidOutletC(coil, fluidOutletC, capacityKcalh);
}

// Picks the summer or winter outlet values that Run writes. A post-heating coil counts as summer
// only while its unit sizes the post heater; without a unit the coil's function alone decides.
bool IsSummerCheck(const CBatteriaSect& coil)
{
    const bool sizedForSummer = coil.m_pUnit && coil.m_pUnit->Treatment().m_bSizePostHeater != 0;
    return coil.inputs.function == kCoolingFunction || (coil.inputs.postHeating && sizedForSummer);
}

void Calculate(CBatteriaSect& coil, const CoilRateFunction& rate)
{
    if (!coil.IsComplete())
        return;
    // Air at 25 °C with an outlet target of 20 °C is already past the target, so the figures are
    // zeroed and the library is not called.
    if (coil.checkInputs.targetKind == OutletAirTemperature && coil.checkInputs.inletAirTempC > coil.checkInputs.target) {
        coil.checkResult.outletAirTempC = coil.checkResult.outletRhPct = 0.0;
        coil.checkResult.fluidOutletTempC = coil.checkResult.capacityKcalh = coil.checkResult.fluidFlowLh = 0.0;
        return;
    }
    Run(coil, IsSummerCheck(coil), rate);
}

bool FallsShort(const CBatteriaSect& coil)
{
    // Strict as well, so that a result set to the target itself does not count as short.
    return coil.checkInputs.target > Delivered(coil.checkInputs.targetKind, coil.checkResult.outletAirTempC, coil.checkResult.capacityKcalh);
}

// False means that the treatment refused the inlet air, and the user has then been told. Without a
// unit or with an incomplete coil it returns true and changes nothing.
bool RefreshInletAir(CBatteriaSect& coil, const CoilRateFunction& rate)
{
    SectionUnit* offer = coil.m_pUnit;
    if (!offer || !coil.IsComplete())
        return true;
    // Without the treatment calculation the inlet air already in checkInputs is rated as it
    // stands.
    if (offer->Treatment().m_bTreatmentCalc != 0) {
        if (coil.GetTypeCode() == SectionType::CoolingWaterCoil) {
            offer->EditTreatment().m_bCheckCoolingCoil = 1;
            const qint32 keptOption = offer->Treatment().m_nTreatOptionB != 0 ? 1 : 0;
            offer->EditTreatment().m_nTreatOptionB = 1;
            const bool taken = coil.ComputeInletAir(false, true);
            // Both flags are put back before the answer is tested, so a refusal cannot leave the
            // treatment in its checking state. The option comes back as 0 or 1.
            offer->EditTreatment().m_bCheckCoolingCoil = 0;
            offer->EditTreatment().m_nTreatOptionB = keptOption;
            if (!taken)
                return RefuseTreatmentState();
        }
        const bool secondPostHeatingFollows =
            coil.inputs.postHeating && offer->HasTreatmentKind(kHeatingPairKind) == kSecondPostHeatingFollows;
        // A cooling coil can pass here too, after its own call above. Coils with heated air
        // upstream, and a post-heating coil followed by a second one, are left out.
        if (!coil.inputs.upstreamHeated && !secondPostHeatingFollows) {
            // The design duty reads as 0 and the option as 1 while ComputeInletAir runs; both
            // return at the end of this block, also after a refusal.
            const ScopedValue designValue(coil.inputs.dutyValue, 0.0);
            const ScopedValue option(offer->EditTreatment().m_nTreatOptionB, qint32(1));
            if (!coil.ComputeInletAir(offer->Treatment().m_bSizePostHeater != 0, true))
                return RefuseTreatmentState();
        }
    }
    // Writes the summer outlet values whatever IsSummerCheck would answer. A failed rating does
    // not change the return value; callers see the outcome in checkResult.
    Run(coil, true, rate);
    return true;
}

} // namespace CoilCheck
