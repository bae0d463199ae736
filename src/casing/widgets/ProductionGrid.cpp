/*
 * Keeps a compact table view in step with an editor that works on its rows. A press records the
 * cell under the pointer, and the release counts as a click only over that same cell. Clicks and
 * the space bar share one toggle, which reads and writes the model's check state. The sizing
 * methods and the toggle use model() without a test, so a model must be set before they are
 * called.
 */
#include "casing/widgets/ProductionGrid.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

ProductionGrid::ProductionGrid(QWidget* parent)
    : QTableView(parent)
{
    setFont(QFont(QStringLiteral("Arial"), 8));
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(20);
    horizontalHeader()->setDefaultSectionSize(64);
    setCornerButtonEnabled(false);
    setEditTriggers(SelectedClicked | EditKeyPressed | AnyKeyPressed);
}

QList<int> ProductionGrid::SelectedRows() const
{
    QList<int> rows;
    QModelIndexList cells = selectionModel()->selectedIndexes();
    // The current cell can be unselected, so it is added on its own; when it is selected as well,
    // the search in rows below drops the duplicate.
    if (currentIndex().isValid())
        cells.append(currentIndex());
    for (const QModelIndex& cell : cells) {
        if (!rows.contains(cell.row()))
            rows.append(cell.row());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

void ProductionGrid::CommitOpenEditor()
{
    // the cell editor is a child of the viewport; the view commits only its own editors
    if (state() != EditingState)
        return;
    // The value goes to the model, but the editor stays open.
    for (QWidget* child : viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        commitData(child);
}

void ProductionGrid::FitColumnsToHeadings()
{
    // the header's own measure: the heading in its font between the style's margins
    for (int column = 0; column < model()->columnCount(); ++column) {
        if (isColumnHidden(column) || model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().isEmpty())
            continue;
        const int needed = horizontalHeader()->sectionSizeHint(column);
        if (needed > columnWidth(column))
            setColumnWidth(column, needed);
    }
}

void ProductionGrid::FitColumnToTexts(int column, int leastWidth)
{
    // the view's own measure of its cells (every row, the grid line included) and the header's
    setColumnWidth(column, std::max({leastWidth, sizeHintForColumn(column), horizontalHeader()->sectionSizeHint(column)}));
}

void ProductionGrid::WidenToColumns()
{
    // The vertical header is hidden, so it takes no share of this width.
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < model()->columnCount(); ++column) {
        if (!isColumnHidden(column))
            width += columnWidth(column);
    }
    setMinimumWidth(width);
}

bool ProductionGrid::ToggleCheckBox(const QModelIndex& index)
{
    const QVariant state = model()->data(index, Qt::CheckStateRole);
    if (!state.isValid())
        return false;
    // A partly checked cell becomes checked, as does an unchecked one.
    const Qt::CheckState toggled = state.toInt() == Qt::Checked ? Qt::Unchecked : Qt::Checked;
    model()->setData(index, toggled, Qt::CheckStateRole);
    return true;
}

void ProductionGrid::mousePressEvent(QMouseEvent* event)
{
    // Taken before the base class handles the press, which may scroll the view or open an editor.
    m_pressedIndex = indexAt(event->position().toPoint());
    QTableView::mousePressEvent(event);
}

void ProductionGrid::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid() || index != m_pressedIndex || event->button() != Qt::LeftButton)
        return;
    m_bClicked = true;
    // a click anywhere in a check box cell ticks or clears it
    ToggleCheckBox(index);
}

void ProductionGrid::keyPressEvent(QKeyEvent* event)
{
    // On a cell without a check box the toggle returns false, and Space gets the view's usual
    // handling.
    if (event->key() == Qt::Key_Space && currentIndex().isValid() && ToggleCheckBox(currentIndex()))
        return;
    QTableView::keyPressEvent(event);
}
