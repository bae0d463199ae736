/*
 * Paints each header section as a grid cell, taking style and control from the grid core at paint
 * time, so the view keeps no copy of header texts or styles.
 */
#include "platform/grid/widgets/GridHeaderView.h"

#include "platform/grid/GridCellControl.h"
#include "platform/grid/GridCore.h"

#include <QPainter>

GridHeaderView::GridHeaderView(Qt::Orientation orientation, const GridCore& grid, QWidget* parent)
    : QHeaderView(orientation, parent)
    , m_grid(grid)
{
    setMinimumSectionSize(0);
    setSectionsClickable(true);
}

void GridHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    // Sections count from 0, while grid row 0 and column 0 are the headers: horizontal section 2
    // is cell (0, 3), vertical section 2 is cell (3, 0).
    const int row = orientation() == Qt::Horizontal ? 0 : logicalIndex + 1;
    const int col = orientation() == Qt::Horizontal ? logicalIndex + 1 : 0;
    const GridStyle style = m_grid.GetStyleRowCol(row, col);
    painter->save();
    painter->fillRect(rect, style.interior.value_or(palette().button().color()));
    PaintGridCell(*painter, rect, row, col, style,
                  m_grid.GetControl(style.control.value_or(GridControlEdit)));
    // The separator lines go under the style's own borders, which are painted last.
    painter->setPen(palette().mid().color());
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    PaintGridCellBorders(*painter, rect, style);
    painter->restore();
}
