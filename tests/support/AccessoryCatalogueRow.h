#pragma once

#include "app/CAccessoriADOAccessor.h"

// One row of the accessory catalogue as a test writes it: the value's text is 500000 + its id.
inline CAccessoriADOAccessor AccessoryCatalogueRow(int sectionType, int kind, int value, bool isDefault = false)
{
    CAccessoriADOAccessor row;
    row.sectionType = sectionType;
    row.kind = kind;
    row.valueId = value;
    row.isDefault = isDefault ? -1 : 0;
    row.textNumber = 500000 + value;
    return row;
}
