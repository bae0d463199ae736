#pragma once

// The unit factors and fixed physical values the program counts with, each named once with its
// units. They keep the values the program has always used, so that every result stays as it was.

// s/h: m³/h to m³/s, kg/s to kg/h
inline constexpr double kSecondsPerHour = 3600.0;

// kcal/h per kW, the program's round figure (the international table calorie gives 859.845)
inline constexpr double kKcalhPerKw = 860.0;

// J per kcal, the program's figure (the international table calorie gives 4186.8)
inline constexpr double kJoulePerKcal = 4185.0;

// bar: the standard atmosphere
inline constexpr double kStandardPressureBar = 1.01325;

// kg/m³: the fixed air density of mass flows, fan ratings and the fan select protocol (dry air at
// 20 °C and 1013.25 hPa)
inline constexpr double kStandardAirDensityKgM3 = 1.204;

// kg/m³: the standard air of the heat recovery selections, rounded to 1.2 where the rest of the
// program counts 1.204
inline constexpr double kRecoveryStandardAirDensityKgM3 = 1.2;

// kg/m³: normal air (dry, 0 °C and 1013.25 hPa), in which the recovery libraries take their flows
inline constexpr double kNormalAirDensityKgM3 = 1.29275;
