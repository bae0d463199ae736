#pragma once

#include "production/CArrayCad.h"
#include "production/infoDwg.h"

#include <QList>

// A module's drawing content moved along its row: the drawing records and CAD objects of the
// views that show the module lengthwise, from a first index on.
namespace AlongRowMoves {

// Records placed relative to an earlier one stay; with placedOnly so do records not yet placed.
void MoveDrawings(QList<infoDwg>& drawings, double byMm, bool placedOnly, qsizetype from = 0);
void MoveCadObjects(CArrayCad& objects, double byMm, qsizetype from = 0);

} // namespace AlongRowMoves
