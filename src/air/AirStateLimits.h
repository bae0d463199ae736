#pragma once

// The air states and flows the program can calculate. The humid-air model finds dew points
// between -50 and 80 °C (CGas::GetDewPointFromHumidity) and its saturation law holds below the
// boiling point; relative humidity is a percentage. Units are sized for flows of at least
// 1 m³/h, stored as whole numbers, and no catalogue reaches a million m³/h.
inline constexpr double kMinAirTempC = -50.0;
inline constexpr double kMaxAirTempC = 80.0;
inline constexpr double kMinRelHumidityPct = 0.0;
inline constexpr double kMaxRelHumidityPct = 100.0;
inline constexpr double kMinAirFlowM3h = 1.0;
inline constexpr double kMaxAirFlowM3h = 1000000.0;
