#pragma once

// Section type codes: the number that names a section kind, stored with every section of an offer
// and in the transfer file. Groups that several subsystems test by code alone follow the list.
namespace SectionType {

enum Code : int {
    DirectExpansionCoil = 1,
    CondenserCoil = 2,
    CoolingWaterCoil = 3,
    HeatingWaterCoil = 4,
    ElectricHeater = 5,
    MixingChamber = 6,          // one damper
    TwoDamperChamber = 7,
    ThreeDamperChamber = 8,     // splits the unit into two decks
    ActivatedCarbonFilter = 9,
    PanelFilter = 10,
    BagFilter = 11,
    PanelBagFilter = 12,
    AbsoluteFilter = 13,
    RollFilter = 14,
    MultiZone = 15,
    EmptySection = 16,
    SteamHumidifier = 17,
    PackHumidifier = 18,
    NozzleHumidifier = 19,
    Silencer = 20,
    Fan = 21,
    PlateRecovery = 22,
    RotaryRecovery = 23,
    Plenum = 24,                // the plenum that goes with a fan
    Junction = 25,
    Inspection = 26,
    // damper parts held inside mixing chambers and heat recovery sections; the factory makes none
    DamperPart = 27,
    SecondDamperPart = 28,
    RecoveryDamperPart = 30,
    RunAroundCoil = 29,
    UvLamp = 32,
};

} // namespace SectionType

constexpr int kFanType = SectionType::Fan;
constexpr int kFanCompanionType = SectionType::Plenum;
constexpr int kJunctionType = SectionType::Junction;
constexpr int kInspectionType = SectionType::Inspection;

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
