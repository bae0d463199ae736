#pragma once

#include <QtGlobal>

// The electric heater's own state beside the water coil's structs, whose inlet air and role it
// shares. Each field's comment names its column of SEZIONE_BATTELETTRICA.

// What the heater is given.
struct ElectricHeaterInputs
{
    double powerKw = 0.0;      // potenza
    qint32 stages = 1;         // nstadi: power stages; the form never changes it
    qint32 listPlace = 0;      // posCombo: stored and read back, nothing else sets it
    qint32 heaterId = 0;       // IdBatteria: stored and read back, nothing else sets it
};

// What its calculation gives; not stored.
struct ElectricHeaterResult
{
    bool calculated = false;   // calculated since the power was last edited
};
