/*
 * Shows a selection's results as grid rows and reports which of them the user ticks. SetUpColumns
 * has to come first: it sets the column count that bounds SetHeaders and SetRows, and the profile
 * section that SaveColumnWidths needs. A row carries its result index as text in one of its cells,
 * so choices travel by index and not by row position: TickResult marks a row for an index given
 * from outside, and a click emits modelChosen with the index read from the row. Widths are read at
 * set-up, follow the user's dragging and are written on destruction.
 */
#include "sections/recovery/widgets/CGXGridWndRec.h"

#include "platform/grid/GridCellControl.h"
#include "platform/grid/GridCore.h"
#include "platform/grid/GridRange.h"
#include "platform/grid/GridStyle.h"
#include "platform/messages/MessageBox.h"
#include "platform/settings/Profile.h"
#include "platform/values/ColorRef.h"
#include "platform/values/LocaleNumbers.h"
#include "platform/values/NumberHelpers.h"
#include "sections/recovery/RecoverySelectionRules.h"

#include <QHeaderView>

namespace {

constexpr int kDefaultWidth = 50;
// the tenth column is narrow unless the user widened it
constexpr int kColumn10 = 10;
constexpr int kColumn10Width = 40;
constexpr int kColumn5 = 5;
constexpr int kColumn5Width = 50;

const QString kTicked = QStringLiteral("1");
const QString kCleared = QStringLiteral("0");

const QColor kBelowMinimum = colorFromColorRef(colorRefFromRgb(128, 0, 0));
const QColor kAboveMinimum = colorFromColorRef(colorRefFromRgb(0, 0, 128));

} // namespace

CGXGridWndRec::CGXGridWndRec(QWidget* parent) : CGenGridWnd(parent)
{
    // a width the user drags stays the column's, also when the next selection lists other rows
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int width) {
        // Header sections count from 0 and the grid's data columns from 1, so section 4 is column
        // 5. A width the grid already holds is not written again.
        if (Grid().GetColWidth(section + 1) != width)
            Grid().SetColWidth(section + 1, section + 1, width);
    });
}

CGXGridWndRec::~CGXGridWndRec()
{
    // The body of this destructor runs before the base class is destroyed, so the grid can still
    // be asked for its widths.
    SaveColumnWidths();
}

void CGXGridWndRec::SetUpColumns(const Layout& layout)
{
    m_widthSection = layout.widthSection;
    // With 0 no column is coloured, because GetStyleRowCol leaves columns below 1 alone.
    m_efficiencyColumn = layout.efficiencyColumn;
    Initialize();
    GridCore& grid = Grid();
    grid.SetRowCount(0);
    grid.SetColCount(int(layout.headers.size()));
    GridStyle standard;
    standard.font.face = QStringLiteral("Verdana");
    grid.ChangeStandardStyle(standard);
    GridStyle header;
    header.wrapText = true;
    grid.SetStyleRange(GridRange(0, 1, 0, grid.GetColCount()), header);
    SetHeaders(layout.headers);
    if (layout.doubleHeaderHeight)
        grid.SetRowHeight(0, 0, 2 * grid.GetRowHeight(0));

    const platform::Profile& profile = platform::profile();
    for (int column = 0; column <= grid.GetColCount(); ++column) {
        int width = profile.readInt(m_widthSection, QStringLiteral("C%1").arg(column), kDefaultWidth);
        // A stored 80 stays 80, while the default 50 or a stored 30 becomes 40.
        if (column == kColumn10 && width <= kDefaultWidth)
            width = kColumn10Width;
        grid.SetColWidth(column, column, width);
    }
    grid.SetColWidth(kColumn5, kColumn5, kColumn5Width);
    for (const int column : layout.hiddenColumns)
        grid.HideCols(column, column);
    // This follows the profile loop, so the zero replaces whatever width was stored for the
    // column.
    for (const int column : layout.zeroWidthColumns)
        grid.SetColWidth(column, column, 0);
    FitColumnsToTexts();
}

