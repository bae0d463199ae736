#pragma once

#include <QString>
#include <QtGlobal>

// A coil section's state: what it is given apart from what its rating gives it, and the check of a
// rated coil at other conditions, its inputs apart from its results. Each field's comment names
// the column of the coil tables that stores it where the name differs; temperatures in °C.

// What the user, the unit and its air treatment give the coil: the air, the fluid, the duty, the
// finned size and the coil's role in the unit.
struct CoilInputs
{
    double airFlowM3h = 0.0;        // port: air flow through the coil (of its part of the unit)
    double inletAirTempC = 0.0;     // Tgin
    double inletHumidity = 0.0;     // Umgin, of the kind inletHumidityKind
    qint16 inletHumidityKind = 1;   // TipoUmgin: 1 relative humidity %, 2 humidity ratio g/kg, 3 wet bulb °C
    qint16 fluidCode = 1;           // TipoLiq: 1 water; the refrigerant code of DX coils
    qint16 glycolKind = 0;          // TipoGlic: place in the form's glycol list, from 0
    double glycolPct = 0.0;         // PercGlicole: at most 50
    double fluidInletTempC = 0.0;   // Tlin: condensing or evaporating temperature for DX coils
    double fluidSideValue = 0.0;    // Tlout: the fluid-side value that fluidSideKind names
    qint16 fluidSideKind = 0;       // TipoPortLiq: 0 fluid outlet temperature, 4 fluid flow l/h, 1 to 3 the form's others
    qint16 dutyKind = 2;            // TipoPotenza: 0 kcal/h, 1 kW, 2 outlet air temperature, 3 rows
    double dutyValue = 0.0;         // TypedDuty: the duty of the kind dutyKind
    qint16 fluidLimitKind = 0;      // TipoCircuiti: 0 fluidLimit is the fluid pressure drop, 1 the circuits
    double fluidLimit = 10.0;       // CIRCUITIDPMAX: maximum fluid pressure drop, kPa, or circuits
    double safetyPct = 0.0;         // safety margin on capacity
    qint16 finnedLengthMm = 0;      // BASE
    qint16 finnedHeightMm = 0;      // ALT
    qint16 climateZone = 0;         // ZONA: place in the form's list of four
    qint32 function = 0;            // 1 heating, 2 cooling; a water coil gets its kind later
    bool postHeating = false;       // a heating coil after a cooling coil or a humidifier
    bool upstreamHeated = false;    // an earlier heating coil is a post-heating coil
    bool winterLine = false;        // the coil's states belong to the winter line of the chart
};

// How the coil is built: the choices of its form that the rating and the price follow.
struct CoilOptions
{
    qint16 geometry = 2;            // TipoBatt: 1 P60, 2 P3012, 3 P40 (second maker), 13 P30, 94 P40, 113 P25
    double finPitchMm = 1.6;        // PassoAlette
    qint16 tubeKind = 1;            // TipoTubo: place in the form's tube list, from 1
    qint16 finKind = 0;             // TipoAletta: place in the form's fin list, from 0
    qint32 chosenTube = -1;         // SELTUBO: material code << 16 | wall in µm; -1 none
    qint32 chosenFin = -1;          // SELALETTA: coded as the tube; -1 none
    qint32 frameKind = 3;           // TELAIO: casing frame kind, 0 to 3
    qint32 drainPanMaterial = 3;    // MATBAC: drain tray material code
    qint32 separatorKind = 0;       // Separatore: droplet separator kind, 0 none
    qint32 auxChoice = 1;           // 1 or 2, printed with the separator
    qint32 thermostat = 0;          // TERMOSTATO: 0 or 1
    qint32 providedForOnly = 0;     // PREDISP: the coil is only provided for
    qint32 suppliedLoose = 0;       // SOLOCOMPONENTE: supplied without casing
    qint32 selectionKind = 0;       // TIPOSELEZIONE: 1 even-row series
    qint32 toleranceClass = 1;      // TOLLERANZA: 1 or 2, appended to the designation
    qint32 maker = 1;               // MARCA: 1 rated by the coil library, 2 second maker
};

