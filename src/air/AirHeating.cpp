/*
 * Heats the stream in one direct step: density and specific heat are taken once at the inlet
 * state, so no iteration is needed.
 */
#include "air/AirHeating.h"

#include "air/CGas.h"
#include "air/UnitFactors.h"

AirStream HeatAirStream(const AirStream& inlet, double powerKw, double pressureBar)
{
    // Without flow the mass flow would be zero and the temperature rise a division by zero.
    if (inlet.flowM3h <= 0.0)
        return inlet;
    const CGas gas;
    const double massFlowKgS = inlet.flowM3h / kSecondsPerHour * gas.GetDensity(inlet.tempC, inlet.relHumidityPct, pressureBar);
    const double specificHeatJKgK = gas.GetSpecificHeat(inlet.tempC, inlet.relHumidityPct, pressureBar);
    // Q = m · cp · (t2 - t1)
    const double tempC = inlet.tempC + powerKw * 1000.0 / (massFlowKgS * specificHeatJKgK);
    // Taken at the inlet state in g/kg, the unit GetRHFromHumidity expects; with positive power
    // the same water gives a lower relative humidity at the outlet.
    const double humidityRatioGKg = gas.GetHumidityRatio(inlet.tempC, inlet.relHumidityPct, pressureBar);
    return {tempC, gas.GetRHFromHumidity(tempC, humidityRatioGKg, pressureBar), inlet.flowM3h};
}
