#pragma once

#include "platform/grid/GridParam.h"

#include <QAbstractTableModel>
#include <QHash>
#include <functional>
#include <memory>
#include <optional>

class GridCellControl;

struct GridFindOptions
{
    bool matchCase = false;
    bool wholeCell = false; // the cell's whole text must match
    bool backward = false;
};

// A grid: cells addressed by row and column (row 0 holds the column headers, column 0 the row
// headers), with a standard style, sizes, hidden rows and columns, covered cells, a current
// cell, undo and cell controls. It holds its data in a parameter object (GridParam) that a
// layout file fills. A grid core has no window: grid windows show one, printing prints one.
//
// As a Qt table model it offers rows 1..GetRowCount() and columns 1..GetColCount() as model rows
// and columns from 0, and the header cells as header data. Changes made through the model are
// the user's edits: they obey the read-only settings and raise cellEdited(). Changes made through
// the operations below are the program's and always apply.
class GridCore : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit GridCore(QObject* parent = nullptr);
    ~GridCore() override;

    // The parameter object. SetParam takes it over (the previous one is deleted) and resets
    // every view of the grid.
    const GridParam& GetParam() const { return *m_param; }
    void SetParam(std::unique_ptr<GridParam> param);
    // Loads a layout file as the grid's parameter object; false (and the grid unchanged) when
    // the file cannot be read or is not a layout. error, when given, says why.
    bool LoadLayout(const QString& path, QString* error = nullptr);
    bool SaveLayout(const QString& path, QString* error = nullptr) const;

    int GetRowCount() const { return m_param->RowCount(); }
    int GetColCount() const { return m_param->ColCount(); }
    void SetRowCount(int rows);
    void SetColCount(int cols);
    // count new rows before row (1..GetRowCount() + 1)
    void InsertRows(int row, int count);
    void RemoveRows(int fromRow, int toRow);

    QString GetValueRowCol(int row, int col) const;
    void SetValueRange(const GridRange& range, const QString& value);
    // The style a cell is drawn with: standard style, header look, the cell's own style, and
    // last the style hook.
    GridStyle GetStyleRowCol(int row, int col) const;
    void SetStyleRange(const GridRange& range, const GridStyle& style,
                       GridStyleMode mode = GridStyleMode::Override);
    const GridStyle& GetStandardStyle() const { return m_param->standardStyle; }
    void ChangeStandardStyle(const GridStyle& style, GridStyleMode mode = GridStyleMode::Override);
    // Lets the holder adjust the composed style of every cell (for example bold rows).
    using StyleHook = std::function<void(int row, int col, GridStyle& style)>;
    void SetStyleHook(StyleHook hook);

    int GetRowHeight(int row) const;
    int GetColWidth(int col) const;
    void SetRowHeight(int fromRow, int toRow, int height);
    void SetColWidth(int fromCol, int toCol, int width);
    void SetDefaultRowHeight(int height);
    void SetDefaultColWidth(int width);
    bool IsRowHidden(int row) const;
    bool IsColHidden(int col) const;
    void HideRows(int fromRow, int toRow, bool hide = true);
    // The rows print on one page: a page that cannot hold them all ends before the first (unless
    // they are the page's first rows, taller than a page).
    void KeepRowsTogether(int fromRow, int toRow);
    bool KeepsWithNextRow(int row) const;
    void HideCols(int fromCol, int toCol, bool hide = true);

    // Joins the cells of the range into one, drawn with the style of its top-left cell; a single
    // cell removes the covering that holds it. Coverings that overlap the range are removed.
    void SetCoveredCellsRowCol(int top, int left, int bottom, int right);
    // the covered range that holds the cell, if any
    std::optional<GridRange> GetCoveredCellsRowCol(int row, int col) const;

    bool GetCurrentCell(int& row, int& col) const;
    void SetCurrentCell(int row, int col);
    void ResetCurrentCell();

    bool IsReadOnly() const { return m_param->readOnly; }
    void SetReadOnly(bool readOnly) { m_param->readOnly = readOnly; }
    // Undo records the program's and the user's changes of cells while it is switched on; a
    // change made while it is off forgets what was recorded before.
    bool IsUndoEnabled() const { return m_param->undoEnabled; }
    void SetUndoEnabled(bool enabled);
    bool CanUndo() const { return !m_undo.empty(); }
    bool Undo();

    // While locked, changes of cells and sizes are not shown; unlocking shows them all.
    // Returns the previous state.
    bool LockUpdate(bool lock);
    void Redraw();

    const QList<int>& GetRowBreaks() const { return m_param->rowBreaks; }
    void SetRowBreaks(QList<int> rows);
    GridPrintSettings& PrintSettings() { return m_param->print; }
    const GridPrintSettings& PrintSettings() const { return m_param->print; }

    // Cell controls by id: the built-in ones and those registered here, which replace a
    // built-in control of the same id.
    void RegisterControl(int id, std::shared_ptr<GridCellControl> control);
    const GridCellControl& GetControl(int id) const;
    // The control object registered under the id, for the program to fill (a chart's curves);
    // null when none is registered there.
    std::shared_ptr<GridCellControl> GetRegisteredControl(int id) const;
    const GridCellControl& GetControlRowCol(int row, int col) const;
    // the text the cell shows (a drop-down list's text for its key, nothing for a check box)
    QString GetDisplayText(int row, int col) const;

    // Looks for text in the shown text of the data cells, leaving out hidden rows and columns,
    // from the cell after (row, col) in reading order (before it, backward), round past the end.
    // On success row and col name the cell found. Row 0 starts before the first cell.
    bool FindText(const QString& text, const GridFindOptions& options, int& row, int& col) const;
    // Replaces the found text in the cell's value, when the user could edit the cell and it holds
    // the text; true when it did.
    bool ReplaceInCell(int row, int col, const QString& text, const QString& replacement,
                       const GridFindOptions& options);
    // Replaces the text in every cell the user could edit; returns how many cells changed.
    int ReplaceAll(const QString& text, const QString& replacement, const GridFindOptions& options);
    // whether the user may change the cell
    virtual bool IsCellEditable(int row, int col) const;

    // The values of the range's cells as text: a tab between two cells, a line break after each
    // row. A tab or line break inside a value becomes a blank, so that every line is one row.
    QString ExportText(const GridRange& range) const;

    // Qt model
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QModelIndex CellIndex(int row, int col) const { return index(row - 1, col - 1); }

