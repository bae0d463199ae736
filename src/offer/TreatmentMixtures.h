#pragma once

class COffer;

// The coil inlet of each season (the treatment sheet's "mixture" states and flows) from the
// outdoor and the recirculated air: mixed where the unit has a mixing chamber or a heat recovery,
// the outdoor air as it is where it has neither.
void ComputeTreatmentMixtures(COffer& offer);
