/*
 * Drives a CGenGridWnd as a user would, with header double clicks, keys and mouse events, and
 * checks the result in the GridCore that the window shows. TestGrid opens up the double-click
 * handler and records what the window reports through its virtual methods. Tests first fill a grid
 * of two columns, row number and key, and then sort, search, edit or resize it. Grid cells count
 * from 1, with row 0 and column 0 as headers, while Qt's view and header sections count from 0
 * without them. Tests that click need the window sized and shown first.
 */
#include "platform/grid/GridCellControl.h"
#include "platform/grid/GridCore.h"
#include "platform/grid/GridLongOperation.h"
#include "platform/grid/widgets/CGenGridWnd.h"
#include "platform/grid/widgets/GridFindDialog.h"
#include "platform/messages/MessageBox.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMouseEvent>
#include <QStatusBar>
#include <gtest/gtest.h>

namespace {

// Lists each reported cell in call order, so a test can check both which cells were reported and
// how often.
class TestGrid : public CGenGridWnd
{
public:
    using CGenGridWnd::OnLButtonDblClkRowCol;

    QList<std::pair<int, int>> modified;
    QList<std::pair<int, int>> clicked;
    // No row has the number -1, so the style override below changes nothing until a test sets a
    // row.
    int boldRow = -1;

protected:
    void OnModifyCell(int row, int col) override { modified.append({row, col}); }
    void OnClickedButtonRowCol(int row, int col) override { clicked.append({row, col}); }
    // The style comes in already composed and is changed in place; a field left alone keeps what
    // the layers below gave it.
    void GetStyleRowCol(int row, int, GridStyle& style) const override
    {
        if (row == boldRow)
            style.font.bold = true;
    }
};

// Installs itself for its own lifetime: the constructor keeps the indicator it displaces and the
// destructor puts that one back. Two of them must therefore end in the reverse order of their
// creation, which block scope gives.
class RecordingIndicator : public GridLongOperation::Indicator
{
public:
    explicit RecordingIndicator(bool cancel) : m_cancel(cancel)
    {
        m_previous = GridLongOperation::SetIndicator(this);
    }
    ~RecordingIndicator() override { GridLongOperation::SetIndicator(m_previous); }
    void ShowStatusText(const QString& text) override { texts.append(text); }
    // The answer is fixed from the start, so a cancelling indicator stops an operation at the
    // first time it asks.
    bool IsCancelRequested() override { return m_cancel; }
    QStringList texts;

private:
    bool m_cancel;
    Indicator* m_previous;
};

// Reads the data rows only; the header in row 0 is left out.
QStringList column(const GridCore& grid, int col)
{
    QStringList texts;
    for (int row = 1; row <= grid.GetRowCount(); ++row)
        texts << grid.GetValueRowCol(row, col);
    return texts;
}

// Column 1 gets the row's original number, so after a sort it tells where each row came from. Rows
// count from 1 and the list from 0, hence keys[row - 1].
void fill(GridCore& grid, const QStringList& keys)
{
    grid.SetRowCount(int(keys.size()));
    grid.SetColCount(2);
    for (int row = 1; row <= keys.size(); ++row) {
        grid.SetValueRange(GridRange(row, 1), QString::number(row));
        grid.SetValueRange(GridRange(row, 2), keys[row - 1]);
    }
}

// sendEvent delivers the key before it returns, so the next line of a test can already check the
// effect.
void sendKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &press);
}

// The cell's rectangle is in viewport coordinates, and an item view takes its mouse events through
// the viewport, so both events go there and not to the grid widget. The cell must be laid out and
// visible for its centre to be a usable point.
void click(CGenGridWnd& grid, int row, int col)
{
    const QPoint at = grid.visualRect(grid.Grid().CellIndex(row, col)).center();
    const QPointF global = grid.viewport()->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &press);
    // Qt gives the buttons still held after the event, so a release names the left button as its
    // cause but none as held.
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &release);
}

struct SortCase
{
    QStringList keys;
    QStringList sorted;
};

