#pragma once

#include <QList>

// One accessory kind of a section type as the catalogue lists it: the kind's values in catalogue
// order and what the accessory grid needs to show the kind's row, tick its check box and lock it.
struct AccessoryKindRow
{
    qint32 kind = 0;            // IDACCESSORIO
    qint32 kindType = 0;        // TIPO; 1 a check box kind
    qint32 locked = 0;          // SELECT: the row starts locked
    qint32 defaultValue = -2;   // -2 when no value of the kind is the default
    qint32 defaultVal1 = 0;     // VAL1 of the default value, truncated
    qint32 tickedValue = -1;    // check box kinds: value of the ticked box, -1 when none is given
    qint32 clearedValue = -1;   // check box kinds: value of the cleared box, -1 when none is given
    QList<qint32> values;       // value ids in catalogue order
};
