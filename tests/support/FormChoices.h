#pragma once

#include "sections/base/AccessoryKindRow.h"
#include "sections/base/AccessoryRowsModel.h"
#include "sections/base/CBaseSect.h"

#include <QList>

// What the section's form does with its accessory grid when its data are saved: the section's
// choices shown in the rows and written back, so that every choice, a catalogue default too,
// carries its value's price code, time and VAL1 (loading the catalogue leaves them empty).
inline void SaveChoicesAsTheForm(CBaseSect& section, const QList<AccessoryKindRow>& kinds)
{
    AccessoryRowsModel rows;
    rows.SetSection(&section);
    rows.LoadAccessoryRows(kinds);
    rows.LoadAccessoryValues();
    rows.FormatAllRows();
}
