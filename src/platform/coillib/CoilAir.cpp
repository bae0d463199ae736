/*
 * Answers humid-air questions for the coil rows at one fixed pressure, on top of the CGas model.
 * Saturation values and their inverse come from two curves shared by all CoilAir objects; the
 * other figures are worked out at each call. Density and specific heat go through
 * relativeHumidity, which turns kg/kg into the g/kg the model takes.
 */
#include "platform/coillib/CoilAir.h"

#include "air/UnitFactors.h"
#include "platform/coillib/SaturationCurve.h"

#include <algorithm>
#include <cmath>

namespace coillib {

namespace {

// The saturation law is singular as ps reaches the total pressure near 100 °C; wet rows occur
// far below, so the saturation functions work on this range.
constexpr double kSaturationLowC = -60.0;
constexpr double kSaturationHighC = 95.0;
constexpr double kSaturationStepK = 0.1;

// Built once, at the first call, and kept for the program's life. The model gives g/kg, hence the
// division by 1000.
const SaturationCurve& saturatedRatioCurve()
{
    static const SaturationCurve curve(
        [](double t) { return CGas().GetHumidityRatio(t, 100.0, CoilAir::kPressureBar) / 1000.0; },
        kSaturationLowC, kSaturationHighC, kSaturationStepK);
    return curve;
}

const SaturationCurve& saturatedEnthalpyCurve()
{
    static const SaturationCurve curve(
        [](double t) {
            const CGas gas;
            return gas.GetEnthalpy(t, gas.GetHumidityRatio(t, 100.0, CoilAir::kPressureBar) / 1000.0,
                                   CoilAir::kPressureBar);
        },
        kSaturationLowC, kSaturationHighC, kSaturationStepK);
    return curve;
}

} // namespace

double CoilAir::saturationRatio(double t) const
{
    return saturatedRatioCurve().value(t);
}

double CoilAir::saturatedEnthalpy(double t) const
{
    return saturatedEnthalpyCurve().value(t);
}

double CoilAir::saturatedSlope(double t) const
{
    return saturatedEnthalpyCurve().slope(t);
}

double CoilAir::saturationTemperature(double h) const
{
    return saturatedEnthalpyCurve().inverse(h);
}

double CoilAir::humidityRatio(double t, double h) const
{
    // The enthalpy is linear in x: dry air's share cp * t, plus x times the vapour's share in
    // kcal. Solved here for x.
    return (h - m_gas.GetSpecificHeat(t, 0.0, kPressureBar) * t) / ((595.0 + 0.46 * t) * kJoulePerKcal);
}

double CoilAir::temperature(double h, double x, double guess) const
{
    double t = guess;
    for (int i = 0; i < 20; ++i) {
        const double cp = m_gas.GetSpecificHeat(t, 0.0, kPressureBar);
        const double f = enthalpy(t, x) - h;
        // A Newton step; the divisor is the slope of the enthalpy over t with cp held constant.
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
    // Vapour pressure in Pa, then the saturation law solved for temperature. For x = 0.01 it is
    // about 1603 Pa, its logarithm 7.38 and the dew point about 14 °C.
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