// What the rating (the coil library, the recovery pair's rating or the form) gives the coil: its
// rows and circuits, the leaving air and fluid, capacities, drops, the block's sizes and weight.
struct CoilRating
{
    qint16 rows = 0;                    // Ranghi: tube rows; 0 not rated
    qint16 circuits = 0;                // NCircuiti: fluid circuits
    qint32 stackedCoils = 1;            // NBatt: coils stacked in the section
    double inletRhPct = 0.0;            // UMGIN1: inlet relative humidity as the rating used it
    double outletAirTempC = 0.0;        // Tgout
    double outletRhPct = 0.0;           // Umgout
    double fluidOutletTempC = 0.0;      // TLOUT1
    double fluidFlowLh = 0.0;           // PortataLiq
    double fluidMassFlowKgh = 0.0;      // PORTATALIQKG
    double loopFluidFlowLh = 0.0;       // fluid flow of a recovery loop or of the coil check
    double airDropPa = 0.0;             // DpAir
    double fluidDropKpa = 0.0;          // DpLiq
    double fluidVelocityMs = 0.0;       // Velliq
    double faceVelocityMs = 0.0;        // Velgas: air face velocity
    double coilBFaceVelocityMs = 0.0;   // face velocity of a recovery pair's second coil
    qint32 capacity = 0;                // Potenza: kcal/h (whole kW in a recovery coil)
    double surfaceM2 = 0.0;             // Superficie: heat-exchange surface
    double sensibleRatio = 0.0;         // RappST: sensible to total capacity
    double condensateKgh = 0.0;         // Condensa
    double internalVolumeM3 = 0.0;      // internal tube volume
    qint16 sectionLengthMm = 0;         // Spessore: length the coil takes in the section
    QString designation;                // Sigla
    QString connectionSize;             // ATTACCHI: first fluid connection ("1 1/4\"", "DN50", "54 mm" ...)
    QString secondConnectionSize;       // ATTACCHI2: second fluid connection; empty: as the first
    double blockWeightKg = 0.0;         // CoilWeight: the coil block
    double libraryPrice = 0.0;          // price figure of the rating
    double blockDepthMm = 0.0;          // CoilDepth: depth of the coil block
    qint16 blockDepthWholeMm = 0;       // QUOTAD: the same depth, whole mm
    double rowsDepthMm = 0.0;           // depth over the tube rows
    double connectionPosition = 0.0;    // where the connections stand
    double finThicknessMm = 0.0;
    double tubeWallMm = 0.0;
    double referenceTubeWallMm = 0.0;   // the tube wall a recovery rating leaves for the others
    double ratedFinnedHeightMm = 0.0;   // ActualHeight
    double ratedFinnedLengthMm = 0.0;   // ActualLength
    double overallDimAMm = 0.0;         // DimA, DimB: overall coil dimensions
    double overallDimBMm = 0.0;
    double productionHeightMm = 0.0;    // ProdHeight, ProdLength: rated sizes for the production geometry
    double productionLengthMm = 0.0;
    qint32 warningTextNumber = 0;       // RatingWarning: text of the rating's warning, 0 none
    double marginReachedPct = 0.0;      // MarginReached: capacity margin of a water coil's rows, %
    qint16 connectionProtrusionMm = 0;  // how far the connections stand out of the casing
};

// What the check page asks of a rated water coil: other inlet air and fluid, and the value to meet.
struct CoilCheckInputs
{
    qint32 active = 0;                  // CheckActive: 1, the check's states count for the chart and the layout
    double inletAirTempC = 0.0;         // CheckTgin
    double inletRhPct = 0.0;            // CheckUmgin
    double fluidInletTempC = 45.0;      // CheckInput
    double target = 0.0;                // CheckTarget: outlet air temperature or capacity to reach
    qint16 targetKind = 2;              // CheckMode: 0 capacity kcal/h, 1 kW, 2 outlet air temperature
};

// What the check gave.
struct CoilCheckResult
{
    bool met = false;                   // CheckDone: the check met the value asked
    double outletAirTempC = 0.0;        // CheckTgout
    double outletRhPct = 0.0;           // CheckUmgout
    double fluidOutletTempC = 0.0;      // CheckResult1
    double capacityKcalh = 0.0;         // CheckResult2: capacity delivered
    double fluidFlowLh = 0.0;           // CheckResult3
};
