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

// Coil sections: direct-expansion, condenser, the two water coils and the run-around recovery
// coil; the electric heater only when asked.
constexpr bool IsCoilTypeCode(int code, bool withElectric)
{
    using namespace SectionType;
    return (code >= DirectExpansionCoil && code <= HeatingWaterCoil) || code == RunAroundCoil
           || (withElectric && code == ElectricHeater);
}

// The heating coils of the air treatment: condenser, water coil and electric heater.
constexpr bool IsHeatingCoilTypeCode(int code)
{
    using namespace SectionType;
    return code == CondenserCoil || code == HeatingWaterCoil || code == ElectricHeater;
}

// Humidifier sections: steam, evaporative pack, spray nozzles.
constexpr bool IsHumidifierTypeCode(int code)
{
    return code >= SectionType::SteamHumidifier && code <= SectionType::NozzleHumidifier;
}

// Sections that treat the air: the coils, the electric heater and the humidifiers.
constexpr bool IsTreatmentTypeCode(int code)
{
    return IsCoilTypeCode(code, true) || IsHumidifierTypeCode(code);
}

// Filter sections, the absolute filter not among them.
constexpr bool IsFilterTypeCode(int code)
{
    using namespace SectionType;
    return (code >= ActivatedCarbonFilter && code <= PanelBagFilter) || code == RollFilter;
}

// Sections that leave the air wet: the cooling coils and the humidifiers.
constexpr bool IsWetTypeCode(int code)
{
    return code == SectionType::DirectExpansionCoil || code == SectionType::CoolingWaterCoil
           || IsHumidifierTypeCode(code);
}
