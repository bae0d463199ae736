/*
 * Shows the rows of an AccessoryRowsModel as a grid with one visible column, whose row 0 is the
 * heading. The model's signals fill the grid: rowsReset rebuilds it and rowChanged rewrites one
 * row. A user's choice goes the other way, from the cell through Choose to the model, and
 * gridValueChanged is emitted when the model accepts it. Hidden columns carry the kind, its type
 * and the lock state beside the value. Once filled or translated, the column and the window are
 * fitted to the texts.
 */
#include "sections/base/widgets/CSectionGrid.h"

#include "app/CZEFApp.h"
#include "app/InterfaceText.h"
#include "platform/values/NumberHelpers.h"
#include "platform/grid/GridCellControl.h"
#include "platform/grid/GridCore.h"
#include "platform/grid/GridRange.h"
#include "sections/base/CBaseSect.h"

#include <QHelpEvent>
#include <QScopedValueRollback>
#include <QStyle>
#include <algorithm>
#include <QToolTip>

namespace {
constexpr int kRowHeight = 20;
constexpr int kHeaderHeight = 40;
const QColor kTextColor(0, 64, 128);
const QColor kLockedTextColor(192, 192, 192);

} // namespace

CSectionGrid::CSectionGrid(QWidget* parent) : CGenGridWnd(parent)
{
    connect(&m_rows, &AccessoryRowsModel::rowsReset, this, &CSectionGrid::FillRows);
    connect(&m_rows, &AccessoryRowsModel::rowChanged, this, &CSectionGrid::ShowRow);
}

void CSectionGrid::SetupGrid(int valueColumnWidth)
{
    // Kept as the least width of the value column for later fits, when longer texts may widen it.
    m_valueColumnWidth = valueColumnWidth;
    FittedOnceAfter([this, valueColumnWidth] {
        GridCore& grid = Grid();
        // The former lock state is put back at the end, so a call nested in another locked
        // stretch, as FillRows is here, does not end the outer lock.
        const bool wasLocked = grid.LockUpdate(true);
        grid.SetColCount(SpareColumn);
        grid.SetColWidth(ValueColumn, ValueColumn, valueColumnWidth);
        grid.HideCols(0, 0);
        // These columns hold data for the handlers, which look up a row's kind and type in them.
        grid.HideCols(KindColumn, SpareColumn);
        Initialize();
        grid.SetDefaultRowHeight(kRowHeight);
        grid.SetRowHeight(0, 0, kHeaderHeight);

        GridStyle header;
        header.control = GridControlStatic;
        header.font.face = QStringLiteral("Verdana");
        header.font.size = 10;
        header.font.bold = true;
        header.textColor = Qt::white;
        header.interior = QColor(128, 128, 128);
        header.SetBorders(GridBorder{1, Qt::black});
        grid.SetStyleRange(GridRange(0, ValueColumn), header);
        ShowSectionName();

        // Comes after the columns are made, because the reset it leads to writes into the hidden
        // ones as well.
        LoadAccessoryRows();
        grid.LockUpdate(wasLocked);
        grid.Redraw();
    });
}

void CSectionGrid::ShowSectionName()
{
    if (CBaseSect* section = m_rows.Section())
        Grid().SetValueRange(GridRange(0, ValueColumn), section->m_strName);
    FitToTexts();
}

void CSectionGrid::LoadAccessoryRows(int catalogueType)
{
    m_rows.LoadAccessoryRows(theApp.m_pRsAccessories, catalogueType);
}

void CSectionGrid::SetHeaderText(int textNumber)
{
    // A number other than 0 makes Translate take the heading from the interface texts again, in
    // place of the section's name.
    m_headerText = textNumber;
    GridStyle header;
    header.value = InterfaceText(textNumber);
    Grid().SetStyleRange(GridRange(0, ValueColumn), header);
    FitToTexts();
}

void CSectionGrid::Translate()
{
    FittedOnceAfter([this] {
        if (m_headerText)
            SetHeaderText(m_headerText);
        else
            ShowSectionName();
        // Both counts limit the loop, since the grid may not hold the same number of rows as the
        // model. The cells keep their numbers; just the lists that give the numbers a text are
        // replaced.
        for (int row = 1; row <= m_rows.GetRowCount() && row <= Grid().GetRowCount(); ++row) {
            if (!m_rows.GetRow(row).filled)
                continue;
            GridStyle value;
            value.choiceList = m_rows.ChoiceList(row);
            Grid().SetStyleRange(GridRange(row, ValueColumn), value);
        }
        Grid().Redraw();
    });
}

