/*
 * Holds a grid's data in one parameter object and serves it to Qt views as a table model. Rows and
 * columns are stored with index 0 for the headers, so a model index is always one less than a grid
 * row or column. Cell writes run through SetStyleRange, which clips the range, records the old
 * cells for undo, merges or replaces, and then signals the change; a user's edit enters at
 * setData, passes IsCellEditable and joins the same path. Reads compose a style first and let the
 * control named in it turn the value into text. Inserting or removing rows or columns goes between
 * Qt's begin and end calls and clears the undo steps, which address cells by number.
 */
#include "platform/grid/GridCore.h"

#include "platform/grid/GridCellControl.h"
#include "platform/grid/GridLayoutFile.h"

#include <QFont>
#include <algorithm>
#include <limits>

namespace {

// undo steps kept; older ones are forgotten
constexpr size_t kUndoDepth = 100;
// fewer columns touch every covering, and so does removing rows (it drops the coverings of a
// single cell wherever they are)
constexpr int kEveryRow = std::numeric_limits<int>::min();

// Maps an id to a control object shared by all grids; an id that is not listed falls back to the
// text edit control, so the caller always gets a valid reference. The objects are const and take
// the style as an argument, so they keep nothing about a single cell.
const GridCellControl& builtInControl(int id)
{
    static const GridEditControl edit;
    static const GridStaticControl staticText;
    static const GridCheckBoxControl checkBox;
    static const GridComboBoxControl comboBox(false);
    static const GridComboBoxControl tabbedComboBox(true);
    switch (id) {
    case GridControlStatic: return staticText;
    case GridControlCheckBox: return checkBox;
    case GridControlComboBox: return comboBox;
    case GridControlTabbedComboBox: return tabbedComboBox;
    default: return edit;
    }
}

} // namespace

GridCore::GridCore(QObject* parent)
    : QAbstractTableModel(parent)
    , m_param(std::make_unique<GridParam>())
{
}

GridCore::~GridCore() = default;

// A null param is replaced by an empty one, because the other methods use m_param without a check.
// Registered controls and the style hook belong to the grid and survive the exchange; undo steps
// and the current cell refer to the old data and are dropped.
void GridCore::SetParam(std::unique_ptr<GridParam> param)
{
    if (!param)
        param = std::make_unique<GridParam>();
    beginResetModel();
    m_param = std::move(param);
    m_undo.clear();
    m_currentRow = m_currentCol = -1;
    endResetModel();
    GeometryChanged();
    emit currentCellChanged(-1, -1);
}

bool GridCore::LoadLayout(const QString& path, QString* error)
{
    // The file is read into an object of its own, so a failed read returns before anything in the
    // grid has been touched.
    std::unique_ptr<GridParam> param = GridLayoutFile::Read(path, error);
    if (!param)
        return false;
    SetParam(std::move(param));
    return true;
}

bool GridCore::SaveLayout(const QString& path, QString* error) const
{
    return GridLayoutFile::Write(*m_param, path, error);
}

// Rows are added or removed at the end, so InsertRows and RemoveRows do the bookkeeping. Going
// from 10 rows to 7 calls RemoveRows(8, 10); a negative count is taken as 0.
void GridCore::SetRowCount(int rows)
{
    rows = std::max(rows, 0);
    const int current = GetRowCount();
    if (rows > current)
        InsertRows(current + 1, rows - current);
    else if (rows < current)
        RemoveRows(rows + 1, current);
}

