/*
 * Rates one finned coil from an input record: the row count is either given or searched for, and
 * the result is a table of figures with an error and a warning code. CoilEngine::rate turns the
 * input into a CoilRequest and hands it to a short-lived SingleCoil. For each row count tried,
 * that builds a body, marches the air through its rows and settles fluid flow and circuits in a
 * CoilOutcome. The chosen outcome is then written out together with connections, weight, price and
 * warnings. Results are only filled after the search has ended, so rejected row counts leave no
 * trace in them.
 */
#include "platform/coillib/CoilEngine.h"

#include "air/UnitFactors.h"
#include "platform/coillib/CoilBody.h"
#include "platform/coillib/CoilCodes.h"
#include "platform/coillib/CoilProduct.h"
#include "platform/coillib/CoilRequest.h"
#include "platform/coillib/LiquidCoilRating.h"
#include "platform/coillib/RootFinding.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace coillib {

namespace {

// Film coefficients: multiplied by the inner tube area of one row they give the W/K per row that
// the isothermal march needs.
constexpr double kEvaporatingConductance = 3000.0; // W/m²K inside the tubes
constexpr double kCondensingConductance = 2500.0;
constexpr double kSteamConductance = 10000.0;
// Used with the molar mass in kg/kmol to get vapour densities from pressure and absolute
// temperature.
constexpr double kGasConstant = 8314.46;           // J/(kmol K)
constexpr double kSteamMolarMass = 18.015;
constexpr double kWaterCpKJ = 4.2;
// Loss of one return bend, in velocity heads of the two-phase mixture.
constexpr double kBendLoss = 1.0;

// How far a design may go past its requirement before the rating says so (warning 10400), by
// tolerance class: in kelvin on an outlet air target, in % on a capacity target. Whole rows
// overshoot a little; these are the sample classes of our own.
constexpr double kToleranceK[] = {2.0, 4.0};
// Both tables are indexed by 0 or 1, not by the request's class number: class 2 takes the second
// entry, any other class the first.
constexpr double kTolerancePercent[] = {5.0, 10.0};

// The warnings of a rating; the most severe one is reported.
struct Warnings
{
    // Independent flags: several may be set at once, and the order of declaration has no meaning.
    // The severity order is the one inside code().
    bool nearFreezing = false;
    bool surfaceBelowZero = false;
    bool pressureDropAboveMaximum = false;
    bool carryOver = false;
    bool velocityHigh = false;
    bool velocityLow = false;
    bool saturatedOutlet = false;
    bool outsideCorrelation = false;
    bool targetOvershot = false;

    // Returns the first set flag in severity order, so a coil with both carry-over and low
    // velocity reports only 10100. A new flag must also be entered in the list, or it is never
    // reported.
    int code() const
    {
        const std::pair<bool, CoilWarning> order[] = {
            {nearFreezing, NearFreezing},   {surfaceBelowZero, SurfaceBelowZero}, {pressureDropAboveMaximum, PressureDropAboveMaximum},
            {carryOver, CarryOver},         {targetOvershot, TargetOvershot},
            {velocityHigh, VelocityHigh},   {velocityLow, VelocityLow},
            {saturatedOutlet, SaturatedOutlet}, {outsideCorrelation, OutsideCorrelation}};
        for (const auto& [set, warning] : order) {
            if (set)
                return warning;
        }
        return NoWarning;
    }
};

// What a rating of a given row count produced, whatever the fluid.
struct CoilOutcome
{
    // Unless this is NoError the other members may be only partly filled and must not be passed to
    // fill.
    int code = NoError;
    // On the heap, so moving an outcome leaves the address of the body unchanged, and with it the
    // addresses of the rows and surface that the liquid rater was built from.
    std::unique_ptr<CoilBody> body;
    RowMarch march;
    // In W with a sign: positive when the air gains heat, negative when it is cooled. Comparisons
    // with targets and the printed capacity use the magnitude.
    double heatToAir = 0;
    // liquid side
    std::unique_ptr<LiquidCoilRating> liquidRater;
    // Left at its defaults for steam and refrigerants. Its mass flow also seeds the flow search of
    // the next row count in run.
    LiquidRating liquid;
    bool pressureDropAboveMaximum = false;
    // refrigerant side
    double refrigerantFlow = 0;  // kg/s
    // Parallel paths through the coil, between 1 and the tubes per row wherever this code clamps
    // or chooses the count.
    int circuits = 0;
};

// Solves one request. It keeps references to the catalogue, the air and the request, so all three
// must outlive it, and its methods are const: what one row count learns reaches the next only
// through the flow hint.
class SingleCoil
{
public:
    SingleCoil(const CoilCatalogue& catalogue, const CoilAir& air, const CoilRequest& request)
        : m_catalogue(catalogue)
        , m_air(air)
        , m_request(request)
        , m_liquid(catalogue, request.glycol, request.glycolPercent)
    {
    }

