#pragma once

#include "platform/values/Currency.h"

class CRowset;

// The time record of a structure component, a row of "COMPONENTI STRUTTURA": the offer keeps 14
// of them, the eleventh being the drain pan, and each structure component template carries the
// one of its row.
struct TempiStrut
{
    double time = 0.0;          // MINUTILAVORO, work minutes
    double thickness = 0.0;     // SPESSORE, mm
    double value8 = 0.0;        // VALORE8
    double value10 = 0.0;       // VALORE10
    qint32 maxLength = 0;       // LUNGMAX, mm: the longest piece (of the base sheet, its size)
    qint32 secondLength = 0;    // LUNG2, mm
    Currency pricePerKilogram;  // PREZZOKG
};

// The time record of the current row of a query on "COMPONENTI STRUTTURA" that selects the
// columns by their names; a NULL reads as 0.
TempiStrut StructureTimeOf(const CRowset& row);