void CSectionGrid::OnInitialUpdate()
{
    GridStyle standard;
    standard.font.face = QStringLiteral("Verdana");
    standard.textColor = kTextColor;
    standard.interior = Qt::white;
    Grid().ChangeStandardStyle(standard);
}

QString CSectionGrid::CellTipText(int row, int col) const
{
    // A check box cell holds a number, so its tip is the caption kept in the choice list.
    if (Grid().GetControlRowCol(row, col).Editor() == GridEditor::CheckBox)
        return Grid().GetStyleRowCol(row, col).choiceList.value_or(QString()).trimmed();
    return Grid().GetDisplayText(row, col);
}

bool CSectionGrid::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return CGenGridWnd::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    // Qt's index counts from 0 and leaves out the heading, while grid rows and columns count from
    // 1: index row 0 is grid row 1.
    const QString text = index.isValid() ? CellTipText(index.row() + 1, index.column() + 1) : QString();
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), text, viewport(), visualRect(index));
    return true;
}

bool CSectionGrid::OnLButtonDblClkRowCol(int, int)
{
    return true;
}

void CSectionGrid::OnClickedButtonRowCol(int row, int col)
{
    // Check boxes are taken here and lists in OnModifyCell. The opposite tests on the kind type
    // keep one choice from being handled twice. A tick in the value column is reported as column
    // 0.
    if (Grid().GetValueRowCol(row, KindTypeColumn) == u"1")
        Choose(row, col == ValueColumn ? 0 : col);
}

void CSectionGrid::OnModifyCell(int row, int col)
{
    if (col == ValueColumn && Grid().GetValueRowCol(row, KindTypeColumn) != u"1")
        Choose(row, col);
}

void CSectionGrid::Choose(int row, int reportedCol)
{
    const int value = RowValue(row);
    // The cell already holds the new value, the model still the old one. When the model refuses,
    // ShowRow writes the model's value back over the user's choice.
    if (m_rows.ChooseValue(row, value))
        emit gridValueChanged(row, reportedCol);
    else
        ShowRow(row);
}

void CSectionGrid::GetStyleRowCol(int row, int, GridStyle& style) const
{
    // The heading, rows past the model's end and rows not filled keep their stored style. For the
    // others, bold and the locked look are worked out from the model at each request, so neither
    // is stored in the cells.
    if (!m_rows.IsLoaded() || row < 1 || row > m_rows.GetRowCount() || !m_rows.GetRow(row).filled)
        return;
    style.font.bold = m_rows.IsRowChanged(row);
    const bool locked = m_rows.GetRow(row).locked;
    style.readOnly = locked;
    style.textColor = locked ? kLockedTextColor : kTextColor;
}

void CSectionGrid::FillRows()
{
    GridCore& grid = Grid();
    const bool wasLocked = grid.LockUpdate(true);
    // Going through zero rows drops the old cells, so a row does not keep the control or list of
    // the accessory it showed before.
    grid.SetRowCount(0);
    grid.SetRowCount(m_rows.GetRowCount());
    const bool fan = m_rows.Section() && m_rows.Section()->GetTypeCode() == SectionType::Fan;
    for (int row = 1; row <= m_rows.GetRowCount(); ++row) {
        const AccessoryRowsModel::Row& r = m_rows.GetRow(row);
        if (!r.filled)
            continue;
        GridStyle value;
        value.choiceList = m_rows.ChoiceList(row);
        // Kind type 1 is a check box with its own numbers for ticked and cleared. The other types
        // get a list whose column 1 is the key and column 0 the text, so the cell stores a number
        // while the user reads words, and RowValue can parse it.
        if (r.kind.kindType == 1) {
            value.control = GridControlCheckBox;
            value.checkedValue = QString::number(r.kind.tickedValue);
            value.uncheckedValue = QString::number(r.kind.clearedValue);
        } else {
            value.control = GridControlTabbedComboBox;
            value.choiceKeyColumn = 1;
            value.choiceTextColumn = 0;
        }
        if (fan)
            value.font.size = 7;
        grid.SetStyleRange(GridRange(row, ValueColumn), value);
        grid.SetValueRange(GridRange(row, KindColumn), QString::number(r.kind.kind));
        grid.SetValueRange(GridRange(row, KindTypeColumn), QString::number(r.kind.kindType));
        grid.SetValueRange(GridRange(row, Val1Column), QString::number(r.kind.defaultVal1));
        ShowRow(row);
    }
    grid.LockUpdate(wasLocked);
    grid.Redraw();
    FitToTexts();
}

