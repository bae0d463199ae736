#include "sections/humidifiers/HumidifierDuty.h"

#include "platform/values/NumberHelpers.h"
#include "air/CGas.h"

#include <cmath>

namespace {

// Both bisections search the outlet side of an adiabatic humidification: between -10 °C and the
// inlet temperature, starting in the middle, until the enthalpy matches within tolerance or the
// interval is narrower than width.
template<typename Enthalpy>
double BisectOnEnthalpy(double tempin, double target, double tolerance, double width,
                        Enthalpy enthalpyAt)
{
    double low = -10.0;
    double high = tempin;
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

bool ComputeHumidifier(HumidifierDuty& duty, bool givenQuantity)
{
    if (duty.tempin == 0.0 && duty.umrel == 0.0) {
        duty.tempout = 0.0;
        duty.umrelout = 0.0;
        return true;
    }
    if (!duty.abilitato)
        return true;

    const double p = kHumidifierPressureBar;
    const CGas gas;
    const double h1 = gas.GetEnthalpyFromRH(duty.tempin, duty.umrel, p);
    const double x1 = gas.GetHumidityRatio(duty.tempin, duty.umrel, p);

    double dx = 0.0;
    if (givenQuantity) {
        dx = (1.0 - duty.fattsic / 100.0) * duty.deltax;
    } else {
        if (duty.tempin <= -10.0)
            return false;
        const double ts = BisectOnEnthalpy(duty.tempin, h1, 20.0, 0.0001,
                                           [&](double t) { return gas.GetEnthalpyFromRH(t, 100.0, p); });
        const double xs = gas.GetHumidityRatio(ts, 100.0, p);
        dx = (1.0 - duty.fattsic / 100.0) * duty.rendimento * (xs - x1) / 100.0;
    }

    const double x2 = x1 + dx;
    const double t2 = BisectOnEnthalpy(duty.tempin, h1, 50.0, 0.001,
                                       [&](double t) { return gas.GetEnthalpy(t, x2 / 1000.0, p); });
    const double rh2 = gas.GetRHFromHumidity(t2, x2, p);
    if (rh2 < 0.0 || rh2 > 100.0)
        return false;
    duty.tempout = RoundToDecimals(t2, 2);
    duty.umrelout = RoundToDecimals(rh2, 2);
    return true;
}