class CGenGridWndSort : public ::testing::TestWithParam<SortCase>
{
};

TEST_P(CGenGridWndSort, HeaderDoubleClickSortsTheRowsByThatColumn)
{
    TestGrid grid;
    fill(grid.Grid(), GetParam().keys);
    // Header sections leave out the grid's column 0 and start at 0, so section 1 is grid column 2.
    emit grid.horizontalHeader()->sectionDoubleClicked(1); // column 2
    EXPECT_EQ(column(grid.Grid(), 2), GetParam().sorted);
    // whole rows move: each key keeps its row number beside it
    for (int row = 1; row <= grid.Grid().GetRowCount(); ++row) {
        // indexOf gives the first equal key, so the keys of a case must differ from each other. In
        // the first case "b" stands at index 2, which makes from 3, and column 1 beside it must
        // still read "3".
        const int from = int(GetParam().keys.indexOf(grid.Grid().GetValueRowCol(row, 2))) + 1;
        EXPECT_EQ(grid.Grid().GetValueRowCol(row, 1), QString::number(from));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CGenGridWndSort,
    ::testing::Values(
        // without regard to case: b between A and c
        SortCase{{"c", "A", "b", "B2"}, {"A", "b", "B2", "c"}},
        // characters, not values: ten before nine
        SortCase{{"9", "10", "100"}, {"10", "100", "9"}},
        // blanks pad short texts, so a shorter text sorts first
        SortCase{{"ab!", "ab", "a"}, {"a", "ab", "ab!"}},
        // no data rows
        SortCase{{}, {}}));

TEST(CGenGridWnd, SortKeysAreTheFirstTwelveCharacters)
{
    TestGrid grid;
    // Both long texts begin with the same twelve characters, "abcdefghijkl", and differ only in
    // the fourteenth, so their sort keys are equal.
    fill(grid.Grid(), {"zz", "abcdefghijkl-2", "abcdefghijkl-1", "a"});
    grid.OnLButtonDblClkRowCol(0, 2);
    const QStringList sorted = column(grid.Grid(), 2);
    EXPECT_EQ(sorted.first(), u"a");
    EXPECT_EQ(sorted.last(), u"zz");
    // the two long texts tie: either order is right
    EXPECT_TRUE(sorted.contains(QStringLiteral("abcdefghijkl-1")));
    EXPECT_TRUE(sorted.contains(QStringLiteral("abcdefghijkl-2")));
}

TEST(CGenGridWnd, SortMovesTextsOnlyFromTheFirstSortedRow)
{
    TestGrid grid;
    fill(grid.Grid(), {"Total", "c", "a", "b"});
    GridStyle bold;
    bold.font.bold = true;
    // The bold style is set on the cell that holds "c". After the sort that cell holds "a" and "c"
    // is in row 4, which shows whether the style travelled with the text.
    grid.Grid().SetStyleRange(GridRange(2, 2), bold);
    // Row 1 stays out of the sort. Without this "Total" would move to the end, behind "c".
    grid.SetFirstSortedRow(2);
    grid.OnLButtonDblClkRowCol(0, 2);
    EXPECT_EQ(column(grid.Grid(), 2), (QStringList{"Total", "a", "b", "c"}));
    // the style stays with the position
    EXPECT_EQ(grid.Grid().GetStyleRowCol(2, 2).font.bold, true);
    EXPECT_FALSE(grid.Grid().GetStyleRowCol(4, 2).font.bold.has_value());
    // sorting records no undo, and earlier undo steps no longer apply
    EXPECT_FALSE(grid.Grid().CanUndo());
}

TEST(CGenGridWnd, JoinedCellsAmongTheSortedRowsRefuseTheSort)
{
    TestGrid grid;
    fill(grid.Grid(), {"Silencer", "44", "", "Mixing box"});
    grid.Grid().SetCoveredCellsRowCol(2, 2, 3, 2);  // "44" over two rows
    platform::MessageCapture capture;
    grid.OnLButtonDblClkRowCol(0, 2);
    EXPECT_EQ(column(grid.Grid(), 2), (QStringList{"Silencer", "44", "", "Mixing box"}));
    EXPECT_EQ(capture.texts(), QStringList{QStringLiteral("Rows with joined cells cannot be sorted.")});

    // joined cells above the sorted rows stay where they are, and the rows below sort
    capture.clear();
    // The joined cells take up rows 2 and 3, so a sort from row 4 no longer touches them. Rows 4
    // to 6 then hold "Mixing box", "Fan" and "Coil" and come out in the opposite order.
    grid.SetFirstSortedRow(4);
    grid.Grid().SetRowCount(6);
    grid.Grid().SetValueRange(GridRange(5, 2), QStringLiteral("Fan"));
    grid.Grid().SetValueRange(GridRange(6, 2), QStringLiteral("Coil"));
    grid.OnLButtonDblClkRowCol(0, 2);
    EXPECT_EQ(column(grid.Grid(), 2), (QStringList{"Silencer", "44", "", "Coil", "Fan", "Mixing box"}));
    EXPECT_TRUE(capture.texts().isEmpty());
}

TEST(CGenGridWnd, OtherDoubleClicksDoNothing)
{
    TestGrid grid;
    fill(grid.Grid(), {"c", "a", "b"});
    // The handler returns true for these cells too, so its result does not tell whether a sort
    // took place.
    EXPECT_TRUE(grid.OnLButtonDblClkRowCol(0, 0)); // the corner
    EXPECT_TRUE(grid.OnLButtonDblClkRowCol(2, 2)); // a data cell
    emit grid.verticalHeader()->sectionDoubleClicked(1);
    EXPECT_EQ(column(grid.Grid(), 2), (QStringList{"c", "a", "b"}));
}

TEST(CGenGridWnd, SortShowsItsProgressAndCanBeCancelled)
{
    TestGrid grid;
    fill(grid.Grid(), {"c", "a", "b"});
    {
        // The inner block ends this indicator before the next one is installed, so the second sort
        // runs with a fresh list of texts and no cancel request.
        RecordingIndicator cancelling(true);
        grid.SortByColumn(2);
        EXPECT_EQ(cancelling.texts, (QStringList{"Sorting ...", "Canceled ..."}));
    }
    EXPECT_EQ(column(grid.Grid(), 2), (QStringList{"c", "a", "b"}));

    RecordingIndicator indicator(false);
    grid.SortByColumn(2);
    // A finished sort ends with an empty text, which clears the display, while a cancelled one
    // leaves its last message standing.
    EXPECT_EQ(indicator.texts, (QStringList{"Sorting ...", ""}));
    EXPECT_EQ(column(grid.Grid(), 2), (QStringList{"a", "b", "c"}));
}

TEST(CGenGridWnd, SortTextShowsInTheMainWindowsStatusBar)
{
    QMainWindow main;
    auto* bar = new QStatusBar;
    main.setStatusBar(bar);
    // The main window takes ownership of the status bar and the central widget and deletes them,
    // so neither may be a local object here.
    auto* grid = new TestGrid;
    main.setCentralWidget(grid);
    main.show();
    QApplication::setActiveWindow(&main);
    QStringList shown;
    // Qt also emits this signal when a message is removed, with a null string that compares equal
    // to "". That is the second entry expected below.
    QObject::connect(bar, &QStatusBar::messageChanged,
                     [&shown](const QString& text) { shown.append(text); });
    fill(grid->Grid(), {"b", "a"});
    grid->SortByColumn(2);
    EXPECT_EQ(shown, (QStringList{"Sorting ...", ""}));
}

TEST(CGenGridWnd, InitialUpdateSetsTheStandardFont)
{
    TestGrid grid;
    grid.Initialize();
    EXPECT_EQ(grid.Grid().GetStandardStyle().font.face, u"Arial");
    EXPECT_EQ(grid.Grid().GetStandardStyle().font.size, 8);
}

TEST(CGenGridWnd, AcceleratorsGetKeysFirst)
{
    TestGrid grid;
    fill(grid.Grid(), {"a", "b"});
    grid.resize(300, 200);
    grid.show();
    QAction enter;
    enter.setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    int triggered = 0;
    QObject::connect(&enter, &QAction::triggered, [&triggered] { ++triggered; });
    // The action is added to no widget, so Qt's own shortcut handling cannot trigger it. Each
    // count below comes from the grid matching the key against this table.
    grid.SetAccelerators({&enter});

    grid.setCurrentIndex(grid.Grid().CellIndex(1, 2));
    sendKey(&grid, Qt::Key_Return);
    sendKey(&grid, Qt::Key_Enter); // the number pad's Enter, with its keypad flag
    EXPECT_EQ(triggered, 2);

    // also while a cell is being edited
    grid.edit(grid.Grid().CellIndex(1, 2));
    auto* editor = grid.findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    // The key goes to the editor and not to the grid, so the grid has to catch it on its way to
    // the child widget.
    sendKey(editor, Qt::Key_Return);
    EXPECT_EQ(triggered, 3);
    // a key that is not in the table reaches the grid as before
    sendKey(&grid, Qt::Key_Escape);
    EXPECT_EQ(triggered, 3);
}

TEST(CGenGridWnd, FindCommandOpensTheFindDialog)
{
    TestGrid grid;
    fill(grid.Grid(), {"Supply fan", "Return fan"});
    sendKey(&grid, Qt::Key_F, Qt::ControlModifier);
    auto* dialog = grid.findChild<GridFindDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->IsFindOnly());

    dialog->SetFindText(QStringLiteral("return"));
    // The search ignores case: "return" finds "Return fan" in row 2, and the grid's current cell
    // moves there.
    ASSERT_TRUE(dialog->FindNext());
    EXPECT_EQ(grid.currentIndex(), grid.Grid().CellIndex(2, 2));

    platform::MessageCapture capture;
    dialog->SetFindText(QStringLiteral("heater"));
    EXPECT_FALSE(dialog->FindNext());
    EXPECT_EQ(capture.texts(), QStringList{"Cannot find \"heater\""});
    dialog->close();
}

