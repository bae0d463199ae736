#pragma once

#include "platform/coillib/CoilRecords.h"
#include "sections/coils/CoilCalculation.h"

class CBatteriaSect;

// The check of a rated water coil at other air and fluid conditions (the coil's check page,
// without the window): the coil is rated once more with its rows and circuits, the delivered
// capacity and outlet states are compared with the value asked for, and a coil that delivers more
// keeps the state that meets the requirement exactly. The rating is a function given, as for the
// calculate command.
//
// A section of two stacked coils is checked as the design rated it: each coil takes half the air
// and half the fluid, and the capacity and fluid flow come back for both.
namespace CoilCheck {

// What CheckTarget asks for (CBatteriaSect::CheckMode).
enum Mode : qint16 { CapacityKcalh = 0, CapacityKW = 1, OutletAirTemperature = 2 };

// The coil engine's input record of a check.
coillib::CoilRatingInput CollectInput(const CBatteriaSect& coil);

// Rates the coil at its check inlet and fluid inlet, stores the outcome in the coil and the air
// leaving it in the offer's summer or winter treatment, and sets CheckDone when the coil delivers
// more than asked. A library failure other than a duty not reached shows its message and stores
// nothing.
void Run(CBatteriaSect& coil, bool summer, const CoilRateFunction& rate);

// The season whose treatment receives the checked outlet air: summer for a cooling coil and for a
// post-heating coil the offer sizes for summer.
bool IsSummerCheck(const CBatteriaSect& coil);

// The check command once the page has stored its values: nothing for an incomplete coil; an inlet
// already warmer than the outlet temperature asked for clears the results without a rating.
void Calculate(CBatteriaSect& coil, const CoilRateFunction& rate);

// Whether the coil's results fall short of the value asked for.
bool FallsShort(const CBatteriaSect& coil);

// The check inlet from the offer's enabled air treatment, then the check (summer). A treatment
// state the humid-air model cannot hold shows CBatteriaSect::kInletAirOutOfRangeText and checks
// nothing: false. Nothing for an incomplete coil.
bool RefreshInletAir(CBatteriaSect& coil, const CoilRateFunction& rate);

} // namespace CoilCheck
