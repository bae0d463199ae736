#include "production/TempiStrut.h"

#include "platform/db/CRowset.h"

TempiStrut StructureTimeOf(const CRowset& row)
{
    TempiStrut times;
    times.time = row.toDouble("MINUTILAVORO");
    times.thickness = row.toDouble("SPESSORE");
    times.value8 = row.toDouble("VALORE8");
    times.value10 = row.toDouble("VALORE10");
    times.maxLength = row.toLong("LUNGMAX");
    times.secondLength = row.toLong("LUNG2");
    times.pricePerKilogram = row.toCurrency("PREZZOKG");
    return times;
}
