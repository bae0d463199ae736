#include "air/AirMixing.h"

#include "air/CGas.h"

#include <algorithm>
#include <cmath>

namespace {

struct StreamContent
{
    double dryAirKgH;
    double humidityRatioKgKg;
    double enthalpyJKg;
};

StreamContent Content(const CGas& gas, const AirStream& stream, double pressureBar)
{
    const double humidityRatioKgKg = gas.GetHumidityRatio(stream.tempC, stream.relHumidityPct, pressureBar) / 1000.0;
    // moist-air density per m³; the dry air is 1 / (1 + W) of that mass
    const double densityKgM3 = gas.GetDensity(stream.tempC, stream.relHumidityPct, pressureBar);
    return {stream.flowM3h * densityKgM3 / (1.0 + humidityRatioKgKg), humidityRatioKgKg,
            gas.GetEnthalpy(stream.tempC, humidityRatioKgKg, pressureBar)};
}

// The dry-bulb temperature at which air of this humidity ratio has this enthalpy: the secant
// method on h(t), which is all but linear in t.
double TemperatureFromEnthalpy(const CGas& gas, double enthalpyJKg, double humidityRatioKgKg, double pressureBar,
                               double firstGuessC, double secondGuessC)
{
    double t0 = firstGuessC;
    double t1 = secondGuessC;
    double h0 = gas.GetEnthalpy(t0, humidityRatioKgKg, pressureBar) - enthalpyJKg;
    for (int step = 0; step < 20; ++step) {
        const double h1 = gas.GetEnthalpy(t1, humidityRatioKgKg, pressureBar) - enthalpyJKg;
        if (std::fabs(h1) < 1e-6 || h1 == h0)
            break;
        const double t2 = t1 - h1 * (t1 - t0) / (h1 - h0);
        t0 = t1;
        h0 = h1;
        t1 = t2;
    }
    return t1;
}

// Air above saturation holds its excess water as fog: the mixture leaves saturated at the
// temperature where saturated air has its enthalpy (the latent heat of the water that condenses
// warms it; the fog's own enthalpy is left out). Bisection between the supersaturated state and
// the warmer stream, on the saturated enthalpy, which grows with the temperature.
double SaturatedTemperature(const CGas& gas, double enthalpyJKg, double pressureBar, double lowC, double highC)
{
    for (int step = 0; step < 60; ++step) {
        const double mid = (lowC + highC) / 2.0;
        (gas.GetEnthalpyFromRH(mid, 100.0, pressureBar) < enthalpyJKg ? lowC : highC) = mid;
    }
    return (lowC + highC) / 2.0;
}

} // namespace

AirStream MixAirStreams(const AirStream& first, const AirStream& second, double pressureBar)
{
    if (second.flowM3h <= 0.0 || first.flowM3h <= 0.0) {
        const AirStream& flowing = second.flowM3h > 0.0 ? second : first;
        return {flowing.tempC, flowing.relHumidityPct, std::max(first.flowM3h, 0.0) + std::max(second.flowM3h, 0.0)};
    }
    const CGas gas;
    const StreamContent a = Content(gas, first, pressureBar);
    const StreamContent b = Content(gas, second, pressureBar);
    const double dryAirKgH = a.dryAirKgH + b.dryAirKgH;
    const double humidityRatioKgKg = (a.dryAirKgH * a.humidityRatioKgKg + b.dryAirKgH * b.humidityRatioKgKg) / dryAirKgH;
    const double enthalpyJKg = (a.dryAirKgH * a.enthalpyJKg + b.dryAirKgH * b.enthalpyJKg) / dryAirKgH;
    const double tempC = TemperatureFromEnthalpy(gas, enthalpyJKg, humidityRatioKgKg, pressureBar, first.tempC, second.tempC);
    const double flowM3h = first.flowM3h + second.flowM3h;
    const double relHumidityPct = gas.GetRHFromHumidity(tempC, humidityRatioKgKg * 1000.0, pressureBar);
    if (relHumidityPct <= 100.0)
        return {tempC, relHumidityPct, flowM3h};
    return {SaturatedTemperature(gas, enthalpyJKg, pressureBar, tempC, std::max(first.tempC, second.tempC)), 100.0, flowM3h};
}
