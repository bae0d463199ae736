#pragma once

// Groups of section type codes that several subsystems test by code alone.

// Coil sections: direct-expansion, condenser, the two water coils and the run-around recovery
// coil; the electric heater (5) only when asked.
constexpr bool IsCoilTypeCode(int code, bool withElectric)
{
    return (code >= 1 && code <= 4) || code == 29 || (withElectric && code == 5);
}
