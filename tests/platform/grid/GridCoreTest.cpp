/*
 * Checks GridCore without a window: how it composes styles, shares formats, moves rows, undoes
 * changes, searches, exports text and acts as a Qt model. Most tests start from the fixture's
 * filled grid, change it through the core's own calls and read the result back by cell. Program
 * calls count cells from 1 and reach the headers at row 0 and column 0, while model indexes count
 * from 0 and cover data cells only. Writes through setData act as user edits and obey read-only
 * settings; SetValueRange does not.
 */
#include "platform/grid/GridCellControl.h"
#include "platform/grid/GridCore.h"

#include <gtest/gtest.h>

namespace {

// a 5 x 3 grid whose cells hold "r<row>c<col>"
class GridCoreTest : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture for each test, so no change or undo step carries over from
    // one test to another.
    void SetUp() override
    {
        grid.SetRowCount(5);
        grid.SetColCount(3);
        for (int row = 1; row <= 5; ++row) {
            for (int col = 1; col <= 3; ++col)
                grid.SetValueRange(GridRange(row, col), QStringLiteral("r%1c%2").arg(row).arg(col));
        }
    }

    GridCore grid;
};

// Only bold is set. The other fields stay unset, so laying this style over a cell leaves the rest
// of its look and its value alone.
GridStyle boldStyle()
{
    GridStyle style;
    style.font.bold = true;
    return style;
}

TEST_F(GridCoreTest, CellStyleLiesOverTheStandardStyle)
{
    GridStyle standard;
    standard.font.face = QStringLiteral("Verdana");
    standard.textColor = QColor(0, 64, 128);
    grid.ChangeStandardStyle(standard);
    grid.SetStyleRange(GridRange(2, 1, 3, 2), boldStyle());

    const GridStyle style = grid.GetStyleRowCol(2, 2);
    EXPECT_EQ(style.font.face, u"Verdana");
    EXPECT_EQ(style.font.bold, true);
    EXPECT_EQ(style.textColor, QColor(0, 64, 128));
    EXPECT_EQ(style.Value(), u"r2c2"); // overriding a style keeps the value
    // Fields of a style are optional: a cell outside the range has no bold value at all, which is
    // not the same as bold set to false.
    EXPECT_FALSE(grid.GetStyleRowCol(4, 2).font.bold.has_value());
    // header cells show, never edit
    EXPECT_EQ(grid.GetStyleRowCol(0, 2).control, GridControlStatic);

    GridStyle copy;
    copy.value = QStringLiteral("new");
    // Copy mode replaces the cell's style as a whole. The new style says nothing about bold, so
    // the bold set above is gone, whereas the default mode would have kept it.
    grid.SetStyleRange(GridRange(2, 2), copy, GridStyleMode::Copy);
    EXPECT_FALSE(grid.GetStyleRowCol(2, 2).font.bold.has_value());
    EXPECT_EQ(grid.GetValueRowCol(2, 2), u"new");
}

