/*
 * Shows a GridCore in a Qt table view and turns mouse, key and header events into calls that take
 * grid coordinates. Grid rows and columns count from 1, with 0 for the headers, while Qt's indexes
 * and sections count from 0, so nearly every crossing adds or subtracts one. Sizes, hidden parts
 * and joined cells flow from the grid to the view through ApplyGeometry; the current cell is kept
 * equal in both directions. Clicks, edits and styles pass through overridable-looking handlers
 * that do little or nothing here, mostly run under reportExceptions.
 */
#include "platform/grid/widgets/CGenGridWnd.h"

#include "platform/grid/GridCellControl.h"
#include "platform/grid/GridCore.h"
#include "platform/grid/GridLongOperation.h"
#include "platform/grid/GridStyle.h"
#include "platform/grid/TextMeasures.h"
#include "platform/grid/widgets/GridFindDialog.h"
#include "platform/grid/widgets/GridHeaderView.h"
#include "platform/grid/widgets/GridItemDelegate.h"
#include "platform/grid/widgets/GridStatusIndicator.h"
#include "platform/messages/MessageBox.h"
#include "platform/messages/UiTexts.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QMetaObject>
#include <algorithm>
#include <exception>
#include <new>
#include <vector>

namespace {

// Lines a text takes when its words wrap at the width, as the cell draws it.
int WrappedLines(const QPaintDevice* device, const GridStyle& style, const QStringList& words, int width)
{
    int lines = 1;
    QString line;
    for (const QString& word : words) {
        const QString longer = line.isEmpty() ? word : line + u' ' + word;
        if (!line.isEmpty() && GridCellTextWidth(device, style, longer) > width) {
            ++lines;
            line = word;
        } else {
            line = longer;
        }
    }
    return lines;
}

// The width at which a heading shows whole: on one line, or wrapped within the lines it has room for.
int HeadingWidth(const QPaintDevice* device, const GridStyle& style, const QString& heading, int lines)
{
    const int whole = GridCellTextWidth(device, style, heading);
    if (!style.wrapText.value_or(false) || lines < 2)
        return whole;
    const QStringList words = heading.split(u' ', Qt::SkipEmptyParts);
    // The widest single word is the least width that can work, since words are not broken. From
    // there the width grows pixel by pixel until the wrapped lines fit the allowed count, and
    // stops at the one-line width at the latest.
    int width = 0;
    for (const QString& word : words)
        width = std::max(width, GridCellTextWidth(device, style, word));
    while (width < whole && WrappedLines(device, style, words, width) > lines)
        ++width;
    return width;
}

// Sort keys are the first 12 characters of a cell's text, padded with blanks.
constexpr int kSortKeyLength = 12;

} // namespace

CGenGridWnd::CGenGridWnd(QWidget* parent)
    : CGenGridWnd(new GridCore, parent)
{
}

CGenGridWnd::CGenGridWnd(GridCore* grid, QWidget* parent)
    : QTableView(parent)
    , m_grid(grid)
{
    // The view becomes the grid's parent and so deletes it; a grid passed in must be allocated
    // with new and not be deleted by the caller.
    m_grid->setParent(this);
    Setup();
}

CGenGridWnd::~CGenGridWnd() = default;

