#pragma once

#include <QtGlobal>

// What a coil section is given, apart from what its rating gives it. Each field's comment names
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
