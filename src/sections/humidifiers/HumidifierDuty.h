#pragma once

#include "air/CGas.h"

// The humidification data of a humidifier section: inlet state, how much water it adds, and the
// outlet state that ComputeHumidifier finds. Temperatures °C, relative humidities %, humidity
// ratios g per kg of dry air.
struct HumidifierDuty
{
    double tempin = 0;
    double umrel = 0;
    double tempout = 0;         // result
    double umrelout = 0;        // result
    double addedx = 0;          // result: humidity ratio added, less the loss
    double rendimento = 70.0;   // efficiency in %, efficiency mode
    double deltax = 5.0;        // given increase of the humidity ratio, given-quantity mode
    double fattsic = 0;         // % of the added water lost
    bool abilitato = true;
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
