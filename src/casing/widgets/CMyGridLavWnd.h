#pragma once

#include "casing/widgets/CMyGridWnd.h"

// The cut-out grid of the panel machining dialog: one row per cut-out of the panel, in the
// panel's order (the rows are never sorted). Column 1 is a check box (ticked: circular), columns
// 2 to 5 the position X and Y and the size X and Y. Besides a closed cell editor, a ticked or
// cleared shape box and a double click on a shape cell end the row's edit at once.
class CMyGridLavWnd : public CMyGridWnd
{
    Q_OBJECT
public:
    enum Column { ShapeColumn = 1, PosXColumn, PosYColumn, DimXColumn, DimYColumn };

    explicit CMyGridLavWnd(QWidget* parent = nullptr);

protected:
    bool OnLButtonDblClkRowCol(int row, int col) override;
    void OnClickedButtonRowCol(int row, int col) override;
};
