/*
 * Marches air and tube fluid through the coil row by row to find the state of the leaving air. The
 * constructor fixes the per-row conductances once, and both marches reuse them. Each row is solved
 * dry, then wet if condensation is possible, and wetOrDry picks between the two. With a liquid the
 * march starts from the leaving fluid temperature and works back to the entering one, so a caller
 * who knows the inlet must search for the outlet.
 */
#include "platform/coillib/CoilRowModel.h"

#include <algorithm>
#include <cmath>

namespace coillib {

namespace {

constexpr double kLowest = -60.0;
constexpr double kHighest = 350.0;
constexpr double kWetPressureFactor = 1.3;

double clampTemperature(double t)
{
    return std::clamp(t, kLowest, kHighest);
}

// The row's exponent w: ε = (1 − e^−w)/k, and the retention e^−w never cancels to 0 (Kays and
// London, cross flow with one fluid mixed).
double exchangeExponent(double ntu, double airRate, double fluidRate, double& k)
{
    // Air has the smaller rate. With 1000 W/K of air, 2000 W/K of fluid and ntu 1, k = 0.5 and w =
    // 0.316, so the retention is 0.729 and the effectiveness 0.271/0.5 = 0.542.
    if (airRate <= fluidRate) {
        k = airRate / fluidRate;
        return -k * std::expm1(-ntu);
    }
    k = 1;
    const double cr = fluidRate / airRate;
    // As cr goes to 0 the quotient becomes 0/0; its limit is ntu.
    return cr < 1e-12 ? ntu : -std::expm1(-cr * ntu) / cr;
}

double FluidRetention(double ntu, double airRate, double fluidRate)
{
    double k = 1;
    return std::exp(-exchangeExponent(ntu, airRate, fluidRate, k));
}

} // namespace

RowExchange CrossFlowExchange(double ntu, double airRate, double fluidRate)
{
    double k = 1;
    const double w = exchangeExponent(ntu, airRate, fluidRate, k);
    // A vanishing k means the fluid hardly changes temperature, and the limit 1 − e^−ntu replaces
    // 0/0.
    return {k < 1e-12 ? -std::expm1(-ntu) : -std::expm1(-w) / k, std::exp(-w)};
}

// Keeps references, so `air` and `surface` must outlive the model; surface.rows must be at least
// 1.
CoilRowModel::CoilRowModel(const CoilAir& air, const CoilSurface& surface, const AirState& inlet, double dryAirFlow,
                           double factorJ, double factorF)
    : m_air(air)
    , m_surface(surface)
    , m_inlet(inlet)
    , m_dryAirFlow(dryAirFlow)
{
    // Enthalpy change over 1 K at constant humidity, hence per kg of dry air. The air-side
    // correlation below gets the whole moist mass instead.
    m_cpAir = (air.enthalpy(inlet.t + 0.5, inlet.x) - air.enthalpy(inlet.t - 0.5, inlet.x));
    m_airRate = m_dryAirFlow * m_cpAir;
    const double moistFlow = dryAirFlow * (1.0 + inlet.x);
    m_airSide = AirSide(surface, moistFlow, air.specificHeat(inlet.t, inlet.x), air.viscosity(inlet.t),
                        air.conductivity(inlet.t), factorJ, factorF);
    m_outerConductance = m_airSide.heatTransfer * surface.outerArea / surface.rows;
    m_dryEfficiency = surface.surfaceEfficiency(surface.finEfficiency(m_airSide.heatTransfer));
    m_wallResistance = surface.wallResistancePerRow();
}

double CoilRowModel::wetSurfaceEfficiency(double surfaceTemperature) const
{
    // Latent heat adds to the fin load, so h is scaled by slope/c_p: a slope of twice c_p acts
    // like doubling h.
    const double slope = m_air.saturatedSlope(surfaceTemperature);
    return m_surface.surfaceEfficiency(m_surface.finEfficiency(m_airSide.heatTransfer * slope / m_cpAir));
}

AirState CoilRowModel::dryOutlet(const AirState& air, double heatToAir) const
{
    AirState out;
    out.x = air.x;
    out.h = air.h + heatToAir / m_dryAirFlow;
    out.t = clampTemperature(m_air.temperature(out.h, out.x, air.t + heatToAir / m_airRate));
    return out;
}

void CoilRowModel::wetOutlet(RowResult& row, const AirState& air, double heatRemoved, double wetEfficiency) const
{
    AirState out;
    out.h = air.h - heatRemoved / m_dryAirFlow;
    // One effective saturated surface stands for the row, and enthalpy and temperature approach it
    // with the same decay. From 50 to 40 kJ/kg at ntu 1, decay is 0.368 and the surface enthalpy
    // is 50 − 10/0.632 = 34.2 kJ/kg.
    const double ntu = wetEfficiency * m_outerConductance / m_airRate;
    const double decay = std::exp(-ntu);
    const double surfaceEnthalpy = air.h - (air.h - out.h) / (1.0 - decay);
    const double surfaceTemperature = m_air.saturationTemperature(surfaceEnthalpy);
    out.t = surfaceTemperature + (air.t - surfaceTemperature) * decay;
    out.x = m_air.humidityRatio(out.t, out.h);
    if (out.x > m_air.saturationRatio(out.t)) {
        // fog: the excess water condenses, the energy stays
        out.t = m_air.saturationTemperature(out.h);
        out.x = m_air.saturationRatio(out.t);
        row.saturated = true;
    }
    row.belowZero = surfaceTemperature < 0.0;
    row.air = out;
}

// The wet row when it removes heat and more than the dry row would, and dries the air.
CoilRowModel::RowResult CoilRowModel::wetOrDry(const RowResult& dry, const AirState& air, double fluidIn, double removed,
                                                double wetEfficiency) const
{
    // Heat to the air is negative in cooling: against −3000 W dry, a wet removal of 3500 W wins
    // and 2500 W loses. NaN also falls back to dry.
    if (!(removed > 0.0) || !(-removed < dry.heatToAir))
        return dry;
    RowResult wet;
    wet.wet = true;
    wet.fluidIn = fluidIn;
    wet.heatToAir = -removed;
    wetOutlet(wet, air, removed, wetEfficiency);
    return wet.air.x > air.x ? dry : wet;
}

CoilRowModel::RowResult CoilRowModel::liquidRow(const AirState& air, double fluidRate, double insideConductance,
                                                 double fluidOut) const
{
    RowResult dry;
    const double ua = 1.0 / (1.0 / (m_dryEfficiency * m_outerConductance) + m_wallResistance + 1.0 / insideConductance);
    const double cmin = std::min(m_airRate, fluidRate);
    // the backward step divides by the retention, tiny when the fluid leaves at the air temperature
    const double retention = FluidRetention(ua / cmin, m_airRate, fluidRate);
    // Air at 25, fluid leaving at 13 and retention 0.729 give an entering fluid of 25 − 12/0.729 =
    // 8.5. The floor prevents division by zero, and the clamp catches the huge values that remain.
    dry.fluidIn = clampTemperature(air.t + (fluidOut - air.t) / std::max(retention, 1e-200));
    dry.heatToAir = fluidRate * (dry.fluidIn - fluidOut);
    dry.air = dryOutlet(air, dry.heatToAir);

    const double dewPoint = m_air.dewPoint(air.x);
    // Skips the wet trial when both fluid ends are at or above the dew point, or when no enthalpy
    // difference drives condensation.
    if (dewPoint <= std::min(dry.fluidIn, fluidOut) || air.h <= m_air.saturatedEnthalpy(fluidOut))
        return dry;

    // wet: Q = ε* C*_min (h_a − h_s(T_in)), fluid T_out = T_in + Q/C_f; b_w the secant of h_s
    const double hsOut = m_air.saturatedEnthalpy(fluidOut);
    const double wetEfficiency = wetSurfaceEfficiency(0.5 * (air.t + fluidOut));
    double slope = m_air.saturatedSlope(fluidOut);
    double fluidIn = fluidOut;
    double removed = 0.0;
    // The slope depends on the unknown entering temperature, so both are iterated, starting from
    // the tangent at the leaving side. Dividing by the slope turns the fluid rate into kg/s,
    // comparable with the dry air flow.
    for (int i = 0; i < 30; ++i) {
        const double uaStar = 1.0 / (m_cpAir / (wetEfficiency * m_outerConductance)
                                     + slope * (m_wallResistance + 1.0 / insideConductance));
        const double fluidStar = fluidRate / slope;
        const double cminStar = std::min(m_dryAirFlow, fluidStar);
        const RowExchange exchange = CrossFlowExchange(uaStar / cminStar, m_dryAirFlow, fluidStar);
        removed = exchange.effectiveness * cminStar * (air.h - hsOut) / std::max(exchange.retention, 1e-200);
        const double next = clampTemperature(fluidOut - removed / fluidRate);
        const double change = std::fabs(next - fluidIn);
        fluidIn = next;
        // Below this difference the secant nears 0/0, so the previous slope is kept.
        if (fluidOut - fluidIn > 1e-7)
            slope = (hsOut - m_air.saturatedEnthalpy(fluidIn)) / (fluidOut - fluidIn);
        if (change < 1e-7)
            break;
    }
    // the clamped entering temperature decides: the fluid balance of the row stays exact
    return wetOrDry(dry, air, fluidIn, fluidRate * (fluidOut - fluidIn), wetEfficiency);
}

CoilRowModel::RowResult CoilRowModel::isothermalRow(const AirState& air, double fluidTemperature, double insideConductance) const
{
    RowResult dry;
    dry.fluidIn = fluidTemperature;
    const double ua = 1.0 / (1.0 / (m_dryEfficiency * m_outerConductance) + m_wallResistance + 1.0 / insideConductance);
    // A constant fluid temperature acts as an infinite fluid rate. With ua and air rate both 1000
    // W/K, air at 25 and fluid at 5, this gives 0.632 × 1000 × (−20) = −12.6 kW.
    dry.heatToAir = -std::expm1(-ua / m_airRate) * m_airRate * (fluidTemperature - air.t);
    dry.air = dryOutlet(air, dry.heatToAir);
    if (m_air.dewPoint(air.x) <= fluidTemperature)
        return dry;

    // Both fluid ends share one temperature, so the tangent slope serves without iteration.
    const double slope = m_air.saturatedSlope(fluidTemperature);
    const double wetEfficiency = wetSurfaceEfficiency(0.5 * (air.t + fluidTemperature));
    const double uaStar = 1.0 / (m_cpAir / (wetEfficiency * m_outerConductance) + slope * (m_wallResistance + 1.0 / insideConductance));
    const double removed = -std::expm1(-uaStar / m_dryAirFlow) * m_dryAirFlow * (air.h - m_air.saturatedEnthalpy(fluidTemperature));
    return wetOrDry(dry, air, fluidTemperature, removed, wetEfficiency);
}

RowMarch CoilRowModel::marchLiquid(double fluidRate, double insideConductance, double fluidLeaving) const
{
    RowMarch march;
    AirState air = m_inlet;
    double fluid = fluidLeaving;
    // Air is followed downstream and fluid upstream: what enters one row is what leaves the next,
    // so one pass is enough.
    for (int row = 0; row < m_surface.rows; ++row) {
        const RowResult r = liquidRow(air, fluidRate, insideConductance, fluid);
        air = r.air;
        fluid = r.fluidIn;
        march.wetRows += r.wet ? 1 : 0;
        march.saturatedOutlet = march.saturatedOutlet || r.saturated;
        march.surfaceBelowZero = march.surfaceBelowZero || r.belowZero;
    }
    march.out = air;
    march.fluidEntering = fluid;
    march.finite = std::isfinite(air.t) && std::isfinite(air.h) && std::isfinite(air.x) && std::isfinite(fluid);
    return march;
}

RowMarch CoilRowModel::marchIsothermal(double fluidTemperature, double insideConductance) const
{
    RowMarch march;
    AirState air = m_inlet;
    for (int row = 0; row < m_surface.rows; ++row) {
        const RowResult r = isothermalRow(air, fluidTemperature, insideConductance);
        air = r.air;
        march.wetRows += r.wet ? 1 : 0;
        march.saturatedOutlet = march.saturatedOutlet || r.saturated;
        march.surfaceBelowZero = march.surfaceBelowZero || r.belowZero;
    }
    march.out = air;
    march.fluidEntering = fluidTemperature;
    march.finite = std::isfinite(air.t) && std::isfinite(air.h) && std::isfinite(air.x);
    return march;
}

double CoilRowModel::airPressureDrop(const RowMarch& march) const
{
    const double dry = AirPressureDrop(m_surface, m_airSide, m_air.density(m_inlet.t, m_inlet.x),
                                       m_air.density(march.out.t, march.out.x));
    // Two wet rows out of four give 1 + 0.3 × 2/4 = 1.15 times the dry drop.
    return dry * (1.0 + (kWetPressureFactor - 1.0) * march.wetRows / m_surface.rows);
}

} // namespace coillib