TEST_F(GridCoreTest, CellsOfOneLookShareOneFormat)
{
    GridStyle italic;
    italic.font.italic = true;
    // Three looks arise here: bold in the first three rows, bold and italic where the second range
    // overlaps it, and the same bold italic given to cell (5, 3) in one piece. Row 4 gets no
    // style.
    grid.SetStyleRange(GridRange(1, 1, 3, 3), boldStyle());
    grid.SetStyleRange(GridRange(2, 1, 3, 2), italic);
    GridStyle boldItalic = boldStyle();
    boldItalic.font.italic = true;
    boldItalic.value = QStringLiteral("alone");
    grid.SetStyleRange(GridRange(5, 3), boldItalic, GridStyleMode::Copy);

    const GridParam& param = grid.GetParam();
    // Returns the address of the cell's format, so the comparisons below ask whether two cells
    // hold the same object and not merely an equal one. It looks the cell up anew at each call and
    // so follows later changes to the grid.
    const auto formatOf = [&](int row, int col) { return param.Cell(row, col)->format.get(); };
    ASSERT_NE(formatOf(1, 1), nullptr);
    EXPECT_EQ(formatOf(1, 1), formatOf(3, 3));
    EXPECT_EQ(formatOf(2, 1), formatOf(3, 2)); // merged in one call
    EXPECT_EQ(formatOf(2, 1), formatOf(5, 3)); // the same look set apart
    EXPECT_NE(formatOf(1, 1), formatOf(2, 1));
    // Cells without any style of their own hold no format object, so code that reads it must allow
    // for null.
    EXPECT_EQ(formatOf(4, 1), nullptr); // a value only
    EXPECT_EQ(grid.GetStyleRowCol(3, 2).font.italic, true);
    EXPECT_EQ(grid.GetValueRowCol(3, 2), u"r3c2");
    EXPECT_EQ(grid.GetValueRowCol(5, 3), u"alone");

    // a change of one cell leaves the cells that shared its look as they were
    GridStyle underlined;
    underlined.font.underline = true;
    // Cell (2, 1) shares its format with (3, 2) at this point. The change must give it another
    // format instead of writing into the shared one, or (3, 2) would turn underlined as well.
    grid.SetStyleRange(GridRange(2, 1), underlined);
    EXPECT_EQ(grid.GetStyleRowCol(2, 1).font.underline, true);
    EXPECT_FALSE(grid.GetStyleRowCol(3, 2).font.underline.has_value());
    EXPECT_EQ(grid.GetStyleRowCol(3, 2).font.italic, true);
    ASSERT_TRUE(grid.Undo());
    EXPECT_FALSE(grid.GetStyleRowCol(2, 1).font.underline.has_value());

    // grids of the same cells are equal, whichever copies of the formats they hold
    auto copied = std::make_unique<GridParam>(param);
    // With an empty pool the copy cannot find the format its cells already use, so setting the
    // same style again makes a second, equal object. That gives two grids with equal looks at
    // different addresses, and the comparison has to go by content.
    copied->formats = GridStylePool();
    GridCore other;
    other.SetParam(std::move(copied));
    other.SetStyleRange(GridRange(5, 3), boldItalic, GridStyleMode::Copy);
    EXPECT_NE(other.GetParam().Cell(5, 3)->format.get(), formatOf(5, 3));
    EXPECT_TRUE(other.GetParam() == param);
    other.SetStyleRange(GridRange(5, 3), underlined);
    EXPECT_FALSE(other.GetParam() == param);
}

TEST_F(GridCoreTest, StyleHookAdjustsTheComposedStyle)
{
    grid.SetStyleHook([](int row, int, GridStyle& style) {
        if (row == 3)
            style.font.bold = true;
    });
    EXPECT_EQ(grid.GetStyleRowCol(3, 1).font.bold, true);
    EXPECT_FALSE(grid.GetStyleRowCol(2, 1).font.bold.has_value());
}

TEST_F(GridCoreTest, InsertingAndRemovingRowsMovesCellsCoveringsAndBreaks)
{
    // The height, the covering and the break all sit at row 4, so each later step can be followed
    // for all three.
    grid.SetRowHeight(4, 4, 33);
    grid.SetCoveredCellsRowCol(4, 1, 5, 2);
    grid.SetRowBreaks({4});

    // Takes a position and a count: rows 2 and 3 are new, old row 2 becomes 4 and old row 4
    // becomes 6. The covering of rows 4 to 5 thus moves to 6 to 7, keeping its height.
    grid.InsertRows(2, 2);
    EXPECT_EQ(grid.GetRowCount(), 7);
    EXPECT_EQ(grid.GetValueRowCol(1, 1), u"r1c1");
    EXPECT_EQ(grid.GetValueRowCol(2, 1), u"");
    EXPECT_EQ(grid.GetValueRowCol(4, 1), u"r2c1");
    EXPECT_EQ(grid.GetRowHeight(6), 33);
    EXPECT_EQ(grid.GetCoveredCellsRowCol(7, 2), GridRange(6, 1, 7, 2));
    EXPECT_EQ(grid.GetRowBreaks(), QList<int>{6});

    // Unlike InsertRows this takes the first and the last row. Three of seven rows go, so what was
    // in row 5 is now in row 2, and the covering and the break move from row 6 to row 3.
    grid.RemoveRows(2, 4); // the two new rows and old row 2
    EXPECT_EQ(grid.GetRowCount(), 4);
    EXPECT_EQ(grid.GetValueRowCol(2, 3), u"r3c3");
    EXPECT_EQ(grid.GetCoveredCellsRowCol(3, 1), GridRange(3, 1, 4, 2));
    EXPECT_EQ(grid.GetRowBreaks(), QList<int>{3});

    // removing a row of a covering shrinks it; removing a break's row removes the break
    grid.RemoveRows(3, 3);
    EXPECT_EQ(grid.GetCoveredCellsRowCol(3, 2), GridRange(3, 1, 3, 2));
    EXPECT_TRUE(grid.GetRowBreaks().isEmpty());
}

