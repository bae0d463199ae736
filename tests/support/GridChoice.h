#pragma once

#include "platform/grid/GridCore.h"
#include "sections/base/widgets/CSectionGrid.h"

#include <gtest/gtest.h>

// The user's choice of a value in the row of an accessory kind, as the row's drop-down list
// makes it.
inline testing::AssertionResult ChooseInGrid(CSectionGrid& grid, int kind, int value)
{
    const int row = grid.Rows().FindKindRow(kind);
    if (row <= 0)
        return testing::AssertionFailure() << "no row of kind " << kind;
    GridCore& cells = grid.Grid();
    if (!cells.setData(cells.CellIndex(row, CSectionGrid::ValueColumn), QString::number(value), Qt::EditRole))
        return testing::AssertionFailure() << "kind " << kind << " refused " << value;
    return testing::AssertionSuccess();
}

// The value the row of an accessory kind shows; empty without such a row.
inline QString ShownValue(CSectionGrid& grid, int kind)
{
    const int row = grid.Rows().FindKindRow(kind);
    return row > 0 ? grid.Grid().GetValueRowCol(row, CSectionGrid::ValueColumn) : QString();
}