void GridCore::SetColCount(int cols)
{
    cols = std::max(cols, 0);
    const int current = GetColCount();
    if (cols == current)
        return;
    // Qt must hear of the change before the data changes, in model columns: going from 5 to 3
    // columns removes model columns 3 to 4, which are grid columns 4 to 5.
    if (cols > current)
        beginInsertColumns(QModelIndex(), current, cols - 1);
    else
        beginRemoveColumns(QModelIndex(), cols, current - 1);
    // One entry more than the column count, since entry 0 belongs to the row headers.
    m_param->cols.resize(size_t(cols) + 1);
    // Cells are kept in a map by column, so growing needs no work on the rows. When shrinking,
    // upper_bound(cols) finds the first cell past the new last column, and coverings that reach
    // beyond it are cut back or dropped.
    if (cols < current) {
        for (GridRowData& row : m_param->rows)
            row.cells.erase(row.cells.upper_bound(cols), row.cells.end());
        m_param->coveredCells.Transform(kEveryRow, [cols](GridRange r) -> std::optional<GridRange> {
            if (r.left > cols)
                return std::nullopt;
            r.right = std::min(r.right, cols);
            return r;
        });
        if (m_currentCol > cols)
            m_currentCol = m_currentRow = -1;
    }
    m_undo.clear();
    cols > current ? endInsertColumns() : endRemoveColumns();
    GeometryChanged();
}

// An invalid row or a count below 1 changes nothing; row may be one past the last to append.
// Inserting 2 rows before row 3 announces model rows 2 to 3.
void GridCore::InsertRows(int row, int count)
{
    if (count <= 0 || row < 1 || row > GetRowCount() + 1)
        return;
    beginInsertRows(QModelIndex(), row - 1, row + count - 2);
    m_param->rows.insert(m_param->rows.begin() + row, size_t(count), GridRowData());
    // A covering below the insertion moves down whole, and one that spans it grows: with 2 rows
    // inserted before row 5, a covering of rows 4 to 6 becomes 4 to 8.
    m_param->coveredCells.Transform(row, [row, count](GridRange r) -> std::optional<GridRange> {
        if (r.top >= row)
            r.top += count;
        if (r.bottom >= row)
            r.bottom += count;
        return r;
    });
    for (int& breakRow : m_param->rowBreaks) {
        if (breakRow >= row)
            breakRow += count;
    }
    // Without a current cell the row is -1, which is below any valid row and so stays as it is.
    if (m_currentRow >= row)
        m_currentRow += count;
    m_undo.clear();
    endInsertRows();
    GeometryChanged();
}

// Limits are clipped to the data rows, so the header row cannot be removed, and a range that is
// empty after clipping is ignored.
void GridCore::RemoveRows(int fromRow, int toRow)
{
    fromRow = std::max(fromRow, 1);
    toRow = std::min(toRow, GetRowCount());
    if (fromRow > toRow)
        return;
    const int count = toRow - fromRow + 1;
    beginRemoveRows(QModelIndex(), fromRow - 1, toRow - 1);
    m_param->rows.erase(m_param->rows.begin() + fromRow, m_param->rows.begin() + toRow + 1);
    // Gives the new number of a row after the removal: a row past the range moves up by count, a
    // row inside it lands on fromRow, and a row before it stays.
    const auto shift = [&](int r) { return r > toRow ? r - count : std::min(r, fromRow); };
    m_param->coveredCells.Transform(kEveryRow, [&](GridRange r) -> std::optional<GridRange> {
        if (r.top >= fromRow && r.bottom <= toRow)
            return std::nullopt;
        // A bottom inside the removed rows ends just above them, while a top inside them starts at
        // the first row that moves up. Removing rows 4 to 6 turns a covering of rows 5 to 8 into 4
        // to 5, and one of rows 2 to 5 into 2 to 3.
        r.bottom = r.bottom >= fromRow && r.bottom <= toRow ? fromRow - 1 : shift(r.bottom);
        r.top = shift(r.top);
        if (r.top > r.bottom || r.isSingleCell())
            return std::nullopt;
        return r;
    });
    QList<int> breaks;
    // Breaks on removed rows disappear and later ones move up, which keeps the list in ascending
    // order.
    for (int breakRow : m_param->rowBreaks) {
        if (breakRow < fromRow || breakRow > toRow)
            breaks.append(breakRow > toRow ? breakRow - count : breakRow);
    }
    m_param->rowBreaks = breaks;
    if (m_currentRow >= fromRow && m_currentRow <= toRow)
        m_currentRow = m_currentCol = -1;
    else if (m_currentRow > toRow)
        m_currentRow -= count;
    m_undo.clear();
    endRemoveRows();
    GeometryChanged();
}

