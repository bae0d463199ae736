/*
 * Puts a chart's text into the grid's current cell, provided this very control draws that cell.
 */
#include "charts/ChartCellControl.h"

#include "platform/grid/GridCore.h"

void ChartCellControl::StoreInCurrentCell(const QString& text) const
{
    int row = 0;
    int col = 0;
    if (m_grid && m_grid->GetCurrentCell(row, col) && &m_grid->GetControlRowCol(row, col) == this)
        m_grid->SetValueRange(GridRange(row, col), text);
}
