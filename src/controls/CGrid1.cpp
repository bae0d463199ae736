/*
 * Keeps the check boxes of column 1 exclusive by rewriting the whole column at each change. Mouse
 * clicks and the space key all end in OnLButtonClickedRowCol, which calls SetCheckedRow and then
 * emits rowChecked; a direct call of SetCheckedRow emits nothing.
 */
#include "controls/CGrid1.h"

#include "platform/grid/GridCore.h"
#include "platform/grid/GridRange.h"
#include "platform/grid/GridStyle.h"
#include "platform/messages/MessageBox.h"

#include <QKeyEvent>

CGrid1::CGrid1(QWidget* parent)
    : CGenGridWnd(parent)
{
}

namespace {

// a pale yellow behind the chosen model's row
const QColor kCheckedRowColour(255, 248, 196);

} // namespace

void CGrid1::SetCheckedRow(int row)
{
    GridCore& grid = Grid();
    const QColor plain = grid.GetStandardStyle().interior.value_or(QColor(Qt::white));
    for (int r = 1; r <= grid.GetRowCount(); ++r) {
        grid.SetValueRange(GridRange(r, 1), r == row ? QStringLiteral("1") : QStringLiteral("0"));
        GridStyle look;
        look.interior = r == row ? kCheckedRowColour : plain;
        grid.SetStyleRange(GridRange(r, 1, r, grid.GetColCount()), look);
    }
    // A row outside 1 to the row count matched nothing in the loop, so all boxes are clear and 0
    // is stored.
    m_nCheckedRow = row >= 1 && row <= grid.GetRowCount() ? row : 0;
    grid.Redraw();
}

bool CGrid1::OnLButtonClickedRowCol(int row, int col)
{
    if (row < 1 || col != 1)
        return false;
    SetCheckedRow(row);
    emit rowChecked(row);
    return true;
}

void CGrid1::OnClickedButtonRowCol(int row, int col)
{
    OnLButtonClickedRowCol(row, col);
}

void CGrid1::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Space || event->modifiers() != Qt::NoModifier || !currentIndex().isValid()) {
        CGenGridWnd::keyPressEvent(event);
        return;
    }
    // The index counts rows from 0 and the grid from 1: index row 2 is grid row 3.
    const int row = currentIndex().row() + 1;
    platform::reportExceptions([&] { OnLButtonClickedRowCol(row, 1); });
}
