/*
 * Finds cells in the sparse rows without adding any, and makes cells whose formats come from the
 * grid's pool.
 */
#include "platform/grid/GridParam.h"

const GridCell* GridParam::Cell(int row, int col) const
{
    if (row < 0 || row >= int(rows.size()))
        return nullptr;
    const auto& cells = rows[size_t(row)].cells;
    const auto it = cells.find(col);
    return it == cells.end() ? nullptr : &it->second;
}

GridCell GridParam::ShareCell(const GridStyle& style)
{
    return {style.value, formats.Share(style)};
}
