#pragma once

#include "platform/grid/GridCore.h"

#include <QStringList>

// Every cell's text of a grid, row by row, trimmed: what a printed grid shows.
inline QStringList GridCellTexts(const GridCore& grid)
{
    QStringList texts;
    for (int row = 1; row <= grid.GetRowCount(); ++row) {
        for (int col = 1; col <= grid.GetColCount(); ++col)
            texts.append(grid.GetValueRowCol(row, col).trimmed());
    }
    return texts;
}
