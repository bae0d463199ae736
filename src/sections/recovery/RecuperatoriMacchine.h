#pragma once

#include <QString>

// One plate exchanger the catalogue (RECUPERATORE_STATICO) allows for a unit model, as the
// plate section reads it; the plate selection evaluates each in turn.
struct RecuperatoriMacchine
{
    double valueA = 0.0;           // selection inputs
    double valueB = 0.0;
    double valueC = 0.0;
    double valueD = 0.0;
    int plateCount = 0;
    int column2Value = 0;
    int zero = 0;
    int column4Value = 0;
    int plateSizeMm = 0;           // 1200 is a size of its own for the selection
    int installationWidthMm = 0;   // also the key of the bypass coefficient
    int exchangerHeightMm = 0;
    QString sizeText;              // the bypass damper "N x A x B"
    int extraLengthMm = 0;         // copied into each result
    int extensionBaseMm = 0;       // copied into each result
};