void CGXGridWndRec::SetHeaders(const QStringList& headers)
{
    GridCore& grid = Grid();
    for (int column = 1; column <= headers.size() && column <= grid.GetColCount(); ++column)
        grid.SetValueRange(GridRange(0, column), headers[column - 1]);
}

void CGXGridWndRec::SetRows(const QList<QStringList>& rows)
{
    GridCore& grid = Grid();
    // The returned state is put back at the end, so a lock the caller already held stays in force.
    const bool locked = grid.LockUpdate(true);
    grid.SetRowCount(int(rows.size()));
    for (int row = 1; row <= rows.size(); ++row) {
        const QStringList& cells = rows[row - 1];
        for (int column = 1; column <= cells.size() && column <= grid.GetColCount(); ++column)
            grid.SetValueRange(GridRange(row, column), cells[column - 1]);
        // Written after the texts, so whatever the caller passed for the first column gives way to
        // an unticked box.
        grid.SetValueRange(GridRange(row, kChosenColumn), kCleared);
    }
    // a model's name is never cut in its cell
    FitColumnsToTexts();
    grid.LockUpdate(locked);
    grid.Redraw();
}

QString CGXGridWndRec::Number(double value, int decimals)
{
    return TypedNumberText(RoundToDecimals(value, decimals));
}

int CGXGridWndRec::TickResult(int index)
{
    GridCore& grid = Grid();
    int ticked = 0;
    for (int row = 1; row <= grid.GetRowCount(); ++row) {
        // All rows are visited even after a match, which clears the old tick. Should two rows hold
        // the index, both are ticked and the first one's number is returned.
        const bool chosen = ResultIndex(row) == index;
        grid.SetValueRange(GridRange(row, kChosenColumn), chosen ? kTicked : kCleared);
        if (chosen && ticked == 0)
            ticked = row;
    }
    grid.Redraw();
    return ticked;
}

int CGXGridWndRec::ResultIndex(int row) const
{
    return StringToInt(Grid().GetValueRowCol(row, kIndexColumn));
}

void CGXGridWndRec::SaveColumnWidths() const
{
    const GridCore& grid = Grid();
    // A grid that was never set up has no section or no columns, and must not write widths to the
    // profile.
    if (m_widthSection.isEmpty() || grid.GetColCount() == 0)
        return;
    platform::Profile& profile = platform::profile();
    for (int column = 0; column <= grid.GetColCount(); ++column)
        profile.writeInt(m_widthSection, QStringLiteral("C%1").arg(column), grid.GetColWidth(column));
}

bool CGXGridWndRec::OnLButtonDblClkRowCol(int, int)
{
    return true;
}

void CGXGridWndRec::OnClickedButtonRowCol(int row, int col)
{
    if (col != kChosenColumn || row < 1 || row > Grid().GetRowCount())
        return;
    // The signal is emitted inside the guarded call, so an exception from a directly connected
    // receiver is reported here too.
    platform::reportExceptions([&] {
        const int index = ResultIndex(row);
        // a tick chooses the row alone; clearing the chosen box chooses it again
        for (int other = 1; other <= Grid().GetRowCount(); ++other)
            Grid().SetValueRange(GridRange(other, kChosenColumn), other == row ? kTicked : kCleared);
        Grid().Redraw();
        emit modelChosen(index);
    });
}

void CGXGridWndRec::GetStyleRowCol(int row, int col, GridStyle& style) const
{
    if (row < 1 || col < 1)
        return;
    if (col == kChosenColumn) {
        style.control = GridControlCheckBox;
        return;
    }
    style.control = GridControlStatic;
    style.readOnly = true;
    if (col == m_efficiencyColumn) {
        // A text that cannot be read as a number counts as 0 when the colour is chosen.
        const double efficiency = ReadTypedNumber(style.Value()).value_or(0.0);
        style.textColor = RecoverySelectionRules::IsBelowEcodesignEfficiency(efficiency) ? kBelowMinimum : kAboveMinimum;
    }
}