TEST_F(GridCoreTest, CoveringReplacesOverlappingCoverings)
{
    grid.SetCoveredCellsRowCol(1, 1, 2, 2);
    grid.SetCoveredCellsRowCol(4, 1, 4, 3);
    // The new range shares just cell (2, 2) with the first one. That is enough to drop the whole
    // covering, so (1, 1) is uncovered too, while the one in row 4 is not touched.
    grid.SetCoveredCellsRowCol(2, 2, 3, 3); // overlaps the first
    EXPECT_FALSE(grid.GetCoveredCellsRowCol(1, 1).has_value());
    EXPECT_EQ(grid.GetCoveredCellsRowCol(3, 3), GridRange(2, 2, 3, 3));
    EXPECT_EQ(grid.GetCoveredCellsRowCol(4, 2), GridRange(4, 1, 4, 3));
    grid.SetCoveredCellsRowCol(4, 2, 4, 2); // a single cell uncovers
    EXPECT_FALSE(grid.GetCoveredCellsRowCol(4, 1).has_value());
}

TEST_F(GridCoreTest, UndoRestoresChangesWhileSwitchedOn)
{
    // One call is one undo step, however many cells it writes: the second Undo below restores both
    // cells of this range. Steps are taken back newest first.
    grid.SetValueRange(GridRange(1, 1, 1, 2), QStringLiteral("x"));
    grid.SetStyleRange(GridRange(2, 2), boldStyle());
    ASSERT_TRUE(grid.Undo());
    EXPECT_FALSE(grid.GetStyleRowCol(2, 2).font.bold.has_value());
    ASSERT_TRUE(grid.Undo());
    EXPECT_EQ(grid.GetValueRowCol(1, 1), u"r1c1");
    EXPECT_EQ(grid.GetValueRowCol(1, 2), u"r1c2");

    // a change made with undo off makes earlier steps unusable: they are forgotten
    grid.SetValueRange(GridRange(3, 3), QStringLiteral("recorded"));
    grid.SetUndoEnabled(false);
    grid.SetValueRange(GridRange(3, 3), QStringLiteral("kept"));
    // Undoing the recorded step here would put "r3c3" over "kept", a value that step knew nothing
    // about, so Undo refuses and returns false.
    EXPECT_FALSE(grid.Undo());
    EXPECT_EQ(grid.GetValueRowCol(3, 3), u"kept");
}