// Returns only the value stored in the cell itself, empty when there is none. A value supplied by
// the standard style or the style hook shows up in GetDisplayText but not here.
QString GridCore::GetValueRowCol(int row, int col) const
{
    const GridCell* cell = m_param->Cell(row, col);
    return cell ? cell->value.value_or(QString()) : QString();
}

// Sets a style that holds only a value, in the default override mode, so the cells keep their
// formats and undo and signals work as for any style change.
void GridCore::SetValueRange(const GridRange& range, const QString& value)
{
    GridStyle style;
    style.value = value;
    SetStyleRange(range, style);
}

// Later layers win, so the order matters: a header cell starts as a centred static cell, its own
// style may change that, and the hook has the last word, even on the control and the read-only
// setting.
GridStyle GridCore::GetStyleRowCol(int row, int col) const
{
    GridStyle style = m_param->standardStyle;
    if (row == 0 || col == 0) {
        style.control = GridControlStatic;
        style.horizontalAlignment = GridHAlign::Center;
    }
    if (const GridCell* own = m_param->Cell(row, col))
        own->MergeInto(style);
    if (m_styleHook)
        m_styleHook(row, col, style);
    return style;
}

void GridCore::SetStyleRange(const GridRange& range, const GridStyle& style, GridStyleMode mode)
{
    // A range wholly outside the grid comes back inverted, for example rows 12 to 15 of a 10-row
    // grid as 12 to 10. It must be dropped here, since Undo relies on every recorded step holding
    // at least one cell.
    const GridRange cells = Clipped(range);
    if (cells.top > cells.bottom || cells.left > cells.right)
        return;
    // Must come before the loop, because it copies the cells as they are now.
    RecordUndo(cells);
    // The merge keeps a reference to style and remembers its last result, so one object serves the
    // whole range.
    CellMerge merge{style, m_param->formats.Share(style)};
    const GridCell copy{style.value, merge.format};
    for (int row = cells.top; row <= cells.bottom; ++row) {
        std::map<int, GridCell>& rowCells = m_param->rows[size_t(row)].cells;
        for (int col = cells.left; col <= cells.right; ++col) {
            // Copy replaces the cell entirely: a style without a value also removes the cell's
            // value, whereas merging leaves it alone.
            if (mode == GridStyleMode::Copy)
                rowCells[col] = copy;
            else
                MergeCell(rowCells[col], merge);
        }
    }
    CellsChanged(cells);
}

// Affects every cell that does not override the attribute, hence the full redraw. The change is
// not recorded for undo.
void GridCore::ChangeStandardStyle(const GridStyle& style, GridStyleMode mode)
{
    if (mode == GridStyleMode::Copy)
        m_param->standardStyle = style;
    else
        m_param->standardStyle.Merge(style);
    Redraw();
}

// Sends no signal; the hook takes effect when a style is next composed, so call Redraw() to have
// views ask again.
void GridCore::SetStyleHook(StyleHook hook)
{
    m_styleHook = std::move(hook);
}

// A negative stored height stands for the default, and a row outside the grid gets the default
// too. Hiding is not considered: a hidden row still reports its height.
int GridCore::GetRowHeight(int row) const
{
    if (row < 0 || row > GetRowCount())
        return m_param->defaultRowHeight;
    const int height = m_param->rows[size_t(row)].height;
    return height < 0 ? m_param->defaultRowHeight : height;
}

int GridCore::GetColWidth(int col) const
{
    if (col < 0 || col > GetColCount())
        return m_param->defaultColWidth;
    const int width = m_param->cols[size_t(col)].width;
    return width < 0 ? m_param->defaultColWidth : width;
}

// Negative heights become 0, so this sets an explicit height and never brings back the default.
// The range is clipped to the grid and may include the header row 0.
void GridCore::SetRowHeight(int fromRow, int toRow, int height)
{
    for (int row = std::max(fromRow, 0); row <= std::min(toRow, GetRowCount()); ++row)
        m_param->rows[size_t(row)].height = std::max(height, 0);
    GeometryChanged();
}

