/*
 * Strips layout codes from cell text and closes the gaps in a column. TakeCodes sets the state
 * that Pack uses, so cells must arrive in ascending row order.
 */
#include "sections/base/ColumnPacking.h"

#include "platform/grid/GridCore.h"

namespace {

QString TrimmedRight(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

} // namespace

qsizetype TakeCellCode(QString& text, QLatin1StringView code)
{
    const qsizetype at = text.indexOf(code);
    if (at >= 0)
        text.remove(at, code.size());
    return at;
}

void ColumnPacking::TakeCodes(QString& text, int row, int col)
{
    // "/i" is handled before "/e", so a cell holding both leaves packing off.
    if (TakeCellCode(text, QLatin1StringView("/i")) >= 0) {
        m_on = true;
        m_col = col;
        m_targetRow = row;
    }
    if (TakeCellCode(text, QLatin1StringView("/e")) >= 0)
        m_on = false;
}

void ColumnPacking::Pack(GridCore& grid, int row, int col)
{
    if (!m_on || col != m_col)
        return;
    const QString value = TrimmedRight(grid.GetValueRowCol(row, col));
    if (value.isEmpty())
        return;
    grid.SetValueRange(GridRange(m_targetRow, col), value);
    // A value already in its target row must not be blanked. Started at row 5 with row 5 empty, a
    // value in row 6 moves to 5 and row 6 is blanked.
    if (row != m_targetRow)
        grid.SetValueRange(GridRange(row, col), QStringLiteral(" "));
    ++m_targetRow;
}
