#pragma once

#include <QString>
#include <QtGlobal>

// A run-around recovery coil's own state beside the water coil's structs, which describe its own
// coil (coil A): the second coil of the pair (coil B), what the pair is given and what its rating
// gives. Each field's comment names its column of SEZIONE_BATTERIERECUPERO; temperatures in °C.

// Coil B as the section describes it: the coil of the other air stream, taken from the partner
// section when the unit has one.
struct RecoveryCoilB
{
    qint16 rows = 8;                // RANGHI1
    qint16 geometry = 94;           // TIPOBATT1, coded as the water coil's geometry
    double finPitchMm = 2.0;        // PASSOALETTE1
    qint16 tubeKind = 1;            // TIPOTUBO1
    qint16 finKind = 4;             // TIPOALETTA1
    double inletAirTempC = -26.0;   // TGIN1
    double inletRhPct = 80.0;       // UMGIN1
    double airFlowM3h = 0.0;        // PORTATA1
    double finnedLengthMm = 0.0;    // BASE1
    double finnedHeightMm = 0.0;    // ALTEZZA1
    qint16 givenCircuits = 0;       // NCRIPRESA: 0 not given
    qint32 chosenTube = -1;         // SELTUBOREC, coded as the water coil's chosen tube
    qint32 chosenFin = -1;          // SELALETTAREC, coded as the water coil's chosen fin
    qint32 frameKind = 3;           // telaioRec
    QString text;                   // APPSPEC1: the recovery form's text of coil B
};

// What the pair is given beside the two coils.
struct RecoveryPairInputs
{
    qint32 role = 2;                       // TipoRecupero: 0 in the outdoor air, 1 in the exhaust air, 2 no calculation
    qint16 coilAGivenCircuits = 0;         // NCMANDATA: 0 not given
    qint32 withDrainTray = 1;              // CONVASCA
    qint32 chosenUnit = -1;                // SELAHU: the unit chosen in the recovery form; -1 none
    QString coilAText;                     // APPSPEC: the recovery form's text of coil A
    double minimumEfficiencyPct = 68.0;    // EFFMINIMA
};

// The face velocity limit of a complete coil; not stored.
struct RecoveryVelocityCheck
{
    bool waived = false;
    double limitMs = 1000.0;
};

// What the pair's rating gives.
struct RecoveryPairRating
{
    bool rated = false;                         // RecoveryRated
    QString coilBDesignation;                   // SiglaB
    QString message;                            // RecoveryMessage: of the last rating
    double capacityKw = 0.0;                    // CapacityKW: of coil A
    double coilAEfficiencyFraction = 0.0;       // EfficiencyA
    double coilBEfficiencyFraction = 0.0;       // EfficiencyB
    double efficiencyFraction = 0.0;            // PairEfficiency
    double partnerOutletAirTempC = 0.0;         // TgoutPartner: outlet air of the partner's coil
    double coilBOutletAirTempC = 0.0;           // TgoutB: coil B without partner
    double coilBOutletRhPct = 0.0;              // UmgoutB
    double coilBAirDropPa = 0.0;                // DpAirB
    double coilBFluidDropKpa = 0.0;             // DpLiqB
    double coilBCircuits = 0.0;                 // CircuitiB: coil B without partner
};
