#include "platform/grid/GridCore.h"
#include "platform/grid/GridCoveredCells.h"

#include <gtest/gtest.h>

#include <QList>
#include <random>

namespace {

QList<GridRange> listOf(const GridCoveredCells& covered)
{
    return QList<GridRange>(covered.begin(), covered.end());
}

// Ranges that overlap, as a layout file may give them: a cell belongs to the first one in order,
// whether the ranges are short or span more rows than a page holds.
TEST(GridCoveredCells, OverlappingRangesGiveTheFirstInOrder)
{
    const GridRange shortRange(2, 1, 3, 2);
    const GridRange tallRange(1, 2, 900, 2);
    const GridRange wideRange(3, 1, 3, 40);
    struct Case
    {
        const char* what;
        QList<GridRange> ranges;
        int row, col;
        std::optional<GridRange> expected;
    };
    const Case cases[] = {
        {"short before tall", {shortRange, tallRange}, 2, 2, shortRange},
        {"tall before short", {tallRange, shortRange}, 2, 2, tallRange},
        {"tall alone below the short", {tallRange, shortRange}, 700, 2, tallRange},
        {"short before wide", {shortRange, wideRange}, 3, 1, shortRange},
        {"wide before short", {wideRange, tallRange, shortRange}, 3, 2, wideRange},
        {"only the wide one reaches the column", {shortRange, tallRange, wideRange}, 3, 30, wideRange},
        {"next to all of them", {shortRange, tallRange, wideRange}, 4, 1, std::nullopt},
        {"above all of them", {shortRange, tallRange, wideRange}, 0, 2, std::nullopt},
    };
    for (const Case& c : cases) {
        GridCoveredCells covered;
        for (const GridRange& range : c.ranges)
            covered.append(range);
        EXPECT_EQ(covered.Find(c.row, c.col), c.expected) << c.what;
    }
}

TEST(GridCoveredCells, CoveringRemovesEveryRangeItOverlapsAndKeepsTheOthersInOrder)
{
    GridCoveredCells covered;
    covered.append(GridRange(1, 1, 1, 5));
    covered.append(GridRange(2, 1, 4, 2));    // overlapped on three rows: removed once
    covered.append(GridRange(1, 8, 600, 9));  // taller than the index lists by row
    covered.append(GridRange(6, 1, 6, 3));
    covered.append(GridRange(3, 4, 3, 6));
    covered.Cover(GridRange(2, 2, 4, 8));
    EXPECT_EQ(listOf(covered),
              (QList<GridRange>{GridRange(1, 1, 1, 5), GridRange(6, 1, 6, 3), GridRange(2, 2, 4, 8)}));
    EXPECT_EQ(covered.Find(4, 2), GridRange(2, 2, 4, 8));
    EXPECT_FALSE(covered.Find(500, 8).has_value());

    // a single cell, and a range upside down, only remove what they overlap
    covered.Cover(GridRange(6, 3, 6, 3));
    covered.Cover(GridRange(4, 3, 2, 3));
    EXPECT_EQ(listOf(covered), QList<GridRange>{GridRange(1, 1, 1, 5)});
}

TEST(GridCoveredCells, EqualWhenTheyHoldTheSameRangesInTheSameOrder)
{
    GridCoveredCells replaced;
    replaced.Cover(GridRange(1, 1, 2, 2));
    replaced.Cover(GridRange(5, 1, 5, 4));
    replaced.Cover(GridRange(1, 2, 1, 3)); // replaces the first
    GridCoveredCells appended;
    appended.append(GridRange(5, 1, 5, 4));
    appended.append(GridRange(1, 2, 1, 3));
    EXPECT_EQ(replaced, appended);
    GridCoveredCells otherOrder;
    otherOrder.append(GridRange(1, 2, 1, 3));
    otherOrder.append(GridRange(5, 1, 5, 4));
    EXPECT_NE(replaced, otherOrder);
}

// Rows inserted move the coverings that reach them or lie below, short or tall, and leave those
// above as they were, in their order.
TEST(GridCoveredCells, InsertedRowsMoveOnlyTheCoveringsFromThereDown)
{
    GridCore grid;
    grid.SetRowCount(600);
    grid.SetColCount(5);
    const QList<GridRange> before{GridRange(10, 1, 11, 2), GridRange(99, 1, 101, 2), GridRange(200, 1, 200, 3),
                                  GridRange(1, 4, 400, 4), GridRange(1, 5, 300, 5)};
    for (const GridRange& range : before)
        grid.SetCoveredCellsRowCol(range.top, range.left, range.bottom, range.right);
    grid.InsertRows(100, 7);
    EXPECT_EQ(listOf(grid.GetParam().coveredCells),
              (QList<GridRange>{GridRange(10, 1, 11, 2), GridRange(99, 1, 108, 2), GridRange(207, 1, 207, 3),
                                GridRange(1, 4, 407, 4), GridRange(1, 5, 307, 5)}));
    EXPECT_EQ(grid.GetCoveredCellsRowCol(105, 2), GridRange(99, 1, 108, 2));
    EXPECT_FALSE(grid.GetCoveredCellsRowCol(200, 2).has_value());
    EXPECT_EQ(grid.GetCoveredCellsRowCol(207, 3), GridRange(207, 1, 207, 3));
    EXPECT_EQ(grid.GetCoveredCellsRowCol(405, 4), GridRange(1, 4, 407, 4));

    // rows added below every covering change none
    grid.InsertRows(grid.GetRowCount() + 1, 48);
    EXPECT_EQ(grid.GetCoveredCellsRowCol(307, 5), GridRange(1, 5, 307, 5));
    EXPECT_EQ(grid.GetParam().coveredCells.size(), 5);
}

// The definition of covering, as a plain list searched from its start.
class CoveredCellsList
{
public:
    void Cover(const GridRange& range)
    {
        m_ranges.removeIf([&](const GridRange& r) {
            return r.left <= range.right && range.left <= r.right && r.top <= range.bottom
                && range.top <= r.bottom;
        });
        if (!range.isSingleCell() && range.top <= range.bottom && range.left <= range.right)
            m_ranges.append(range);
    }
    void Append(const GridRange& range) { m_ranges.append(range); }
    std::optional<GridRange> Find(int row, int col) const
    {
        for (const GridRange& r : m_ranges) {
            if (r.contains(row, col))
                return r;
        }
        return std::nullopt;
    }
    const QList<GridRange>& Ranges() const { return m_ranges; }

private:
    QList<GridRange> m_ranges;
};

// Thousands of coverings, some tall, some replacing others, and rows inserted and removed: the
// grid answers every cell as the plain list does.
TEST(GridCoveredCells, GridAnswersAsThePlainListThroughManyChanges)
{
    constexpr int kRows = 800;
    constexpr int kCols = 12;
    GridCore grid;
    grid.SetRowCount(kRows);
    grid.SetColCount(kCols);
    CoveredCellsList list;
    std::mt19937 random(42);
    const auto pick = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
    for (int i = 0; i < 3000; ++i) {
        const int top = pick(1, kRows);
        const int left = pick(1, kCols);
        const int height = i % 50 == 0 ? pick(200, 400) : pick(0, 3);
        const GridRange range(top, left, std::min(top + height, kRows), std::min(left + pick(0, 3), kCols));
        grid.SetCoveredCellsRowCol(range.top, range.left, range.bottom, range.right);
        list.Cover(range);
    }
    ASSERT_EQ(listOf(grid.GetParam().coveredCells), list.Ranges());
    for (int row = 0; row <= kRows + 1; ++row) {
        for (int col = 0; col <= kCols + 1; ++col)
            ASSERT_EQ(grid.GetCoveredCellsRowCol(row, col), list.Find(row, col)) << row << "," << col;
    }

    // rows moved: the index follows the ranges
    grid.InsertRows(100, 7);
    grid.RemoveRows(300, 340);
    CoveredCellsList moved;
    for (const GridRange& range : grid.GetParam().coveredCells)
        moved.Append(range);
    for (int i = 0; i < 200; ++i) {
        const int top = pick(1, grid.GetRowCount());
        const int left = pick(1, kCols);
        const GridRange range(top, left, top + pick(0, 2), left + pick(0, 2));
        grid.SetCoveredCellsRowCol(range.top, range.left, range.bottom, range.right);
        moved.Cover(range);
    }
    ASSERT_EQ(listOf(grid.GetParam().coveredCells), moved.Ranges());
    for (int row = 0; row <= grid.GetRowCount(); ++row) {
        for (int col = 0; col <= kCols; ++col)
            ASSERT_EQ(grid.GetCoveredCellsRowCol(row, col), moved.Find(row, col)) << row << "," << col;
    }
}

} // namespace
