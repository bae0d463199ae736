#pragma once

#include "platform/grid/GridCellControl.h"
#include "platform/grid/GridCore.h"
#include "platform/grid/widgets/CGenGridWnd.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStringList>

// The texts of a grid window's rows that their shown columns cut, as the grid paints them: the
// cell's font and two pixels of margin on each side. Boxes and lists show no text of their value.
inline QStringList CutGridCells(CGenGridWnd& window)
{
    const GridCore& grid = window.Grid();
    const QHeaderView& header = *window.horizontalHeader();
    QStringList cut;
    for (int column = 1; column <= grid.GetColCount(); ++column) {
        if (grid.GetColWidth(column) == 0 || grid.IsColHidden(column))
            continue;
        for (int row = 1; row <= grid.GetRowCount(); ++row) {
            const GridStyle style = grid.GetStyleRowCol(row, column);
            const int control = style.control.value_or(GridControlEdit);
            const QString text = grid.GetValueRowCol(row, column);
            if (text.isEmpty() || (control != GridControlEdit && control != GridControlStatic))
                continue;
            const QFontMetrics metrics(QFont(style.font.ToQFont(), window.viewport()));
            if (metrics.horizontalAdvance(text) + 4 > header.sectionSize(column - 1))
                cut.append(QStringLiteral("%1 (row %2, column %3)").arg(text).arg(row).arg(column));
        }
    }
    return cut;
}
