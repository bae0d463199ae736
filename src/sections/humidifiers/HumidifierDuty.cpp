#include "sections/humidifiers/HumidifierDuty.h"

#include "platform/values/NumberHelpers.h"
#include "air/CGas.h"

#include <cmath>

namespace {

// The adiabatic outlet lies between -10 °C and the inlet temperature, the steam outlet between the
// inlet and the steam's temperature.
constexpr double kLowestOutletC = -10.0;

// Bisection on [low, high] for the temperature whose enthalpy matches the target, starting in
// the middle, until it matches within tolerance or the interval is narrower than width.
template<typename Enthalpy>
double BisectOnEnthalpy(double low, double high, double target, double tolerance, double width,
                        Enthalpy enthalpyAt)
{
    double mid = (low + high) / 2.0;
    for (;;) {
        const double h = enthalpyAt(mid);
        if (std::fabs(h - target) < tolerance || high - low < width)
            return mid;
        if (h > target)
            high = mid;
        else
            low = mid;
        mid = (low + high) / 2.0;
    }
}

} // namespace

bool ComputeHumidifier(HumidifierDuty& duty, bool givenQuantity, HumidificationProcess process)
{
    if (!duty.HasInlet()) {
        duty.outlet.tempC = 0.0;
        duty.outlet.relHumidityPct = 0.0;
        duty.outlet.addedGPerKg = 0.0;
        return true;
    }
    if (!duty.enabled)
        return true;

    const double p = kHumidifierPressureBar;
    const CGas gas;
    const double h1 = gas.GetEnthalpyFromRH(duty.inletTempC, duty.inletRelHumidityPct, p);
    const double x1 = gas.GetHumidityRatio(duty.inletTempC, duty.inletRelHumidityPct, p);

    double dx = 0.0;
    if (givenQuantity) {
        dx = (1.0 - duty.waterLossPct / 100.0) * duty.humidityIncreaseGPerKg;
    } else {
        if (duty.inletTempC <= kLowestOutletC)
            return false;
        const double ts = BisectOnEnthalpy(kLowestOutletC, duty.inletTempC, h1, 20.0, 0.0001,
                                           [&](double t) { return gas.GetEnthalpyFromRH(t, 100.0, p); });
        const double xs = gas.GetHumidityRatio(ts, 100.0, p);
        dx = (1.0 - duty.waterLossPct / 100.0) * duty.efficiencyPct * (xs - x1) / 100.0;
    }

    const double x2 = x1 + dx;
    double h2 = h1;
    double low = kLowestOutletC;
    double high = duty.inletTempC;
    if (process == HumidificationProcess::Steam) {
        // mixing balance of air and saturated steam at the boiling point of the humidifier's
        // pressure: h2 = h1 + dx (kg/kg) * h_steam
        const double steamC = gas.GetBoilingPoint();
        h2 = h1 + dx / 1000.0 * gas.GetVapourEnthalpy(steamC, p);
        low = duty.inletTempC;
        high = steamC;
    }
    const double t2 = BisectOnEnthalpy(low, high, h2, 50.0, 0.001,
                                       [&](double t) { return gas.GetEnthalpy(t, x2 / 1000.0, p); });
    const double rh2 = gas.GetRHFromHumidity(t2, x2, p);
    if (rh2 < 0.0 || rh2 > 100.0)
        return false;
    duty.outlet.tempC = RoundToDecimals(t2, 2);
    duty.outlet.relHumidityPct = RoundToDecimals(rh2, 2);
    duty.outlet.addedGPerKg = RoundToDecimals(dx, 2);
    return true;
}
