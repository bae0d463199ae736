/*
 * Computes the density, cp, viscosity and conductivity of water and glycol mixtures, and the
 * saturation and latent-heat figures of steam and refrigerants. Water takes closed formulas or
 * node tables in temperature. A CoilLiquid fixes its mass fraction and freezing point once at
 * construction; at() then interpolates the catalogue rows first in temperature, then in mass
 * fraction, or falls through to WaterProperties when it has no glycol table. The steam and
 * refrigerant functions are free of state, and pressure and temperature are exact algebraic
 * inverses of each other.
 */
#include "platform/coillib/CoilFluids.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace coillib {

namespace {

struct Node
{
    double t, value;
};

// Piecewise linear through the nodes, extended with the end slopes.
template <std::size_t N>
double interpolate(const std::array<Node, N>& nodes, double t)
{
    std::size_t i = 1;
    // The loop stops at the last segment, so i stays within 1..N-1 and a t outside the nodes uses
    // the nearest end segment. Water cp at 30 °C lies between 4184 and 4179 and gives 4181.5.
    while (i < N - 1 && t > nodes[i].t)
        ++i;
    const Node& a = nodes[i - 1];
    const Node& b = nodes[i];
    return a.value + (b.value - a.value) * (t - a.t) / (b.t - a.t);
}

// Textbook saturated-liquid values; above 100 °C the pressurised liquid.
constexpr std::array<Node, 11> kWaterCp{{{0, 4219}, {10, 4195}, {20, 4184}, {40, 4179}, {60, 4185}, {80, 4197}, {100, 4216},
                                          {150, 4310}, {200, 4497}, {250, 4870}, {260, 4950}}};
constexpr std::array<Node, 11> kWaterConductivity{{{0, 0.561}, {10, 0.580}, {20, 0.598}, {40, 0.631}, {60, 0.654}, {80, 0.670},
                                                   {100, 0.679}, {150, 0.682}, {200, 0.665}, {250, 0.618}, {260, 0.605}}};
constexpr std::array<Node, 4> kHotWaterDensity{{{100, 958.4}, {150, 917.0}, {200, 864.7}, {250, 799.0}}};

constexpr std::array<Node, 8> kSteamLatentHeat{{{100, 2256.4}, {120, 2202.1}, {140, 2144.3}, {160, 2082.0}, {180, 2014.2},
                                                 {200, 1939.7}, {250, 1715.3}, {300, 1404.8}}};

constexpr double kWaterDensityForMixing = 998.0;

// Value at t from the 0/20/40 °C nodes: linear, or ln μ linear in 1/T for a viscosity.
double atTemperature(const std::array<double, 3>& v, double t, bool viscosity)
{
    // Two segments, 0–20 and 20–40 °C; a t outside them extends the nearer one, which glycol needs
    // from below 0 up to 100 °C.
    const std::size_t i = t <= 20.0 ? 0 : 1;
    const double t0 = 20.0 * double(i);
    const double t1 = t0 + 20.0;
    if (!viscosity)
        return v[i] + (v[i + 1] - v[i]) * (t - t0) / 20.0;
    // The logarithmic form keeps an extrapolated viscosity positive, where a straight line could
    // cross zero.
    const double inv = 1.0 / (t + 273.15);
    const double inv0 = 1.0 / (t0 + 273.15);
    const double inv1 = 1.0 / (t1 + 273.15);
    const double l0 = std::log(v[i]);
    const double l1 = std::log(v[i + 1]);
    return std::exp(l0 + (l1 - l0) * (inv - inv0) / (inv1 - inv0));
}

// Needs at least two ascending mass fractions with one row each. A fraction outside the table is
// extrapolated from the end pair of rows, and viscosity is again blended by its logarithm.
double atMassFraction(const std::vector<double>& w, const std::vector<std::array<double, 3>>& rows, double massFraction,
                      double t, bool viscosity)
{
    std::size_t i = 1;
    while (i < w.size() - 1 && massFraction > w[i])
        ++i;
    const double a = atTemperature(rows[i - 1], t, viscosity);
    const double b = atTemperature(rows[i], t, viscosity);
    if (viscosity)
        return std::exp(std::log(a) + (std::log(b) - std::log(a)) * (massFraction - w[i - 1]) / (w[i] - w[i - 1]));
    return a + (b - a) * (massFraction - w[i - 1]) / (w[i] - w[i - 1]);
}

} // namespace

double GlycolFreezingPoint(GlycolFamily family, double c)
{
    switch (family) {
    case GlycolFamily::Propylene:
        return 0.00018460648148158 * c * c * c - 6.51041666667162e-7 * c * c * c * c - 0.0172743055555615 * c * c
               - 0.0671957671956598 * c - 0.0198412698413623;
    case GlycolFamily::Ethylene:
        // At 30 percent the denominator is about -2.051, so the mixture freezes near -14.6 °C; at
        // 0 percent the result is 0.
        if (c <= 60.0)
            return c / (0.0609848484848485 * c - 3.59090909090909 - 0.000321969696969698 * c * c);
        return 6.66598611678236e-5 * c * c * c - 80.0627466993331;
    case GlycolFamily::None:
        break;
    }
    return 0.0;
}

