#pragma once

#include "platform/grid/GridCellControl.h"

class GridCore;

// A chart that a grid draws in its cells: the cell's value text carries the chart's data. Bound
// to the grid at construction (none in window use), it can store a text in the grid's current
// cell when that cell is one of its own.
class ChartCellControl : public GridStaticControl
{
protected:
    explicit ChartCellControl(GridCore* grid = nullptr) : m_grid(grid) {}
    void StoreInCurrentCell(const QString& text) const;

private:
    GridCore* m_grid;
};
