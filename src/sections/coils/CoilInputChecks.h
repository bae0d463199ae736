#pragma once

#include <functional>

class CBatteriaSect;
class CBatteriaCondSect;
class CBatteriaEvapSect;
class CoilCalculationForm;
class CoilListModel;

// The checks a coil's inputs pass before the coil is rated, in their order: the first one that
// fails shows its message, and the coil is not rated. A tube too weak for the fluid temperature
// is replaced by the first tube of the form's list that stands it; the coil takes the new tube
// and the form shows it. True when the coil may be rated.
namespace CoilInputChecks {

// Air at this temperature or above would harm a fan that does not stand before the coil, °C, and
// the message that says so of a coil's outlet air.
constexpr double kHotAirC = 60.0;
constexpr int kHotOutletWithoutFanText = 30120;

// noFanBefore: no fan stands before the coil in its part of the unit to take hot air.
bool CheckWaterCoil(CBatteriaSect& coil, CoilCalculationForm& form, bool noFanBefore);
bool CheckCondenser(CBatteriaCondSect& coil, CoilCalculationForm& form);
// An evaporator taking air of 60 °C or more is marked, which leaves it incomplete until its
// inputs pass.
bool CheckEvaporator(CBatteriaEvapSect& coil, CoilCalculationForm& form);
// The own coil of a run-around pair, with the lists of its form (showSection shows the coil after
// its tube changed); the tube rules and the air inlet limit hold for the coil library only. A coil
// without a finned face is refused without a message.
bool CheckRecoveryCoil(CBatteriaSect& coil, CoilListModel& lists, const std::function<void()>& showSection);

} // namespace CoilInputChecks
