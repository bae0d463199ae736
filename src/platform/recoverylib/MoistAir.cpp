#include "platform/recoverylib/MoistAir.h"

#include "air/UnitFactors.h"

#include <cmath>
#include <limits>

namespace {

// The humid-air model's saturation law ln(ps/Pa) = A + B t/(t + C) and its constants.
constexpr double kSatA = 6.4075;
constexpr double kSatB = 16.826686;
constexpr double kSatC = 228.73733;
constexpr double kMolarRatio = 0.622;
constexpr double kLatentKcal = 595.0;
constexpr double kVapourHeatKcal = 0.46;
constexpr double kVapourCapacity = kVapourHeatKcal * kJoulePerKcal;   // J/(kg K)
constexpr double kBelowEveryWall = -273.0;

} // namespace

MoistAir::MoistAir(double pressureBar) : m_pressure(pressureBar) {}

double MoistAir::saturationHumidityRatio(double t) const
{
    return m_gas.GetHumidityRatio(t, 100.0, m_pressure);
}

double MoistAir::saturationHumiditySlope(double t) const
{
    return saturationHumiditySlope(t, saturationHumidityRatio(t));
}

// x = 622 ps/(P - ps) gives ps back from x without a second exponential.
double MoistAir::saturationHumiditySlope(double t, double saturationHumidity) const
{
    const double total = 100.0 * m_pressure;
    const double ps = total * saturationHumidity / (1000.0 * kMolarRatio + saturationHumidity);
    const double dps = ps * kSatB * kSatC / ((t + kSatC) * (t + kSatC));
    return kMolarRatio * 1000.0 * total / ((total - ps) * (total - ps)) * dps;
}

// t_dew = C (A - L)/(L - A - B) with L = ln(pv / Pa).
double MoistAir::dewPoint(double humidityRatio) const
{
    const double xk = humidityRatio / 1000.0;
    const double pvPa = 100.0 * m_pressure * xk / (kMolarRatio + xk) * 1000.0;
    if (!(pvPa > 1e-9))
        return kBelowEveryWall;
    const double l = std::log(pvPa);
    return kSatC * (kSatA - l) / (l - kSatA - kSatB);
}

double MoistAir::enthalpy(double t, double humidityRatio) const
{
    return m_gas.GetEnthalpy(t, humidityRatio / 1000.0, m_pressure);
}

// d(cp0(T) t)/dt + vapour capacity x, with the dry-air polynomial of the humid-air model.
double MoistAir::enthalpySlope(double t, double humidityRatio) const
{
    const double T = t + 273.15;
    const double dcp = 2.0 * 0.00417 * T - 3.0 * 3.798e-6 * T * T - 1.45;
    return m_gas.GetSpecificHeat(t, 0.0, m_pressure) + t * dcp + kVapourCapacity * humidityRatio / 1000.0;
}

// Newton steps with the exact slope. h(t) is the dry-air polynomial times t: |h''/2h'| stays below
// 3e-4 per kelvin from -60 to 176 °C, so a step under 1e-3 K leaves an error under 1e-9 K and
// needs no further evaluation to confirm it; a guess within a kelvin takes two.
double MoistAir::temperature(double h, double humidityRatio, double guess) const
{
    double t = guess;
    for (int i = 0; i < 20; ++i) {
        const double step = (enthalpy(t, humidityRatio) - h) / enthalpySlope(t, humidityRatio);
        t -= step;
        if (!(std::fabs(step) >= 1e-3))
            break;
    }
    return t;
}

double MoistAir::humidCapacity(double t, double humidityRatio) const
{
    return m_gas.GetSpecificHeat(t, 0.0, m_pressure) + kVapourCapacity * humidityRatio / 1000.0;
}

double MoistAir::density(double t) const
{
    return m_gas.GetDensity(t, 0.0, m_pressure);
}

double MoistAir::viscosity(double t) const
{
    return m_gas.GetViscosity(t, 0.0);
}

double MoistAir::conductivity(double t) const
{
    return m_gas.GetThermalConductivity(t);
}

// G(t') = h(t', x_sat(t')) + (x - x_sat(t')) h_w(t') - h rises with t'; condensing releases heat, so
// the root lies above the mixture's temperature.
bool MoistAir::saturateAdiabatically(double h, double humidityRatio, double t, Saturated& out) const
{
    const auto residual = [&](double tt) {
        const double xs = saturationHumidityRatio(tt);
        return enthalpy(tt, xs) + (humidityRatio - xs) / 1000.0 * waterEnthalpy(tt) - h;
    };
    double low = t;
    double high = t + 40.0;
    if (residual(low) > 0.0 || residual(high) < 0.0)
        return false;
    double guess = t;
    for (int i = 0; i < 100; ++i) {
        const double xs = saturationHumidityRatio(guess);
        const double g = enthalpy(guess, xs) + (humidityRatio - xs) / 1000.0 * waterEnthalpy(guess) - h;
        if (g > 0.0)
            high = guess;
        else
            low = guess;
        const double slope = enthalpySlope(guess, xs)
                             + saturationHumiditySlope(guess) / 1000.0 * (vapourEnthalpy(guess) - waterEnthalpy(guess))
                             + (humidityRatio - xs) / 1000.0 * kJoulePerKcal;
        double next = guess - g / slope;
        if (!(next > low && next < high))
            next = 0.5 * (low + high);
        if (std::fabs(next - guess) < 1e-7 || high - low < 1e-7) {
            out.temperature = next;
            out.humidityRatio = saturationHumidityRatio(next);
            out.drained = humidityRatio - out.humidityRatio;
            return out.drained >= 0.0;
        }
        guess = next;
    }
    return false;
}

bool MoistAir::drainExcess(double& t, double& humidityRatio, double& h, double& drained) const
{
    drained = 0.0;
    if (humidityRatio <= saturationHumidityRatio(t))
        return true;
    Saturated saturated;
    if (!saturateAdiabatically(h, humidityRatio, t, saturated))
        return false;
    drained = saturated.drained;
    h -= drained / 1000.0 * waterEnthalpy(saturated.temperature);
    t = saturated.temperature;
    humidityRatio = saturated.humidityRatio;
    return true;
}

double MoistAir::vapourEnthalpy(double t)
{
    return (kLatentKcal + kVapourHeatKcal * t) * kJoulePerKcal;
}

double MoistAir::waterEnthalpy(double t)
{
    return kJoulePerKcal * t;
}

double MoistAir::condensationHeat(double t)
{
    return vapourEnthalpy(t) - waterEnthalpy(t);
}
