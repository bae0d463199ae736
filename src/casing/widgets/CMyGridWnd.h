#pragma once

#include "platform/grid/widgets/CGenGridWnd.h"

// A grid window of the production data editor: it keeps what the user did to it in three flags
// that the editor reads and clears, and tells the editor with signals carrying the grid row and
// column as they are.
class CMyGridWnd : public CGenGridWnd
{
    Q_OBJECT
public:
    // How an edit of a cell ended.
    enum EditState { EditCancelled = 1, EditEnded = 2 };

    explicit CMyGridWnd(QWidget* parent = nullptr);

    // The user changed a cell (typed text or a ticked box): the grid's content must be applied.
    bool m_bModified = false;
    // Likewise, but cleared by the editor as soon as it handles an ended edit.
    bool m_bModified2 = false;
    // The user clicked a cell since the editor last cleared it: rows may be selected.
    bool m_bClicked = false;

    // The grid rows that hold a selected cell or the current cell, ascending.
    QList<int> SelectedRows() const;

signals:
    void cellChanged(int row, int col);
    // Only while the holder is shown.
    void editEnded(int row, int col, int state);
    void cellClicked(int row, int col);

protected:
    void OnModifyCell(int row, int col) override;
    void OnClickedButtonRowCol(int row, int col) override;
    bool OnLButtonClickedRowCol(int row, int col) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void Modified(int row, int col);
};