void GridCore::SetColWidth(int fromCol, int toCol, int width)
{
    for (int col = std::max(fromCol, 0); col <= std::min(toCol, GetColCount()); ++col)
        m_param->cols[size_t(col)].width = std::max(width, 0);
    GeometryChanged();
}

void GridCore::SetDefaultRowHeight(int height)
{
    m_param->defaultRowHeight = std::max(height, 0);
    GeometryChanged();
}

void GridCore::SetDefaultColWidth(int width)
{
    m_param->defaultColWidth = std::max(width, 0);
    GeometryChanged();
}

bool GridCore::IsRowHidden(int row) const
{
    return row >= 0 && row <= GetRowCount() && m_param->rows[size_t(row)].hidden;
}

bool GridCore::IsColHidden(int col) const
{
    return col >= 0 && col <= GetColCount() && m_param->cols[size_t(col)].hidden;
}

void GridCore::HideRows(int fromRow, int toRow, bool hide)
{
    for (int row = std::max(fromRow, 0); row <= std::min(toRow, GetRowCount()); ++row)
        m_param->rows[size_t(row)].hidden = hide;
    GeometryChanged();
}

void GridCore::KeepRowsTogether(int fromRow, int toRow)
{
    // The last row of the group is not marked, because it need not stay with the row after it:
    // rows 3 to 5 mark 3 and 4. Marks are only set here, and being part of the row data they move
    // with their rows.
    for (int row = std::max(fromRow, 1); row < std::min(toRow, GetRowCount() + 1); ++row)
        m_param->rows[size_t(row)].keepWithNext = true;
}

bool GridCore::KeepsWithNextRow(int row) const
{
    return row >= 1 && row <= GetRowCount() && m_param->rows[size_t(row)].keepWithNext;
}

void GridCore::HideCols(int fromCol, int toCol, bool hide)
{
    for (int col = std::max(fromCol, 0); col <= std::min(toCol, GetColCount()); ++col)
        m_param->cols[size_t(col)].hidden = hide;
    GeometryChanged();
}

void GridCore::SetCoveredCellsRowCol(int top, int left, int bottom, int right)
{
    m_param->coveredCells.Cover(GridRange(top, left, bottom, right));
    GeometryChanged();
}

std::optional<GridRange> GridCore::GetCoveredCellsRowCol(int row, int col) const
{
    return m_param->coveredCells.Find(row, col);
}

// When there is no current cell, row and col are left unchanged.
bool GridCore::GetCurrentCell(int& row, int& col) const
{
    if (m_currentRow < 0)
        return false;
    row = m_currentRow;
    col = m_currentCol;
    return true;
}

// A header cell or one outside the grid clears the current cell. Setting the same cell again sends
// no signal.
void GridCore::SetCurrentCell(int row, int col)
{
    if (row < 1 || row > GetRowCount() || col < 1 || col > GetColCount()) {
        ResetCurrentCell();
        return;
    }
    if (row == m_currentRow && col == m_currentCol)
        return;
    m_currentRow = row;
    m_currentCol = col;
    emit currentCellChanged(row, col);
}

void GridCore::ResetCurrentCell()
{
    if (m_currentRow < 0)
        return;
    m_currentRow = m_currentCol = -1;
    emit currentCellChanged(-1, -1);
}

// The switch lives in the parameter object, so SetParam and LoadLayout replace it. Turning it off
// keeps the recorded steps until the next change of cells.
void GridCore::SetUndoEnabled(bool enabled)
{
    m_param->undoEnabled = enabled;
}

bool GridCore::Undo()
{
    if (m_undo.empty())
        return false;
    const std::vector<UndoCell> step = std::move(m_undo.back());
    m_undo.pop_back();
    // Starts as the first cell and grows to the rectangle of the whole step, so views get one
    // change signal.
    GridRange changed(step.front().row, step.front().col);
    // A cell that had no entry before the change is erased again instead of being left empty. The
    // row numbers are still valid because any insertion or removal clears the steps.
    for (const UndoCell& cell : step) {
        if (cell.cell)
            m_param->rows[size_t(cell.row)].cells[cell.col] = *cell.cell;
        else
            m_param->rows[size_t(cell.row)].cells.erase(cell.col);
        changed.top = std::min(changed.top, cell.row);
        changed.bottom = std::max(changed.bottom, cell.row);
        changed.left = std::min(changed.left, cell.col);
        changed.right = std::max(changed.right, cell.col);
    }
    CellsChanged(changed);
    return true;
}

