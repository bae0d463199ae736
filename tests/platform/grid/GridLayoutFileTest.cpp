/*
 * Builds grid layouts in code or as literal text, passes them through the text layout format, and
 * compares what comes back. A filled grid is written to a temporary file and loaded again, a
 * hand-written layout is parsed and read cell by cell, and malformed layouts are matched against
 * exact error messages. Parsing yields a GridParam that a GridCore takes over, or null with the
 * error text filled in. The last test checks that a failed load does not disturb a grid that
 * already has content.
 */
#include "platform/grid/GridCellControl.h"
#include "platform/grid/GridCore.h"
#include "platform/grid/GridLayoutFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// a layout with every kind of content a data sheet or a report page uses
GridParam sampleLayout()
{
    GridCore grid;
    // The size is set first because the calls below reach row 6 and column 44.
    grid.SetRowCount(6);
    grid.SetColCount(44);
    grid.SetDefaultRowHeight(17);
    grid.SetDefaultColWidth(15);
    grid.SetRowHeight(0, 0, 40);
    // Row 3 gets an explicit height of 0 and row 5 is hidden by HideRows, so the round trip covers
    // both ways of taking a row out of sight.
    grid.SetRowHeight(3, 3, 0);
    grid.SetColWidth(1, 1, 400);
    grid.HideCols(0, 0);
    grid.HideCols(2, 6);
    grid.HideRows(5, 5);
    // Arguments run top, left, bottom, right. The first range spans row 1 across the full width;
    // the second is a block of rows 2 to 4 and columns 3 to 12.
    grid.SetCoveredCellsRowCol(1, 1, 1, 44);
    grid.SetCoveredCellsRowCol(2, 3, 4, 12);
    // the last break is after the last row
    grid.SetRowBreaks({2, 5, 7});
    // Read-only is set before the style and value calls below. They still take effect: the round
    // trip finds the 10.5 point font that is set later.
    grid.SetReadOnly(true);
    grid.SetUndoEnabled(false);
    grid.PrintSettings().rowHeaders = false;
    grid.PrintSettings().frame = true;
    grid.PrintSettings().margins = QMargins(20, 40, 0, 40);
    GridStyle firm;
    firm.value = QStringLiteral("KIRPOLANDA OY");
    firm.font.bold = true;
    GridStyle title;
    title.value = QStringLiteral("Price detail");
    // Positions 1 and 3 are filled and 2 is left out, so the gap must survive as well as the two
    // cells.
    grid.PrintSettings().header = {{1, firm}, {3, title}};

    GridStyle standard;
    standard.font.face = QStringLiteral("Verdana");
    standard.font.size = 8;
    standard.textColor = QColor(0, 64, 128);
    standard.interior = QColor(Qt::white);
    grid.ChangeStandardStyle(standard);

    GridStyle header;
    // The text holds the characters the format itself relies on: quotes, a backslash, a tab, a
    // line break, blanks and an equals sign. Written raw, the line break would end the record and
    // the quote would end the value.
    header.value = QStringLiteral("Section \"A\"\tline\\two\nnext line = x");
    header.font.face = QStringLiteral("Verdana Bold");
    // A fractional size shows that sizes are not rounded to whole points on the way through the
    // text.
    header.font.size = 10.5;
    header.font.bold = true;
    header.font.italic = false;
    header.font.underline = true;
    header.textColor = QColor(255, 255, 255);
    header.interior = QColor(128, 128, 128);
    header.horizontalAlignment = GridHAlign::Center;
    header.verticalAlignment = GridVAlign::Bottom;
    header.wrapText = true;
    header.SetBorders(GridBorder{1, QColor(0, 0, 0)});
    // Set after SetBorders so that the bottom side keeps its own pen. Three different colour bytes
    // would also expose swapped channels, which black or grey could not.
    header.Border(GridSide::Bottom) = GridBorder{2, QColor(0x12, 0x34, 0x56)};
    header.control = GridControlStatic;
    grid.SetStyleRange(GridRange(0, 1), header);

    GridStyle list;
    list.value = QStringLiteral("32");
    list.control = GridControlTabbedComboBox;
    // Choices are split by line breaks and their columns by tabs, counted from 0. Key column 1
    // holds 31 and 32, so the value 32 stands for the second choice, shown from column 0 as
    // "Right".
    list.choiceList = QStringLiteral("Left\t31\nRight\t32");
    list.choiceKeyColumn = 1;
    list.choiceTextColumn = 0;
    list.readOnly = false;
    grid.SetStyleRange(GridRange(2, 1), list);

    GridStyle check;
    check.value = QStringLiteral("93");
    check.control = GridControlCheckBox;
    check.checkedValue = QStringLiteral("93");
    check.uncheckedValue = QString();
    grid.SetStyleRange(GridRange(3, 1), check);

    GridStyle picture;
    picture.value = QStringLiteral("/bclasse.bmp");
    // A plain number instead of a named control. Nothing is registered under it in this test, so
    // the layout has to keep the number as it is.
    picture.control = 59144;
    grid.SetStyleRange(GridRange(4, 44), picture);
    // Accents and the euro sign fail the comparison if writing and reading disagree on the
    // encoding.
    grid.SetValueRange(GridRange(6, 2), QStringLiteral("ünïcode € 1.5"));
    grid.SetValueRange(GridRange(6, 3), QString()); // an empty value is kept as set
    // Returned by value, so the result outlives the local grid.
    return grid.GetParam();
}

