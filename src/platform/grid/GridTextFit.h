#pragma once

class GridCore;

// Makes the texts of a grid's rows print whole. A text wider than its cell (or its covered range)
// spreads over the empty cells to its right as far as it needs; one that still does not fit (at
// the grid's last column, or before a cell that holds a text) wraps at blanks, and the range's
// last row grows as tall as its lines. A cell that wraps already grows the same way.
namespace GridTextFit {

enum class Aligned {
    KeepInPlace, // a centred or right-aligned text keeps its place and its line (a list of figures)
    Wrap,        // it wraps in its place when it does not fit (a page's label or amount)
};

void Fit(GridCore& grid, int firstRow, int lastRow, Aligned aligned);

} // namespace GridTextFit
