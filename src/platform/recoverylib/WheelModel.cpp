/*
 * Rates one heat wheel, from its geometry to an accepted or rejected result. The input gives the
 * matrix geometry, the geometry and air properties give each side's heat transfer and pressure
 * drop, and these give the temperature effectiveness. Outlet humidities and the exhaust
 * temperature then follow from water and energy balances. The thermal part runs for the requested
 * streams and again for a fixed dry case, while velocities and pressure drops for the limits are
 * taken at standard air. Figures are filled in before the acceptance rules run, so a wheel
 * rejected by them still shows its values.
 */
#include "platform/recoverylib/WheelModel.h"

#include "air/UnitFactors.h"
#include "platform/recoverylib/MoistAir.h"
#include "platform/recoverylib/RecoveryCatalogue.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace WheelModel {
namespace {

namespace Cat = RecoveryCatalogue;

// The first four constants bound the accepted range. Reynolds number and face velocity are checked
// at standard air, the matrix capacity ratio and transfer units in both the design and the dry
// case.
constexpr double kMaxReynolds = 2000.0;
constexpr double kMaxFaceVelocity = 5.5;      // m/s
constexpr double kMinMatrixCapacityRatio = 1.5;
constexpr double kMaxTransferUnits = 14.0;
constexpr double kBalanced = 1e-6;            // |1 - C*| below it: balanced formulas
// exp(-50) is about 2e-22, so capping the exponent here does not change an effectiveness visibly.
constexpr double kMaxExponent = 50.0;
constexpr int kArcPoints = 200;
constexpr int kOutletIterations = 100;

// Matrix of one wave height: hydraulic diameter, porosity and surface per volume.
struct Matrix
{
    double hydraulicDiameter = 0.0;   // m
    double porosity = 0.0;
    double surfaceDensity = 0.0;      // m²/m³
};

// One period of the sinusoidal foil y = (h/2) sin(2 pi x/p) between two flat foils holds two
// channels of section h p/2. With p proportional to h the arc is a fixed multiple of p: the
// midpoint rule once.
double arcPerPitch()
{
    static const double ratio = [] {
        // The foil's slope is (pi h/p) cos(2 pi x/p), so only p/h enters and one ratio serves all
        // wave heights.
        const double amplitude = std::numbers::pi / Cat::kPitchPerWaveHeight;
        double arc = 0.0;
        for (int i = 0; i < kArcPoints; ++i) {
            const double c = amplitude * std::cos(2.0 * std::numbers::pi * (i + 0.5) / kArcPoints);
            arc += std::sqrt(1.0 + c * c);
        }
        return arc / kArcPoints;
    }();
    return ratio;
}

// Each channel is bounded by one pitch of flat foil and one arc, which makes the hydraulic
// diameter 2h/(1 + arc ratio): with h = 2 mm and an arc ratio of 1.2 it is 4/2.2 = 1.82 mm. One
// layer is h + delta high, since delta is added once per layer, and both channels of a period
// count towards the surface.
Matrix matrixOf(double waveHeightMm)
{
    const double h = waveHeightMm / 1000.0;
    const double p = Cat::kPitchPerWaveHeight * h;
    const double perimeter = p * (1.0 + arcPerPitch());
    const double delta = Cat::kFoilThickness;
    Matrix m;
    m.hydraulicDiameter = 4.0 * (h * p / 2.0) / perimeter;
    m.porosity = 1.0 - delta * perimeter / (p * (h + delta));
    m.surfaceDensity = 2.0 * perimeter / (p * (h + delta));
    return m;
}

// The supply and exhaust areas are used for flow and heat transfer, the full face area for the
// matrix mass and the swept void.
struct WheelGeometry
{
    Matrix matrix;
    double faceArea = 0.0;     // m², both halves
    double supplyArea = 0.0;
    double exhaustArea = 0.0;
    double depth = 0.0;        // m
    double matrixMass = 0.0;   // kg
};

WheelGeometry geometryOf(const WheelInput& input)
{
    WheelGeometry g;
    const double d = input.diameter / 1000.0;
    const double hub = Cat::kHubPerDiameter * d;
    g.matrix = matrixOf(input.waveHeight);
    // The hub and the beam across the diameter block flow, so they come off the disc before it is
    // halved.
    g.faceArea = std::numbers::pi / 4.0 * (d * d - hub * hub) - Cat::kBeamWidth * d;
    g.exhaustArea = g.faceArea / 2.0;
    // The purge sector is taken from the supply half only, as a share of its 180 degrees: a 9
    // degree sector would leave 0.95 of it.
    g.supplyArea = g.faceArea / 2.0 * (input.purgeSector ? 1.0 - Cat::kPurgeSectorDegrees / 180.0 : 1.0);
    g.depth = input.depth;
    g.matrixMass = (1.0 - g.matrix.porosity) * g.faceArea * g.depth * Cat::kAluminiumDensity;
    return g;
}

// Figures of one air stream through its part of the wheel, for one set of air properties.
struct SideFlow
{
    double capacity = 0.0;       // W/K
    double conductance = 0.0;    // hA, W/K
    double reynolds = 0.0;
    double pressureDrop = 0.0;   // Pa
};

// Laminar channel flow: Fanning f Re of the equilateral triangle plus entry and exit losses;
// Nu of constant wall temperature with Hausen's thermal-entry increment.
SideFlow sideFlow(const WheelGeometry& g, double area, double massFlow, const MoistAir& air, double t, double x)
{
    const Matrix& m = g.matrix;
    const double rho = air.density(t);
    const double mu = air.viscosity(t);
    const double k = air.conductivity(t);
    const double cp = air.humidCapacity(t, x);
    // The foil blocks part of the face, so the channel velocity is the face velocity divided by
    // the porosity.
    const double u = massFlow / (rho * area * m.porosity);
    const double dh = m.hydraulicDiameter;
    SideFlow flow;
    flow.capacity = massFlow * cp;
    flow.reynolds = rho * u * dh / mu;
    // Graetz number Re Pr Dh/L: a shallow wheel has a larger one, and the entry increment then
    // raises the Nusselt number.
    const double graetz = flow.reynolds * (mu * cp / k) * dh / g.depth;
    const double nusselt = Cat::kWheelNusselt + 0.0668 * graetz / (1.0 + 0.04 * std::pow(graetz, 2.0 / 3.0));
    flow.conductance = nusselt * k / dh * m.surfaceDensity * area * g.depth;
    // With f = C/Re, the friction term 4 f (L/Dh) rho u²/2 becomes 2 C mu L u/Dh², linear in
    // velocity; only the entry and exit losses grow with its square.
    flow.pressureDrop = 2.0 * Cat::kWheelFrictionProduct * mu * g.depth * u / (dh * dh)
                        + Cat::kWheelLossCoefficient * rho * u * u / 2.0;
    return flow;
}

// Temperature effectiveness for one pair of side properties.
struct ThermalPass
{
    double effectiveness = 0.0;
    double transferUnits = 0.0;
    double matrixCapacityRatio = 0.0;
    double supplyRatio = 0.0;     // (t_s,out - t_s,in)/(t_e,in - t_s,in)
    double exhaustRatio = 0.0;    // (t_e,in - t_e,out)/(t_e,in - t_s,in), dry
    double supplyPressureDrop = 0.0;
    double exhaustPressureDrop = 0.0;
};

// Both ratios refer to the smaller capacity rate. The matrix rate is its heat capacity times
// revolutions per second: 45 kJ/K at 12 rpm gives 45000 * 0.2 = 9000 W/K, which is a ratio of 3
// against a smaller stream of 3000 W/K.
ThermalPass thermalPass(const WheelGeometry& g, double rotorSpeed, const SideFlow& s, const SideFlow& e)
{
    ThermalPass pass;
    const double cMin = std::min(s.capacity, e.capacity);
    const double cMax = std::max(s.capacity, e.capacity);
    pass.transferUnits = 1.0 / (1.0 / s.conductance + 1.0 / e.conductance) / cMin;
    pass.matrixCapacityRatio = g.matrixMass * Cat::kAluminiumHeat * rotorSpeed / 60.0 / cMin;
    pass.effectiveness = regeneratorEffectiveness(pass.transferUnits, cMin / cMax, pass.matrixCapacityRatio);
    // The stream with the larger capacity changes temperature less: at effectiveness 0.8 with 1000
    // W/K supply and 1250 W/K exhaust the ratios are 0.8 and 0.64.
    pass.supplyRatio = pass.effectiveness * cMin / s.capacity;
    pass.exhaustRatio = pass.effectiveness * cMin / e.capacity;
    pass.supplyPressureDrop = s.pressureDrop;
    pass.exhaustPressureDrop = e.pressureDrop;
    return pass;
}

// Pass 1 with properties at the mean of the inlets, pass 2 at each stream's own mean.
ThermalPass rateThermal(const WheelInput& input, const WheelGeometry& g, const AirStream& s, const AirStream& e)
{
    const MoistAir supplyAir(s.pressure);
    const MoistAir exhaustAir(e.pressure);
    const double mean = 0.5 * (s.temperature + e.temperature);
    const ThermalPass first =
        thermalPass(g, input.rotorSpeed, sideFlow(g, g.supplyArea, s.massFlow, supplyAir, mean, s.humidityRatio),
                    sideFlow(g, g.exhaustArea, e.massFlow, exhaustAir, mean, e.humidityRatio));
    const double difference = e.temperature - s.temperature;
    // With ratios of 0.8 and inlets at 0 and 20 °C, the second pass takes supply properties at 8
    // °C and exhaust properties at 12 °C.
    const double supplyMean = s.temperature + 0.5 * first.supplyRatio * difference;
    const double exhaustMean = e.temperature - 0.5 * first.exhaustRatio * difference;
    return thermalPass(g, input.rotorSpeed, sideFlow(g, g.supplyArea, s.massFlow, supplyAir, supplyMean, s.humidityRatio),
                       sideFlow(g, g.exhaustArea, e.massFlow, exhaustAir, exhaustMean, e.humidityRatio));
}

// Outlet states of both streams, with humidities in g/kg; exhaustSaturated is set only on the path
// where the exhaust is cooled.
struct Outlets
{
    double supplyTemperature = 0.0;
    double supplyHumidity = 0.0;
    double exhaustTemperature = 0.0;
    double exhaustHumidity = 0.0;
    double condensate = 0.0;     // kg/s drained
    bool exhaustSaturated = false;
};

// Moisture and the exhaust outlet. The supply temperature follows from the effectiveness; the
// sorption share moves water along the humidity difference; the cooled stream may not leave
// supersaturated (what condenses on the matrix re-evaporates into the other stream), and what the
// heated stream cannot carry drains. The exhaust outlet closes the energy balance.
bool moistOutlets(const WheelInput& input, double effectiveness, double supplyOutlet, double exhaustGuess, Outlets& out)
{
    const AirStream& s = input.supply;
    const AirStream& e = input.exhaust;
    const MoistAir supplyAir(s.pressure);
    const MoistAir exhaustAir(e.pressure);
    const double moisture = Cat::rotorFamily(input.rotorCode).moistureFactor;
    // Change in supply humidity by sorption, negative when the supply is the more humid. With a
    // moisture factor of 0.5, effectiveness 0.8, equal flows and 10 against 4 g/kg, the supply
    // gains 2.4 g/kg and goes to 6.4.
    const double sorbed = moisture * effectiveness * std::min(s.massFlow, e.massFlow) / s.massFlow
                          * (e.humidityRatio - s.humidityRatio);
    const double supplyX0 = s.humidityRatio + sorbed;
    // The flow ratio conserves water, since humidities are per kg of each stream's own dry air; in
    // the same example the exhaust falls to 7.6 g/kg.
    const double exhaustX0 = e.humidityRatio - s.massFlow / e.massFlow * sorbed;
    const double supplyIn = supplyAir.enthalpy(s.temperature, s.humidityRatio);
    const double exhaustIn = exhaustAir.enthalpy(e.temperature, e.humidityRatio);
    out.supplyTemperature = supplyOutlet;

    if (e.temperature >= s.temperature) {
        // the exhaust is cooled: F(t) rises with its outlet temperature t
        const double supplySaturation = supplyAir.saturationHumidityRatio(supplyOutlet);
        // Each call rewrites the humidities, saturation flag and condensate in out, so these
        // belong to the last t evaluated.
        const auto state = [&](double t, double& residual, double& slope) {
            const double saturation = exhaustAir.saturationHumidityRatio(t);
            const bool saturated = exhaustX0 > saturation;
            out.exhaustHumidity = saturated ? saturation : exhaustX0;
            out.exhaustSaturated = saturated;
            // Water the exhaust cannot hold moves to the supply, and what exceeds supply
            // saturation drains. From 6.4 and 7.6 g/kg at equal flows, an exhaust saturation of
            // 7.0 lifts the supply to 7.0; if the supply can hold 6.8, then 0.2 g/kg drains, or
            // 0.0004 kg/s at 2 kg/s.
            double supplyX = supplyX0 + e.massFlow / s.massFlow * (exhaustX0 - out.exhaustHumidity);
            const double drained = std::max(0.0, supplyX - supplySaturation);
            supplyX -= drained;
            out.supplyHumidity = supplyX;
            out.condensate = s.massFlow * drained / 1000.0;
            // Drained water leaves at the supply outlet temperature and carries its enthalpy out,
            // so it counts as heat given up by the exhaust.
            const double gained = s.massFlow * (supplyAir.enthalpy(supplyOutlet, supplyX) - supplyIn)
                                  + out.condensate * MoistAir::waterEnthalpy(supplyOutlet);
            residual = exhaustAir.enthalpy(t, out.exhaustHumidity) - (exhaustIn - gained / e.massFlow);
            // The slope covers the exhaust's own enthalpy. When saturated, its humidity also
            // changes with t, hence the second term; the 1000 converts g/kg to kg/kg. The residual
            // alone fixes the root, the slope only steers the steps.
            slope = exhaustAir.enthalpySlope(t, out.exhaustHumidity)
                    + (saturated ? MoistAir::vapourEnthalpy(t) / 1000.0 * exhaustAir.saturationHumiditySlope(t) : 0.0);
        };
        double low = -80.0;
        double high = std::max(s.temperature, e.temperature) + 20.0;
        double t = std::clamp(exhaustGuess, low, high);
        for (int i = 0; i < kOutletIterations; ++i) {
            double residual = 0.0;
            double slope = 0.0;
            state(t, residual, slope);
            // F rises with t, so a positive residual puts the root below t; the bracket shrinks on
            // every pass.
            if (residual > 0.0)
                high = t;
            else
                low = t;
            double next = t - residual / slope;
            // Written as a negation so that a NaN step, as well as one leaving the bracket, falls
            // back to bisection.
            if (!(next > low && next < high))
                next = 0.5 * (low + high);
            if (std::fabs(next - t) < 1e-6 || residual == 0.0) {
                state(t, residual, slope);
                out.exhaustTemperature = t;
                return std::isfinite(t);
            }
            t = next;
        }
        return false;
    }

    // the supply is cooled: its excess water goes to the exhaust, which may drain in turn
    out.supplyHumidity = std::min(supplyX0, supplyAir.saturationHumidityRatio(supplyOutlet));
    // The supply's excess is added to the exhaust scaled by the flow ratio, before the exhaust
    // temperature is derived from its enthalpy.
    out.exhaustHumidity = exhaustX0 + s.massFlow / e.massFlow * (supplyX0 - out.supplyHumidity);
    const double gained = s.massFlow * (supplyAir.enthalpy(supplyOutlet, out.supplyHumidity) - supplyIn);
    double exhaustOut = exhaustIn - gained / e.massFlow;
    out.exhaustTemperature = exhaustAir.temperature(exhaustOut, out.exhaustHumidity, exhaustGuess);
    double drained = 0.0;
    if (!exhaustAir.drainExcess(out.exhaustTemperature, out.exhaustHumidity, exhaustOut, drained))
        return false;
    // Here the drained water is per kg of exhaust air, so the exhaust flow converts it.
    out.condensate = e.massFlow * drained / 1000.0;
    return std::isfinite(out.exhaustTemperature);
}

void priceAndWeigh(const WheelInput& input, const WheelGeometry& g, RecoveryResult& r)
{
    const Cat::RotorFamily& family = Cat::rotorFamily(input.rotorCode);
    const double d = input.diameter / 1000.0;
    const double nominalWidth = input.diameter + 220.0;
    // The casing weight scales with the actual width over the nominal one: for a 1400 mm wheel the
    // nominal width is 1620 mm, so a 1782 mm casing weighs 1.1 times as much.
    double casing = Cat::wheelCasingWeight(d) * input.casingWidth / nominalWidth;
    if (input.segmented)
        casing *= Cat::kSegmentedWeightFactor;
    r.weight = g.matrixMass * (family.letter == 'S' ? Cat::kSorptionWeightFactor : 1.0) + casing;
    r.motorPower = Cat::wheelMotorPower(d);

    // The order matters: the purge factor also multiplies the segmented surcharge, the wider
    // casing and extras are added unscaled, and the caller's price factor covers the whole sum.
    double price = Cat::wheelBasePrice(d, input.waveHeight, family);
    if (input.segmented)
        price = price * Cat::kSegmentedPriceFactor + Cat::kSegmentedPriceAdder;
    if (input.purgeSector)
        price = price * Cat::kPurgePriceFactor + Cat::kPurgePriceAdder;
    if (input.widerCasing)
        price += Cat::kWiderCasingAdder;
    for (int i = 0; i < RecIn::WheelExtraCount; ++i) {
        if (input.extras[i])
            price += Cat::kWheelExtraPrices[i];
    }
    r.price = price * input.limits.priceFactor;
}

// "RW1400-17C0": diameter, wave height in tenths of a mm (hundredths when it has them), family
// letter, rotor code.
QString modelName(const WheelInput& input)
{
    const double tenths = 10.0 * input.waveHeight;
    // The tolerance absorbs rounding in the product: 1.7 mm gives 17, while 1.75 mm gives 17.5
    // tenths and is written as 175.
    const long height = std::fabs(tenths - std::round(tenths)) < 1e-6 ? std::lround(tenths) : std::lround(10.0 * tenths);
    return QStringLiteral("RW%1-%2%3%4")
        .arg(std::lround(input.diameter))
        .arg(height)
        .arg(QChar::fromLatin1(Cat::rotorFamily(input.rotorCode).letter))
        .arg(input.rotorCode);
}

bool inModelRange(const ThermalPass& pass)
{
    return pass.matrixCapacityRatio >= kMinMatrixCapacityRatio && pass.transferUnits <= kMaxTransferUnits;
}

} // namespace

