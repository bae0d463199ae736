/*
 * Computes moist-air properties from one exponential saturation law, a molar mass ratio and fitted
 * curves for dry air. The humidity ratio is the hub: relative humidity becomes a vapour pressure,
 * then g/kg, which density, specific heat and enthalpy build on. The functions that start from an
 * enthalpy or a humidity ratio run the same relations backwards. Total pressure arrives in bar and
 * is turned into kPa before it meets a vapour pressure. Nothing is cached, so calls may come in
 * any order.
 */
#include "air/CGas.h"

#include "air/UnitFactors.h"

#include <algorithm>
#include <cmath>

namespace {

// ln(ps / Pa) = kSatA + kSatB t / (t + kSatC): one law above and below 0 °C (no ice branch).
constexpr double kSatA = 6.4075;
constexpr double kSatB = 16.826686;
constexpr double kSatC = 228.73733;
constexpr double kSatAB = 23.234186;        // kSatA + kSatB, as the inverse law writes it

constexpr double kLatentKcal = 595.0;       // kcal/kg at 0 °C
constexpr double kVapourHeatKcal = 0.46;    // kcal/(kg K)

constexpr double kNotProvided = -99.0;
constexpr double kNoDensity = -999.0;
constexpr double kDewPointFloor = -50.0;

// kPa of the total pressure given in bar
double TotalPressureKPa(double p)
{
    return 100.0 * p;
}

} // namespace

double CGas::GetMolarMass() const
{
    return 29.8;
}

double CGas::GetThermalConductivity(double t) const
{
    const double T = t + 273.16;
    if (T > 600.0)
        return (0.05227 * T + 15.27) * 0.001;
    return 9.814e-5 * T - 3.381e-8 * T * T - 1.308e-4;
}

double CGas::GetSpecificHeat(double t, double rh, double p) const
{
    const double T = t + 273.15;
    const double cpd = T > 450.0 ? 1022.0 * (1.0 + 0.00022 * (t - 200.0))
                                 : 0.00417 * T * T - 3.798e-6 * T * T * T - 1.45 * T + 1168.8;
    // GetEnthalpy passes zero humidity to get the dry-air value from here; returning early also
    // keeps that value independent of the pressure.
    if (rh == 0.0)
        return cpd;
    const double xk = GetHumidityRatio(t, rh, p) / 1000.0;
    // Mass-weighted mean of vapour and dry air, per kg of moist air, so it belongs with a total
    // mass flow and not with a dry-air one.
    return ((1835.0 - 3.67e-7 * t) * xk + cpd) / (xk + 1.0);
}

double CGas::GetDensity(double t, double rh, double p) const
{
    // At 20 °C and 1.013 bar: 101.3 * 3.485 / 293.15 = 1.204 kg/m³.
    const double dry = TotalPressureKPa(p) * 3.485 / (t + 273.15);
    if (rh == 0.0)
        return dry;
    const double xk = GetHumidityRatio(t, rh, p) / 1000.0;
    // A negative relative humidity arrives here as -99 / 1000 = -0.099; a vapour pressure above
    // the total pressure also makes the ratio negative.
    if (xk < 0.0)
        return kNoDensity;
    const double eps = GetMolarMassRatio();
    // Vapour is lighter than dry air, so water lowers the density: at 0.01 kg/kg the factor is
    // 0.622 * 1.01 / 0.632 = 0.994.
    return eps * dry * (1.0 + xk) / (eps + xk);
}

double CGas::GetViscosity(double t, double) const
{
    const double T = t + 273.15;
    if (T < 600.0)
        return 6.605e-8 * T - 2.858e-11 * T * T + 1.2e-6;
    return 2.717e-8 * T + 1.4277e-5;
}

// The dry-air part uses the specific heat of dry air at t.
double CGas::GetEnthalpy(double t, double humidityRatioKgKg, double p) const
{
    return GetSpecificHeat(t, 0.0, p) * t
           + (kLatentKcal + kVapourHeatKcal * t) * humidityRatioKgKg * kJoulePerKcal;
}

double CGas::GetSaturationPressure(double t) const
{
    // The law gives Pa, the division kPa: at 0 °C exp(6.4075) is about 606 Pa, so 0.606 kPa.
    return std::exp(kSatA + kSatB * t / (t + kSatC)) / 1000.0;
}

