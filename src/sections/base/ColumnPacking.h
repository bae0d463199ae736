#pragma once

#include <QLatin1StringView>
#include <QString>

class GridCore;

// Removes the first occurrence of a cell code ("/n", "/t", ...) from a cell's working text; its
// index, or -1 when the text has none.
qsizetype TakeCellCode(QString& text, QLatin1StringView code);

// The packing of a column of a data sheet or a report page: "/i" in a cell starts it in that
// cell's column, "/e" ends it. While it is on, every non-empty value of the column (blanks at its
// end cut) moves up to the column's next free row, and the cell it left holds a single blank.
class ColumnPacking
{
public:
    // Takes "/i" and "/e" out of the working text of the cell at row and col.
    void TakeCodes(QString& text, int row, int col);
    // Moves the cell's value once its codes are resolved.
    void Pack(GridCore& grid, int row, int col);

private:
    bool m_on = false;
    int m_col = 0;
    int m_targetRow = 0;
};
