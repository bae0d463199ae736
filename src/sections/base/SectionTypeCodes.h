#pragma once

// Groups of section type codes that several subsystems test by code alone.

// Type codes that the rules name one by one.
constexpr int kFanType = 21;
constexpr int kFanCompanionType = 24; // the plenum that goes with a fan
constexpr int kJunctionType = 25;
constexpr int kInspectionType = 26;

// Coil sections: direct-expansion, condenser, the two water coils and the run-around recovery
// coil; the electric heater (5) only when asked.
constexpr bool IsCoilTypeCode(int code, bool withElectric)
{
    return (code >= 1 && code <= 4) || code == 29 || (withElectric && code == 5);
}

// Sections that treat the air: the coils, the electric heater and the humidifiers.
constexpr bool IsTreatmentTypeCode(int code)
{
    return (code >= 1 && code <= 5) || (code >= 17 && code <= 19) || code == 29;
}

// Filter sections, the absolute filter (13) not among them.
constexpr bool IsFilterTypeCode(int code)
{
    return (code >= 9 && code <= 12) || code == 14;
}

// Sections that leave the air wet: the cooling coils and the humidifiers.
constexpr bool IsWetTypeCode(int code)
{
    return code == 1 || code == 3 || (code >= 17 && code <= 19);
}

// Humidifier sections: steam, evaporative pack, spray nozzles.
constexpr bool IsHumidifierTypeCode(int code)
{
    return code >= 17 && code <= 19;
}