// Expects a capacity ratio of at most 1. The general formula becomes 0/0 at 1, so n/(1 + n) takes
// over there: 3 transfer units give 0.75 when balanced and about 0.804 at a ratio of 0.8.
double counterflowEffectiveness(double ntu, double capacityRatio)
{
    const double n = std::min(ntu, kMaxExponent);
    if (std::fabs(1.0 - capacityRatio) < kBalanced)
        return n / (1.0 + n);
    const double e = std::exp(-n * (1.0 - capacityRatio));
    return (1.0 - e) / (1.0 - capacityRatio * e);
}

// The correction shrinks quickly with the matrix ratio: at 1.5, the lowest accepted value, it
// takes off about 5 %.
double kaysLondonEffectiveness(double ntu0, double capacityRatio, double matrixCapacityRatio)
{
    return counterflowEffectiveness(ntu0, capacityRatio) * (1.0 - 1.0 / (9.0 * std::pow(matrixCapacityRatio, 1.93)));
}

double regeneratorEffectiveness(double ntu0, double capacityRatio, double matrixCapacityRatio)
{
    if (std::fabs(1.0 - capacityRatio) < kBalanced)
        return kaysLondonEffectiveness(ntu0, 1.0, matrixCapacityRatio);
    const double c = capacityRatio;
    // Unequal capacities are first mapped to a balanced wheel. For 3 transfer units, c = 0.8 and a
    // matrix ratio of 5, that wheel has 2.67 units and a ratio of 4.44, giving 0.723; z is then
    // -0.586 and the result about 0.800, just under the 0.804 of pure counter-flow.
    const double balanced = kaysLondonEffectiveness(2.0 * ntu0 * c / (1.0 + c), 1.0, 2.0 * matrixCapacityRatio * c / (1.0 + c));
    const double z = balanced * (c * c - 1.0) / (2.0 * c * (1.0 - balanced));
    const double e = std::exp(std::max(z, -kMaxExponent));
    return (1.0 - e) / (1.0 - c * e);
}

