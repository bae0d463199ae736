#include "casing/widgets/CMyGridLavWnd.h"

CMyGridLavWnd::CMyGridLavWnd(QWidget* parent) : CGenGridWnd(parent)
{
}

bool CMyGridLavWnd::OnLButtonDblClkRowCol(int row, int col)
{
    // a sort would part the rows from the panel's cut-outs
    if (row > 0 && col == ShapeColumn)
        emit rowEdited(row);
    return true;
}

void CMyGridLavWnd::OnClickedButtonRowCol(int row, int)
{
    if (row > 0)
        emit rowEdited(row);
}

void CMyGridLavWnd::OnModifyCell(int row, int)
{
    m_nChangedRow = row;
}

void CMyGridLavWnd::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    CGenGridWnd::closeEditor(editor, hint);
    const int row = m_nChangedRow;
    m_nChangedRow = 0;
    if (row > 0 && window()->isVisible())
        emit rowEdited(row);
}
