#pragma once

#include "controls/ChoiceItem.h"

#include <QList>
#include <utility>

struct UnitRow;

// One list of a form that sets a code of the unit's row: its control id, the id and text number
// of its label (0: none), whether the form hides it, and its items.
struct UnitCodeList
{
    int id;
    int labelId;
    int labelText;
    bool hidden;
    QList<ChoiceItem> items;
};

// The lists of the size selection's first page.
const QList<UnitCodeList>& SizeSelectionCodeLists();
// The lists of the start sheet's model page; a list there has the control id of the size
// selection's list that sets the same code.
const QList<UnitCodeList>& StartSheetCodeLists();
// The size selection's list of the drain-pan material.
inline constexpr int kDrainPanMaterialList = 1215;
// The codes of the unit's row that the size selection's lists show and set, by control id.
QList<std::pair<int, int>> UnitRowCodes(const UnitRow& unit);
