/*
 * Walks the filled cells of a span of rows and gives their texts room to print, first sideways,
 * then downwards. Fit picks the cells and passes over those inside another cell's covered range.
 * FitText goes from cheap to costly: an upper bound on the width, a real measure, joining free
 * cells on the right, and last wrapping with a taller bottom row. Changes go straight into the
 * grid, so a range joined for one cell counts when later cells are visited.
 */
#include "platform/grid/GridTextFit.h"

#include "platform/grid/GridCellControl.h"
#include "platform/grid/GridCore.h"
#include "platform/grid/GridParam.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// a cell that prints nothing, which a text on its left may run over
bool IsFree(const GridCore& grid, int row, int col)
{
    return grid.GetValueRowCol(row, col).trimmed().isEmpty() && !grid.GetCoveredCellsRowCol(row, col);
}

double Width(const GridCore& grid, const GridRange& range)
{
    double width = 0;
    for (int col = range.left; col <= range.right; ++col)
        width += grid.IsColHidden(col) ? 0 : grid.GetColWidth(col);
    return width;
}

double Height(const GridCore& grid, const GridRange& range)
{
    double height = 0;
    for (int row = range.top; row <= range.bottom; ++row)
        height += grid.IsRowHidden(row) ? 0 : grid.GetRowHeight(row);
    return height;
}

// the widest character of the font fitted last: a report's cells share a few fonts
struct WidestCharacter
{
    std::optional<GridFont> font;
    double width = 0;

    double Of(const GridFont& cellFont)
    {
        // The font starts unset, so the first call always measures; after that only a change of
        // font does.
        if (font != cellFont) {
            font = cellFont;
            width = GridPrintedWidestCharacter(cellFont);
        }
        return width;
    }
};

void FitText(GridCore& grid, const GridRange& cell, GridTextFit::Aligned aligned, WidestCharacter& widest)
{
    GridStyle style = grid.GetStyleRowCol(cell.top, cell.left);
    const QString text = style.Value();
    if (style.control.value_or(GridControlEdit) > GridControlStatic || text.contains(QLatin1StringView("{\\")))
        return;
    const bool left = style.horizontalAlignment.value_or(GridHAlign::Left) == GridHAlign::Left;
    if (!left && aligned == GridTextFit::Aligned::KeepInPlace)
        return;
    GridRange range = cell;
    double width = Width(grid, range);
    if (!style.wrapText.value_or(false)) {
        // most texts are far shorter than their cells: those need no measure
        if (GridPrintedTextWidthAtMost(text, widest.Of(style.font)) <= width)
            return;
        const double needed = GridPrintedTextSize(style, text).width();
        if (left && range.top == range.bottom) {
            // Neighbours join one at a time until the text fits: a text of 250 in a cell of 100
            // with free neighbours of 80 goes 100, 180, 260 and takes two. The column count is
            // tested before IsFree, so nothing beyond the last column is read.
            while (width < needed && range.right < grid.GetColCount() && IsFree(grid, range.top, range.right + 1))
                width += grid.GetColWidth(++range.right);
            if (range.right > cell.right)
                grid.SetCoveredCellsRowCol(range.top, range.left, range.bottom, range.right);
        }
        if (width >= needed)
            return;
        // Only wrapText is set, so Override keeps the cell's other attributes. The local style is
        // changed as well because the height below is measured with it.
        GridStyle wrapped;
        wrapped.wrapText = true;
        grid.SetStyleRange(GridRange(cell.top, cell.left), wrapped, GridStyleMode::Override);
        style.wrapText = true;
    }
    const double needed = std::ceil(GridPrintedTextSize(style, text, width).height());
    const double room = Height(grid, range);
    // The bottom row takes the whole shortfall: with two rows of 20 and a text 52 high, it grows
    // from 20 to 32. Rows never shrink here.
    if (needed > room)
        grid.SetRowHeight(range.bottom, range.bottom, grid.GetRowHeight(range.bottom) + int(needed - room));
}

} // namespace

namespace GridTextFit {

void Fit(GridCore& grid, int firstRow, int lastRow, Aligned aligned)
{
    const GridParam& param = grid.GetParam();
    std::vector<int> filled;
    WidestCharacter widest;
    for (int row = std::max(firstRow, 0); row <= lastRow && row <= grid.GetRowCount(); ++row) {
        // only a cell the grid holds can have a text: a report's rows are mostly empty
        filled.clear();
        // The columns are collected before fitting because FitText writes to the grid while these
        // cells would still be walked.
        for (const auto& [col, cell] : param.rows[size_t(row)].cells) {
            if (col >= 1 && col <= grid.GetColCount() && cell.value && !cell.value->isEmpty())
                filled.push_back(col);
        }
        for (const int col : filled) {
            const std::optional<GridRange> covered = grid.GetCoveredCellsRowCol(row, col);
            // a covered range is fitted from its first cell
            if (covered && (covered->top != row || covered->left != col))
                continue;
            FitText(grid, covered.value_or(GridRange(row, col, row, col)), aligned, widest);
        }
    }
}

} // namespace GridTextFit