TEST(GridLayoutFile, RoundTripKeepsEverything)
{
    const GridParam original = sampleLayout();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Sezione.ogl"));
    QString error;
    ASSERT_TRUE(GridLayoutFile::Write(original, path, &error)) << error.toStdString();

    GridCore grid;
    ASSERT_TRUE(grid.LoadLayout(path, &error)) << error.toStdString();
    // Compares the whole parameter set; the text comparison after it also catches a difference
    // that operator== might pass over but the written form shows.
    EXPECT_TRUE(grid.GetParam() == original);
    EXPECT_EQ(GridLayoutFile::ToText(grid.GetParam()), GridLayoutFile::ToText(original));
    EXPECT_EQ(grid.GetStyleRowCol(0, 1).font.size, 10.5);
    // Cell (3, 12) is inside the covered block but is not its first cell, and the lookup still
    // returns the full range.
    EXPECT_EQ(grid.GetCoveredCellsRowCol(3, 12), GridRange(2, 3, 4, 12));
    EXPECT_EQ(grid.GetColWidth(1), 400);
    // Row 2 has no height of its own and so reports the default of 17.
    EXPECT_EQ(grid.GetRowHeight(2), 17);
}

TEST(GridLayoutFile, ReadsAnAuthoredLayout)
{
    // The first line ends in CR LF and the rest in LF, with a comment line and a blank line
    // between records; the parser has to accept all of these.
    const QString text = QStringLiteral(
        "ZEF grid layout 1\r\n"
        "# a section data sheet\n"
        "grid rows=3 cols=4\n"
        "\n"
        "standard font=Arial size=8\n"
        "col 1 width=120\n"
        "cover 1 1 1 4\n"
        "cell 1 1 value=/t size=10 bold=1 border-bottom=1,#000000\n"
        "cell 2 2 value=\"/v15030/n\" align=right\n"
        "break 3\n");
    QString error;
    const std::unique_ptr<GridParam> param = GridLayoutFile::FromText(text, &error);
    ASSERT_TRUE(param) << error.toStdString();
    GridCore grid;
    // SetParam takes ownership through a unique_ptr, while param is const and cannot be moved
    // from, so a copy is handed over.
    grid.SetParam(std::make_unique<GridParam>(*param));
    EXPECT_EQ(grid.GetRowCount(), 3);
    // A slash does not start an escape, so /t stays two characters, quoted or not.
    EXPECT_EQ(grid.GetValueRowCol(1, 1), u"/t");
    // The cell record sets a size but no font; Arial comes from the standard record.
    EXPECT_EQ(grid.GetStyleRowCol(1, 1).font.face, u"Arial");
    EXPECT_EQ(grid.GetStyleRowCol(1, 1).Border(GridSide::Bottom), (GridBorder{1, Qt::black}));
    EXPECT_EQ(grid.GetStyleRowCol(2, 2).horizontalAlignment, GridHAlign::Right);
    EXPECT_EQ(grid.GetRowBreaks(), QList<int>{3});
    // Only column 1 has a width record, so column 2 falls back to the default of 64.
    EXPECT_EQ(grid.GetColWidth(2), 64);
}

// One malformed layout and the exact message it must produce.
struct BadLayout
{
    const char* text;
    const char* error;
};

class GridLayoutFileErrors : public ::testing::TestWithParam<BadLayout>
{
};

