#pragma once

#include "platform/recoverylib/RecoveryRecords.h"

// Heat wheel: a counter-flow rotary regenerator whose matrix is a corrugated aluminium foil wound
// with a flat one. Effectiveness from the regenerator's NTU0 and matrix capacity ratio; moisture
// by the rotor family (sorption share) and by condensation on the cooled half.
namespace WheelModel {

// counter-flow effectiveness, both capacities finite
double counterflowEffectiveness(double ntu, double capacityRatio);
// Kays and London's correction of the counter-flow value for a finite matrix capacity
double kaysLondonEffectiveness(double ntu0, double capacityRatio, double matrixCapacityRatio);
// the one the model uses: Kays and London when balanced, Razelos's equivalent balanced
// regenerator for unequal capacities
double regeneratorEffectiveness(double ntu0, double capacityRatio, double matrixCapacityRatio);

// Rates the wheel of the input and applies the acceptance rules.
RecoveryRating computeWheel(const WheelInput& input);

} // namespace WheelModel
