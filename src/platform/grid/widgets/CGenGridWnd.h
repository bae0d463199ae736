#pragma once

#include <QList>
#include <QPointer>
#include <QTableView>

class GridCore;
class GridFindDialog;
class GridItemDelegate;
struct GridStyle;
class QAction;

// The general grid window of the forms and dialogs: a window over a grid core, with the standard
// font, the keyboard accelerators of the form that holds it, the Find command (Ctrl+F), Undo
// (Ctrl+Z) and sorting of the rows by a column when the user double-clicks the column's header.
// Derived grids change its behaviour through the virtual hooks below.
class CGenGridWnd : public QTableView
{
    Q_OBJECT
public:
    explicit CGenGridWnd(QWidget* parent = nullptr);
    ~CGenGridWnd() override;

    GridCore& Grid() { return *m_grid; }
    const GridCore& Grid() const { return *m_grid; }

    // The holder calls it once the grid is set up; it runs OnInitialUpdate.
    void Initialize();

    // Sorting moves rows from this one down; the rows above stay in place.
    int GetFirstSortedRow() const { return m_firstSortedRow; }
    void SetFirstSortedRow(int row) { m_firstSortedRow = row; }
    // Orders rows from the first sorted row to the last by the text of column col (see .cpp).
    void SortByColumn(int col);

    // Grid columns first to last share what the other columns leave of the window's width,
    // equally, as the window is laid out and resized; 0, 0 for none.
    void SetStretchColumns(int first, int last);

    // Widens every shown column whose heading or cell text its width cuts, in any language: a
    // wrapping heading to the lines its header row holds, any other heading and every cell to its
    // whole text. Wider columns stay. Call it again once the rows are filled.
    void FitColumnsToTexts();
    // what the line between two cells takes of a column's width
    int GridLineWidth() const;

    // The holder's accelerators: every key pressed in the grid or its cell editor is offered to
    // them first, and a key that triggers one goes no further. The actions stay the holder's.
    void SetAccelerators(const QList<QAction*>& accelerators);

    // Opens the grid's find dialog; findOnly hides the replace part.
    void ShowFindDialog(bool findOnly);
    // Commits the cell editor that is open, if any, to the grid.
    void TransferCurrentCell();

protected:
    // Adopts grid (the window becomes its parent): for windows over another kind of grid core.
    CGenGridWnd(GridCore* grid, QWidget* parent);

    // after the grid's own initial update: the standard style's font becomes Arial, 8 points
    virtual void OnInitialUpdate();
    // A double click on a cell; true when handled. On a column header (row 0, not column 0)
    // the rows are sorted by that column; every double click is answered handled.
    virtual bool OnLButtonDblClkRowCol(int row, int col);
    // A click on a cell (row 0 and column 0 are the headers); true when handled.
    virtual bool OnLButtonClickedRowCol(int row, int col);
    // The user ticked or cleared a check box cell (its value has changed).
    virtual void OnClickedButtonRowCol(int row, int col);
    // The user changed a cell through its text or list editor, or the find dialog replaced text.
    virtual void OnModifyCell(int row, int col);
    // Adjusts the style a cell is drawn with; the style arrives composed.
    virtual void GetStyleRowCol(int row, int col, GridStyle& style) const;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void Setup();
    void ApplyGeometry();
    void ToggleCheckBox(int row, int col);
    // the arrow keys move nowhere from a cell of a hidden column (a list's key): such a current
    // cell moves to the first shown column of its row first
    void MoveCurrentOutOfHiddenColumn();
    bool TriggerAccelerator(const QKeyEvent& event);
    void OnHeaderDoubleClicked(Qt::Orientation orientation, int section);
    void OnHeaderClicked(Qt::Orientation orientation, int section);

    GridCore* m_grid;
    GridItemDelegate* m_delegate = nullptr;
    QList<QPointer<QAction>> m_accelerators;
    QPointer<GridFindDialog> m_findDialog;
    int m_firstSortedRow = 1;
    int m_firstStretchCol = 0;
    int m_lastStretchCol = 0;
    QPersistentModelIndex m_pressedIndex;
    bool m_togglingCheckBox = false;
};
