#include "controls/CGrid1.h"

#include "platform/grid/GridCore.h"
#include "platform/grid/GridStyle.h"

#include <gtest/gtest.h>

#include <QColor>

namespace {

// the colour a cell is painted with: its own interior over the grid's standard one
QColor Interior(const GridCore& grid, int row, int col)
{
    return grid.GetStyleRowCol(row, col).interior.value_or(QColor(Qt::white));
}

// A model list of four rows and three columns, the box in column 1.
class CGrid1Test : public testing::Test
{
protected:
    CGrid1Test()
    {
        list.Grid().SetRowCount(4);
        list.Grid().SetColCount(3);
    }

    // whether every cell of the row has the same colour, other than the unchosen rows'
    bool StandsOut(int row) const
    {
        const GridCore& grid = list.Grid();
        const QColor chosen = Interior(grid, row, 1);
        for (int r = 1; r <= grid.GetRowCount(); ++r) {
            for (int c = 1; c <= grid.GetColCount(); ++c) {
                if ((r == row) != (Interior(grid, r, c) == chosen))
                    return false;
            }
        }
        return true;
    }

    CGrid1 list;
};

} // namespace

TEST_F(CGrid1Test, TheCheckedRowAloneStandsOutInItsOwnColour)
{
    const QColor plain = Interior(list.Grid(), 2, 2);
    list.SetCheckedRow(2);
    EXPECT_TRUE(StandsOut(2));
    EXPECT_NE(Interior(list.Grid(), 2, 3), plain);
    list.SetCheckedRow(4);
    EXPECT_TRUE(StandsOut(4)) << "the row checked before is plain again";
    EXPECT_EQ(Interior(list.Grid(), 2, 3), plain);
    list.SetCheckedRow(0);
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(Interior(list.Grid(), r, 1), plain) << r;
}
