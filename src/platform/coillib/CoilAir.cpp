#include "platform/coillib/CoilAir.h"

#include <algorithm>
#include <cmath>

namespace coillib {

namespace {

// The saturation law is singular as ps reaches the total pressure near 100 °C; wet rows occur
// far below, so the saturation functions work on this range.
double saturationRange(double t)
{
    return std::clamp(t, -60.0, 95.0);
}

constexpr double kJoulePerKcal = 4185.0;

} // namespace

double CoilAir::saturationRatio(double t) const
{
    return m_gas.GetHumidityRatio(saturationRange(t), 100.0, kPressureBar) / 1000.0;
}

double CoilAir::saturatedEnthalpy(double t) const
{
    t = saturationRange(t);
    return enthalpy(t, saturationRatio(t));
}

double CoilAir::saturatedSlope(double t) const
{
    t = std::clamp(t, -59.99, 94.99);
    return (saturatedEnthalpy(t + 0.01) - saturatedEnthalpy(t - 0.01)) / 0.02;
}

double CoilAir::saturationTemperature(double h) const
{
    double low = -60.0;
    double high = 95.0;
    if (h <= saturatedEnthalpy(low))
        return low;
    if (h >= saturatedEnthalpy(high))
        return high;
    // Newton inside a shrinking bracket; h_s is increasing and convex
    double t = std::clamp(h / 3000.0, low, high);
    for (int i = 0; i < 60; ++i) {
        const double f = saturatedEnthalpy(t) - h;
        if (f > 0)
            high = t;
        else
            low = t;
        double next = t - f / saturatedSlope(t);
        if (!(next > low && next < high))
            next = 0.5 * (low + high);
        if (std::fabs(next - t) < 1e-9 || high - low < 1e-9)
            return next;
        t = next;
    }
    return t;
}

double CoilAir::humidityRatio(double t, double h) const
{
    return (h - m_gas.GetSpecificHeat(t, 0.0, kPressureBar) * t) / ((595.0 + 0.46 * t) * kJoulePerKcal);
}

double CoilAir::temperature(double h, double x, double guess) const
{
    double t = guess;
    for (int i = 0; i < 20; ++i) {
        const double cp = m_gas.GetSpecificHeat(t, 0.0, kPressureBar);
        const double f = enthalpy(t, x) - h;
        const double step = f / (cp + 0.46 * kJoulePerKcal * x);
        t -= step;
        if (std::fabs(step) < 1e-10)
            break;
    }
    return t;
}

double CoilAir::relativeHumidity(double t, double x) const
{
    return m_gas.GetRHFromHumidity(t, 1000.0 * x, kPressureBar);
}

double CoilAir::dewPoint(double x) const
{
    if (x <= 0.0)
        return -60.0;
    const double pv = kPressureKPa * x / (0.622 + x) * 1000.0;
    const double l = std::log(pv);
    return std::max(228.73733 * (6.4075 - l) / (l - 23.234186), -60.0);
}

double CoilAir::density(double t, double x) const
{
    return m_gas.GetDensity(t, relativeHumidity(t, x), kPressureBar);
}

double CoilAir::specificHeat(double t, double x) const
{
    return m_gas.GetSpecificHeat(t, relativeHumidity(t, x), kPressureBar);
}

} // namespace coillib
