#pragma once

#include "platform/grid/widgets/CGenGridWnd.h"

#include <QAbstractItemDelegate>

// The cut-out grid of the panel machining dialog: one row per cut-out of the panel, in the
// panel's order (the rows are never sorted). Column 1 is a check box (ticked: circular), columns
// 2 to 5 the position X and Y and the size X and Y. It tells its holder when the user has
// finished changing a row: a typed cell whose edit ended, a shape box ticked or cleared, a double
// click on a shape cell.
class CMyGridLavWnd : public CGenGridWnd
{
    Q_OBJECT
public:
    enum Column { ShapeColumn = 1, PosXColumn, PosYColumn, DimXColumn, DimYColumn };

    explicit CMyGridLavWnd(QWidget* parent = nullptr);

signals:
    // The row's cells are to be read back into its cut-out.
    void rowEdited(int row);

protected:
    bool OnLButtonDblClkRowCol(int row, int col) override;
    void OnClickedButtonRowCol(int row, int col) override;
    void OnModifyCell(int row, int col) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    // the row whose typed cell changed and whose edit has not ended yet; 0 none
    int m_nChangedRow = 0;
};
