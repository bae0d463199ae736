/*
 * Translates the raw rating record into a CoilRequest with catalogue pointers, modes and SI flows,
 * or returns the code of the first test that fails. ReadCoilRequest works in dependency order:
 * coil kind and geometry, fins and tubes, duty, inlet air, tube fluid, then checks that need both
 * sides. InletHumidity settles the air state from whichever humidity was given, and fluidReference
 * supplies the fluid temperature for the closing checks. On an error the request stays partly
 * filled and must not be used.
 */
#include "platform/coillib/CoilRequest.h"

#include "air/CoilPsychrometrics.h"
#include "air/UnitFactors.h"
#include "platform/coillib/CoilCodes.h"

#include <algorithm>
#include <cmath>

namespace coillib {

namespace {

constexpr int kSteamCode = 9;
constexpr double kSteamFlag = 3.0;
constexpr int kHighestStackedHeightMm = 2400;

// every field the engine reads; the ignored ones are left out
constexpr CoilIn::Offset kReadFields[] = {
    CoilIn::Geometry, CoilIn::AirInletTemperature, CoilIn::InletRelativeHumidity, CoilIn::InletHumidityRatio, CoilIn::InletWetBulb, CoilIn::AirFlow, CoilIn::Rows, CoilIn::FinPitch, CoilIn::Circuits,
    CoilIn::FinnedLength, CoilIn::FinnedHeight, CoilIn::TargetCapacityKcalh, CoilIn::TargetCapacityKW, CoilIn::TargetOutletAirTemperature, CoilIn::FluidInletTemperature,
    CoilIn::FluidOutletTemperature, CoilIn::FluidFlowM3h, CoilIn::FluidFlowLh, CoilIn::FluidDeltaT, CoilIn::FluidFlowLs, CoilIn::MaxFluidPressureDrop, CoilIn::GlycolCode,
    CoilIn::GlycolPercentThirdKind, CoilIn::GlycolPercent, CoilIn::ExtraMargin, CoilIn::Safety, CoilIn::FluidCode, CoilIn::FrameCode, CoilIn::CondensingPressure, CoilIn::CondensingTemperature,
    CoilIn::EvaporatingTemperature, CoilIn::Subcooling, CoilIn::Superheat, CoilIn::CoilKindCode, CoilIn::FinMaterial, CoilIn::FinThickness, CoilIn::TubeWall, CoilIn::TubeMaterial, CoilIn::SteamFlag};

} // namespace

// Turns a double into a catalogue code. Fractions, NaN, infinities and huge values become -1, so
// 2.0 gives 2 but 2.5 gives -1. The size test runs before the cast, which would be undefined for a
// value outside int.
int CodeOf(double v)
{
    return v == std::floor(v) && std::fabs(v) < 1e6 ? int(v) : -1;
}

// Halves go towards plus infinity: 2.5 becomes 3 and -2.5 becomes -2. The clamp keeps the cast
// within int.
int RoundHalfUp(double v)
{
    return int(std::floor(std::clamp(v, -1e9, 1e9) + 0.5));
}

// Valid only after the inlet air and the fluid fields have been filled in.
bool CoilRequest::heating() const
{
    return fluidReference() > inlet.t;
}

// The one temperature that stands for the fluid when compared with the air. A refrigerant uses the
// middle of its glide, so a saturation of 45 with a glide of 6 gives 42; its refrigerant pointer
// must be set.
double CoilRequest::fluidReference() const
{
    switch (fluid) {
    case TubeFluid::Liquid:
        return fluidInlet;
    case TubeFluid::Refrigerant:
        return saturation - refrigerant->glideK / 2.0;
    case TubeFluid::Steam:
        break;
    }
    return saturation;
}

// Humidity ratio comes first, then wet bulb, then relative humidity. Returns false for a state
// that cannot be used; x is written only on success, while rhOut may already have changed.
bool InletHumidity(double t, double rh, double humidityRatioGkg, double wetBulb, double& rhOut, double& x)
{
    const double ps = CoilSaturationPressure(t);
    if (humidityRatioGkg > 0.0) {
        const double xk = humidityRatioGkg / 1000.0;
        // The inverse of the formula for x at the end: the ratio gives a vapour pressure, which is
        // divided by saturation pressure.
        rhOut = 100.0 * xk * CoilAir::kPressureKPa / (xk + 0.622) / ps;
    } else if (wetBulb != 0.0) {
        if (wetBulb > t)
            return false;
        rhOut = CoilRelativeHumidityFromWetBulb(wetBulb, t, CoilAir::kPressureBar);
    } else {
        rhOut = rh;
    }
    // Written as a negated range so that NaN fails too. The small margin lets rounding at
    // saturation pass.
    if (!(rhOut >= 0.0 && rhOut <= 100.0 + 1e-9))
        return false;
    const double pv = rhOut / 100.0 * ps;
    // Near the total pressure the denominator below goes to zero, as can happen with hot humid
    // air.
    if (pv >= 0.95 * CoilAir::kPressureKPa)
        return false;
    x = 0.622 * pv / (CoilAir::kPressureKPa - pv);
    return true;
}

// Returns NoError or the first error found, so the order of the tests decides which code a doubly
// wrong input gets.
int ReadCoilRequest(const CoilCatalogue& catalogue, const CoilAir& air, const CoilRatingInput& in, CoilRequest& r)
{
    // Comes first because a NaN would fall through the greater-than tests below and pick a wrong
    // branch.
    for (CoilIn::Offset field : kReadFields) {
        if (!std::isfinite(in[field]))
            return NotFinite;
    }
    const CoilLimits& limits = catalogue.limits;

    const double kind = in[CoilIn::CoilKindCode] == 0.0 ? 1.0 : in[CoilIn::CoilKindCode];
    if (kind != 1.0 && kind != 2.0 && kind != 3.0)
        return UnknownFluid;
    r.kind = CoilKind(int(kind));

    // Has its own error code, so it must be tested before the lookup.
    if (in[CoilIn::Geometry] == 13.0)
        return GeometryNotAvailable;
    r.geometry = catalogue.geometry(CodeOf(in[CoilIn::Geometry]));
    if (!r.geometry)
        return UnknownGeometry;
    const GeometryData& g = *r.geometry;

    r.lengthMm = in[CoilIn::FinnedLength];
    r.heightMm = in[CoilIn::FinnedHeight];
    // One tube pitch is the least height that holds a tube; less would leave no face area to
    // divide by below.
    if (!(r.lengthMm > 0.0) || !(r.heightMm >= g.tubePitchMm) || r.lengthMm > 1e5 || r.heightMm > 1e5)
        return BadDimensions;
    // From here on the height is that of one half. With a 60 mm pitch, 2500 becomes 1250, or 20
    // whole pitches, so 1200 mm. The air flow is not halved, as it is already given per coil.
    if (r.heightMm > kHighestStackedHeightMm)
        r.heightMm = std::floor(r.heightMm / 2.0 / g.tubePitchMm) * g.tubePitchMm;

    r.finPitchMm = in[CoilIn::FinPitch];
    r.finThicknessMm = in[CoilIn::FinThickness];
    r.fin = catalogue.fin(CodeOf(in[CoilIn::FinMaterial]));
    // The fin must leave more than the clearance open between two neighbours.
    if (!r.fin || !(r.finPitchMm >= limits.finPitchMin && r.finPitchMm <= limits.finPitchMax) || !(r.finThicknessMm > 0.0)
        || r.finThicknessMm >= r.finPitchMm - limits.finClearance)
        return BadFins;
    r.tubeWallMm = in[CoilIn::TubeWall];
    // A wall of at most a quarter of the outside diameter leaves a bore of at least half of it.
    if (!(r.tubeWallMm > 0.0) || r.tubeWallMm > g.tubeOdMm / 4.0)
        return BadDimensions;
    r.tube = catalogue.tube(CodeOf(in[CoilIn::TubeMaterial]));
    if (!r.tube)
        return TubeNotAllowed;
    r.frame = &catalogue.frame(in[CoilIn::FrameCode] == 0.0 ? 15 : CodeOf(in[CoilIn::FrameCode]));

    // Given rows beat a capacity, and a capacity beats an outlet temperature. A positive count can
    // still round to 0, as 0.3 does, and is then refused.
    if (in[CoilIn::Rows] > 0.0) {
        r.duty = Duty::Rows;
        r.rows = RoundHalfUp(std::min(in[CoilIn::Rows], 1e3));
        if (r.rows < 1 || r.rows > limits.ratingRowsMax)
            return BadRows;
    } else if (in[CoilIn::TargetCapacityKW] > 0.0) {
        r.duty = Duty::Capacity;
        r.targetKW = in[CoilIn::TargetCapacityKW];
    } else if (in[CoilIn::TargetCapacityKcalh] > 0.0) {
        r.duty = Duty::Capacity;
        r.targetKW = in[CoilIn::TargetCapacityKcalh] / kKcalhPerKw;
    } else {
        r.duty = Duty::OutletAir;
        r.targetOutletAir = in[CoilIn::TargetOutletAirTemperature];
    }
    // The two allowances compound: 10 % and 5 % give 1.1 * 1.05 = 1.155.
    r.requirementFactor = (1.0 + std::max(in[CoilIn::Safety], 0.0) / 100.0) * (1.0 + std::max(in[CoilIn::ExtraMargin], 0.0) / 100.0);
    r.toleranceClass = in[CoilIn::ToleranceCode] >= 2.0 ? 2 : 1;

    // inlet air
    const double t = in[CoilIn::AirInletTemperature];
    if (!(t >= -60.0 && t <= 200.0) || !(in[CoilIn::AirFlow] > 0.0))
        return BadAir;
    double x = 0;
    if (!InletHumidity(t, in[CoilIn::InletRelativeHumidity], in[CoilIn::InletHumidityRatio], in[CoilIn::InletWetBulb], r.inletRelativeHumidity, x))
        return BadAir;
    r.inlet = air.state(t, x);
    // The volume flow counts at standard density, so the mass flow does not depend on the inlet
    // temperature.
    r.dryAirFlow = kStandardAirDensityKgM3 * in[CoilIn::AirFlow] / kSecondsPerHour;
    // The small addition keeps a height of exact pitches from losing a row when the division lands
    // just below a whole number.
    const double tubesPerRow = std::floor(r.heightMm / g.tubePitchMm + 1e-9);
    const double faceArea = tubesPerRow * g.tubePitchMm * r.lengthMm * 1e-6;
    // The dry flow times 1 + x is the moist mass flow; dividing by the real density gives the
    // velocity at inlet conditions.
    const double faceVelocity = r.dryAirFlow * (1.0 + x) / (air.density(t, x) * faceArea);
    if (!(faceVelocity >= limits.faceVelocityMin && faceVelocity <= limits.faceVelocityMax))
        return BadAir;

    // the fluid in the tubes
    const double fluidCode = in[CoilIn::FluidCode];
    // Either sign is enough, so the flag turns any fluid code into steam.
    const bool steam = fluidCode == kSteamCode || in[CoilIn::SteamFlag] == kSteamFlag;
    if (steam) {
        if (r.kind != CoilKind::Condenser)
            return UnknownFluid;
        r.fluid = TubeFluid::Steam;
    } else if (fluidCode == 0.0 || fluidCode == 1.0) {
        if (r.kind != CoilKind::Water)
            return UnknownFluid;
        r.fluid = TubeFluid::Liquid;
    } else {
        r.refrigerant = catalogue.refrigerant(CodeOf(fluidCode));
        if (!r.refrigerant || r.kind == CoilKind::Water)
            return UnknownFluid;
        r.fluid = TubeFluid::Refrigerant;
    }

    if (r.fluid == TubeFluid::Liquid) {
        // A positive main percentage wins. A negative one is refused below, whereas a negative
        // substitute just counts as 0.
        r.glycolPercent = in[CoilIn::GlycolPercent] > 0.0 ? in[CoilIn::GlycolPercent] : std::max(in[CoilIn::GlycolPercentThirdKind], 0.0);
        if (in[CoilIn::GlycolPercent] < 0.0 || r.glycolPercent > limits.glycolPercentMax)
            return BadGlycol;
        if (r.glycolPercent > 0.0) {
            const double code = in[CoilIn::GlycolCode];
            if (code == 0.0 || code == 1.0)
                r.glycol = GlycolFamily::Propylene;
            else if (code == 2.0 || code == 3.0 || code == 4.0)
                r.glycol = GlycolFamily::Ethylene;
            else
                return UnknownFluid;
        }
        r.fluidInlet = in[CoilIn::FluidInletTemperature];
        if (r.fluidInlet < GlycolFreezingPoint(r.glycol, r.glycolPercent))
            return FluidFreezing;
        if (r.fluidInlet > 260.0)
            return TubeNotAllowed;
        const bool heatingFluid = r.fluidInlet > t;
        // The first usable field wins. A negative l/h is skipped, but a negative l/s or m³/h is
        // taken as a fixed flow and then fails the range check below. 3600 l/h becomes 0.001 m³/s.
        if (in[CoilIn::FluidFlowLh] > 0.0) {
            r.flowMode = FlowMode::Fixed;
            r.volumeFlowM3s = in[CoilIn::FluidFlowLh] / 3.6e6;
        } else if (in[CoilIn::FluidDeltaT] != 0.0) {
            r.flowMode = FlowMode::OutletTarget;
            // The outlet moves towards the air: 80 against air at 20 with a difference of 20 gives
            // 60, and 6 against air at 30 with 6 gives 12.
            r.fluidOutletTarget = r.fluidInlet + (heatingFluid ? -1.0 : 1.0) * std::fabs(in[CoilIn::FluidDeltaT]);
        } else if (in[CoilIn::FluidFlowLs] != 0.0) {
            r.flowMode = FlowMode::Fixed;
            r.volumeFlowM3s = in[CoilIn::FluidFlowLs] / 1000.0;
        } else if (in[CoilIn::FluidFlowM3h] != 0.0) {
            r.flowMode = FlowMode::Fixed;
            r.volumeFlowM3s = in[CoilIn::FluidFlowM3h] / kSecondsPerHour;
        } else {
            r.flowMode = FlowMode::OutletTarget;
            r.fluidOutletTarget = in[CoilIn::FluidOutletTemperature];
        }
        if (r.flowMode == FlowMode::Fixed && !(r.volumeFlowM3s > 0.0 && r.volumeFlowM3s < 100.0))
            return TargetImpossible;
        // The outlet must lie strictly between fluid inlet and air inlet, or the heat would have
        // to flow the wrong way.
        if (r.flowMode == FlowMode::OutletTarget) {
            const double low = std::min(r.fluidInlet, t);
            const double high = std::max(r.fluidInlet, t);
            if (!(r.fluidOutletTarget > low && r.fluidOutletTarget < high))
                return TargetImpossible;
        }
        if (in[CoilIn::Circuits] > 0.0) {
            r.circuitMode = CircuitMode::Given;
            r.circuitsRequested = std::min(in[CoilIn::Circuits], 1e6);
        } else if (in[CoilIn::MaxFluidPressureDrop] > 0.0) {
            r.circuitMode = CircuitMode::MaxPressureDrop;
            r.maxPressureDropKPa = in[CoilIn::MaxFluidPressureDrop];
        } else {
            r.circuitMode = CircuitMode::VelocityTarget;
        }
    } else {
        r.subcooling = std::max(in[CoilIn::Subcooling], 0.0);
        r.superheat = std::max(in[CoilIn::Superheat], 0.0);
        // The pressure drop limit plays no part for steam and refrigerants; without given circuits
        // the velocity decides.
        r.circuitMode = in[CoilIn::Circuits] > 0.0 ? CircuitMode::Given : CircuitMode::VelocityTarget;
        r.circuitsRequested = std::min(in[CoilIn::Circuits], 1e6);
        if (r.fluid == TubeFluid::Steam) {
            const double pressure = in[CoilIn::CondensingPressure];
            if (pressure > 0.0) {
                if (!(pressure >= 1.0 && pressure <= 86.0))
                    return SteamOutOfRange;
                // The division by 10 turns bar into MPa, and 273.15 brings the kelvin result back
                // to °C.
                r.saturation = SteamSaturationTemperatureK(pressure / 10.0) - 273.15;
            } else {
                r.saturation = in[CoilIn::CondensingTemperature];
            }
            if (!(r.saturation >= 100.0 && r.saturation <= 300.0))
                return SteamOutOfRange;
        } else {
            const RefrigerantData& ref = *r.refrigerant;
            if (r.kind == CoilKind::Condenser) {
                const double pressure = in[CoilIn::CondensingPressure];
                if (pressure > 0.0)
                    r.saturation = pressure < 1e4 ? RefrigerantDewTemperature(ref, pressure) : 1e9;
                else
                    r.saturation = in[CoilIn::CondensingTemperature];
            } else {
                r.saturation = in[CoilIn::EvaporatingTemperature];
                r.condensingForEvaporator = in[CoilIn::CondensingTemperature];
            }
            // Must match fluidReference. The upper limit keeps 3 K away from the critical point.
            const double reference = r.saturation - ref.glideK / 2.0;
            if (!(reference >= -40.0 && reference <= ref.criticalC - 3.0))
                return RefrigerantOutOfRange;
        }
    }

    // tube limits: P3012 takes no fluid above 140 °C
    const double hottest = r.fluid == TubeFluid::Liquid ? r.fluidInlet : r.saturation;
    if (hottest > r.tube->limitC || (g.code == 2 && hottest > 140.0))
        return TubeNotAllowed;

    // the fluid must be able to move heat, in the direction of the duty
    const double reference = r.fluidReference();
    if (std::fabs(reference - t) < 1e-6)
        return TargetImpossible;
    // A condenser must be warmer than the air and an evaporator colder. A water coil may work
    // either way, so it only needs a difference.
    if (r.kind == CoilKind::Condenser && reference <= t)
        return TargetImpossible;
    if (r.kind == CoilKind::Evaporator && reference >= t)
        return TargetImpossible;
    if (r.duty == Duty::OutletAir) {
        const double target = r.targetOutletAir;
        // The target must lie strictly between air and fluid. With a reference of 60 and air at
        // 20, 35 is accepted while 20 and 60 are not.
        const bool beyond = reference > t ? (target <= t || target >= reference) : (target >= t || target <= reference);
        if (beyond)
            return TargetImpossible;
    }
    return NoError;
}

} // namespace coillib
