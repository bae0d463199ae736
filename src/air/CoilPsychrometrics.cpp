/*
 * Evaluates the saturation law with the same constants as CGas and derives relative humidity from
 * a wet-bulb reading.
 */
#include "air/CoilPsychrometrics.h"

#include <cmath>

double CoilSaturationPressure(double t)
{
    return std::exp(6.4075 + 16.826686 * t / (t + 228.73733)) / 1000.0;
}

double CoilRelativeHumidityFromWetBulb(double twb, double tdb, double p)
{
    const double psWetBulb = CoilSaturationPressure(twb);
    const double total = 100.0 * p;
    if (psWetBulb > total)
        return -999.0;
    // Humidity ratio in kg/kg from the wet-bulb energy balance; with twb equal to tdb the result
    // comes out at practically 100 %.
    const double x = (0.622 * psWetBulb / (total - psWetBulb) * (2501.0 - 2.364 * twb) + (twb - tdb) * 1.006)
                     / (1.83 * tdb + 2501.0 - 4.195 * twb);
    return x * total * 100.0 / (x + 0.622) / CoilSaturationPressure(tdb);
}
