#pragma once

#include "air/CGas.h"

// The humidification data of a humidifier section: inlet state, how much water it adds, and the
// outlet state that ComputeHumidifier finds. Temperatures °C, relative humidities %, humidity
// ratios g per kg of dry air.
struct HumidifierDuty
{
    // what the user or the unit's treatment gives
    double inletTempC = 0;
    double inletRelHumidityPct = 0;
    double efficiencyPct = 70.0;            // efficiency mode
    double humidityIncreaseGPerKg = 5.0;    // given increase of the humidity ratio, given-quantity mode
    double waterLossPct = 0;                // of the added water
    bool enabled = true;
    // 0 °C and 0 % together is no inlet at all: nothing was given to calculate from
    bool HasInlet() const { return inletTempC != 0.0 || inletRelHumidityPct != 0.0; }
    // what the calculation gives
    struct Outlet
    {
        double tempC = 0;
        double relHumidityPct = 0;
        double addedGPerKg = 0;             // humidity ratio added, less the loss
    };
    Outlet outlet;
    // The outlet was worked out from an inlet that was given (the form's Calculate) or was
    // stored so: until then the section has no result, however its outlet reads.
    bool calculated = false;
};

// Where the heat that turns the added water into vapour comes from.
enum class HumidificationProcess {
    Adiabatic,  // the air evaporates the water itself: the outlet lies on the inlet's enthalpy
    Steam,      // a generator's steam: the air gains the steam's enthalpy and leaves a little warmer
};

// Outlet state of a humidification. In given-quantity mode the humidity ratio rises by deltax
// less the loss; in efficiency mode by rendimento % of the way to the adiabatic saturation state,
// less the loss. The adiabatic outlet keeps the inlet's enthalpy; the steam outlet gains the added
// water times the enthalpy of saturated steam at the humidifier's pressure. False when the
// efficiency mode cannot start (inlet at -10 °C or colder) or the outlet would lie outside 0 to
// 100 %; the outlet then keeps its previous values. The outlet and the humidity added are rounded
// to two decimals.
bool ComputeHumidifier(HumidifierDuty& duty, bool givenQuantity,
                       HumidificationProcess process = HumidificationProcess::Adiabatic);
