/*
 * Records that a cell changed and signals ended edits, counting rows and columns from the headers
 * at 0.
 */
#include "casing/widgets/CMyGridWnd.h"

CMyGridWnd::CMyGridWnd(QWidget* parent)
    : CGenGridWnd(parent)
{
}

void CMyGridWnd::OnModifyCell(int, int)
{
    m_bModified = true;
}

void CMyGridWnd::OnClickedButtonRowCol(int, int)
{
    m_bModified = true;
}

void CMyGridWnd::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Taken before the base class closes the editor, as the hint may move the current cell.
    const QModelIndex cell = currentIndex();
    CGenGridWnd::closeEditor(editor, hint);
    if (!cell.isValid() || !parentWidget() || !parentWidget()->isVisible())
        return;
    emit editEnded(cell.row() + 1, cell.column() + 1,
                   hint == QAbstractItemDelegate::RevertModelCache ? EditCancelled : EditEnded);
}