TEST_F(GridCoreTest, UserEditsObeyReadOnlyProgramWritesDoNot)
{
    QList<std::pair<int, int>> edited;
    // Connected before the first write, so the list shows that a refused edit emits nothing: after
    // one refused and one accepted edit it holds a single cell.
    QObject::connect(&grid, &GridCore::cellEdited,
                     [&edited](int row, int col) { edited.append({row, col}); });
    GridStyle readOnly;
    readOnly.readOnly = true;
    grid.SetStyleRange(GridRange(1, 1), readOnly);
    EXPECT_FALSE(grid.setData(grid.CellIndex(1, 1), QStringLiteral("user"), Qt::EditRole));
    EXPECT_FALSE(grid.flags(grid.CellIndex(1, 1)).testFlag(Qt::ItemIsEditable));

    EXPECT_TRUE(grid.setData(grid.CellIndex(1, 2), QStringLiteral("user"), Qt::EditRole));
    EXPECT_EQ(edited, (QList<std::pair<int, int>>{{1, 2}}));

    // The switch for the whole grid also stops cells that have no read-only style of their own,
    // but again only on the user's path through setData.
    grid.SetReadOnly(true);
    EXPECT_FALSE(grid.setData(grid.CellIndex(2, 2), QStringLiteral("user"), Qt::EditRole));
    grid.SetValueRange(GridRange(1, 1), QStringLiteral("program"));
    EXPECT_EQ(grid.GetValueRowCol(1, 1), u"program");
}

TEST_F(GridCoreTest, ModelShowsDataCellsAndHeaders)
{
    // Header texts are stored as ordinary cells in row 0 and column 0. The model leaves them out
    // of its counts and gives them as header data, where section 1 is column 2 and section 2 is
    // row 3.
    grid.SetValueRange(GridRange(0, 2), QStringLiteral("Model"));
    grid.SetValueRange(GridRange(3, 0), QStringLiteral("3"));
    EXPECT_EQ(grid.rowCount(), 5);
    EXPECT_EQ(grid.columnCount(), 3);
    EXPECT_EQ(grid.data(grid.index(0, 0), Qt::DisplayRole).toString(), u"r1c1");
    EXPECT_EQ(grid.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), u"Model");
    EXPECT_EQ(grid.headerData(2, Qt::Vertical, Qt::DisplayRole).toString(), u"3");
}

TEST_F(GridCoreTest, CurrentCellStaysInsideTheGrid)
{
    int row = 0;
    int col = 0;
    EXPECT_FALSE(grid.GetCurrentCell(row, col));
    grid.SetCurrentCell(4, 2);
    ASSERT_TRUE(grid.GetCurrentCell(row, col));
    EXPECT_EQ(row, 4);
    EXPECT_EQ(col, 2);
    // A row inserted above the current cell pushes it from row 4 to row 5, so it stays on the same
    // content.
    grid.InsertRows(1, 1);
    grid.GetCurrentCell(row, col);
    EXPECT_EQ(row, 5);
    // Removing the row of the current cell leaves the grid without one instead of moving to a
    // neighbour. A position outside the grid, as row 9 below, does not set one either.
    grid.RemoveRows(5, 5);
    EXPECT_FALSE(grid.GetCurrentCell(row, col));
    grid.SetCurrentCell(9, 1);
    EXPECT_FALSE(grid.GetCurrentCell(row, col));
}

TEST_F(GridCoreTest, SizesAndHiddenColumns)
{
    grid.SetDefaultColWidth(50);
    grid.SetColWidth(2, 3, 120);
    grid.HideCols(0, 0);
    grid.HideCols(3, 3);
    EXPECT_EQ(grid.GetColWidth(1), 50);
    // Hiding does not touch the stored width, so column 3 still reports 120 and has it again when
    // shown.
    EXPECT_EQ(grid.GetColWidth(3), 120);
    EXPECT_TRUE(grid.IsColHidden(0));
    EXPECT_TRUE(grid.IsColHidden(3));
    grid.HideCols(3, 3, false);
    EXPECT_FALSE(grid.IsColHidden(3));
    grid.SetColCount(2);
    // Column 3 no longer exists here. Reading outside the grid gives an empty text and not an
    // error.
    EXPECT_EQ(grid.GetValueRowCol(1, 3), u"");
}

// The cell given as start is not searched first: the search begins with the one after it, or
// before it when going backward. Row 0, column 0 therefore stands for a search from the very
// beginning.
struct FindCase
{
    const char* text;
    // The flags stand in the order match case, whole cell, backward; an empty list leaves all
    // three off.
    GridFindOptions options;
    int startRow;
    int startCol;
    int foundRow; // 0: not found
    int foundCol;
};

