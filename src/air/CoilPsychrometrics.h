#pragma once

// The two humid-air formulas of the coil input collectors and of the coil engine. Both work at the
// program's fixed saturation law; temperatures °C, pressures as stated.

// Saturation vapour pressure over water in kPa: exp(6.4075 + 16.826686 t/(t + 228.73733))/1000,
// the law of the program's humid-air model (one branch for all t).
double CoilSaturationPressure(double t);

// Relative humidity in % of air at dry bulb tdb with wet bulb twb, total pressure p in bar
// (psychrometer equation of the coil collectors); -999 when the saturation pressure at the wet
// bulb exceeds the total pressure.
double CoilRelativeHumidityFromWetBulb(double twb, double tdb, double p);
