#include "production/ComponentTimeRow.h"

#include "platform/db/CRowset.h"

ComponentTimeRow ComponentTimeRow::FromQuery(const CRowset& row)
{
    return {row.toLong(1),   row.toDouble(2), row.toDouble(3), row.toDouble(4),
            row.toDouble(5), row.toDouble(6), row.toDouble(7)};
}

double ComponentTimeRow::TimeAt(double size) const
{
    if (vMin > size)
        return tMin;
    if (size > vMax)
        return tMax;
    if (size < vMed)
        return tMin + (size - vMin) / (vMed - vMin) * (tMed - tMin);
    // size is between VMED and VMAX; a row whose two sizes are equal has no slope there
    if (vMax == vMed)
        return tMed;
    return tMed + (size - vMed) / (vMax - vMed) * (tMax - tMed);
}
