#pragma once

#include "platform/grid/GridCore.h"

#include <memory>

// A 3 × 3 grid whose cell (2, 2) is drawn by a chart control of type Chart, bound to the grid.
template<typename Chart>
struct ChartCellGrid
{
    ChartCellGrid()
    {
        grid.SetRowCount(3);
        grid.SetColCount(3);
        grid.RegisterControl(Chart::kControlId, chart);
        GridStyle chartCell;
        chartCell.control = Chart::kControlId;
        grid.SetStyleRange(GridRange(kRow, kCol), chartCell);
    }

    static constexpr int kRow = 2;
    static constexpr int kCol = 2;
    GridCore grid;
    std::shared_ptr<Chart> chart = std::make_shared<Chart>(&grid);
};
