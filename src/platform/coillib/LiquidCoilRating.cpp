/*
 * Rates a liquid coil for a given mass flow and number of circuits, and picks circuit counts that
 * meet a velocity or pressure-drop limit. The row model needs the leaving fluid temperature, which
 * is unknown, so `shoot` varies it until the marched entering temperature equals the real inlet.
 * `rate` does this twice, with inlet and then mean properties, and fills the result from the
 * second answer. The model, surface and liquid are shared with the caller and only read.
 */
#include "platform/coillib/LiquidCoilRating.h"

#include "platform/coillib/CoilRequest.h"
#include "platform/coillib/RootFinding.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace coillib {

namespace {

constexpr double kRoughness = 1.5e-6;   // drawn copper, m
constexpr double kBendLoss = 1.0;       // per return bend
constexpr double kHeaderLoss = 1.5;     // header in 0.5, out 1.0
constexpr double kConnectionLoss = 1.0; // per connection
constexpr double kGuessBracketK = 0.05;  // half width of the bracket around a near answer

} // namespace

LiquidCoilRating::LiquidCoilRating(const CoilCatalogue& catalogue, const CoilRowModel& rows, const CoilSurface& surface,
                                   const GeometryData& geometry, const CoilLiquid& liquid, double fluidInlet)
    : m_catalogue(catalogue)
    , m_rows(rows)
    , m_surface(surface)
    , m_geometry(geometry)
    , m_liquid(liquid)
    , m_fluidInlet(fluidInlet)
    , m_inlet(liquid.at(fluidInlet))
{
}

double LiquidCoilRating::velocity(double massFlow, int circuits, const LiquidProperties& p) const
{
    const double d = m_surface.innerDiameter;
    return massFlow / p.density / (circuits * std::numbers::pi * d * d / 4.0);
}

ConnectionChoice LiquidCoilRating::connection(double massFlow) const
{
    // Sized on the volume flow at the inlet temperature, so the choice does not shift with the
    // properties passed to pressureDropKPa.
    return PipeConnection(m_catalogue, massFlow / m_inlet.density, m_catalogue.limits.connectionVelocity,
                          m_geometry.smallestConnection);
}

double LiquidCoilRating::pressureDropKPa(double massFlow, int circuits, const LiquidProperties& p) const
{
    const double d = m_surface.innerDiameter;
    const double v = velocity(massFlow, circuits, p);
    // Tubes in series per circuit, possibly fractional. With 96 tubes in 8 circuits there are 12
    // passes and 11 bends, each a half circle across one tube pitch. Circuits must not exceed the
    // tube count, or the bend term turns negative.
    const double passes = m_surface.tubesTotal() / circuits;
    const double circuitLength = passes * m_surface.length + (passes - 1.0) * std::numbers::pi * m_surface.tubePitch / 2.0;
    const double re = p.density * v * d / p.viscosity;
    const double friction = TubeDarcyFactor(re, kRoughness / d);
    const ConnectionChoice c = connection(massFlow);
    const double vc = massFlow / p.density / (std::numbers::pi * c.idMm * c.idMm * 1e-6 / 4.0);
    const double tubes = (friction * circuitLength / d + (passes - 1.0) * kBendLoss + kHeaderLoss) * p.density * v * v / 2.0;
    return (tubes + 2.0 * kConnectionLoss * p.density * vc * vc / 2.0) / 1000.0;
}

int LiquidCoilRating::circuitsWithin(double massFlow, double maxPressureDropKPa, double maxVelocity) const
{
    // Finds the fewest circuits that fit, relying on velocity and pressure drop both falling as
    // circuits are added. Zero means that even one circuit per tube of a row is too few.
    const auto fits = [&](int n) { return pressureDropKPa(massFlow, n) <= maxPressureDropKPa && velocity(massFlow, n) <= maxVelocity; };
    int low = 1;
    int high = m_surface.tubesPerRow;
    if (!fits(high))
        return 0;
    while (low < high) {
        const int mid = (low + high) / 2;
        if (fits(mid))
            high = mid;
        else
            low = mid + 1;
    }
    return low;
}