void CGenGridWnd::Setup()
{
    GridStatusIndicator::InstallDefault();
    // The order matters: the header connections further down must reach these new headers, and the
    // selection model they are followed by exists only once setModel has run.
    setHorizontalHeader(new GridHeaderView(Qt::Horizontal, *m_grid, this));
    setVerticalHeader(new GridHeaderView(Qt::Vertical, *m_grid, this));
    setModel(m_grid);
    m_delegate = new GridItemDelegate(this);
    setItemDelegate(m_delegate);
    setCornerButtonEnabled(false);
    setEditTriggers(SelectedClicked | EditKeyPressed | AnyKeyPressed);

    m_grid->SetStyleHook([this](int row, int col, GridStyle& style) {
        // drawing must go on: what the hook throws is reported once drawing is done
        try {
            GetStyleRowCol(row, col, style);
        } catch (const std::exception& e) {
            // The text is copied now because the exception is gone by the time the queued call
            // shows it.
            const QString text = QString::fromUtf8(e.what());
            QMetaObject::invokeMethod(this, [text] { platform::showMessage(text); },
                                      Qt::QueuedConnection);
        }
    });
    connect(m_grid, &GridCore::geometryChanged, this, &CGenGridWnd::ApplyGeometry);
    // A check box toggle also edits the cell, but is reported through OnClickedButtonRowCol
    // instead; the flag keeps it from being reported twice.
    connect(m_grid, &GridCore::cellEdited, this, [this](int row, int col) {
        if (!m_togglingCheckBox)
            platform::reportExceptions([&] { OnModifyCell(row, col); });
    });
    // Together with the currentChanged connection below this forms a loop between grid and view;
    // the comparison with currentIndex ends it. A row below 1 means that the grid has no current
    // cell.
    connect(m_grid, &GridCore::currentCellChanged, this, [this](int row, int col) {
        const QModelIndex index = row < 1 ? QModelIndex() : m_grid->CellIndex(row, col);
        if (index == currentIndex())
            return;
        // NoUpdate moves the current cell without touching what the user has selected.
        if (index.isValid())
            selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        else
            selectionModel()->clearCurrentIndex();
    });
    // This is tied to the selection model made by the setModel call above. Setting another model
    // later makes a new selection model, which would need the connection again.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    m_grid->SetCurrentCell(current.row() + 1, current.column() + 1);
                else
                    m_grid->ResetCurrentCell();
            });
    connect(horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            [this](int section) { OnHeaderDoubleClicked(Qt::Horizontal, section); });
    connect(verticalHeader(), &QHeaderView::sectionDoubleClicked, this,
            [this](int section) { OnHeaderDoubleClicked(Qt::Vertical, section); });
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int section) { OnHeaderClicked(Qt::Horizontal, section); });
    connect(verticalHeader(), &QHeaderView::sectionClicked, this,
            [this](int section) { OnHeaderClicked(Qt::Vertical, section); });
    // Brings the view in line with the sizes the grid already has; after this, geometryChanged
    // does it.
    ApplyGeometry();
}

// The constructors do not run this step, so it has to be called once the window is built for the
// standard font to be set.
void CGenGridWnd::Initialize()
{
    platform::reportExceptions([this] { OnInitialUpdate(); });
}

void CGenGridWnd::OnInitialUpdate()
{
    GridStyle standard;
    standard.font.face = QStringLiteral("Arial");
    standard.font.size = 8;
    m_grid->ChangeStandardStyle(standard);
}

bool CGenGridWnd::OnLButtonDblClkRowCol(int row, int col)
{
    // Only a column heading sorts; the corner at column 0 and ordinary cells do nothing. The
    // result is true in either case, which keeps mouseDoubleClickEvent from passing the event on
    // to QTableView.
    if (row == 0 && col > 0)
        SortByColumn(col);
    return true;
}

bool CGenGridWnd::OnLButtonClickedRowCol(int, int)
{
    // False lets mouseReleaseEvent go on to toggle a check box or open a list; true would end the
    // click there. For header clicks the result is not used.
    return false;
}

// Called by ToggleCheckBox after the new value has been accepted, not when the grid refused it.
void CGenGridWnd::OnClickedButtonRowCol(int, int)
{
}

// Called after a cell edit, except for edits made by ToggleCheckBox.
void CGenGridWnd::OnModifyCell(int, int)
{
}

// Called from the grid's style hook with a style it may change in place. It can run during
// drawing, so it should be quick; a standard exception from it is shown later as a message.
void CGenGridWnd::GetStyleRowCol(int, int, GridStyle&) const
{
}