// The lock is a flag and not a counter, so nested callers should pass the returned state back: an
// inner caller that got true and restores true leaves the outer lock in place. Signals held back
// are not queued, so unlocking redraws everything.
bool GridCore::LockUpdate(bool lock)
{
    const bool previous = m_updateLocked;
    m_updateLocked = lock;
    if (previous && !lock)
        Redraw();
    return previous;
}

void GridCore::Redraw()
{
    if (m_updateLocked)
        return;
    // Without rows or columns there is no last cell to name, so each signal is sent only when its
    // range exists.
    if (GetRowCount() > 0 && GetColCount() > 0)
        emit dataChanged(index(0, 0), index(GetRowCount() - 1, GetColCount() - 1));
    if (GetColCount() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, GetColCount() - 1);
    if (GetRowCount() > 0)
        emit headerDataChanged(Qt::Vertical, 0, GetRowCount() - 1);
    emit geometryChanged();
}

void GridCore::SetRowBreaks(QList<int> rows)
{
    // unique drops only neighbouring duplicates, so sorting has to come first: 7, 3, 7 becomes 3,
    // 7.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    m_param->rowBreaks = rows;
}

// A null control removes the registration, after which a built-in control of the same id applies
// again.
void GridCore::RegisterControl(int id, std::shared_ptr<GridCellControl> control)
{
    if (control)
        m_controls.insert(id, std::move(control));
    else
        m_controls.remove(id);
}

// The reference to a registered control holds only as long as something owns it; replacing the
// registration may delete the object.
const GridCellControl& GridCore::GetControl(int id) const
{
    const auto it = m_controls.constFind(id);
    return it != m_controls.constEnd() ? **it : builtInControl(id);
}

std::shared_ptr<GridCellControl> GridCore::GetRegisteredControl(int id) const
{
    return m_controls.value(id);
}

const GridCellControl& GridCore::GetControlRowCol(int row, int col) const
{
    return GetControl(GetStyleRowCol(row, col).control.value_or(GridControlEdit));
}

QString GridCore::GetDisplayText(int row, int col) const
{
    const GridStyle style = GetStyleRowCol(row, col);
    return GetControl(style.control.value_or(GridControlEdit)).DisplayText(style);
}

// Writes stored values, not shown texts, so a drop-down cell exports its key. Hidden rows and
// columns are included, and so are headers when the range starts at 0.
QString GridCore::ExportText(const GridRange& range) const
{
    const GridRange cells = Clipped(range);
    QString text;
    for (int row = cells.top; row <= cells.bottom; ++row) {
        for (int col = cells.left; col <= cells.right; ++col) {
            if (col > cells.left)
                text += u'\t';
            QString value = GetValueRowCol(row, col);
            for (QChar& c : value) {
                if (c == u'\t' || c == u'\n' || c == u'\r')
                    c = u' ';
            }
            text += value;
        }
        text += u'\n';
    }
    return text;
}

// setData, flags and ReplaceInCell all ask this method, so an override governs every user edit.
// The read-only setting and the control come from the composed style, so the style hook can lock a
// cell.
bool GridCore::IsCellEditable(int row, int col) const
{
    if (IsReadOnly() || row < 1 || col < 1 || row > GetRowCount() || col > GetColCount())
        return false;
    const GridStyle style = GetStyleRowCol(row, col);
    return !style.readOnly.value_or(false)
           && GetControl(style.control.value_or(GridControlEdit)).Editor() != GridEditor::None;
}

bool GridCore::MatchesText(int row, int col, const QString& text,
                           const GridFindOptions& options) const
{
    const Qt::CaseSensitivity cs = options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const QString shown = GetDisplayText(row, col);
    return options.wholeCell ? shown.compare(text, cs) == 0 : shown.contains(text, cs);
}

