#pragma once

#include "platform/grid/widgets/CGenGridWnd.h"

// The grid window of the panel machining dialog: it keeps in a flag that the user changed a cell
// (typed text or a ticked box), which the dialog clears as it handles an ended edit, and tells
// the dialog of ended edits with the grid row and column as they are.
class CMyGridWnd : public CGenGridWnd
{
    Q_OBJECT
public:
    // How an edit of a cell ended.
    enum EditState { EditCancelled = 1, EditEnded = 2 };

    explicit CMyGridWnd(QWidget* parent = nullptr);

    // The user changed a cell since the dialog last handled an ended edit.
    bool m_bModified = false;

signals:
    // Only while the holder is shown.
    void editEnded(int row, int col, int state);

protected:
    void OnModifyCell(int row, int col) override;
    void OnClickedButtonRowCol(int row, int col) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
};
