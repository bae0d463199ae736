#pragma once

#include "platform/grid/widgets/CGenGridWnd.h"

class GridQueryCore;

// A grid window over a grid bound to a query (GridQueryCore). Its rows stay in the query's
// order: a double click on a header does not sort them.
class GridQueryWnd : public CGenGridWnd
{
    Q_OBJECT
public:
    explicit GridQueryWnd(QWidget* parent = nullptr);

    GridQueryCore& QueryGrid() { return *m_query; }
    const GridQueryCore& QueryGrid() const { return *m_query; }

protected:
    bool OnLButtonDblClkRowCol(int row, int col) override;

private:
    GridQueryWnd(GridQueryCore* query, QWidget* parent);

    GridQueryCore* m_query;
};
