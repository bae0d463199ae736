#pragma once

#include "air/AirMixing.h"

// The state of a stream of moist air heated with the power given (kW) and no water added, at the
// total pressure given (bar): the outlet temperature from Q = m · cp · (t2 - t1), with the mass
// flow m = V · rho and the specific heat cp of the moist air at the inlet state; the outlet keeps
// the inlet's humidity ratio. A stream without flow leaves as it came.
AirStream HeatAirStream(const AirStream& inlet, double powerKw, double pressureBar);
