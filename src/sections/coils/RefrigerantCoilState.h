#pragma once

#include <QtGlobal>

// The direct-expansion coils' own state beside the water coil's structs: the refrigerant values
// each is given apart from what its rating gives. Each field's comment names its column of the
// kind's table (SEZIONE_BATTERIEEVAP, SEZIONE_BATTERIECOND); temperatures in °C.

// What an evaporator is given beside the water coil's inputs. The rating writes back the
// superheat and subcooling it used.
struct EvaporatorInputs
{
    double condensingTempC = 50.0;   // Tlout
    double superheatK = 5.0;         // Surrisc
    double subcoolingK = 5.0;        // Sottoraff
};

// What an evaporator's rating gives beside the water coil's rating.
struct EvaporatorRating
{
    double condensingPressureBar = 0.0;    // PresCond
    double evaporatingPressureBar = 0.0;   // PresEvap
    double distributorDiameterMm = 0.0;    // DiametroDistr: stored without decimals
    double refrigerantDropK = 0.0;         // DPLIQC: the refrigerant side's pressure drop as a temperature drop
};

// What a condenser is given beside the water coil's inputs: its condensing pressure or, when that
// is 0, its condensing temperature (the water coil's fluid inlet). The rating writes back the
// pressure, superheat and subcooling it used.
struct CondenserInputs
{
    double condensingPressureBar = 0.0;   // Tlout
    double superheatK = 0.0;              // Surrisc
    double subcoolingK = 0.0;             // Sottoraff
    qint16 imposedCircuits = 0;           // NCimp
};

// What a condenser's rating gives beside the water coil's rating.
struct CondenserRating
{
    double condensingTempC = 0.0;    // TempCond
    double refrigerantDropK = 0.0;   // Dpliqc: the refrigerant side's pressure drop as a temperature drop
};