TEST(CGenGridWnd, ReplaceChangesCellsAsUserEdits)
{
    TestGrid grid;
    fill(grid.Grid(), {"Supply fan", "Return fan"});
    grid.ShowFindDialog(false);
    auto* dialog = grid.findChild<GridFindDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->IsFindOnly());
    dialog->SetFindText(QStringLiteral("fan"));
    dialog->SetReplaceText(QStringLiteral("blower"));
    EXPECT_EQ(dialog->ReplaceAll(), 2);
    EXPECT_EQ(column(grid.Grid(), 2), (QStringList{"Supply blower", "Return blower"}));
    // Every replaced cell is reported through OnModifyCell, one call each and in row order, just
    // as for a typed change.
    EXPECT_EQ(grid.modified, (QList<std::pair<int, int>>{{1, 2}, {2, 2}}));
    // Ctrl+Z takes the last replacement back
    sendKey(&grid, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(grid.Grid().GetValueRowCol(2, 2), u"Return fan");
    dialog->close();
}

TEST(CGenGridWnd, CheckBoxesToggleOnAClick)
{
    TestGrid grid;
    fill(grid.Grid(), {"", ""});
    GridStyle check;
    check.control = GridControlCheckBox;
    check.checkedValue = QStringLiteral("93");
    check.uncheckedValue = QStringLiteral("94");
    check.value = QStringLiteral("94");
    grid.Grid().SetStyleRange(GridRange(1, 2, 2, 2), check);
    // click() aims at the cell's place on screen, so the grid needs a size and must be shown
    // before the first click.
    grid.resize(300, 200);
    grid.show();

    click(grid, 1, 2);
    EXPECT_EQ(grid.Grid().GetValueRowCol(1, 2), u"93");
    EXPECT_EQ(grid.clicked, (QList<std::pair<int, int>>{{1, 2}}));
    // A toggle by mouse is reported as a button click and not as a modified cell.
    EXPECT_TRUE(grid.modified.isEmpty());
    grid.setCurrentIndex(grid.Grid().CellIndex(1, 2));
    sendKey(&grid, Qt::Key_Space);
    EXPECT_EQ(grid.Grid().GetValueRowCol(1, 2), u"94");

    grid.Grid().SetReadOnly(true);
    click(grid, 2, 2);
    EXPECT_EQ(grid.Grid().GetValueRowCol(2, 2), u"94");
}

