#pragma once

#include "platform/coillib/CoilRecords.h"

class CBatteriaSect;
class CBatteriaCondSect;
class CBatteriaEvapSect;

// The coil library's input record filled from a coil, and whether filling it changed the coil so
// that its form must show it again (the frame the tube asks for, a capped outlet temperature).
struct CoilRatingRequest
{
    coillib::CoilRatingInput input;
    bool sectionChanged = false;
};

// Fills the coil library's input record from a coil section once its form has stored its
// controls, and stores the library's result in the section: one fill and one store per kind.
//
// Above 2400 mm finned height a section holds two stacked coils, and the library rates one of
// them: half the air flow, half the height. The section is one coil to the user, so a capacity
// target and a given fluid flow go out halved, and what adds up over the two coils (capacity,
// fluid and mass flows, condensate, surface, internal volume, weight, price) comes back doubled;
// temperatures, humidities, pressure drops, velocities, rows and circuits are one coil's.
namespace CoilRatingCollector {

// A heating coil with no fan before it is sent an outlet air temperature of at most 60 °C, which
// then becomes its duty value.
CoilRatingRequest CollectWaterCoil(CBatteriaSect& coil, bool noFanBefore);
// hiddenFluidValue: the condenser form's fluid value that no member keeps.
CoilRatingRequest CollectCondenser(CBatteriaCondSect& coil, double hiddenFluidValue);
CoilRatingRequest CollectEvaporator(CBatteriaEvapSect& coil);

// Decimals the coil rows keep of some results (the others two) that the data sheets print
// rounded their own way: a coil holds its results so from its rating on, so that it prints the
// same before a save as after it (a fluid flow of 5,185.499 l/h kept as 5,185.5 prints 5186 both
// times, not first 5185).
constexpr int kStoredMassFlowDecimals = 3;
constexpr int kStoredCondensingTempDecimals = 5;
constexpr int kStoredDistributorDecimals = 0;

void StoreWaterCoil(CBatteriaSect& coil, const coillib::CoilRatingResult& result);
void StoreCondenser(CBatteriaCondSect& coil, const coillib::CoilRatingResult& result);
void StoreEvaporator(CBatteriaEvapSect& coil, const coillib::CoilRatingResult& result);

} // namespace CoilRatingCollector