    // Fills `out`; returns the error code (0, 2008 with results, or a failure).
    int run(CoilRatingResult& out, Warnings& warnings, bool& targetMissed) const;

private:
    std::unique_ptr<CoilBody> body(int rows) const;
    // `flowHint` (kg/s, 0 for none): the fluid flow of a neighbouring row count, which starts the
    // flow search near its answer
    CoilOutcome atRows(int rows, double flowHint = 0) const;
    CoilOutcome liquidAtRows(int rows, double flowHint) const;
    CoilOutcome isothermalAtRows(int rows) const;
    // `result` holds the previous solution when `warm`: its flow starts a narrow bracket
    int rootFlow(const LiquidCoilRating& rater, int circuits, LiquidRating& result, bool warm = false) const;
    int circuitsAtFlow(const LiquidCoilRating& rater, int tubesPerRow, double massFlow, int& circuits) const;
    int maxRows() const;
    bool meets(const CoilOutcome& o) const;
    // A design that goes past its requirement by more than the request's tolerance class.
    bool overshoots(const CoilOutcome& o) const;
    double marginReached(const CoilOutcome& o) const;
    void fill(const CoilOutcome& o, CoilRatingResult& out, Warnings& warnings) const;
    void fillRefrigerant(const CoilOutcome& o, CoilRatingResult& out, ConnectionChoice& first, ConnectionChoice& second,
                         Warnings& warnings) const;