void CSectionGrid::ShowRow(int row)
{
    // A change may be signalled for a row the grid does not hold, or for one the model left
    // unfilled; neither has a cell to write.
    if (row < 1 || row > Grid().GetRowCount() || !m_rows.GetRow(row).filled)
        return;
    const AccessoryRowsModel::Row& r = m_rows.GetRow(row);
    Grid().SetValueRange(GridRange(row, ValueColumn), QString::number(r.value));
    Grid().SetValueRange(GridRange(row, LockColumn), r.locked ? QStringLiteral("1") : QStringLiteral("0"));
}

void CSectionGrid::FitToTexts()
{
    // the value column shows whichever choice the user takes whole, in the language of the lists
    GridCore& grid = Grid();
    // Does nothing while FittedOnceAfter holds the fit, or before SetupGrid has made the columns.
    if (m_fitHeld || grid.GetColCount() < ValueColumn)
        return;
    // Starts from the width given to SetupGrid, so this step can widen the column but not go below
    // it. With 400 given and a grid line of 1, a longest text of 430 makes 431, and one of 380
    // leaves 400.
    int width = m_valueColumnWidth;
    const auto& lists = static_cast<const GridComboBoxControl&>(grid.GetControl(GridControlTabbedComboBox));
    for (int row = 1; row <= grid.GetRowCount(); ++row) {
        GridStyle style = grid.GetStyleRowCol(row, ValueColumn);
        if (style.control != GridControlTabbedComboBox)
            continue;
        // a choice the user changed shows in bold
        style.font.bold = true;
        for (const QString& text : lists.ChoiceTexts(style))
            width = std::max(width, GridCellTextWidth(viewport(), style, text) + GridLineWidth());
    }
    grid.SetColWidth(ValueColumn, ValueColumn, width);
    // and the heading whole
    FitColumnsToTexts();
    FitWindow();
}

void CSectionGrid::FittedOnceAfter(const std::function<void()>& work)
{
    {
        // ShowSectionName, SetHeaderText and FillRows each end in a fit, which measures every
        // choice of every list. Held here, those calls return at once. The rollback restores the
        // former flag even when work throws, and the inner block ends before the final fit so that
        // it can run. In a nested call the outer hold remains, and the fit waits for the outermost
        // one.
        const QScopedValueRollback held(m_fitHeld, true);
        work();
    }
    FitToTexts();
}

void CSectionGrid::FitWindow()
{
    const GridCore& grid = Grid();
    // A heading of 40 and five visible rows of 20 give 4 + 40 + 100 = 144. Hidden rows add
    // nothing.
    int height = 4;
    for (int row = 0; row <= grid.GetRowCount(); ++row)
        height += grid.IsRowHidden(row) ? 0 : grid.GetRowHeight(row);
    // the frame takes its width off either side of the column, and a scroll bar beside the rows
    // that the height leaves out
    const int maxHeight = m_room.isValid() ? std::min(kMaxHeight, m_room.height()) : kMaxHeight;
    const int scrollBar = height > maxHeight ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) : 0;
    QSize size(grid.GetColWidth(ValueColumn) + 2 * frameWidth() + scrollBar, std::min(height, maxHeight));
    // The limit applies to the width too, so a column wider than the room does not push the window
    // beyond it.
    if (m_room.isValid())
        size = size.boundedTo(m_room);
    setFixedSize(size);
    // A grid without rows or columns is hidden, and shown again by the fit that follows its next
    // filling.
    setVisible(grid.GetRowCount() > 0 && grid.GetColCount() > 0);
}

int CSectionGrid::RowValue(int row) const
{
    // Reads the cell and not the model, because Choose needs the user's new value before the model
    // has taken it.
    return StringToInt(Grid().GetValueRowCol(row, ValueColumn));
}

int CSectionGrid::RowKind(int row) const
{
    // Taken from the hidden column FillRows wrote.
    return StringToInt(Grid().GetValueRowCol(row, KindColumn));
}