bool GridCore::FindText(const QString& text, const GridFindOptions& options, int& row,
                        int& col) const
{
    const int rows = GetRowCount();
    const int cols = GetColCount();
    if (text.isEmpty() || rows == 0 || cols == 0)
        return false;
    // A start before the first cell is -1 going forward and cells going backward, so the first
    // step lands on the first or last cell. In a grid of 2 rows and 3 columns, cell (2, 1) is
    // position 3; forward tries 4, which is (2, 2), and backward tries 2, which is (1, 3).
    const int cells = rows * cols;
    // cells numbered 0..cells-1 in reading order; the start is the given cell
    int position = row < 1 ? (options.backward ? cells : -1)
                           : (row - 1) * cols + std::clamp(col, 1, cols) - 1;
    // Each cell is tried once, the starting cell last, so a lone match there is still found.
    // Adding cells before the remainder keeps it from going negative: from position 0 of 6,
    // backward gives 5.
    for (int step = 0; step < cells; ++step) {
        position = options.backward ? (position - 1 + cells) % cells : (position + 1) % cells;
        const int r = position / cols + 1;
        const int c = position % cols + 1;
        if (IsRowHidden(r) || IsColHidden(c))
            continue;
        if (MatchesText(r, c, text, options)) {
            row = r;
            col = c;
            return true;
        }
    }
    return false;
}

// With wholeCell the value is exchanged entirely or not at all; otherwise every occurrence in it
// is replaced.
QString GridCore::ReplacedValue(const QString& value, const QString& text,
                                const QString& replacement, const GridFindOptions& options) const
{
    const Qt::CaseSensitivity cs = options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if (options.wholeCell)
        return value.compare(text, cs) == 0 ? replacement : value;
    return QString(value).replace(text, replacement, cs);
}

// Only typed text is replaced, since a list stores a key that may differ from its text. The search
// sees the shown text but this changes the stored value, so a cell found by FindText can still
// return false here.
bool GridCore::ReplaceInCell(int row, int col, const QString& text, const QString& replacement,
                             const GridFindOptions& options)
{
    if (text.isEmpty() || !IsCellEditable(row, col)
        || GetControlRowCol(row, col).Editor() != GridEditor::Text)
        return false;
    const QString value = GetValueRowCol(row, col);
    const QString replaced = ReplacedValue(value, text, replacement, options);
    if (replaced == value)
        return false;
    // Going through setData makes this a user edit that raises cellEdited.
    setData(CellIndex(row, col), replaced, Qt::EditRole);
    return true;
}

// Visits each cell once, so replacing "a" by "aa" does not run on. Each changed cell is an undo
// step of its own, and only the last kUndoDepth of them can be taken back.
int GridCore::ReplaceAll(const QString& text, const QString& replacement,
                         const GridFindOptions& options)
{
    int replaced = 0;
    for (int row = 1; row <= GetRowCount(); ++row) {
        for (int col = 1; col <= GetColCount(); ++col) {
            if (!IsRowHidden(row) && !IsColHidden(col)
                && ReplaceInCell(row, col, text, replacement, options))
                ++replaced;
        }
    }
    return replaced;
}

// A valid parent means a cell, and cells of a table have no children.
int GridCore::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : GetRowCount();
}

int GridCore::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : GetColCount();
}

// Display gives the text the control shows, edit the stored value. The font and colour roles
// compose the style afresh on each request, so the style hook runs often and should be quick.
QVariant GridCore::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const int row = index.row() + 1;
    const int col = index.column() + 1;
    switch (role) {
    case Qt::DisplayRole:
        return GetDisplayText(row, col);
    case Qt::EditRole:
        return GetValueRowCol(row, col);
    case Qt::FontRole:
        return GetStyleRowCol(row, col).font.ToQFont();
    case Qt::ForegroundRole:
        if (const auto color = GetStyleRowCol(row, col).textColor)
            return *color;
        return QVariant();
    case Qt::BackgroundRole:
        if (const auto color = GetStyleRowCol(row, col).interior)
            return *color;
        return QVariant();
    default:
        return QVariant();
    }
}