double CGas::GetSaturationTemperature(double) const
{
    return kNotProvided;
}

double CGas::GetHumidityRatio(double t, double rh, double p) const
{
    if (rh == 0.0)
        return 0.0;
    // Anything above 100 % counts as saturated, so this function never reports fog water.
    rh = std::min(rh, 100.0);
    if (rh < 0.0)
        return kNotProvided;
    const double pv = GetSaturationPressure(t) * rh / 100.0;
    // The divisor is the partial pressure of the dry air, which must stay above zero. At 20 °C, 50
    // % and 1.013 bar: pv = 1.173 kPa, and 0.622 * 1.173 / 100.127 * 1000 = 7.29 g/kg.
    return GetMolarMassRatio() * pv / (TotalPressureKPa(p) - pv) * 1000.0;
}

// The exact inverse of the saturation law, applied to the vapour pressure in Pa.
double CGas::GetDewPointFromEnthalpy(double t, double enthalpy, double p) const
{
    const double xk = HumidityRatioFromEnthalpy(enthalpy, t, p);
    const double pv = TotalPressureKPa(p) * xk / (GetMolarMassRatio() + xk) * 1000.0;
    // The logarithm below needs a positive pressure; an enthalpy at or below that of dry air at t
    // ends here as well.
    if (pv < 1e-5)
        return kDewPointFloor;
    const double l = std::log(pv);
    const double td = kSatC * (kSatA - l) / (l - kSatAB);
    // Within 0.001 K of t the air counts as saturated, and t itself is returned to hide rounding.
    return std::fabs(td - t) < 0.001 ? t : td;
}

// Bisection on the saturation humidity ratio between -50 and 80 °C, to 0.01 g/kg or 0.001 K.
double CGas::GetDewPointFromHumidity(double humidityRatio, double p) const
{
    double low = -50.0;
    double high = 80.0;
    double mid = 15.0;
    double x = GetHumidityRatio(mid, 100.0, p);
    // 15 °C is the middle of the range, so the first pass leaves 65 K and at most 17 passes reach
    // 0.001 K. A ratio outside the range ends close to one of the limits.
    while (!(std::fabs(x - humidityRatio) < 0.01) && !(high - low < 0.001)) {
        if (x > humidityRatio)
            high = mid;
        else
            low = mid;
        mid = (low + high) / 2.0;
        x = GetHumidityRatio(mid, 100.0, p);
    }
    return mid;
}

double CGas::GetLatentHeat() const
{
    return kNotProvided;
}

double CGas::GetRHFromEnthalpy(double enthalpy, double t, double p) const
{
    const double xk = HumidityRatioFromEnthalpy(enthalpy, t, p);
    const double pv = TotalPressureKPa(p) * xk / (GetMolarMassRatio() + xk);
    return 100.0 * pv / GetSaturationPressure(t);
}

double CGas::GetBoilingPoint() const
{
    return 100.0;
}

double CGas::GetMolarMassRatio() const
{
    return 0.622;
}

double CGas::GetEnthalpyFromRH(double t, double rh, double p) const
{
    return GetEnthalpy(t, GetHumidityRatio(t, rh, p) / 1000.0, p);
}

double CGas::GetVapourEnthalpy(double t, double p) const
{
    // GetEnthalpy is linear in the humidity ratio, so the difference between 1 and 0 kg/kg cancels
    // the dry-air part.
    return GetEnthalpy(t, 1.0, p) - GetEnthalpy(t, 0.0, p);
}

double CGas::GetRHFromHumidity(double t, double humidityRatio, double p) const
{
    const double xk = humidityRatio / 1000.0;
    // Not capped at 100: MixAirStreams recognises a supersaturated mixture by a result above it.
    return 100.0 * (TotalPressureKPa(p) * xk / (GetMolarMassRatio() + xk)) / GetSaturationPressure(t);
}

// Solves GetEnthalpy for the humidity ratio; negative when the enthalpy is below that of dry air
// at t.
double CGas::HumidityRatioFromEnthalpy(double enthalpy, double t, double p) const
{
    return (enthalpy - GetSpecificHeat(t, 0.0, p) * t)
           / ((kLatentKcal + kVapourHeatKcal * t) * kJoulePerKcal);
}
