#pragma once

#include <QTableView>

// A table of the production data editor over one of its models. A click on a check box cell, or
// Space on it, ticks or clears it; the editor learns whether the user clicked a cell since it
// last asked, so that a command takes the selected rows only after the user chose them.
class ProductionGrid : public QTableView
{
    Q_OBJECT
public:
    explicit ProductionGrid(QWidget* parent = nullptr);

    // The user clicked a cell since the editor last cleared it.
    bool m_bClicked = false;

    // the rows that hold a selected cell or the current cell, ascending
    QList<int> SelectedRows() const;
    // Commits the cell editor that is open, if any, to the model.
    void CommitOpenEditor();
    // Widens every shown column whose heading its width cuts; wider columns stay.
    void FitColumnsToHeadings();
    // The column as wide as its widest text or its heading, so that none is cut, and no narrower
    // than leastWidth.
    void FitColumnToTexts(int column, int leastWidth);
    // Asks for the width that shows every shown column side by side, with room for the vertical
    // scroll bar, so that no column is out of view.
    void WidenToColumns();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool ToggleCheckBox(const QModelIndex& index);

    QPersistentModelIndex m_pressedIndex;
};
