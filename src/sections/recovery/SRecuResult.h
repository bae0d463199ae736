#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

// One plate exchanger the selection accepted, as the plate selection fills it from the recovery
// library's solution; the plate section keeps a copy of the chosen one. Temperatures in °C,
// humidities and efficiencies in %, velocities in m/s, pressure drops in Pa, lengths in mm.
// Only the fields the section's row stores come back from an offer; the others wait for the
// selection to run again.
struct SRecuResult
{
    int singleDouble = 0;                 // always 0
    double exhaustLeavingTempC = 0.0;
    int exhaustLeavingRhPct = 0;
    double outdoorLeavingTempC = 0.0;
    int outdoorLeavingRhPct = 0;
    double exhaustFaceVelocityMs = 0.0;
    int exhaustPressureDropPa = 0;
    double outdoorFaceVelocityMs = 0.0;
    int outdoorPressureDropPa = 0;
    int weightKg = 0;
    int lengthMm = 0;
    int heightMm = 0;
    int finnedLengthMm = 0;               // the exchanger's length less 160
    int bypassLengthMm = 0;
    double powerKw = 0.0;
    double price = 0.0;                   // the whole pack, in currency units
    QString modelName;
    double efficiencyPct = 0.0;
    double correctedEfficiencyPct = 0.0;  // the efficiency corrected for the pack
    double temperatureRatio = 0.0;
    int unitCount = 0;                    // the number of packs
    double dryEfficiencyPct = 0.0;        // the ecodesign figure
    std::array<double, 5> libraryValues{}; // the library's values 59, 62, 63, 64 and 65; not stored
    double libraryValue17PerHour = 0.0;   // the library's value 17 (kg/s) per hour: condensate, kg/h
    double libraryValue18 = 0.0;          // the lowest plate temperature, °C
    double libraryValue26Mm = 0.0;        // the plate spacing
    qint16 messageCode = 0;               // the library's message; not stored
    qint16 extraLengthMm = 0;             // from the catalogue row; not stored
    qint16 extensionBaseMm = 0;           // from the catalogue row; not stored
};
