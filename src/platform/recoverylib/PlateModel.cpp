/*
 * Rates a cross-flow plate heat exchanger between a supply and an exhaust air stream, from its
 * geometry to outlet states, pressure drops, weight, price and a verdict. computePlate() has
 * packGeometry() size the gaps, then ratePack() run the pack twice, at the design states and at a
 * dry test pair. Each run makes a dry pass to find mean temperatures, takes the air properties
 * there and marches both streams through a grid of cells with one wall temperature each. A failure
 * in a cell travels up as solved = false and ends in a rating not marked computed.
 */
#include "platform/recoverylib/PlateModel.h"

#include "air/UnitFactors.h"
#include "platform/recoverylib/MoistAir.h"
#include "platform/recoverylib/RecoveryCatalogue.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace PlateModel {
namespace {

using RecoveryCatalogue::PlateFamily;

// The laminar correlations in sideFlow() do not hold above this. computePlate() still returns the
// figures, but with the rejection OutsideModel.
constexpr double kMaxReynolds = 2300.0;
constexpr double kMaxFaceVelocity = 4.5;       // m/s
constexpr double kLowestUsefulEfficiency = 20.0; // %: below it nothing worth selling is recovered
constexpr double kMinSpacing = 0.5;            // mm
constexpr double kMaxSpacing = 20.0;           // mm
constexpr double kMaxPackLength = 20.0;        // m
// Ample for the wall search in wetGrid(): halving alone would narrow a bracket of 100 K to below
// 1e-6 K in 27 steps.
constexpr int kWallIterations = 60;

// Filled by packGeometry(), in metres although the spacing comes in millimetres. area is the
// surface that one stream touches, taken as equal for both.
struct PackGeometry
{
    const PlateFamily* family = nullptr;
    double side = 0.0;                 // m
    double spacing = 0.0;              // m
    double hydraulicDiameter = 0.0;    // m
    double area = 0.0;                 // m², transfer area
    int gaps = 0;
    int supplyGaps = 0;
    int exhaustGaps = 0;
};

// One stream in its gaps at the temperature its properties are taken at.
struct SideFlow
{
    double capacity = 0.0;       // W/K, humid
    double conductance = 0.0;    // W/K, film with half the plate's conduction
    double reynolds = 0.0;
    double pressureDrop = 0.0;   // Pa
};

// Laminar flow between parallel plates: Darcy f Re = 96, Hagenbach factor for the developing
// flow, Hausen's thermal entry on Nu = 7.54 of walls at constant temperature.
SideFlow sideFlow(const PackGeometry& g, double massFlow, int gaps, const MoistAir& air, double t, double x)
{
    const PlateFamily& family = *g.family;
    const double rho = air.density(t);
    const double mu = air.viscosity(t);
    const double k = air.conductivity(t);
    const double cp = air.humidCapacity(t, x);
    const double u = massFlow / (rho * gaps * g.side * g.spacing);
    const double dh = g.hydraulicDiameter;
    SideFlow flow;
    flow.capacity = massFlow * cp;
    flow.reynolds = rho * u * dh / mu;
    // Graetz number Re Pr dh / L. As it falls towards 0 in a long channel, the Nusselt number
    // falls to 7.54 times the family's factor.
    const double graetz = flow.reynolds * (mu * cp / k) * dh / g.side;
    const double nusselt = family.nusseltFactor * (7.54 + 0.03 * graetz / (1.0 + 0.016 * std::pow(graetz, 2.0 / 3.0)));
    // Each side takes half the plate's thickness, so the two films in series count the plate once.
    const double film = 1.0 / (dh / (nusselt * k) + family.thickness / (2.0 * family.conductivity));
    flow.conductance = film * g.area;
    // With f = 96/Re, f (L/dh) rho u²/2 becomes 48 mu L u/dh², linear in velocity; the second term
    // grows with its square.
    flow.pressureDrop = family.frictionFactor * 48.0 * mu * g.side * u / (dh * dh)
                        + (RecoveryCatalogue::kHagenbachFactor + RecoveryCatalogue::kPlateLossCoefficient) * rho * u * u / 2.0;
    return flow;
}

// A cell holds 1/cells² of the conductance and a strip carries 1/cells of the capacity, so the
// exponent is divided by cells once. With a conductance four times the capacity and 20 cells, 1 -
// exp(-0.2) = 0.18.
double cellTransfer(const SideFlow& flow, int cells)
{
    return 1.0 - std::exp(-flow.conductance / (cells * flow.capacity));
}

// Mean outlet ratios of the dry grid with the supply entering at 0 and the exhaust at 1.
struct DryRatios
{
    double supply = 0.0;
    double exhaust = 0.0;
};

DryRatios dryGrid(const SideFlow& supply, const SideFlow& exhaust, int cells)
{
    const double es = cellTransfer(supply, cells);
    const double ee = cellTransfer(exhaust, cells);
    const double ws = supply.capacity * es;
    const double we = exhaust.capacity * ee;
    std::vector<double> supplyStrips(cells, 0.0);
    std::vector<double> exhaustStrips(cells, 1.0);
    for (int i = 0; i < cells; ++i) {
        double& te = exhaustStrips[i];
        for (int j = 0; j < cells; ++j) {
            double& ts = supplyStrips[j];
            const double wall = (ws * ts + we * te) / (ws + we);
            ts += es * (wall - ts);
            te += ee * (wall - te);
        }
    }
    DryRatios ratios;
    for (int k = 0; k < cells; ++k) {
        ratios.supply += supplyStrips[k] / cells;
        ratios.exhaust += 1.0 - exhaustStrips[k];
    }
    ratios.exhaust /= cells;
    return ratios;
}

// State in °C, g/kg and J/kg. dew is kept so that a cell can rule out condensation by a
// comparison, and must be renewed whenever x changes.
struct Strip
{
    double t = 0.0;
    double x = 0.0;
    double h = 0.0;
    double dew = 0.0;
};

struct StreamOutlet
{
    double t = 0.0;
    double x = 0.0;
    double h = 0.0;
};

struct GridRun
{
    StreamOutlet supply;
    StreamOutlet exhaust;
    double condensate = 0.0;   // kg/s
    double lowestWall = 0.0;
    bool frost = false;
    bool solved = true;
};

// One side of the wet grid: per-strip mass flow and capacity, cell transfer, its air.
struct GridSide
{
    const MoistAir* air = nullptr;
    double stripFlow = 0.0;
    double stripCapacity = 0.0;
    double transfer = 0.0;
};

// Heat into the wall from one side at wall temperature tw (sensible and condensing vapour, Lewis
// number 1) and its derivative with tw; xs is the side's saturation humidity ratio at tw.
double wallHeat(const GridSide& side, const Strip& strip, double tw, double xs, double& slope)
{
    double heat = side.stripCapacity * side.transfer * (strip.t - tw);
    slope = -side.stripCapacity * side.transfer;
    // Vapour condenses but water does not evaporate back: a strip drier than the saturated wall
    // adds no latent heat.
    if (strip.x > xs) {
        const double r = MoistAir::condensationHeat(tw);
        const double drive = side.stripFlow * side.transfer / 1000.0;
        heat += r * drive * (strip.x - xs);
        // Product rule over r (x - xs). The condensation heat is 595 + 0.46 t - t kcal/kg, hence
        // -0.54 per kelvin. Both terms are negative, so the heat falls steadily as the wall warms,
        // which the bracket in wetGrid() relies on.
        slope += drive * (-0.54 * kJoulePerKcal * (strip.x - xs) - r * side.air->saturationHumiditySlope(tw, xs));
    }
    return heat;
}

// Takes heat q (W) out of the strip through a wall at tw; condensate drains at the wall. A strip
// that stays above its dew point keeps its humidity ratio and cannot end supersaturated.
bool coolStrip(const GridSide& side, Strip& strip, double tw, double q, double& condensate, bool& wet)
{
    const MoistAir& air = *side.air;
    const double guess = tw + (strip.t - tw) * (1.0 - side.transfer);
    if (tw >= strip.dew) {
        wet = false;
        strip.h -= q / side.stripFlow;
        strip.t = air.temperature(strip.h, strip.x, guess);
        // The Newton solver stops on a NaN step and returns NaN, so a broken state is caught here.
        return std::isfinite(strip.t);
    }
    const double xs = air.saturationHumidityRatio(tw);
    wet = strip.x > xs;
    if (wet) {
        // Humidity approaches the wall's saturation by the same share as temperature. From 10 g/kg
        // over a wall at 6 with a transfer of 0.5, 8 remain and 2 drain.
        const double xOut = xs + (strip.x - xs) * (1.0 - side.transfer);
        const double drained = side.stripFlow * (strip.x - xOut) / 1000.0;
        // q already holds vapour minus liquid enthalpy for the condensate; adding the liquid's
        // part takes out the whole enthalpy of the vapour that left.
        strip.h -= (q + drained * MoistAir::waterEnthalpy(tw)) / side.stripFlow;
        strip.x = xOut;
        condensate += drained;
    } else {
        strip.h -= q / side.stripFlow;
    }
    strip.t = air.temperature(strip.h, strip.x, guess);
    // the straight wet-surface line can end above the saturation curve: drain the fog
    double fog = 0.0;
    if (!air.drainExcess(strip.t, strip.x, strip.h, fog))
        return false;
    condensate += side.stripFlow * fog / 1000.0;
    wet = wet || fog > 0.0;
    if (wet)
        strip.dew = air.dewPoint(strip.x);
    return std::isfinite(strip.t);
}

// Average of equal strips; a mixture of saturated strips lies above the curve and drains.
bool mixStrips(const MoistAir& air, const std::vector<Strip>& strips, double stripFlow, StreamOutlet& out,
               double& condensate)
{
    double h = 0.0;
    double x = 0.0;
    double t = 0.0;
    for (const Strip& strip : strips) {
        h += strip.h;
        x += strip.x;
        t += strip.t;
    }
    const double n = static_cast<double>(strips.size());
    out.h = h / n;
    out.x = x / n;
    // Enthalpy and humidity are what mixing conserves; the mean temperature serves merely as the
    // first guess.
    out.t = air.temperature(out.h, out.x, t / n);
    double drained = 0.0;
    if (!air.drainExcess(out.t, out.x, out.h, drained))
        return false;
    condensate += n * stripFlow * drained / 1000.0;
    return std::isfinite(out.t) && std::isfinite(out.h);
}

// The full grid run: enthalpy carried per strip, one wall temperature per cell, condensation on
// either side where the wall is below that strip's dew point.
GridRun wetGrid(const GridSide& s, const GridSide& e, const AirStream& supply, const AirStream& exhaust, int cells)
{
    GridRun run;
    run.lowestWall = std::max(supply.temperature, exhaust.temperature);
    const auto inlet = [](const MoistAir& air, const AirStream& stream) {
        return Strip{stream.temperature, stream.humidityRatio, air.enthalpy(stream.temperature, stream.humidityRatio),
                     air.dewPoint(stream.humidityRatio)};
    };
    std::vector<Strip> supplyStrips(cells, inlet(*s.air, supply));
    std::vector<Strip> exhaustStrips(cells, inlet(*e.air, exhaust));
    const double ws = s.stripCapacity * s.transfer;
    const double we = e.stripCapacity * e.transfer;
    const bool samePressure = s.air->pressure() == e.air->pressure();
    for (int i = 0; i < cells && run.solved; ++i) {
        Strip& es = exhaustStrips[i];
        for (int j = 0; j < cells; ++j) {
            Strip& ss = supplyStrips[j];
            // The wall temperature if nothing condenses. It stands unless it is below either dew
            // point; then it is the first guess for the search.
            double tw = (ws * ss.t + we * es.t) / (ws + we);
            double qs = ws * (ss.t - tw);
            if (tw < ss.dew || tw < es.dew) {
                // the saturation humidity at the wall is shared when both sides run at one pressure
                const auto saturation = [&](double t, double& exhaustSaturation) {
                    const double x = s.air->saturationHumidityRatio(t);
                    exhaustSaturation = samePressure ? x : e.air->saturationHumidityRatio(t);
                    return x;
                };
                // When neither strip is supersaturated the root lies between the two air
                // temperatures: at the warmer one nothing condenses and the wall gains no heat on
                // balance, at the colder one it loses none.
                double low = std::min(ss.t, es.t);
                double high = std::max(ss.t, es.t);
                bool converged = false;
                for (int k = 0; k < kWallIterations && !converged; ++k) {
                    double xe = 0.0;
                    const double xs = saturation(tw, xe);
                    double slopeS = 0.0;
                    double slopeE = 0.0;
                    qs = wallHeat(s, ss, tw, xs, slopeS);
                    const double f = qs + wallHeat(e, es, tw, xe, slopeE);
                    if (f > 0.0)
                        low = tw;
                    else
                        high = tw;
                    // Newton's step; a result outside the bracket is replaced by the bracket's
                    // middle.
                    double next = tw - f / (slopeS + slopeE);
                    if (!(next > low && next < high))
                        next = 0.5 * (low + high);
                    converged = std::fabs(next - tw) < 1e-6 || high - low < 1e-6 || f == 0.0;
                    tw = next;
                }
                if (!converged) {
                    run.solved = false;
                    break;
                }
                double unused = 0.0;
                double xe = 0.0;
                // The loop's last qs belongs to the wall temperature before the final step, so it
                // is evaluated again at the one coolStrip() gets.
                qs = wallHeat(s, ss, tw, saturation(tw, xe), unused);
            }
            bool wetS = false;
            bool wetE = false;
            // the exhaust side takes exactly what the supply side gives: the cell conserves energy
            if (!coolStrip(s, ss, tw, qs, run.condensate, wetS) || !coolStrip(e, es, tw, -qs, run.condensate, wetE)) {
                run.solved = false;
                break;
            }
            run.lowestWall = std::min(run.lowestWall, tw);
            // Frost needs water as well as a wall below 0 °C; a cold wall that stays dry does not
            // count.
            run.frost = run.frost || ((wetS || wetE) && tw < 0.0);
        }
    }
    run.solved = run.solved && mixStrips(*s.air, supplyStrips, s.stripFlow, run.supply, run.condensate)
                 && mixStrips(*e.air, exhaustStrips, e.stripFlow, run.exhaust, run.condensate);
    return run;
}

// A rating of the pack for one pair of inlet states: pass 1 dry at the mean inlet temperature,
// pass 2 the full grid with each side's properties at its own mean temperature.
struct PackRating
{
    GridRun run;
    double dryRatio = 0.0;       // supply temperature ratio of the dry pass 1
    double transferUnits = 0.0;
    double supplyPressureDrop = 0.0;
    double exhaustPressureDrop = 0.0;
};

PackRating ratePack(const PackGeometry& g, const AirStream& supply, const AirStream& exhaust)
{
    const MoistAir supplyAir(supply.pressure);
    const MoistAir exhaustAir(exhaust.pressure);
    const double mean = 0.5 * (supply.temperature + exhaust.temperature);
    const DryRatios first = dryGrid(sideFlow(g, supply.massFlow, g.supplyGaps, supplyAir, mean, supply.humidityRatio),
                                    sideFlow(g, exhaust.massFlow, g.exhaustGaps, exhaustAir, mean, exhaust.humidityRatio),
                                    kGridCells);
    const double difference = exhaust.temperature - supply.temperature;
    // Mean of inlet and outlet from pass 1: with the supply at 0 °C, the exhaust at 20 °C and both
    // ratios 0.6, the supply is taken at 6 °C and the exhaust at 14 °C.
    const double supplyMean = supply.temperature + 0.5 * first.supply * difference;
    const double exhaustMean = exhaust.temperature - 0.5 * first.exhaust * difference;
    const SideFlow s = sideFlow(g, supply.massFlow, g.supplyGaps, supplyAir, supplyMean, supply.humidityRatio);
    const SideFlow e = sideFlow(g, exhaust.massFlow, g.exhaustGaps, exhaustAir, exhaustMean, exhaust.humidityRatio);

    PackRating rating;
    rating.dryRatio = first.supply;
    rating.transferUnits = 1.0 / (1.0 / s.conductance + 1.0 / e.conductance) / std::min(s.capacity, e.capacity);
    rating.supplyPressureDrop = s.pressureDrop;
    rating.exhaustPressureDrop = e.pressureDrop;
    const GridSide supplySide{&supplyAir, supply.massFlow / kGridCells, s.capacity / kGridCells, cellTransfer(s, kGridCells)};
    const GridSide exhaustSide{&exhaustAir, exhaust.massFlow / kGridCells, e.capacity / kGridCells,
                               cellTransfer(e, kGridCells)};
    rating.run = wetGrid(supplySide, exhaustSide, supply, exhaust, kGridCells);
    return rating;
}

bool packGeometry(const PlateInput& input, double spacingMm, PackGeometry& g)
{
    g.family = &RecoveryCatalogue::plateFamily(input.family);
    if (spacingMm < kMinSpacing || spacingMm > kMaxSpacing || input.packLength > kMaxPackLength)
        return false;
    g.side = input.side;
    g.spacing = spacingMm / 1000.0;
    g.hydraulicDiameter = 2.0 * g.spacing;
    // Whole gaps that fit, one plate to each: 0.5 m at 5 mm with a 0.2 mm plate gives 96, split 48
    // and 48. An odd gap goes to the exhaust.
    g.gaps = static_cast<int>(std::floor(input.packLength / (g.spacing + g.family->thickness)));
    g.supplyGaps = g.gaps / 2;
    g.exhaustGaps = g.gaps - g.supplyGaps;
    // Half the gaps with two walls each give one stream gaps times side².
    g.area = g.gaps * g.side * g.side;
    // A single gap would leave the supply none and sideFlow() dividing by zero.
    return g.supplyGaps >= 1;
}

void priceAndWeigh(const PlateInput& input, const PackGeometry& g, RecoveryResult& r)
{
    const PlateFamily& family = *g.family;
    const double a = g.side;
    const int blocks = RecoveryCatalogue::plateModuleCount(input.packLength * 1000.0, a * 1000.0);
    // An area in m², not a count: 96 gaps have 97 plates, which at a side of 0.5 m make 24.25 m².
    const double plates = (g.gaps + 1) * a * a;
    double weight = plates * family.thickness * family.density
                    + blocks * (4.0 * a * RecoveryCatalogue::kFramePerMetre + 2.0 * a * a * RecoveryCatalogue::kFramePerSquareMetre);
    const double areaPrice = RecoveryCatalogue::kPlateAreaPrice * (family.plastic ? RecoveryCatalogue::kPlasticAreaPriceFactor : 1.0);
    double price = (blocks * (RecoveryCatalogue::kBlockPrice + RecoveryCatalogue::kBlockPricePerSide * a) + areaPrice * plates)
                   * family.priceFactor * RecoveryCatalogue::frameExecutionPriceFactor(input.frameExecution);
    if (input.coatedPlates) {
        price *= RecoveryCatalogue::kCoatedPriceFactor;
        weight *= RecoveryCatalogue::kCoatedWeightFactor;
    }
    // Added after the family, frame and coating factors, so they do not scale it; the limits'
    // price factor below does.
    if (input.extraPerBlock)
        price += RecoveryCatalogue::kExtraPerBlock * blocks;
    r.weight = weight;
    r.price = price * input.limits.priceFactor;
}

} // namespace

