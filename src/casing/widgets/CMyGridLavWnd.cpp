#include "casing/widgets/CMyGridLavWnd.h"

CMyGridLavWnd::CMyGridLavWnd(QWidget* parent) : CMyGridWnd(parent)
{
}

bool CMyGridLavWnd::OnLButtonDblClkRowCol(int row, int col)
{
    // a sort would part the rows from the panel's cut-outs
    if (row > 0 && col == ShapeColumn) {
        m_bModified = true;
        emit editEnded(row, col, EditEnded);
    }
    return true;
}

void CMyGridLavWnd::OnClickedButtonRowCol(int row, int col)
{
    CMyGridWnd::OnClickedButtonRowCol(row, col);
    emit editEnded(row, col, EditEnded);
}