// Sorts rows r0 (the first sorted row) to the last by column col, ascending without regard to
// case. The key of a row is the cell's text cut or padded with blanks to 12 characters, so
// numbers sort by their characters (10 before 9) and rows whose texts differ only after the
// 12th character keep no defined order. Only cell texts move: every other style attribute stays
// with its row's position. Joined cells among the sorted rows would show other rows' texts, and
// hide their own: such a grid is not sorted.
void CGenGridWnd::SortByColumn(int col)
{
    // At least 1, so the header row is never sorted along even when no first row has been set.
    const int firstSorted = std::max(m_firstSortedRow, 1);
    for (const GridRange& covered : m_grid->GetParam().coveredCells) {
        // A range counts as soon as its last row reaches the sorted rows: with sorting from row 3,
        // rows 1 to 2 may be joined, rows 2 to 3 may not. Ranges that start in the row header
        // column are passed over.
        if (covered.bottom >= firstSorted && covered.left >= 1) {
            platform::showMessage(platform::uiText(908030, QStringLiteral("Rows with joined cells cannot be sorted.")));
            return;
        }
    }
    GridLongOperation operation;
    operation.SetStatusText(QStringLiteral("Sorting ..."));
    GridCore& grid = *m_grid;
    const int firstRow = std::max(m_firstSortedRow, 1);
    const int lastRow = grid.GetRowCount();
    const int cols = grid.GetColCount();
    // undo recording and drawing come back as they were, however the sort ends
    struct Restore
    {
        // Declared outside the try block, so its destructor runs on a normal end, on cancelling
        // and after the memory message alike. The value returned by LockUpdate(true) is what it
        // hands back.
        GridCore& grid;
        bool undo;
        bool locked;
        ~Restore()
        {
            grid.SetUndoEnabled(undo);
            grid.LockUpdate(locked);
        }
    } restore{grid, grid.IsUndoEnabled(), grid.LockUpdate(true)};
    try {
        struct Entry
        {
            QString key;
            int row;
        };
        std::vector<Entry> entries;
        // The limit of 0 matters when the grid ends above the first sorted row: rows 5 to 2 would
        // give -2, which as a size_t is a huge number.
        entries.reserve(size_t(std::max(lastRow - firstRow + 1, 0)));
        for (int row = firstRow; row <= lastRow; ++row) {
            // Cancelling is only possible in this loop, which reads keys and writes nothing, so a
            // cancelled sort has moved no text.
            if (!operation.DoMessages()) {
                operation.SetStatusText(QStringLiteral("Canceled ..."));
                return;
            }
            entries.push_back({grid.GetValueRowCol(row, col).leftJustified(kSortKeyLength,
                                                                            QLatin1Char(' '), true),
                               row});
        }
        std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            return a.key.compare(b.key, Qt::CaseInsensitive) < 0;
        });

        // The moves are not recorded, so Undo does not take a sort back.
        grid.SetUndoEnabled(false);
        // All texts are copied before the first one is written, because a row is overwritten while
        // its old text is still needed: with the order 3, 1, 2, row 1 receives row 3's texts
        // before row 2 asks for row 1's.
        std::vector<QStringList> texts;
        texts.reserve(entries.size());
        for (int row = firstRow; row <= lastRow; ++row) {
            QStringList rowTexts;
            rowTexts.reserve(cols);
            for (int c = 1; c <= cols; ++c)
                rowTexts << grid.GetValueRowCol(row, c);
            texts.push_back(std::move(rowTexts));
        }
        int target = firstRow;
        for (const Entry& entry : entries) {
            // The copies start at the first sorted row: with firstRow 2, the texts of row 5 are at
            // index 3. Columns shift by one in the same way.
            const QStringList& rowTexts = texts[size_t(entry.row - firstRow)];
            for (int c = 1; c <= cols; ++c)
                grid.SetValueRange(GridRange(target, c), rowTexts[c - 1]);
            ++target;
        }
    } catch (const std::bad_alloc&) {
        platform::showMessage(QStringLiteral("Not enough memory"));
    }
}

void CGenGridWnd::SetAccelerators(const QList<QAction*>& accelerators)
{
    // Replaces the earlier list. The entries are guarded pointers, so an action deleted elsewhere
    // turns null and is skipped by TriggerAccelerator.
    m_accelerators.clear();
    for (QAction* action : accelerators)
        m_accelerators.append(action);
}

bool CGenGridWnd::TriggerAccelerator(const QKeyEvent& event)
{
    // a key of the number pad counts as the same key of the main keyboard
    const QKeySequence pressed(
        QKeyCombination(event.modifiers() & ~Qt::KeypadModifier, Qt::Key(event.key())));
    // The first enabled action with this shortcut wins, in the order of the list. A disabled one
    // does not use up the key, so a later action or the view's own handling may still take it.
    for (const QPointer<QAction>& action : m_accelerators) {
        if (!action || !action->isEnabled())
            continue;
        const QList<QKeySequence> shortcuts = action->shortcuts();
        if (std::find(shortcuts.begin(), shortcuts.end(), pressed) != shortcuts.end()) {
            platform::reportExceptions([&] { action->trigger(); });
            return true;
        }
    }
    return false;
}

void CGenGridWnd::ShowFindDialog(bool findOnly)
{
    // The dialog is made at the first call and used again; the mode is set on each call because
    // the same dialog serves both.
    if (!m_findDialog)
        m_findDialog = new GridFindDialog(this);
    m_findDialog->SetFindOnly(findOnly);
    m_findDialog->show();
    m_findDialog->raise();
    m_findDialog->activateWindow();
}

void CGenGridWnd::TransferCurrentCell()
{
    // Writes what has been typed into the grid but leaves the editor open. Code that reads the
    // grid while a cell is being edited needs this first, or it sees the old value.
    if (QWidget* editor = m_delegate->OpenEditor())
        commitData(editor);
}