class GridFindTest : public ::testing::TestWithParam<FindCase>
{
};

TEST_P(GridFindTest, FindsInReadingOrder)
{
    GridCore grid;
    grid.SetRowCount(3);
    grid.SetColCount(3);
    grid.SetValueRange(GridRange(1, 2), QStringLiteral("Supply fan"));
    grid.SetValueRange(GridRange(2, 1), QStringLiteral("supply"));
    grid.SetValueRange(GridRange(3, 3), QStringLiteral("Return fan"));
    grid.SetValueRange(GridRange(2, 3), QStringLiteral("hidden fan"));
    // Both texts in column 3 are hidden by this, so a search has to step over them. Going backward
    // from (2, 1) it passes (1, 3) and stops at "Supply fan" in (1, 2).
    grid.HideCols(3, 3);
    GridStyle list;
    list.control = GridControlTabbedComboBox;
    list.choiceList = QStringLiteral("Heating coil\t7\nCooling coil\t8");
    list.value = QStringLiteral("8");
    grid.SetStyleRange(GridRange(3, 1), list);

    const FindCase& c = GetParam();
    // FindText uses these two both ways: they give the start and, on success, take the place
    // found. They are compared only after a hit.
    int row = c.startRow;
    int col = c.startCol;
    const bool found = grid.FindText(QString::fromUtf8(c.text), c.options, row, col);
    EXPECT_EQ(found, c.foundRow != 0);
    if (found) {
        EXPECT_EQ(row, c.foundRow);
        EXPECT_EQ(col, c.foundCol);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GridFindTest,
    ::testing::Values(FindCase{"supply", {}, 0, 0, 1, 2},                // without regard to case
                      FindCase{"supply", {true, false, false}, 0, 0, 2, 1}, // match case
                      FindCase{"supply", {false, true, false}, 0, 0, 2, 1}, // whole cell
                      FindCase{"supply", {}, 1, 2, 2, 1},                // from the cell after
                      FindCase{"supply", {}, 2, 1, 1, 2},                // round past the end
                      FindCase{"supply", {false, false, true}, 2, 1, 1, 2}, // backward
                      FindCase{"cooling", {}, 0, 0, 3, 1},               // the shown text of a list
                      FindCase{"8", {}, 0, 0, 0, 0},                     // not its key
                      FindCase{"hidden", {}, 0, 0, 0, 0}));              // hidden columns are left out

TEST_F(GridCoreTest, TextExportWritesOneLinePerRowWithTabsBetweenTheCells)
{
    grid.SetValueRange(GridRange(0, 2), QStringLiteral("head"));
    // The tab, the carriage return and the line feed each become one space, hence the two spaces
    // before "here". Left as they are, they would read as extra cells and lines.
    grid.SetValueRange(GridRange(2, 2), QStringLiteral("two\tlines\r\nhere"));
    // An empty cell still takes its place, so row 3 ends with a tab before the line break and the
    // columns stay aligned.
    grid.SetValueRange(GridRange(3, 3), QString());

    EXPECT_EQ(grid.ExportText(GridRange(0, 1, 3, 3)),
              QStringLiteral("\thead\t\nr1c1\tr1c2\tr1c3\nr2c1\ttwo lines  here\tr2c3\nr3c1\tr3c2\t\n"));
    EXPECT_EQ(grid.ExportText(GridRange(5, 3, 9, 8)), QStringLiteral("r5c3\n")) << "clipped to the grid";
}

TEST_F(GridCoreTest, ReplaceChangesOnlyCellsTheUserCouldEdit)
{
    GridStyle staticText;
    staticText.control = GridControlStatic;
    grid.SetStyleRange(GridRange(1, 1), staticText);
    GridStyle readOnly;
    readOnly.readOnly = true;
    grid.SetStyleRange(GridRange(2, 1), readOnly);

    // Case is ignored, so "C1" matches in all five rows of column 1. The static cell in row 1 and
    // the read-only cell in row 2 are passed over, which leaves 3.
    EXPECT_EQ(grid.ReplaceAll(QStringLiteral("C1"), QStringLiteral("-A"), {}), 3);
    EXPECT_EQ(grid.GetValueRowCol(1, 1), u"r1c1");
    EXPECT_EQ(grid.GetValueRowCol(2, 1), u"r2c1");
    EXPECT_EQ(grid.GetValueRowCol(3, 1), u"r3-A");

    // With the whole-cell flag on, "r4" is refused because it is only part of "r4c2", while "R4C2"
    // matches all of it apart from case.
    const GridFindOptions whole{false, true, false};
    EXPECT_FALSE(grid.ReplaceInCell(4, 2, QStringLiteral("r4"), QStringLiteral("x"), whole));
    EXPECT_TRUE(grid.ReplaceInCell(4, 2, QStringLiteral("R4C2"), QStringLiteral("x"), whole));
    EXPECT_EQ(grid.GetValueRowCol(4, 2), u"x");
}

TEST(GridCellControl, ListsAndCheckBoxesShowTheirValues)
{
    GridCore grid;
    grid.SetRowCount(1);
    grid.SetColCount(3);
    GridStyle tabbed;
    tabbed.control = GridControlTabbedComboBox;
    // The line break at the end adds no empty third choice, as the list of texts below shows.
    tabbed.choiceList = QStringLiteral("Left\t31\nRight\t32\n");
    tabbed.value = QStringLiteral("32");
    grid.SetStyleRange(GridRange(1, 1), tabbed);
    EXPECT_EQ(grid.GetDisplayText(1, 1), u"Right");
    grid.SetValueRange(GridRange(1, 1), QStringLiteral("-2")); // matches no choice
    EXPECT_EQ(grid.GetDisplayText(1, 1), u"");

    GridStyle check;
    check.control = GridControlCheckBox;
    check.checkedValue = QStringLiteral("93");
    check.uncheckedValue = QStringLiteral("94");
    check.value = QStringLiteral("93");
    grid.SetStyleRange(GridRange(1, 2), check);
    EXPECT_TRUE(GridCheckBoxControl::IsChecked(grid.GetStyleRowCol(1, 2)));
    EXPECT_EQ(grid.GetDisplayText(1, 2), u"");

    // A cast of the pointer gives null for another kind of control, where a cast of the reference
    // would throw, so the check below can end the test cleanly.
    const auto* list = dynamic_cast<const GridComboBoxControl*>(&grid.GetControlRowCol(1, 1));
    ASSERT_NE(list, nullptr);
    const GridStyle style = grid.GetStyleRowCol(1, 1);
    EXPECT_EQ(list->ChoiceTexts(style), (QStringList{"Left", "Right"}));
    // Choices count from 0, and the two calls are each other's reverse: index 0 gives "31", and
    // "32" gives index 1.
    EXPECT_EQ(list->ChoiceValue(style, 0), u"31");
    EXPECT_EQ(list->ChoiceIndex(style, QStringLiteral("32")), 1);
}

TEST(GridCellControl, RegisteredControlsReplaceBuiltInOnes)
{
    // Changes only the text shown. That such a cell cannot be edited comes from the static control
    // it derives from.
    class Picture : public GridStaticControl
    {
    public:
        QString DisplayText(const GridStyle&) const override { return QStringLiteral("picture"); }
    };
    GridCore grid;
    grid.SetRowCount(1);
    grid.SetColCount(1);
    GridStyle style;
    style.control = 59144;
    style.value = QStringLiteral("logo.bmp");
    grid.SetStyleRange(GridRange(1, 1), style);
    // an unknown control edits as text
    EXPECT_EQ(grid.GetControlRowCol(1, 1).Editor(), GridEditor::Text);
    // The cell was given its control number before this call, yet it uses the new control at once:
    // the number is looked up when the cell is read, not when the style is set.
    grid.RegisterControl(59144, std::make_shared<Picture>());
    EXPECT_EQ(grid.GetDisplayText(1, 1), u"picture");
    EXPECT_FALSE(grid.IsCellEditable(1, 1));
}

} // namespace
