#pragma once

#include <QHeaderView>

class GridCore;

// The header row or column of a grid window, drawn from the grid's header cells (row 0 and
// column 0) with their styles.
class GridHeaderView : public QHeaderView
{
    Q_OBJECT
public:
    GridHeaderView(Qt::Orientation orientation, const GridCore& grid, QWidget* parent);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    const GridCore& m_grid;
};