    const CoilCatalogue& m_catalogue;
    const CoilAir& m_air;
    const CoilRequest& m_request;
    CoilLiquid m_liquid;
};

// Only the row count varies between calls; every other dimension comes from the request. The
// geometry, fin and tube pointers are dereferenced unchecked, so the request must have been read
// successfully first.
std::unique_ptr<CoilBody> SingleCoil::body(int rows) const
{
    const CoilRequest& r = m_request;
    const CoilSurface surface = CoilSurface::build(*r.geometry, rows, r.lengthMm, r.heightMm, r.finPitchMm, r.finThicknessMm,
                                                   r.tubeWallMm, r.fin->conductivity, r.tube->conductivity);
    return std::make_unique<CoilBody>(m_air, surface, *r.geometry, r.inlet, r.dryAirFlow);
}

// Steam is tested before the coil kind, so a steam coil takes the steam column whatever its kind.
// The clamp gives at least one row and at most the design limit: with the default limit of 12, a
// geometry entry of 14 yields 12 and an entry of 0 yields 1.
int SingleCoil::maxRows() const
{
    RowLimit limit = RowLimit::Water;
    if (m_request.fluid == TubeFluid::Steam)
        limit = RowLimit::Steam;
    else if (m_request.kind == CoilKind::Evaporator)
        limit = RowLimit::Evaporator;
    else if (m_request.kind == CoilKind::Condenser)
        limit = RowLimit::Condenser;
    return std::clamp(m_request.geometry->maxRowsFor(limit), 1, m_catalogue.limits.designRowsMax);
}

// The hint matters to liquids only; steam and refrigerant flows follow directly from the heat and
// need no search.
CoilOutcome SingleCoil::atRows(int rows, double flowHint) const
{
    return m_request.fluid == TubeFluid::Liquid ? liquidAtRows(rows, flowHint) : isothermalAtRows(rows);
}

// Finds the mass flow at which the fluid leaves at the requested temperature, for a fixed number
// of circuits. The search runs on the logarithm of the flow, which keeps the flow positive and
// treats each decade alike. `result` is written only on success; on failure it still holds what
// the caller passed in.
int SingleCoil::rootFlow(const LiquidCoilRating& rater, int circuits, LiquidRating& result, bool warm) const
{
    const double target = m_request.fluidOutletTarget;
    const double dryAir = m_request.dryAirFlow;
    // A flow that cannot be rated becomes NaN, which the isfinite tests below pick up.
    const auto outletError = [&](double logFlow) {
        const std::optional<LiquidRating> r = rater.rate(std::exp(logFlow), circuits);
        return r ? r->fluidOutlet - target : std::numeric_limits<double>::quiet_NaN();
    };
    double low = 0;
    double high = 0;
    double fLow = 0;
    double fHigh = 0;
    // The warm bracket reaches 0.7 to either side in ln, a factor of about 2: from 1 kg/s it spans
    // roughly 0.5 to 2 kg/s. It needs a positive previous flow, since the logarithm of zero is not
    // finite.
    if (warm) {
        low = std::log(result.massFlow) - 0.7;
        high = low + 1.4;
        fLow = outletError(low);
        fHigh = outletError(high);
    }
    // The wide bracket is used on a cold start and whenever the narrow one failed to rate or does
    // not enclose the target. An end that hits the target exactly counts as enclosing it.
    if (!warm || !std::isfinite(fLow) || !std::isfinite(fHigh) || ((fLow > 0) == (fHigh > 0) && fLow != 0.0 && fHigh != 0.0)) {
        low = std::log(1e-3 * dryAir);
        high = std::log(10.0 * dryAir);
        fLow = outletError(low);
        fHigh = outletError(high);
    }
    // Each round moves both ends out by a factor of ten. With 2 kg/s of dry air the bracket goes
    // from 0.002 to 20 kg/s, then 0.0002 to 200, and finally 0.00002 to 2000.
    for (int widen = 0; widen < 2 && std::isfinite(fLow) && std::isfinite(fHigh) && (fLow > 0) == (fHigh > 0); ++widen) {
        low -= std::numbers::ln10;
        high += std::numbers::ln10;
        fLow = outletError(low);
        fHigh = outletError(high);
    }
    // The order of the two tests matters: a NaN compares false with zero and would otherwise be
    // mistaken for an outlet temperature on one side of the target.
    if (!std::isfinite(fLow) || !std::isfinite(fHigh))
        return NoConvergence;
    // Both ends still miss on the same side after widening, so the target lies outside what this
    // coil reached at either end.
    if ((fLow > 0) == (fHigh > 0) && fLow != 0.0 && fHigh != 0.0)
        return TargetImpossible;
    const std::optional<double> root = BrentRoot(outletError, low, high, fLow, fHigh, 1e-12, 0.005, 60);
    if (!root)
        return NoConvergence;
    // The search keeps only the temperature error, so the coil is rated once more at the root to
    // get the full figures.
    const std::optional<LiquidRating> r = rater.rate(std::exp(*root), circuits);
    if (!r)
        return NoConvergence;
    result = *r;
    return NoError;
}

// Chooses the circuits for a known mass flow. More circuits share the flow and lower the velocity,
// so one circuit is the fastest arrangement and one per tube of a row the slowest.
int SingleCoil::circuitsAtFlow(const LiquidCoilRating& rater, int tubesPerRow, double massFlow, int& circuits) const
{
    const CoilRequest& r = m_request;
    const CoilLimits& limits = m_catalogue.limits;
    if (r.circuitMode == CircuitMode::Given) {
        // A requested count is rounded and limited but not checked against the velocity limits;
        // fill warns about the velocity instead. A request for 40 on 20 tubes per row gives 20.
        circuits = std::clamp(RoundHalfUp(r.circuitsRequested), 1, tubesPerRow);
        return NoError;
    }
    // Fails early if even the most circuits are too fast or a single one is too slow. With the
    // default limits, a flow that makes only 0.15 m/s in one circuit is below 0.2 and returns
    // 7001.
    if (rater.velocity(massFlow, tubesPerRow) > limits.velocityMax || rater.velocity(massFlow, 1) < limits.velocityMin)
        return NoCircuitFits;
    if (r.circuitMode == CircuitMode::MaxPressureDrop) {
        // none within the maximum: the most circuits come nearest
        circuits = rater.circuitsWithin(massFlow, r.maxPressureDropKPa, limits.velocityMax);
        if (circuits == 0)
            circuits = tubesPerRow;
        return NoError;
    }
    // Glycol mixtures aim at a lower velocity than water, by default 0.8 instead of 1.0 m/s.
    const double target = m_liquid.isGlycol() ? limits.velocityTargetGlycol : limits.velocityTargetWater;
    circuits = rater.circuitsForVelocity(massFlow, target);
    // The target velocity alone need not respect the limits, so the count is stepped up while too
    // fast, then down while too slow. If one circuit would run at 9.6 m/s, a start of 3 gives 3.2
    // m/s, above the default 3.0, and is raised to 4 with 2.4 m/s.
    while (circuits < tubesPerRow && rater.velocity(massFlow, circuits) > limits.velocityMax)
        ++circuits;
    while (circuits > 1 && rater.velocity(massFlow, circuits) < limits.velocityMin)
        --circuits;
    return NoError;
}

// Rates a liquid coil of the given rows. A fixed flow needs circuits and one rating; an outlet
// target needs a flow search, and when the circuits are free as well the two depend on each other
// and are settled in turn.
CoilOutcome SingleCoil::liquidAtRows(int rows, double flowHint) const
{
    const CoilRequest& r = m_request;
    CoilOutcome o;
    o.body = body(rows);
    o.liquidRater = std::make_unique<LiquidCoilRating>(m_catalogue, o.body->rows, o.body->surface, *r.geometry, m_liquid,
                                                       r.fluidInlet);
    const LiquidCoilRating& rater = *o.liquidRater;
    const int tubesPerRow = o.body->surface.tubesPerRow;
    int circuits = 0;
    LiquidRating rating;
    // Replaces `rating` only when the coil could be rated, and turns a failure into an error code.
    const auto rateAt = [&](double massFlow, int count) {
        const std::optional<LiquidRating> result = rater.rate(massFlow, count);
        if (result)
            rating = *result;
        return result ? int(NoError) : int(NoConvergence);
    };
    // Looks at the latest content of `rating`, so it is meaningful only after a successful rating
    // or flow search.
    const auto overMaximum = [&]() {
        return r.circuitMode == CircuitMode::MaxPressureDrop && rating.pressureDropKPa > r.maxPressureDropKPa;
    };

    if (r.flowMode == FlowMode::Fixed) {
        // The volume flow is taken at the inlet temperature; fill converts back with the same
        // density, so a given flow is reported unchanged.
        const double massFlow = r.volumeFlowM3s * rater.inletDensity();
        o.code = circuitsAtFlow(rater, tubesPerRow, massFlow, circuits);
        if (o.code == NoError)
            o.code = rateAt(massFlow, circuits);
        // One extra circuit is tried, once, when the rated drop exceeds the maximum. If that is
        // still not enough the rating stands and is flagged below.
        if (o.code == NoError && overMaximum() && circuits < tubesPerRow)
            o.code = rateAt(massFlow, ++circuits);
    } else if (r.circuitMode == CircuitMode::Given) {
        // With the count fixed there is no interplay to resolve, and one flow search from the wide
        // bracket is enough.
        circuits = std::clamp(RoundHalfUp(r.circuitsRequested), 1, tubesPerRow);
        o.code = rootFlow(rater, circuits, rating);
    } else {
        // flow at a provisional count, circuits at that flow, flow again at the chosen count
        const int provisional = std::max(1, (tubesPerRow + 1) / 2);
        // Half the tubes per row, rounded up (15 gives 8), serves as the provisional count. The
        // hint travels in `rating.massFlow` because rootFlow reads its warm start from there; a
        // hint of 0 selects the wide bracket.
        rating.massFlow = flowHint;
        o.code = rootFlow(rater, provisional, rating, flowHint > 0);
        if (o.code == NoError)
            o.code = circuitsAtFlow(rater, tubesPerRow, rating.massFlow, circuits);
        // If the chosen count equals the provisional one, `rating` already belongs to it and the
        // second search is skipped.
        if (o.code == NoError && circuits != provisional)
            o.code = rootFlow(rater, circuits, rating, true);
        if (o.code == NoError && overMaximum() && circuits < tubesPerRow)
            o.code = rootFlow(rater, ++circuits, rating, true);
    }
    if (o.code != NoError)
        return o;
    // the drop the rating shows decides: the circuit choice estimates it at the fluid's inlet
    // properties and, without a given flow, at a provisional flow
    o.pressureDropAboveMaximum = overMaximum();
    o.liquid = rating;
    o.march = rating.march;
    o.heatToAir = rating.heatToAir;
    o.circuits = rating.circuits;
    return o;
}

// Rates a coil whose tubes stay at one temperature, as with condensing steam or a changing
// refrigerant. No flow iteration is needed: the march gives the heat, the heat gives the flow, and
// the flow gives the circuits.
CoilOutcome SingleCoil::isothermalAtRows(int rows) const
{
    const CoilRequest& r = m_request;
    CoilOutcome o;
    o.body = body(rows);
    const CoilSurface& s = o.body->surface;
    double inside = kSteamConductance;
    if (r.fluid == TubeFluid::Refrigerant)
        inside = r.kind == CoilKind::Evaporator ? kEvaporatingConductance : kCondensingConductance;
    // The total inner area is divided by the rows because the march takes the conductance of a
    // single row.
    o.march = o.body->rows.marchIsothermal(r.fluidReference(), inside * s.innerArea / s.rows);
    if (!o.march.finite) {
        o.code = NoConvergence;
        return o;
    }
    o.heatToAir = r.dryAirFlow * (o.march.out.h - r.inlet.h);

    // refrigerant flow from the enthalpy change of the refrigerant, kJ/kg
    double enthalpyChange = 0;
    if (r.fluid == TubeFluid::Steam) {
        enthalpyChange = SteamLatentHeat(r.saturation) + kWaterCpKJ * r.subcooling;
    } else {
        // Part of the evaporator's latent heat is spent cooling the incoming liquid to the
        // evaporating temperature. Condensing at 40 °C with 5 K subcooling and evaporating at 0 °C
        // leaves 35 K; at a liquid heat capacity of 1.4 kJ/kgK that takes off 49 kJ/kg. A
        // condenser instead gives up superheat, latent heat and subcooling together.
        const RefrigerantData& ref = *r.refrigerant;
        if (r.kind == CoilKind::Evaporator)
            enthalpyChange = RefrigerantLatentHeat(ref, r.saturation) + ref.vapourCp * r.superheat
                             - ref.liquidCp * (r.condensingForEvaporator - r.subcooling - r.saturation);
        else
            enthalpyChange = ref.vapourCp * r.superheat + RefrigerantLatentHeat(ref, r.saturation) + ref.liquidCp * r.subcooling;
    }
    // Written as a negated comparison so that NaN is rejected too; it also protects the division
    // that follows.
    if (!(enthalpyChange > 0.0)) {
        o.code = RefrigerantOutOfRange;
        return o;
    }
    // The magnitude is taken because an evaporator removes heat from the air; the factor 1000
    // turns kJ/kg into J/kg.
    o.refrigerantFlow = std::fabs(o.heatToAir) / (enthalpyChange * 1000.0);
    const double tubeArea = std::numbers::pi * s.innerDiameter * s.innerDiameter / 4.0;
    if (r.circuitMode == CircuitMode::Given)
        o.circuits = std::clamp(RoundHalfUp(r.circuitsRequested), 1, s.tubesPerRow);
    else if (r.fluid == TubeFluid::Steam)
        o.circuits = s.tubesPerRow;
    else {
        // Aims at a mass flux per tube. For 0.1 kg/s and a bore of 1 cm², the default 200 kg/m²s
        // gives 5 circuits in an evaporator, and 300 gives 3 in a condenser.
        const double flux = r.kind == CoilKind::Evaporator ? m_catalogue.limits.massFluxEvaporator : m_catalogue.limits.massFluxCondenser;
        o.circuits = std::clamp(RoundHalfUp(o.refrigerantFlow / (flux * tubeArea)), 1, s.tubesPerRow);
    }
    return o;
}

// Compares magnitudes, so heating and cooling share one test. Air entering at 30 °C with a 15 °C
// target and a factor of 1 must change by at least 15 K; a factor of 1.1 asks for 16.5 K.
bool SingleCoil::meets(const CoilOutcome& o) const
{
    const CoilRequest& r = m_request;
    if (r.duty == Duty::Capacity)
        return std::fabs(o.heatToAir) / 1000.0 >= r.targetKW * r.requirementFactor;
    return std::fabs(o.march.out.t - r.inlet.t) >= std::fabs(r.inlet.t - r.targetOutletAir) * r.requirementFactor;
}

// The tolerance comes on top of the requirement including its factor. For 100 kW and a factor of
// 1, class 2 flags anything above 110 kW and the other classes anything above 105 kW. A rating
// with given rows has no target to overshoot.
bool SingleCoil::overshoots(const CoilOutcome& o) const
{
    const CoilRequest& r = m_request;
    const int toleranceClass = r.toleranceClass == 2 ? 1 : 0;
    if (r.duty == Duty::Capacity)
        return std::fabs(o.heatToAir) / 1000.0
               > r.targetKW * r.requirementFactor * (1.0 + kTolerancePercent[toleranceClass] / 100.0);
    if (r.duty == Duty::OutletAir)
        return std::fabs(o.march.out.t - r.inlet.t)
               > std::fabs(r.inlet.t - r.targetOutletAir) * r.requirementFactor + kToleranceK[toleranceClass];
    return false;
}

// Percentage beyond the bare target, without the requirement factor: 105 kW against 100 kW gives
// 5, and a missed target gives a negative figure.
double SingleCoil::marginReached(const CoilOutcome& o) const
{
    const CoilRequest& r = m_request;
    if (r.duty == Duty::Capacity)
        return (std::fabs(o.heatToAir) / 1000.0 / r.targetKW - 1.0) * 100.0;
    if (r.duty == Duty::OutletAir)
        return (std::fabs(o.march.out.t - r.inlet.t) / std::fabs(r.inlet.t - r.targetOutletAir) - 1.0) * 100.0;
    return 0.0;
}

// Picks the row count and fills the results. A missed target is not an error here: the largest
// coil is still written out, `targetMissed` is set and NoError returned. The flag is never
// cleared, so the caller must start it at false.
int SingleCoil::run(CoilRatingResult& out, Warnings& warnings, bool& targetMissed) const
{
    CoilOutcome chosen;
    if (m_request.duty == Duty::Rows) {
        chosen = atRows(m_request.rows);
    } else {
        // capacity rises with the rows: the largest coil first, then bisection for the smallest that meets
        const int most = maxRows();
        // If the largest coil misses, no smaller one is tried; if it cannot be rated at all, its
        // error code ends the run.
        chosen = atRows(most);
        if (chosen.code == NoError && !meets(chosen)) {
            targetMissed = true;
        } else if (chosen.code == NoError) {
            // `chosen` is kept as the coil with `high` rows, which meets the target. With 12 rows
            // at most and 5 needed, the trials are 6 (meets), 3 (misses), 5 (meets) and 4
            // (misses), and 5 remains.
            int low = 1;
            int high = most;
            while (low < high) {
                const int mid = (low + high) / 2;
                CoilOutcome trial = atRows(mid, chosen.liquid.massFlow);
                // A trial that fails to rate counts as missing the target, so the search moves on
                // to more rows instead of giving up.
                if (trial.code == NoError && meets(trial)) {
                    high = mid;
                    // Moved only when the trial meets, so the loop ends with the outcome of the
                    // final row count at hand and nothing is rated again.
                    chosen = std::move(trial);
                } else {
                    low = mid + 1;
                }
            }
        }
    }
    if (chosen.code != NoError)
        return chosen.code;
    fill(chosen, out, warnings);
    warnings.targetOvershot = !targetMissed && overshoots(chosen);
    out[CoilOut::MarginReached] = marginReached(chosen);
    return NoError;
}

// Supplies the tube-side figures of steam and refrigerant coils for fill, which still needs the
// two connections for the designation and the product data. The first connection is the entering
// side: vapour for steam and condensers, liquid for evaporators.
void SingleCoil::fillRefrigerant(const CoilOutcome& o, CoilRatingResult& out, ConnectionChoice& first, ConnectionChoice& second,
                                 Warnings& warnings) const
{
    const CoilRequest& r = m_request;
    const CoilSurface& s = o.body->surface;
    const bool steam = r.fluid == TubeFluid::Steam;
    const bool evaporator = r.kind == CoilKind::Evaporator;
    const double reference = r.fluidReference();
    // The steam function takes kelvin and returns MPa, hence the offset and the factor 10; the
    // refrigerant function is called with °C.
    const auto pressureBar = [&](double t) {
        return steam ? 10.0 * SteamSaturationPressureMPa(t + 273.15) : RefrigerantDewPressureBar(*r.refrigerant, t);
    };
    const double pressure = pressureBar(reference);
    // Gas law with a compressibility of 0.97 for steam and 0.85 for refrigerants. Steam at 100 °C
    // and 1.013 bar comes to about 0.61 kg/m³.
    const double vapourDensity = pressure * 1e5 * (steam ? kSteamMolarMass : r.refrigerant->molarMass)
                                 / ((steam ? 0.97 : 0.85) * kGasConstant * (reference + 273.15));
    const LiquidProperties water = WaterProperties(reference);
    const double liquidDensity = steam ? water.density : r.refrigerant->liquidDensity;
    const double liquidViscosity = steam ? water.viscosity : r.refrigerant->liquidViscosity;
    const double quality = evaporator ? 0.6 : 0.5;
    // The pressure drop uses one mean vapour fraction for the whole circuit. Volumes are averaged,
    // not densities: at a quality of 0.5, vapour of 20 and liquid of 1200 kg/m³ mix to about 39
    // kg/m³.
    const double mixtureDensity = 1.0 / (quality / vapourDensity + (1.0 - quality) / liquidDensity);

    const double tubeArea = std::numbers::pi * s.innerDiameter * s.innerDiameter / 4.0;
    const double massFlux = o.refrigerantFlow / (o.circuits * tubeArea);
    const double passes = s.tubesTotal() / o.circuits;
    // Straight tubes plus a half circle between successive passes. Four passes of 1 m at 25 mm
    // pitch give 4 + 3 × 0.039, about 4.12 m.
    const double circuitLength = passes * s.length + (passes - 1.0) * std::numbers::pi * s.tubePitch / 2.0;
    // The floor of 1 keeps the negative power below finite when no heat, and so no refrigerant,
    // flows.
    const double reynolds = std::max(massFlux * s.innerDiameter / liquidViscosity, 1.0);
    const double fanning = 0.079 * std::pow(reynolds, -0.25);
    // The Blasius factor is the Fanning one, hence the 4 in front of it.
    const double dropPa = (4.0 * fanning * circuitLength / s.innerDiameter + (passes - 1.0) * kBendLoss) * massFlux * massFlux
                          / (2.0 * mixtureDensity);
    // Slope of the saturation curve over 0.1 K around the reference temperature. Dividing the drop
    // by it expresses the loss as kelvin of saturation temperature: 20 kPa at 16 kPa/K is 1.25 K.
    const double slopePaPerK = (pressureBar(reference + 0.05) - pressureBar(reference - 0.05)) / 0.1 * 1e5;

    out[CoilOut::FluidMassFlowKgh] = o.refrigerantFlow * kSecondsPerHour;
    out[CoilOut::FluidVelocity] = massFlux / mixtureDensity;
    out[CoilOut::RefrigerantPressureDropK] = dropPa / slopePaPerK;
    // the same drop as a pressure, as the forms show a fluid's
    out[CoilOut::FluidPressureDropKPa] = dropPa / 1000.0;
    out[CoilOut::FluidOutletTemperatureOut] = r.saturation;
    out[CoilOut::SubcoolingUsed] = r.subcooling;
    out[CoilOut::SuperheatUsed] = r.superheat;
    const double condensing = evaporator ? r.condensingForEvaporator : r.saturation;
    out[CoilOut::CondensingTemperatureOut] = condensing;
    out[CoilOut::CondensingPressureOut] = pressureBar(condensing);
    if (evaporator) {
        out[CoilOut::EvaporatingPressure] = pressureBar(r.saturation);
        out[CoilOut::DistributorDiameter] = coillib::DistributorDiameter(o.circuits);
    }

    const CoilLimits& limits = m_catalogue.limits;
    // The same mass flow is sized once as vapour and once as liquid, each with its own velocity
    // limit.
    const double vapourFlow = o.refrigerantFlow / vapourDensity;
    const double liquidFlow = o.refrigerantFlow / liquidDensity;
    if (steam) {
        first = PipeConnection(m_catalogue, vapourFlow, limits.steamConnectionVelocity, r.geometry->smallestConnection);
        // Derived from the steam connection, which must therefore be chosen first.
        second = PipeConnectionBelow(m_catalogue, first, QStringLiteral("3/4\""));
    } else if (evaporator) {
        first = CopperConnection(m_catalogue, liquidFlow, limits.liquidLineVelocity);
        second = CopperConnection(m_catalogue, vapourFlow, limits.suctionVelocity);
    } else {
        first = CopperConnection(m_catalogue, vapourFlow, limits.hotGasVelocity);
        second = CopperConnection(m_catalogue, liquidFlow, limits.liquidLineVelocity);
    }
    warnings.velocityHigh = warnings.velocityHigh || first.beyondLargest || second.beyondLargest;
}

// Writes a solved outcome into the results and sets the warnings. The connections come before the
// designation and the product figures, since both depend on them.
void SingleCoil::fill(const CoilOutcome& o, CoilRatingResult& out, Warnings& warnings) const
{
    const CoilRequest& r = m_request;
    const CoilSurface& s = o.body->surface;
    const CoilRowModel& rows = o.body->rows;
    const CoilLimits& limits = m_catalogue.limits;
    const double q = std::fabs(o.heatToAir);

    const AirOutletFigures airOut = o.body->airOutlet(m_air, o.march, o.heatToAir);
    out[CoilOut::CapacityKcalh] = q / 1000.0 * kKcalhPerKw;
    out[CoilOut::OutletAirTemperature] = o.march.out.t;
    out[CoilOut::OutletRelativeHumidity] = airOut.relativeHumidity;
    out[CoilOut::AirPressureDropPa] = airOut.pressureDropPa;
    out[CoilOut::CondensateKgh] = airOut.condensateKgh;
    out[CoilOut::SensibleRatio] = airOut.sensibleRatio;
    // Height made up of whole tubes, which may differ from the height requested: 20 tubes at 25 mm
    // give 500 mm.
    const double ratedHeightMm = s.tubesPerRow * r.geometry->tubePitchMm;
    out[CoilOut::RatedHeight] = ratedHeightMm;
    out[CoilOut::RatedLength] = r.lengthMm;
    out[CoilOut::RowsOut] = s.rows;
    out[CoilOut::CircuitsOut] = o.circuits;
    out[CoilOut::InletRelativeHumidityOut] = r.inletRelativeHumidity;
    out[CoilOut::TubeWallUsed] = r.tubeWallMm;
    out[CoilOut::FinThicknessUsed] = r.finThicknessMm;

    ConnectionChoice first;
    ConnectionChoice second;
    CoilPrefix prefix = CoilPrefix::WaterHeating;
    QString designationConnection;
    bool heatingLength = true;
    if (r.fluid == TubeFluid::Liquid) {
        const LiquidRating& l = o.liquid;
        const double inletDensity = o.liquidRater->inletDensity();
        out[CoilOut::FluidOutletTemperatureOut] = l.fluidOutlet;
        // From kg/s to l/h at inlet density: 0.5 kg/s at 1000 kg/m³ is 1800 l/h.
        out[CoilOut::FluidFlowLhOut] = l.massFlow / inletDensity * 3.6e6;
        out[CoilOut::FluidMassFlowKgh] = l.massFlow * kSecondsPerHour;
        out[CoilOut::FluidPressureDropKPa] = l.pressureDropKPa;
        out[CoilOut::FluidVelocity] = l.velocity;
        // Liquid coils report the surface of one row, the other coils the whole surface: 60 m² on
        // 3 rows appears as 20 here.
        out[CoilOut::Surface] = s.outerArea / s.rows;
        first = o.liquidRater->connection(l.massFlow);
        second = first;
        const bool heating = r.heating();
        prefix = heating ? CoilPrefix::WaterHeating : CoilPrefix::WaterCooling;
        heatingLength = heating;
        designationConnection = first.text;
        warnings.pressureDropAboveMaximum = o.pressureDropAboveMaximum;
        // Only a requested circuit count is judged by the narrower warning limits; chosen counts
        // were already selected by velocity or pressure drop.
        if (r.circuitMode == CircuitMode::Given) {
            warnings.velocityHigh = l.velocity > limits.velocityWarnHigh;
            warnings.velocityLow = l.velocity < limits.velocityWarnLow;
        }
        warnings.velocityHigh = warnings.velocityHigh || first.beyondLargest;
        // The colder end of the fluid decides, so heating and cooling are both covered. With a
        // freezing point of 0 °C the warning starts below 3 °C.
        warnings.nearFreezing = std::min(r.fluidInlet, l.fluidOutlet) < m_liquid.freezingPoint() + 3.0;
        warnings.outsideCorrelation = m_liquid.beyondTable();
    } else {
        fillRefrigerant(o, out, first, second, warnings);
        out[CoilOut::Surface] = s.outerArea;
        if (r.fluid == TubeFluid::Steam) {
            prefix = CoilPrefix::Steam;
            designationConnection = first.text;
        } else if (r.kind == CoilKind::Evaporator) {
            prefix = CoilPrefix::Evaporator;
            heatingLength = false;
            // The evaporator is designated by its suction connection, the second one; the other
            // coils use the first.
            designationConnection = second.text;
        } else {
            prefix = CoilPrefix::Condenser;
            designationConnection = first.text;
        }
    }
    out.firstConnection = first.text;
    out.secondConnection = second.text;
    out.designation = Designation(prefix, r.geometry->name, s.rows, r.lengthMm, ratedHeightMm, r.finPitchMm, o.circuits,
                                  designationConnection);

    ProductInput product;
    product.surface = &s;
    product.fin = r.fin;
    product.tube = r.tube;
    product.frame = r.frame;
    product.circuits = o.circuits;
    // The larger of the two connections is the one the product dimensions are worked out with.
    product.connectionOdMm = std::max(first.odMm, second.odMm);
    product.heatingLength = heatingLength;
    product.distributor = r.kind == CoilKind::Evaporator;
    product.steamHeaders = r.fluid == TubeFluid::Steam;
    const ProductFigures p = ProductOf(product);
    out[CoilOut::SectionLength] = p.sectionLength;
    out[CoilOut::CoilDepth] = p.coilDepth;
    out[CoilOut::OverallLength] = p.overallLength;
    out[CoilOut::OverallHeight] = p.overallHeight;
    out[CoilOut::RowsDepth] = p.rowsDepth;
    out[CoilOut::ConnectionPosition] = p.connectionPosition;
    out[CoilOut::WeightKg] = p.weightKg;
    out[CoilOut::InternalVolumeM3] = p.internalVolumeM3;
    out[CoilOut::Price] = p.price;

    const bool wet = o.march.wetRows > 0;
    // The limit depends on the fin pitch: exactly 2.5 mm already counts as coarse. A dry coil
    // never gets this warning, however fast the air.
    const double carryOverLimit = r.finPitchMm >= 2.5 ? limits.carryOverCoarse : limits.carryOverFine;
    warnings.carryOver = wet && o.body->faceVelocity(m_air) > carryOverLimit;
    warnings.surfaceBelowZero = o.march.surfaceBelowZero;
    warnings.saturatedOutlet = o.march.saturatedOutlet;
    // Combined with the earlier value so that the air side does not erase a warning set by the
    // liquid's property table.
    warnings.outsideCorrelation = warnings.outsideCorrelation || rows.airSide().outsideRange;
}

void clearResult(CoilRatingResult& out)
{
    out = CoilRatingResult{};
}

// One NaN or infinity among the values is enough to discard the whole rating.
bool allFinite(const CoilRatingResult& out)
{
    return std::all_of(out.values.begin(), out.values.end(), [](double v) { return std::isfinite(v); });
}

} // namespace