// The temperature ratio of the C_min side is the effectiveness. Two equal conductances G in series
// make G/2, hence 2 ntu each. capacityRatio is C_min/C_max and must be above 0, as it is divided
// by.
double crossflowEffectiveness(double ntu, double capacityRatio, int cells)
{
    // supply C = 1 (the C_min side), equal conductances: UA = G/2
    SideFlow supply;
    supply.capacity = 1.0;
    supply.conductance = 2.0 * ntu;
    SideFlow exhaust = supply;
    exhaust.capacity = 1.0 / capacityRatio;
    return dryGrid(supply, exhaust, cells).supply;
}

// Returns early, before computed is set, when the geometry is refused, a grid run fails or a
// figure is not finite. A rating rejected at the end is still computed and keeps its figures.
RecoveryRating computePlate(const PlateInput& input, double spacing)
{
    RecoveryRating rating;
    PackGeometry g;
    if (!packGeometry(input, spacing, g))
        return rating;

    // Standard air makes the quoted pressure drops and Reynolds numbers depend on mass flow and
    // geometry, not on the design temperatures.
    const MoistAir standardAir(kStandardPressureBar);
    const SideFlow standardSupply = sideFlow(g, input.supply.massFlow, g.supplyGaps, standardAir, MoistAir::kStandardTemperature, 0.0);
    const SideFlow standardExhaust = sideFlow(g, input.exhaust.massFlow, g.exhaustGaps, standardAir, MoistAir::kStandardTemperature, 0.0);
    const PackRating design = ratePack(g, input.supply, input.exhaust);
    // Dry test pair at 5 and 25 °C with the supply's mass flow on both sides. The thermal
    // efficiency is the share of these 20 K recovered: an outlet at 17 °C gives 60 %.
    const AirStream dryCold{input.supply.massFlow, input.supply.pressure, 5.0, 0.0};
    const AirStream dryWarm{input.supply.massFlow, input.exhaust.pressure, 25.0, 0.0};
    const PackRating dry = ratePack(g, dryCold, dryWarm);
    if (!design.run.solved || !dry.run.solved)
        return rating;

    const AirStream& s = input.supply;
    const AirStream& e = input.exhaust;
    RecoveryResult& r = rating.result;
    const double faceArea = g.side * input.packLength;
    const double standardDensity = standardAir.density(MoistAir::kStandardTemperature);
    r.supplyFaceVelocity = s.massFlow / (standardDensity * faceArea);
    r.exhaustFaceVelocity = e.massFlow / (standardDensity * faceArea);
    r.supplyPressureDrop = standardSupply.pressureDrop;
    r.exhaustPressureDrop = standardExhaust.pressureDrop;
    r.supplyReynolds = standardSupply.reynolds;
    r.exhaustReynolds = standardExhaust.reynolds;
    r.supplyDesignPressureDrop = design.supplyPressureDrop;
    r.exhaustDesignPressureDrop = design.exhaustPressureDrop;
    r.supplyOutletTemperature = design.run.supply.t;
    r.supplyOutletHumidity = design.run.supply.x;
    r.exhaustOutletTemperature = design.run.exhaust.t;
    r.exhaustOutletHumidity = design.run.exhaust.x;
    completeStreamFigures(r, s, e, design.dryRatio);
    r.condensate = design.run.condensate;
    r.coldSurfaceTemperature = design.run.lowestWall;
    r.frostRisk = design.run.frost;
    r.thermalEfficiency = 100.0 * (dry.run.supply.t - 5.0) / 20.0;
    r.transferUnits = design.transferUnits;
    r.length = input.packLength * 1000.0;
    r.size = std::round(g.side * 1000.0);
    r.spacing = spacing;
    r.bypassLength = RecoveryCatalogue::kBypassLength;
    priceAndWeigh(input, g, r);
    // Family letter A, side 500 mm, length 1000 mm and spacing 4.5 mm give "PXA-500x1000-45".
    r.modelName = QStringLiteral("PX%1-%2x%3-%4")
                      .arg(g.family->letter)
                      .arg(qRound(r.size))
                      .arg(qRound(r.length))
                      .arg(qRound(10.0 * spacing));
    if (!r.isFinite())
        return rating;
    rating.computed = true;

    // The first reason that applies is reported; the caller's own limits are checked last.
    if (std::max(r.supplyReynolds, r.exhaustReynolds) > kMaxReynolds
        || std::max(r.supplyFaceVelocity, r.exhaustFaceVelocity) > kMaxFaceVelocity)
        rating.rejection = RecoveryRejection::OutsideModel;
    else if (r.thermalEfficiency < kLowestUsefulEfficiency)
        rating.rejection = RecoveryRejection::EfficiencyBelowMinimum;
    else
        rating.rejection = checkLimits(r, input.limits);
    return rating;
}

} // namespace PlateModel