// A failure before computed is set leaves the rejection at its default, OutsideModel.
RecoveryRating computeWheel(const WheelInput& input)
{
    RecoveryRating rating;
    const WheelGeometry g = geometryOf(input);
    const AirStream& s = input.supply;
    const AirStream& e = input.exhaust;

    const ThermalPass design = rateThermal(input, g, s, e);
    // The dry case gives both streams the supply's mass flow at fixed temperatures, so the thermal
    // efficiency does not depend on the requested temperatures, humidities or exhaust flow.
    const AirStream dryCold{s.massFlow, s.pressure, 5.0, 0.0};
    const AirStream dryWarm{s.massFlow, e.pressure, 25.0, 0.0};
    const ThermalPass dry = rateThermal(input, g, dryCold, dryWarm);
    const double difference = e.temperature - s.temperature;
    Outlets outlets;
    if (!moistOutlets(input, design.effectiveness, s.temperature + design.supplyRatio * difference,
                      e.temperature - design.exhaustRatio * difference, outlets))
        return rating;

    // Standard air makes velocities, Reynolds numbers and the limited pressure drops independent
    // of the inlet states; the drops at actual conditions are kept separately as design values.
    const MoistAir standardAir(kStandardPressureBar);
    const SideFlow standardSupply = sideFlow(g, g.supplyArea, s.massFlow, standardAir, MoistAir::kStandardTemperature, 0.0);
    const SideFlow standardExhaust = sideFlow(g, g.exhaustArea, e.massFlow, standardAir, MoistAir::kStandardTemperature, 0.0);
    const double standardDensity = standardAir.density(MoistAir::kStandardTemperature);

    RecoveryResult& r = rating.result;
    r.supplyFaceVelocity = s.massFlow / (standardDensity * g.supplyArea);
    r.exhaustFaceVelocity = e.massFlow / (standardDensity * g.exhaustArea);
    r.supplyPressureDrop = standardSupply.pressureDrop;
    r.exhaustPressureDrop = standardExhaust.pressureDrop;
    r.supplyReynolds = standardSupply.reynolds;
    r.exhaustReynolds = standardExhaust.reynolds;
    r.supplyDesignPressureDrop = design.supplyPressureDrop;
    r.exhaustDesignPressureDrop = design.exhaustPressureDrop;
    r.supplyOutletTemperature = outlets.supplyTemperature;
    r.supplyOutletHumidity = outlets.supplyHumidity;
    r.exhaustOutletTemperature = outlets.exhaustTemperature;
    r.exhaustOutletHumidity = outlets.exhaustHumidity;
    completeStreamFigures(r, s, e, design.supplyRatio);
    r.condensate = outlets.condensate;
    const bool supplyCold = s.temperature <= e.temperature;
    // The coldest matrix lies where the cold stream enters and the cooled one leaves, so their
    // mean is used: -10 °C supply and 4 °C exhaust outlet give -3 °C. That is a frost risk only if
    // the exhaust also leaves saturated.
    r.coldSurfaceTemperature = supplyCold ? 0.5 * (s.temperature + outlets.exhaustTemperature)
                                          : 0.5 * (e.temperature + outlets.supplyTemperature);
    r.frostRisk = supplyCold && r.coldSurfaceTemperature < 0.0 && outlets.exhaustSaturated;
    r.thermalEfficiency = 100.0 * dry.supplyRatio;
    r.transferUnits = design.transferUnits;
    r.matrixCapacityRatio = design.matrixCapacityRatio;
    const double sweptVoid = g.matrix.porosity * g.faceArea * g.depth * input.rotorSpeed / 60.0;
    // Air held in the channels is carried across at each turn. A swept void of 0.02 m³/s against
    // 1.2 kg/s of supply, or 1 m³/s, is 2 %, and 0.2 % with a purge sector.
    r.carryOver = 100.0 * sweptVoid / (s.massFlow / 1.2) * (input.purgeSector ? 0.1 : 1.0);
    r.length = g.depth * 1000.0;
    r.size = input.diameter;
    r.spacing = input.waveHeight;
    priceAndWeigh(input, g, r);
    r.modelName = modelName(input);
    if (!r.isFinite())
        return rating;
    rating.computed = true;

    // The first failing test sets the verdict: fit, then model range, then the caller's limits. A
    // 1400 mm wheel with 50 mm per side needs 1500 mm, and a free height of exactly 1500 passes.
    if (input.freeHeight > 0.0 && input.diameter + 2.0 * input.frameAllowance > input.freeHeight)
        rating.rejection = RecoveryRejection::DoesNotFit;
    else if (!inModelRange(design) || !inModelRange(dry) || std::max(r.supplyReynolds, r.exhaustReynolds) > kMaxReynolds
             || std::max(r.supplyFaceVelocity, r.exhaustFaceVelocity) > kMaxFaceVelocity)
        rating.rejection = RecoveryRejection::OutsideModel;
    else
        rating.rejection = checkLimits(r, input.limits);
    return rating;
}

} // namespace WheelModel
