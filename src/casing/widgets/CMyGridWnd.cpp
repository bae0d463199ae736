#include "casing/widgets/CMyGridWnd.h"

#include <QItemSelectionModel>
#include <algorithm>

CMyGridWnd::CMyGridWnd(QWidget* parent)
    : CGenGridWnd(parent)
{
}

QList<int> CMyGridWnd::SelectedRows() const
{
    QList<int> rows;
    QModelIndexList cells = selectionModel()->selectedIndexes();
    if (currentIndex().isValid())
        cells.append(currentIndex());
    for (const QModelIndex& cell : cells) {
        if (!rows.contains(cell.row() + 1))
            rows.append(cell.row() + 1);
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

void CMyGridWnd::OnModifyCell(int row, int col)
{
    Modified(row, col);
}

void CMyGridWnd::OnClickedButtonRowCol(int row, int col)
{
    Modified(row, col);
}

bool CMyGridWnd::OnLButtonClickedRowCol(int row, int col)
{
    m_bClicked = true;
    emit cellClicked(row, col);
    // the grid goes on as for any click: a check box cell is ticked
    return false;
}

void CMyGridWnd::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    const QModelIndex cell = currentIndex();
    CGenGridWnd::closeEditor(editor, hint);
    if (!cell.isValid() || !parentWidget() || !parentWidget()->isVisible())
        return;
    emit editEnded(cell.row() + 1, cell.column() + 1,
                   hint == QAbstractItemDelegate::RevertModelCache ? EditCancelled : EditEnded);
}

void CMyGridWnd::Modified(int row, int col)
{
    m_bModified = true;
    m_bModified2 = true;
    emit cellChanged(row, col);
}