void CGenGridWnd::ApplyGeometry()
{
    const GridCore& grid = *m_grid;
    horizontalHeader()->setVisible(!grid.IsRowHidden(0));
    horizontalHeader()->setFixedHeight(grid.GetRowHeight(0));
    verticalHeader()->setVisible(!grid.IsColHidden(0));
    verticalHeader()->setFixedWidth(grid.GetColWidth(0));
    for (int col = 1; col <= grid.GetColCount(); ++col) {
        // Both ends are included and count from 1. A stretched column gets its width from the
        // space left over, so the grid's own width is not applied to it.
        const bool stretch = col >= m_firstStretchCol && col <= m_lastStretchCol;
        horizontalHeader()->setSectionResizeMode(col - 1, stretch ? QHeaderView::Stretch : QHeaderView::Interactive);
        if (!stretch)
            setColumnWidth(col - 1, grid.GetColWidth(col));
        setColumnHidden(col - 1, grid.IsColHidden(col));
    }
    for (int row = 1; row <= grid.GetRowCount(); ++row) {
        setRowHeight(row - 1, grid.GetRowHeight(row));
        setRowHidden(row - 1, grid.IsRowHidden(row));
    }
    // Spans are rebuilt from nothing, or ranges no longer joined in the grid would stay joined on
    // screen. Ranges touching row 0 or column 0 are left out, since the headers are not cells of
    // the view. Rows 2 to 3 and columns 1 to 4 become setSpan(1, 0, 2, 4).
    clearSpans();
    for (const GridRange& range : grid.GetParam().coveredCells) {
        if (range.top >= 1 && range.left >= 1)
            setSpan(range.top - 1, range.left - 1, range.bottom - range.top + 1,
                    range.right - range.left + 1);
    }
}

// Keys act on the current cell, which must not be one the user cannot see. It moves to the first
// visible column of the same row, and stays where it is when every column is hidden.
void CGenGridWnd::MoveCurrentOutOfHiddenColumn()
{
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !isColumnHidden(current.column()))
        return;
    for (int col = 0; col < model()->columnCount(); ++col) {
        if (!isColumnHidden(col)) {
            selectionModel()->setCurrentIndex(model()->index(current.row(), col), QItemSelectionModel::NoUpdate);
            return;
        }
    }
}

int CGenGridWnd::GridLineWidth() const
{
    return showGrid() ? 1 : 0;
}

// Columns first to last, counted from 1, share the free width; a first greater than last stretches
// none.
void CGenGridWnd::SetStretchColumns(int first, int last)
{
    m_firstStretchCol = first;
    m_lastStretchCol = last;
    ApplyGeometry();
}

void CGenGridWnd::ToggleCheckBox(int row, int col)
{
    const GridStyle style = m_grid->GetStyleRowCol(row, col);
    const QString value = GridCheckBoxControl::IsChecked(style)
                              ? GridCheckBoxControl::UncheckedValue(style)
                              : GridCheckBoxControl::CheckedValue(style);
    // The flag covers just the setData call, so the cellEdited signal raised inside it does not
    // reach OnModifyCell. A refused value gives no click either.
    m_togglingCheckBox = true;
    const bool changed = m_grid->setData(m_grid->CellIndex(row, col), value, Qt::EditRole);
    m_togglingCheckBox = false;
    if (changed)
        OnClickedButtonRowCol(row, col);
}

bool CGenGridWnd::eventFilter(QObject* watched, QEvent* event)
{
    // Lets the accelerators work while a watched widget, not the grid itself, receives the keys;
    // returning true keeps the key from that widget. The event type is tested first because the
    // cast is only valid for key events.
    if (event->type() == QEvent::KeyPress && TriggerAccelerator(*static_cast<QKeyEvent*>(event)))
        return true;
    return QTableView::eventFilter(watched, event);
}

void CGenGridWnd::keyPressEvent(QKeyEvent* event)
{
    // Accelerators come first, so one that uses the keys of Find or Undo takes precedence over the
    // handling below.
    if (TriggerAccelerator(*event))
        return;
    platform::reportExceptions([&] {
        MoveCurrentOutOfHiddenColumn();
        if (event->matches(QKeySequence::Find)) {
            ShowFindDialog(true);
        } else if (event->matches(QKeySequence::Undo)) {
            m_grid->Undo();
        } else if (event->key() == Qt::Key_Space && currentIndex().isValid()
                   && m_grid->IsCellEditable(currentIndex().row() + 1, currentIndex().column() + 1)
                   && m_grid->GetControlRowCol(currentIndex().row() + 1, currentIndex().column() + 1)
                              .Editor()
                          == GridEditor::CheckBox) {
            // Handled before QTableView sees the key, which would otherwise treat the blank as
            // typed input that starts an editor.
            ToggleCheckBox(currentIndex().row() + 1, currentIndex().column() + 1);
        } else {
            QTableView::keyPressEvent(event);
        }
    });
}

