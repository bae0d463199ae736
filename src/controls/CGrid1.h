#pragma once

#include "platform/grid/widgets/CGenGridWnd.h"

// The model list of the new-unit pages: a grid whose column 1 holds a check box in every data
// row, of which one at most is ticked. A click on a row's box ticks it, clears the others and
// tells the page which row was checked. The ticked row stands out in a colour of its own.
class CGrid1 : public CGenGridWnd
{
    Q_OBJECT
public:
    explicit CGrid1(QWidget* parent = nullptr);

    // 1-based row whose box is ticked; 0 none
    int GetCheckedRow() const { return m_nCheckedRow; }
    // Ticks that row's box alone (0 clears every box), colours that row alone and redraws.
    void SetCheckedRow(int row);

signals:
    // the user checked a row
    void rowChecked(int row);

protected:
    bool OnLButtonClickedRowCol(int row, int col) override;
    // the space key ticks a box as a click does
    void OnClickedButtonRowCol(int row, int col) override;
    // the list is read-only but for its boxes: Space ticks the current row's box
    void keyPressEvent(QKeyEvent* event) override;

private:
    int m_nCheckedRow = 0;
};
