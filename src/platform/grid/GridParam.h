#pragma once

#include "platform/grid/GridCell.h"
#include "platform/grid/GridCoveredCells.h"
#include "platform/grid/GridRange.h"
#include "platform/grid/GridStyle.h"
#include "platform/grid/GridStylePool.h"

#include <QList>
#include <QMargins>
#include <map>
#include <vector>

// How a grid prints; margins in pixels of the 96-dpi grid raster.
struct GridPrintSettings
{
    bool rowHeaders = true;
    bool colHeaders = true;
    bool verticalLines = true;
    bool horizontalLines = true;
    bool frame = false;
    QMargins margins{20, 40, 20, 40}; // left, top, right, bottom
    // The page header printed above the rows of every page, by column: 1 at the left, 2 in the
    // middle, 3 at the right; each a style with its value. None when empty.
    std::map<int, GridStyle> header;
    friend bool operator==(const GridPrintSettings&, const GridPrintSettings&) = default;
};

struct GridRowData
{
    int height = -1; // pixels; -1: the grid's default
    bool hidden = false;
    bool keepWithNext = false;     // printed on the page of the row after it
    std::map<int, GridCell> cells; // by column; a cell without entry has the standard style
    friend bool operator==(const GridRowData&, const GridRowData&) = default;
};

struct GridColData
{
    int width = -1; // pixels; -1: the grid's default
    bool hidden = false;
    friend bool operator==(const GridColData&, const GridColData&) = default;
};

// Everything a grid holds besides its window: cells, sizes, covered cells, page breaks and
// print settings. This is what a layout file stores, and what a grid takes over when a layout
// is loaded. Rows and columns count from 0, the header row and column.
struct GridParam
{
    std::vector<GridRowData> rows{1}; // rows[0] is the header row
    std::vector<GridColData> cols{1}; // cols[0] is the header column
    int defaultRowHeight = 20;
    int defaultColWidth = 64;
    GridStyle standardStyle;
    GridCoveredCells coveredCells;
    QList<int> rowBreaks; // rows that start a new printed page, ascending
    GridPrintSettings print;
    bool readOnly = false;
    bool undoEnabled = true;
    GridStylePool formats;

    int RowCount() const { return int(rows.size()) - 1; }
    int ColCount() const { return int(cols.size()) - 1; }
    // the cell's own style, or null when it has none
    const GridCell* Cell(int row, int col) const;
    // a cell of the style, its format shared with the cells of this grid that look the same
    GridCell ShareCell(const GridStyle& style);
    friend bool operator==(const GridParam&, const GridParam&) = default;
};