void CGenGridWnd::mousePressEvent(QMouseEvent* event)
{
    // Remembered so that the release can tell a click from a drag that ended on another cell.
    m_pressedIndex = indexAt(event->position().toPoint());
    QTableView::mousePressEvent(event);
}

void CGenGridWnd::mouseReleaseEvent(QMouseEvent* event)
{
    // QTableView finishes its own work first; the click is acted on afterwards, and only for the
    // left button released on the cell where it was pressed.
    QTableView::mouseReleaseEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid() || index != m_pressedIndex || event->button() != Qt::LeftButton)
        return;
    const int row = index.row() + 1;
    const int col = index.column() + 1;
    platform::reportExceptions([&] {
        if (OnLButtonClickedRowCol(row, col) || !m_grid->IsCellEditable(row, col))
            return;
        switch (m_grid->GetControlRowCol(row, col).Editor()) {
        case GridEditor::CheckBox:
            ToggleCheckBox(row, col);
            break;
        case GridEditor::List:
            // a click on a list cell opens the list
            edit(index);
            // OpenEditor is asked after edit has made the editor; the cast gives null when there
            // is none or it is no combo box, and then no list pops up.
            if (auto* combo = qobject_cast<QComboBox*>(m_delegate->OpenEditor()))
                combo->showPopup();
            break;
        default:
            break;
        }
    });
}

void CGenGridWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid()) {
        QTableView::mouseDoubleClickEvent(event);
        return;
    }
    // Starts as true so that a handler that throws counts as having handled the event, and
    // QTableView does not act on it as well.
    bool handled = true;
    platform::reportExceptions([&] { handled = OnLButtonDblClkRowCol(index.row() + 1, index.column() + 1); });
    if (!handled)
        QTableView::mouseDoubleClickEvent(event);
}

void CGenGridWnd::OnHeaderDoubleClicked(Qt::Orientation orientation, int section)
{
    platform::reportExceptions([&] {
        // The 0 stands for the header itself: a double click on the first column heading arrives
        // as row 0, column 1, which sorts by that column.
        if (orientation == Qt::Horizontal)
            OnLButtonDblClkRowCol(0, section + 1);
        else
            OnLButtonDblClkRowCol(section + 1, 0);
    });
}

void CGenGridWnd::OnHeaderClicked(Qt::Orientation orientation, int section)
{
    platform::reportExceptions([&] {
        // Uses the same numbering as the double clicks, so a handler tells a heading from a cell
        // by the 0.
        if (orientation == Qt::Horizontal)
            OnLButtonClickedRowCol(0, section + 1);
        else
            OnLButtonClickedRowCol(section + 1, 0);
    });
}

void CGenGridWnd::FitColumnsToTexts()
{
    GridCore& grid = Grid();
    for (int column = 1; column <= grid.GetColCount(); ++column) {
        const int width = grid.GetColWidth(column);
        // Hidden columns and those of width 0 are left alone, as widening them would not suit a
        // column meant not to show.
        if (width <= 0 || grid.IsColHidden(column))
            continue;
        int needed = 0;
        if (const QString heading = grid.GetValueRowCol(0, column); !heading.isEmpty()) {
            const GridStyle style = grid.GetStyleRowCol(0, column);
            const double lineSpacing = TextMeasures::OfThisThread().Metrics(style.font, *viewport()).lineSpacing();
            // Only whole lines count: a header row 30 high with a line spacing of 12.5 has room
            // for 2. A row lower than one line still counts as 1.
            const int lines = std::max(1, int(grid.GetRowHeight(0) / lineSpacing));
            needed = HeadingWidth(viewport(), style, heading, lines);
        }
        for (int row = 1; row <= grid.GetRowCount(); ++row) {
            const GridStyle style = grid.GetStyleRowCol(row, column);
            // a box or a list shows no text of the value; an edit or a static cell does
            const int control = style.control.value_or(GridControlEdit);
            if (control != GridControlEdit && control != GridControlStatic)
                continue;
            const QString text = grid.GetValueRowCol(row, column);
            if (!text.isEmpty())
                needed = std::max(needed, GridCellTextWidth(viewport(), style, text));
        }
        // The grid line takes a pixel of the cell: a widest text of 87 needs 88. A column of 80
        // grows to that, one of 100 keeps its width, since columns are only ever widened here.
        needed += GridLineWidth();
        if (needed > width)
            grid.SetColWidth(column, column, needed);
    }
}