TEST(CGenGridWnd, ListChoiceReachesTheGridAtOnce)
{
    TestGrid grid;
    fill(grid.Grid(), {"", ""});
    GridStyle list;
    list.control = GridControlTabbedComboBox;
    // Each line is one choice: the text shown, a tab, and the value stored in the cell. The value
    // "31" therefore shows as "Left".
    list.choiceList = QStringLiteral("Left\t31\nRight\t32");
    list.value = QStringLiteral("31");
    grid.Grid().SetStyleRange(GridRange(1, 2), list);
    grid.resize(300, 200);
    grid.show();

    grid.edit(grid.Grid().CellIndex(1, 2));
    auto* combo = grid.findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentText(), u"Left");
    combo->setCurrentIndex(1);
    // Setting the index from code does not emit activated, which Qt keeps for a choice by the
    // user, so the test emits it itself. The cell must change although the editor is still open.
    emit combo->activated(1);
    EXPECT_EQ(grid.Grid().GetValueRowCol(1, 2), u"32");
    EXPECT_EQ(grid.Grid().GetDisplayText(1, 2), u"Right");
    EXPECT_EQ(grid.modified, (QList<std::pair<int, int>>{{1, 2}}));
}

TEST(CGenGridWnd, WindowFollowsTheGridsGeometryAndStyles)
{
    TestGrid grid;
    fill(grid.Grid(), {"a", "b", "c"});
    GridCore& core = grid.Grid();
    core.SetColWidth(1, 1, 40);
    core.SetColWidth(2, 2, 0);
    // Column 0 holds the row headers, so hiding it hides the view's vertical header. In the same
    // way the height of row 0 below sets the height of the horizontal header.
    core.HideCols(0, 0);
    core.SetRowHeight(0, 0, 40);
    core.SetRowHeight(2, 2, 33);
    // Grid rows 1 to 2 and columns 1 to 2 become one span of two by two, which the view holds at
    // its own cell (0, 0).
    core.SetCoveredCellsRowCol(1, 1, 2, 2);
    EXPECT_EQ(grid.columnWidth(0), 40);
    EXPECT_EQ(grid.columnWidth(1), 0);
    EXPECT_TRUE(grid.verticalHeader()->isHidden());
    EXPECT_EQ(grid.horizontalHeader()->height(), 40);
    EXPECT_EQ(grid.rowHeight(1), 33);
    EXPECT_EQ(grid.rowSpan(0, 0), 2);
    EXPECT_EQ(grid.columnSpan(0, 0), 2);

    // The core's composed style must pass through the window's GetStyleRowCol override, and it
    // does so on the next read, with no refresh call between.
    grid.boldRow = 3;
    EXPECT_EQ(core.GetStyleRowCol(3, 1).font.bold, true);

    // The current cell is kept in step both ways: here the core sets it and the view follows, and
    // below the view sets it and the core follows.
    core.SetCurrentCell(3, 2);
    EXPECT_EQ(grid.currentIndex(), core.CellIndex(3, 2));
    grid.setCurrentIndex(core.CellIndex(1, 1));
    int row = 0;
    int col = 0;
    ASSERT_TRUE(core.GetCurrentCell(row, col));
    EXPECT_EQ(std::make_pair(row, col), std::make_pair(1, 1));
}

} // namespace
