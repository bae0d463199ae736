#pragma once

// A block of grid cells, inclusive on all four sides. Row 0 is the column header row and
// column 0 the row header column.
struct GridRange
{
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;

    GridRange() = default;
    GridRange(int row, int col) : top(row), left(col), bottom(row), right(col) {}
    GridRange(int top, int left, int bottom, int right)
        : top(top), left(left), bottom(bottom), right(right) {}

    bool contains(int row, int col) const
    {
        return row >= top && row <= bottom && col >= left && col <= right;
    }
    bool isSingleCell() const { return top == bottom && left == right; }
    friend bool operator==(const GridRange&, const GridRange&) = default;
};