signals:
    // sizes, hidden rows or columns, or covered cells changed
    void geometryChanged();
    void currentCellChanged(int row, int col);
    // the user changed the cell's value
    void cellEdited(int row, int col);

private:
    struct UndoCell
    {
        int row;
        int col;
        std::optional<GridCell> cell;
    };
    // a style laid over cells: its shared format, and the format the last cell merged into
    struct CellMerge
    {
        const GridStyle& style;
        std::shared_ptr<const GridStyle> format;
        std::shared_ptr<const GridStyle> lastBefore;
        std::shared_ptr<const GridStyle> lastMerged;
    };

    void MergeCell(GridCell& cell, CellMerge& merge);
    void RecordUndo(const GridRange& range);
    void CellsChanged(const GridRange& range);
    void GeometryChanged();
    bool MatchesText(int row, int col, const QString& text, const GridFindOptions& options) const;
    QString ReplacedValue(const QString& value, const QString& text, const QString& replacement,
                          const GridFindOptions& options) const;
    GridRange Clipped(const GridRange& range) const;

    std::unique_ptr<GridParam> m_param;
    QHash<int, std::shared_ptr<GridCellControl>> m_controls;
    StyleHook m_styleHook;
    std::vector<std::vector<UndoCell>> m_undo;
    int m_currentRow = -1;
    int m_currentCol = -1;
    bool m_updateLocked = false;
};
