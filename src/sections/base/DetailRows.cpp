#include "sections/base/DetailRows.h"

#include "platform/grid/CCoreGrid.h"

namespace detail_rows {

int Append(CCoreGrid& grid)
{
    const int row = grid.GetRowCount() + 1;
    grid.InsertRows(row, 1);
    return row;
}

int Append(CCoreGrid& grid, const QString& text)
{
    const int row = Append(grid);
    Put(grid, row, kLabelColumn, text);
    return row;
}

void Put(CCoreGrid& grid, int row, int column, const QString& text)
{
    grid.SetValueRange(GridRange(row, column), text);
}

} // namespace detail_rows