CoilEngine::CoilEngine(CoilCatalogue catalogue)
    : m_catalogue(std::move(catalogue))
{
}

// Returns 1 for a usable rating and 0 otherwise, with the reason in the error code. `out` is
// cleared first, so nothing from an earlier call survives.
int CoilEngine::rate(const CoilRatingInput& in, CoilRatingResult& out) const
{
    clearResult(out);
    CoilRequest request;
    int code = ReadCoilRequest(m_catalogue, m_air, in, request);
    Warnings warnings;
    bool targetMissed = false;
    if (code == NoError)
        code = SingleCoil(m_catalogue, m_air, request).run(out, warnings, targetMissed);
    if (code == NoError && !allFinite(out))
        code = NoConvergence;
    // The results may be partly filled at this point, so they are cleared again and only the error
    // code is left.
    if (code != NoError) {
        clearResult(out);
        out[CoilOut::ErrorCode] = code;
        return 0;
    }
    // A water coil that misses its target returns 0 with error 2008 but keeps the figures of the
    // largest coil, so a return of 0 does not mean empty results.
    if (targetMissed && request.kind == CoilKind::Water) {
        out[CoilOut::ErrorCode] = TargetNotReached;
        out[CoilOut::WarningCode] = warnings.code();
        return 0;
    }
    // Other coils that miss still count as rated and return 1; warning 19000 then takes the place
    // of any other warning.
    out[CoilOut::WarningCode] = targetMissed ? int(DesignNotReached) : warnings.code();
    return 1;
}

} // namespace coillib
