#pragma once

#include <QString>

// One heat wheel the selection accepted, as the wheel selection fills it from the recovery
// library's solution; the rotary section keeps a copy of the chosen one. Powers in kW, pressure
// drops in Pa, temperatures in °C, humidities and efficiencies in %.
struct sRecup
{
    int reserved = 0;
    int diameterMm = 0;
    int unitWidthMm = 0;
    int casingDepthMm = 0;           // the wheel casing's fixed depth, 290 once filled
    double side2PressureDropPa = 0.0;
    double side3PressureDropPa = 0.0;
    double libraryValue2 = 0.0;
    double libraryValue9 = 0.0;
    double libraryValue5 = 0.0;
    double libraryValue22 = 0.0;
    double libraryValue38 = 0.0;
    double libraryValue39 = 0.0;
    double libraryValue40 = 0.0;
    double libraryValue35 = 0.0;
    double dryEfficiencyPct = 0.0;
    double libraryValue59 = 0.0;
    double libraryValue64 = 0.0;
    double libraryValue65 = 0.0;
    double firstPowerKw = 0.0;
    double secondPowerKw = 0.0;
    int wheelPrice = 0;              // currency units, the wheel factors applied
    double wheelWeightKg = 0.0;
    double supplyTempC = 0.0;
    double exhaustLeavingRhPct = 0.0;
    double supplyRhPct = 0.0;
    double reservedValue = 0.0;
    double temperatureEfficiencyPct = 0.0;
    double exhaustLeavingTempC = 0.0;
    QString modelName;
    int one = 0;                     // 1 once filled
    int diameterCopyMm = 0;
    int rotorSpeedCode = 0;          // 12 once filled
    double supplyTempCopyC = 0.0;
    double libraryValue5Copy = 0.0;
    double firstPowerCopyKw = 0.0;
};