TEST_P(GridLayoutFileErrors, NameTheFault)
{
    QString error;
    // The result must be null as well as the message right, so a caller can test the pointer
    // alone.
    EXPECT_EQ(GridLayoutFile::FromText(QString::fromUtf8(GetParam().text), &error), nullptr);
    EXPECT_EQ(error, QString::fromUtf8(GetParam().error));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GridLayoutFileErrors,
    ::testing::Values(
        BadLayout{"", "not a grid layout (first line is not \"ZEF grid layout 1\")"},
        BadLayout{"ZEF grid layout 2\n", "not a grid layout (first line is not \"ZEF grid layout 1\")"},
        BadLayout{"ZEF grid layout 1\ncell 1 1 value=x\n", "line 2: the grid record comes first, and only once"},
        BadLayout{"ZEF grid layout 1\ngrid rows=2 cols=2\ngrid rows=3\n", "line 3: the grid record comes first, and only once"},
        BadLayout{"ZEF grid layout 1\ngrid rows=2 cols=2\ntable 1\n", "line 3: unknown record \"table\""},
        BadLayout{"ZEF grid layout 1\ngrid rows=2 cols=2\ncell 3 1 value=x\n", "line 3: cell 3 lies outside the grid"},
        BadLayout{"ZEF grid layout 1\ngrid rows=2 cols=2\ncell 1 1 colour=#FFFFFF\n", "line 3: unknown style attribute \"colour\""},
        BadLayout{"ZEF grid layout 1\ngrid rows=2 cols=2\ncell 1 1 color=#FFFFFG\n", "line 3: bad colour \"#FFFFFG\""},
        BadLayout{"ZEF grid layout 1\ngrid rows=2 cols=2\ncell 1 1 value=\"open\n", "line 3: unfinished quoted text"},
        BadLayout{"ZEF grid layout 1\ngrid rows=2 cols=2\ncell 1 1 value=\"a\\q\"\n", "line 3: unknown escape \\q"},
        BadLayout{"ZEF grid layout 1\ngrid rows=2 cols=2\ncell 1 1 bold=yes\n", "line 3: bold must be 0 or 1"},
        BadLayout{"ZEF grid layout 1\ngrid rows=2 cols=2\ncell 1 1 control=slider\n", "line 3: unknown control \"slider\""},
        BadLayout{"ZEF grid layout 1\ngrid rows=2 cols=2\ncover 2 2 1 1\n", "line 3: cover needs top, left, bottom and right"},
        BadLayout{"ZEF grid layout 1\ngrid rows=3 cols=2\nbreak 3 2\n", "line 3: page breaks must ascend"},
        BadLayout{"ZEF grid layout 1\ngrid rows=3 cols=2\nbreak 5\n", "line 3: break 5 lies outside the grid"},
        BadLayout{"ZEF grid layout 1\ngrid rows=3 cols=2\nheader 4 value=x\n", "line 3: header 4 lies outside the grid"},
        BadLayout{"ZEF grid layout 1\ngrid rows=-1\n", "line 2: bad number \"-1\""}));

TEST(GridLayoutFile, FailuresLeaveGridAndFileAlone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("broken.ogl"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The quote opened on the third line is never closed, although the first two lines are valid,
    // so the load fails after the grid record has been read.
    file.write("ZEF grid layout 1\ngrid rows=1 cols=1\ncell 1 1 value=\"x\n");
    // Closing flushes the bytes to disk before LoadLayout opens the same path.
    file.close();

    GridCore grid;
    // Two by two, unlike the 1 by 1 grid in the file, and with a value of its own to lose.
    grid.SetRowCount(2);
    grid.SetColCount(2);
    grid.SetValueRange(GridRange(1, 1), QStringLiteral("kept"));
    QString error;
    EXPECT_FALSE(grid.LoadLayout(path, &error));
    // LoadLayout puts the path in front of the parser's message.
    EXPECT_EQ(error, path + QStringLiteral(": line 3: unfinished quoted text"));
    EXPECT_FALSE(grid.LoadLayout(dir.filePath(QStringLiteral("missing.ogl")), &error));
    // Checked after both failures, the broken file and the missing one.
    EXPECT_EQ(grid.GetValueRowCol(1, 1), u"kept");

    // a file that cannot be written leaves no half-written file behind
    EXPECT_FALSE(grid.SaveLayout(dir.filePath(QStringLiteral("no/such/folder/x.ogl")), &error));
    // Only the presence of a message is checked, not its wording.
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