bool GridCore::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    const int row = index.row() + 1;
    const int col = index.column() + 1;
    if (!IsCellEditable(row, col))
        return false;
    SetValueRange(GridRange(row, col), value.toString());
    emit cellEdited(row, col);
    return true;
}

// Horizontal section 0 is grid cell (0, 1) and vertical section 0 is (1, 0).
QVariant GridCore::headerData(int section, Qt::Orientation orientation, int role) const
{
    const int row = orientation == Qt::Horizontal ? 0 : section + 1;
    const int col = orientation == Qt::Horizontal ? section + 1 : 0;
    switch (role) {
    case Qt::DisplayRole:
        return GetDisplayText(row, col);
    case Qt::FontRole:
        return GetStyleRowCol(row, col).font.ToQFont();
    default:
        return QVariant();
    }
}

Qt::ItemFlags GridCore::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (IsCellEditable(index.row() + 1, index.column() + 1))
        flags |= Qt::ItemIsEditable;
    return flags;
}

// Lays the value and the format over the cell separately; whichever the merge lacks stays as it
// was.
void GridCore::MergeCell(GridCell& cell, CellMerge& merge)
{
    if (merge.style.value)
        cell.value = merge.style.value;
    if (!merge.format)
        return;
    if (!cell.format) {
        cell.format = merge.format;
        return;
    }
    // the cells of a range mostly share one format, and so share the merged one
    if (cell.format != merge.lastBefore) {
        // Formats are shared between cells, so the merge works on a copy; changing the format in
        // place would alter other cells. Holding lastBefore also keeps that format alive, so
        // comparing pointers cannot mistake a new format for it.
        GridStyle merged = *cell.format;
        merged.Merge(*merge.format);
        merge.lastBefore = cell.format;
        merge.lastMerged = m_param->formats.Share(merged);
    }
    cell.format = merge.lastMerged;
}

// Copies every cell of the range, noting those without an entry so that Undo can erase them. The
// caller passes a clipped range that is not empty.
void GridCore::RecordUndo(const GridRange& range)
{
    // a step recorded before a change that was not recorded could take that change back too
    if (!m_param->undoEnabled) {
        m_undo.clear();
        return;
    }
    std::vector<UndoCell> step;
    for (int row = range.top; row <= range.bottom; ++row) {
        for (int col = range.left; col <= range.right; ++col) {
            const GridCell* cell = m_param->Cell(row, col);
            step.push_back({row, col, cell ? std::optional<GridCell>(*cell) : std::nullopt});
        }
    }
    m_undo.push_back(std::move(step));
    if (m_undo.size() > kUndoDepth)
        m_undo.erase(m_undo.begin());
}

// Splits the range into header and data signals, as Qt reports them separately. Rows 0 to 3 with
// columns 0 to 2 signal horizontal sections 0 to 1, vertical sections 0 to 2, and the data cells
// (1, 1) to (3, 2).
void GridCore::CellsChanged(const GridRange& range)
{
    if (m_updateLocked)
        return;
    if (range.top == 0 && range.right >= 1)
        emit headerDataChanged(Qt::Horizontal, std::max(range.left, 1) - 1, range.right - 1);
    if (range.left == 0 && range.bottom >= 1)
        emit headerDataChanged(Qt::Vertical, std::max(range.top, 1) - 1, range.bottom - 1);
    const int top = std::max(range.top, 1);
    const int left = std::max(range.left, 1);
    if (top <= range.bottom && left <= range.right)
        emit dataChanged(CellIndex(top, left), CellIndex(range.bottom, range.right));
}

void GridCore::GeometryChanged()
{
    if (!m_updateLocked)
        emit geometryChanged();
}

// Keeps the headers at 0 in range. The result can have top past bottom or left past right, which
// callers must treat as empty.
GridRange GridCore::Clipped(const GridRange& range) const
{
    return GridRange(std::max(range.top, 0), std::max(range.left, 0),
                     std::min(range.bottom, GetRowCount()), std::min(range.right, GetColCount()));
}