int LiquidCoilRating::circuitsForVelocity(double massFlow, double v) const
{
    const double oneCircuit = velocity(massFlow, 1);
    // Velocity is inversely proportional to circuits: 12 m/s in one circuit and a target of 1.6
    // give 7.5, rounded to 8. The target must be above zero.
    return std::clamp(RoundHalfUp(oneCircuit / v), 1, m_surface.tubesPerRow);
}

double LiquidCoilRating::insideConductance(double massFlow, int circuits, const LiquidProperties& p) const
{
    const double d = m_surface.innerDiameter;
    const double re = p.density * velocity(massFlow, circuits, p) * d / p.viscosity;
    const double pr = p.cp * p.viscosity / p.conductivity;
    // the thermal profile restarts after every bend: one straight tube is the entry length
    const double nu = TubeNusselt(re, pr, d / m_surface.length);
    // Conductance of one row, as marchLiquid expects, not of the whole coil.
    return nu * p.conductivity / d * m_surface.innerArea / m_surface.rows;
}

std::optional<double> LiquidCoilRating::shoot(double fluidRate, double inside, std::optional<double> guess) const
{
    const double airInlet = m_rows.inlet().t;
    const double low = std::min(m_fluidInlet, airInlet);
    const double high = std::max(m_fluidInlet, airInlet);
    // The leaving fluid lies between its own inlet and the air inlet. With air at 27 and water at
    // 7, a leaving guess of 27 exchanges nothing and gives +20, while a guess of 7 puts the
    // entering water below 7 and the residual below zero, so the root is enclosed.
    const auto residual = [&](double leaving) { return m_rows.marchLiquid(fluidRate, inside, leaving).fluidEntering - m_fluidInlet; };
    if (guess) {
        // a near answer brackets the root within a kelvin in most cases; the whole range otherwise
        const double nearLow = std::max(low, *guess - kGuessBracketK);
        const double nearHigh = std::min(high, *guess + kGuessBracketK);
        const double fLow = residual(nearLow);
        const double fHigh = residual(nearHigh);
        // The narrow bracket counts only if its finite ends differ in sign; their values are
        // passed on to save two marches.
        if (std::isfinite(fLow) && std::isfinite(fHigh) && (fLow > 0) != (fHigh > 0))
            return BrentRoot(residual, nearLow, nearHigh, fLow, fHigh, 1e-11, 1e-5, 60);
    }
    return BrentRoot(residual, low, high, residual(low), residual(high), 1e-11, 1e-5, 60);
}

std::optional<LiquidRating> LiquidCoilRating::rate(double massFlow, int circuits) const
{
    // properties at the inlet first, then at the mean of the first answer
    LiquidProperties props = m_inlet;
    std::optional<double> leaving;
    for (int pass = 0; pass < 2; ++pass) {
        leaving = shoot(massFlow * props.cp, insideConductance(massFlow, circuits, props), leaving);
        if (!leaving)
            return std::nullopt;
        // Updated after the first pass only, so the final march and pressure drop use the very
        // properties the second answer was solved with.
        if (pass == 0)
            props = m_liquid.at(0.5 * (m_fluidInlet + *leaving));
    }
    LiquidRating r;
    r.massFlow = massFlow;
    r.circuits = circuits;
    r.meanCp = props.cp;
    r.march = m_rows.marchLiquid(massFlow * props.cp, insideConductance(massFlow, circuits, props), *leaving);
    if (!r.march.finite)
        return std::nullopt;
    r.fluidOutlet = *leaving;
    // Taken from the air's enthalpy change, so it includes latent heat and is negative when the
    // coil cools.
    r.heatToAir = m_rows.dryAirFlow() * (r.march.out.h - m_rows.inlet().h);
    r.velocity = velocity(massFlow, circuits, props);
    r.pressureDropKPa = pressureDropKPa(massFlow, circuits, props);
    return r;
}

} // namespace coillib