LiquidProperties WaterProperties(double t)
{
    // The clamp keeps the density and viscosity formulas within liquid water: a colder t returns
    // the values of 0.5 °C. The density nodes end at 250 °C, so 260 °C extends their last slope to
    // about 785.9.
    t = std::clamp(t, 0.5, 260.0);
    LiquidProperties p;
    // Tanaka et al. (2001) below 100 °C, saturated liquid above
    p.density = t <= 100.0 ? 999.97495 * (1.0 - (t + 288.9414) * (t - 3.9863) * (t - 3.9863) / (508929.2 * (t + 68.12963)))
                           : interpolate(kHotWaterDensity, t);
    p.viscosity = 2.414e-5 * std::pow(10.0, 247.8 / (t + 273.15 - 140.0));
    p.cp = interpolate(kWaterCp, t);
    p.conductivity = interpolate(kWaterConductivity, t);
    return p;
}

// Zero or negative percent means water whatever the family, and m_table then stays null, which
// at() uses as its test. Otherwise m_table points into the catalogue, which must outlive this
// object.
CoilLiquid::CoilLiquid(const CoilCatalogue& catalogue, GlycolFamily family, double percentByVolume)
    : m_family(percentByVolume > 0.0 ? family : GlycolFamily::None)
{
    if (m_family == GlycolFamily::None)
        return;
    m_table = m_family == GlycolFamily::Propylene ? &catalogue.propyleneGlycol : &catalogue.ethyleneGlycol;
    const double phi = percentByVolume / 100.0;
    const double glycol = phi * m_table->pureGlycolDensity;
    // Converts volume percent to mass fraction: 40 percent of a glycol of density 1036 gives 414.4
    // / (414.4 + 598.8), about 0.409. The cap at 0.55 limits how far the rows are extrapolated.
    m_massFraction = std::min(glycol / (glycol + (1.0 - phi) * kWaterDensityForMixing), 0.55);
    m_freezingPoint = GlycolFreezingPoint(m_family, percentByVolume);
}

LiquidProperties CoilLiquid::at(double t) const
{
    if (!m_table)
        return WaterProperties(t);
    // Holds the mixture half a kelvin above freezing, so a colder trial temperature still gets
    // liquid properties.
    t = std::clamp(t, m_freezingPoint + 0.5, 100.0);
    const GlycolTable& g = *m_table;
    LiquidProperties p;
    p.density = atMassFraction(g.massFractions, g.density, m_massFraction, t, false);
    // The factors 1000 and 1e-3 turn the table's cp and viscosity into the SI units of
    // LiquidProperties.
    p.cp = 1000.0 * atMassFraction(g.massFractions, g.cp, m_massFraction, t, false);
    p.viscosity = 1e-3 * atMassFraction(g.massFractions, g.viscosity, m_massFraction, t, true);
    p.conductivity = atMassFraction(g.massFractions, g.conductivity, m_massFraction, t, false);
    return p;
}

namespace {

// IAPWS-IF97 region 4 coefficients (published constants).
constexpr std::array<double, 10> kIf97{0.11670521452767e4,  -0.72421316703206e6, -0.17073846940092e2, 0.12020824702470e5,
                                        -0.32325550322333e7, 0.14915108613530e2,  -0.48232657361591e4, 0.40511340542057e6,
                                        -0.23855557567849,   0.65017534844798e3};

} // namespace

double SteamSaturationPressureMPa(double temperatureK)
{
    const auto& n = kIf97;
    const double theta = temperatureK + n[8] / (temperatureK - n[9]);
    const double a = theta * theta + n[0] * theta + n[1];
    const double b = n[2] * theta * theta + n[3] * theta + n[4];
    const double c = n[5] * theta * theta + n[6] * theta + n[7];
    // The quadratic is solved for the fourth root of the pressure, hence the power of 4. At 373.15
    // K this gives about 0.1014 MPa.
    return std::pow(2.0 * c / (-b + std::sqrt(b * b - 4.0 * a * c)), 4.0);
}

double SteamSaturationTemperatureK(double pressureMPa)
{
    const auto& n = kIf97;
    const double beta = std::pow(pressureMPa, 0.25);
    const double e = beta * beta + n[2] * beta + n[5];
    const double f = n[0] * beta * beta + n[3] * beta + n[6];
    const double g = n[1] * beta * beta + n[4] * beta + n[7];
    const double d = 2.0 * g / (-f - std::sqrt(f * f - 4.0 * e * g));
    // Undoes the theta substitution of the pressure function; the minus sign picks the root below
    // the pole at n[9].
    return (n[9] + d - std::sqrt((n[9] + d) * (n[9] + d) - 4.0 * (n[8] + n[9] * d))) / 2.0;
}

double SteamLatentHeat(double t)
{
    return interpolate(kSteamLatentHeat, t);
}

double RefrigerantDewPressureBar(const RefrigerantData& r, double t)
{
    return std::exp(r.a - r.b / (t + r.c));
}

double RefrigerantDewTemperature(const RefrigerantData& r, double pressureBar)
{
    return r.b / (r.a - std::log(pressureBar)) - r.c;
}

double RefrigerantLatentHeat(const RefrigerantData& r, double t)
{
    // The line through the 0 and 40 °C values falls towards zero when extended upwards; the floor
    // keeps it positive. With 200 and 160, 190 °C would give 10 and returns 16.
    return std::max(r.latentHeat0 + (r.latentHeat40 - r.latentHeat0) * t / 40.0, 0.1 * r.latentHeat40);
}

} // namespace coillib
