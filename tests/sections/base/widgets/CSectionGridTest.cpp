/*
 * Exercises a section's accessory grid, which has one row per kind, a visible value column and
 * hidden columns for kind, type and lock. The fixture passes generated catalogue rows through the
 * section into the grid and records each change signal with the value the section holds at that
 * moment. Tests then choose values through the model, the mouse and the keyboard and check locks,
 * sizes and signals. A parameterised suite does the same with a sample database in two languages.
 * Wherever rows are loaded, the section is set first, then the grid is set up.
 */
#include "platform/db/CCachedRecordset.h"
#include "platform/db/CDBSessions.h"
#include "platform/db/CDataSource.h"
#include "platform/grid/GridCellControl.h"
#include "platform/grid/GridCore.h"
#include "platform/settings/Profile.h"
#include "sections/base/CBaseSectGrid.h"
#include "sections/base/widgets/CSectionGrid.h"
#include "support/AccessoryCatalogueRow.h"
#include "support/ReviewImages.h"
#include "support/SampleLanguages.h"
#include "support/TestArtefacts.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QSignalSpy>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

CAccessoriADOAccessor Value(int kind, int value, bool isDefault = false)
{
    return AccessoryCatalogueRow(6, kind, value, isDefault);
}

// kinds 1..count with two values each; the first value of kind 1 locks kind 2
QList<CAccessoriADOAccessor> Kinds(int count)
{
    // Kinds(3) gives rows 1 to 3 with the values 10/11, 20/21 and 30/31, each starting on the
    // first, and row 4 as a check box with 900/901. The grid therefore has count + 1 rows.
    QList<CAccessoriADOAccessor> rows;
    for (int kind = 1; kind <= count; ++kind) {
        rows.append(Value(kind, kind * 10, true));
        CAccessoriADOAccessor other = Value(kind, kind * 10 + 1);
        // The lock sits on 11, the value that is not the default, so kind 2 is locked by a later
        // choice and not by the starting one.
        if (kind == 1)
            other.disables = QStringLiteral("2");
        rows.append(other);
    }
    CAccessoriADOAccessor box = Value(count + 1, 900, true);
    // A kindType of 1 makes the row a check box, and check tells which value stands for which
    // state: 900 for clear, the default, and 901 for ticked.
    box.kindType = 1;
    box.check = 0;
    rows.append(box);
    CAccessoriADOAccessor ticked = Value(count + 1, 901);
    ticked.kindType = 1;
    ticked.check = 1;
    rows.append(ticked);
    return rows;
}

// The section's record of a kind as the parent saw it when told of a choice.
struct ChoiceSeen
{
    int row;
    int col;
    int sectionValue;
};

class SectionGridTest : public testing::Test
{
protected:
    // A test that reads seen must call this once. Each call adds another connection, so after a
    // second call one choice would be recorded twice.
    void Load(int kinds)
    {
        grid.SetSection(&section);
        grid.SetupGrid(400);
        grid.Rows().LoadAccessoryRows(section.LoadAccessoryCatalogue(Kinds(kinds)));
        // Connected after the rows are loaded, so a first Load records no signals from the loading
        // itself. The section is read inside the handler, which shows whether it was updated
        // before the signal went out.
        QObject::connect(&grid, &CSectionGrid::gridValueChanged, [this](int row, int col) {
            seen.append({row, col, section.GetAccessoryValue(grid.Rows().GetRow(row).kind.kind)});
        });
    }

    // The order of these members matters: the section outlives the grid that uses it, and the grid
    // is destroyed before its parent, which would otherwise delete it as a child.
    CBaseSectGrid section{6};
    QWidget parent;
    CSectionGrid grid{&parent};
    QList<ChoiceSeen> seen;
};

} // namespace

TEST_F(SectionGridTest, AnEmptyCatalogueHidesTheGrid)
{
    // No rows are loaded here, so the grid must stay hidden even though its parent is shown.
    grid.SetSection(&section);
    grid.SetupGrid(400);
    parent.show();
    EXPECT_EQ(grid.Grid().GetRowCount(), 0);
    EXPECT_FALSE(grid.isVisible());
}

TEST_F(SectionGridTest, TwentyRowsStopAtTheHeightCap)
{
    // 19 kinds and the check box make 20 rows.
    Load(19);
    parent.show();
    ASSERT_EQ(grid.Grid().GetRowCount(), 20);
    EXPECT_TRUE(grid.isVisible());
    EXPECT_EQ(grid.height(), CSectionGrid::kMaxHeight) << "not 40 + 20 x 20 + 4 = 444";
    // The scroll bar gets its place when pending layout events run, so they are processed before
    // it is checked.
    QApplication::processEvents();
    EXPECT_TRUE(grid.verticalScrollBar()->isVisible());
    // The grid's columns count from 1 and the view's from 0, hence the - 1 here and in the loop
    // below.
    EXPECT_EQ(grid.columnWidth(CSectionGrid::ValueColumn - 1), 400);
    EXPECT_EQ(grid.viewport()->width(), 400) << "the value column whole beside the scroll bar";
    for (int col = CSectionGrid::KindColumn; col <= CSectionGrid::SpareColumn; ++col)
        EXPECT_TRUE(grid.isColumnHidden(col - 1)) << col;

    // Loading fewer rows shrinks the grid again: two kinds and the check box make 3 rows, and 40 +
    // 60 + 4 = 104.
    Load(2);
    EXPECT_EQ(grid.height(), 40 + 3 * 20 + 4);
}

// The value column grows past the width asked to the longest choice of any row, also one not
// chosen, as a changed row shows it in bold; the window holds the column whole.
TEST_F(SectionGridTest, TheValueColumnHoldsEveryChoiceWhole)
{
    SampleLanguages languages{QStringLiteral("English"), QStringLiteral("English")};
    ASSERT_TRUE(languages.ready()) << qPrintable(languages.problem());
    const QString longest = QStringLiteral("No recirculation damper actuator of a much longer name (sample)");
    ASSERT_TRUE(languages.AddText(QStringLiteral("English"), 500021, longest));  // kind 2's other value
    Load(3);
    parent.show();
    QApplication::processEvents();

    GridStyle bold = grid.Grid().GetStyleRowCol(2, CSectionGrid::ValueColumn);
    bold.font.bold = true;
    const int needed = GridCellTextWidth(grid.viewport(), bold, longest);
    // Guards the test itself: if the text fitted into 400, the checks below would pass without the
    // column having grown.
    ASSERT_GT(needed, 400);
    const QRect cell = grid.visualRect(grid.Grid().CellIndex(2, CSectionGrid::ValueColumn));
    EXPECT_GE(cell.width(), needed);
    // QRect::right() is the last pixel inside the cell, so the viewport must be one wider than
    // that.
    EXPECT_GE(grid.viewport()->width(), cell.right() + 1) << "the window holds the column";
}

TEST_F(SectionGridTest, RowsShowKindsValuesAndLocks)
{
    Load(3);
    const GridCore& cells = grid.Grid();
    EXPECT_EQ(cells.GetValueRowCol(1, CSectionGrid::ValueColumn), u"10");
    EXPECT_EQ(cells.GetValueRowCol(2, CSectionGrid::KindColumn), u"2");
    EXPECT_EQ(cells.GetValueRowCol(4, CSectionGrid::KindTypeColumn), u"1");
    EXPECT_EQ(cells.GetValueRowCol(1, CSectionGrid::LockColumn), u"0");
    EXPECT_EQ(cells.GetStyleRowCol(1, 1).control, GridControlTabbedComboBox);
    EXPECT_EQ(cells.GetStyleRowCol(4, 1).control, GridControlCheckBox);
    EXPECT_EQ(cells.GetStyleRowCol(4, 1).checkedValue, u"901");
    EXPECT_EQ(cells.GetStyleRowCol(1, 1).font.face, u"Verdana");
    // Bold is an optional style setting, and one that is not set counts as not bold.
    EXPECT_FALSE(cells.GetStyleRowCol(1, 1).font.bold.value_or(false));
    EXPECT_EQ(grid.CellTipText(1, 1), cells.GetDisplayText(1, 1));
}

// The user's choice reaches the section before the parent is told, once per choice; a choice
// that locks another row greys it and makes it read-only.
TEST_F(SectionGridTest, AChoiceLocksAndTellsTheParentOnce)
{
    Load(3);
    GridCore& cells = grid.Grid();
    // The model takes the value's number as text, not the words shown in the cell.
    ASSERT_TRUE(cells.setData(cells.CellIndex(1, 1), QStringLiteral("11"), Qt::EditRole));
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].row, 1);
    EXPECT_EQ(seen[0].col, 1);
    EXPECT_EQ(seen[0].sectionValue, 11);
    EXPECT_TRUE(cells.GetStyleRowCol(1, 1).font.bold.value_or(false)) << "differs from its default";
    EXPECT_EQ(cells.GetValueRowCol(2, CSectionGrid::LockColumn), u"1");
    EXPECT_EQ(cells.GetStyleRowCol(2, 1).textColor, QColor(192, 192, 192));
    EXPECT_FALSE(cells.IsCellEditable(2, 1));
    // A locked row refuses the edit in the model too: the section keeps the default 20 and no
    // second signal is sent.
    EXPECT_FALSE(cells.setData(cells.CellIndex(2, 1), QStringLiteral("21"), Qt::EditRole));
    EXPECT_EQ(section.GetAccessoryValue(2), 20);
    EXPECT_EQ(seen.size(), 1);
}

TEST_F(SectionGridTest, ACheckBoxClickIsReportedWithColumnZero)
{
    Load(3);
    parent.resize(420, 200);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    // The cell has a usable position only once the window is laid out, hence the wait above. The
    // box starts on 900, so one click must give 901.
    const QRect cell = grid.visualRect(grid.Grid().CellIndex(4, 1));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].row, 4);
    EXPECT_EQ(seen[0].col, 0);
    EXPECT_EQ(seen[0].sectionValue, 901);
}

// From the keyboard: F2 opens the row's list, an arrow key chooses the next value.
TEST_F(SectionGridTest, AValueIsChosenWithTheKeyboard)
{
    Load(3);
    parent.resize(420, 200);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    grid.setFocus();
    grid.setCurrentIndex(grid.Grid().CellIndex(3, 1));
    QTest::keyClick(&grid, Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    // If no editor had opened, the focus would still be on the grid and the next key would just
    // move the current cell.
    ASSERT_NE(editor, &grid) << "the list opened";
    // Moves from 30 to 31. The choice counts at once, without Enter or leaving the cell.
    QTest::keyClick(editor, Qt::Key_Down);
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].row, 3);
    EXPECT_EQ(seen[0].sectionValue, 31);
}

TEST_F(SectionGridTest, AHeaderDoubleClickDoesNotSort)
{
    Load(3);
    // The 9 marks row 1, as the other rows hold the kinds 2 to 4, so a sort that moved the row
    // would show.
    grid.Grid().SetValueRange(GridRange(1, CSectionGrid::KindColumn), QStringLiteral("9"));
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    QTest::mouseDClick(grid.horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_EQ(grid.Grid().GetValueRowCol(1, CSectionGrid::KindColumn), u"9");
}

namespace {

// The fan of the sample catalogue in each language: its accessory grid as the form shows it.
struct FanGridCase
{
    const char* language;
    const char* boxLabel; // the inlet diaphragm's check box
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FanGridCase. Failures then name the language instead of listing raw bytes.
void PrintTo(const FanGridCase& value, std::ostream* out)
{
    *out << value.language;
}

class SampleFanGrid : public testing::TestWithParam<FanGridCase>
{
};

} // namespace

TEST_P(SampleFanGrid, ShowsTheCataloguesKindsAndFollowsTheirLists)
{
    const QString language = QString::fromLatin1(GetParam().language);
    SampleLanguages languages{language, language};
    ASSERT_TRUE(languages.ready()) << qPrintable(languages.problem());
    // Each of these three is opened from the one before it, so the order of declaration also
    // closes them in reverse.
    CDataSource source;
    CDBMacchine catalogue;
    CCachedRecordset accessories;
    const DbConnectionSettings settings = DbConnectionSettings::fromProfile(
        platform::profile(), QDir(languages.folder().filePath(QStringLiteral("archivi"))).path());
    ASSERT_TRUE(OpenDatabase(QStringLiteral("macchine"), source, settings));
    ASSERT_TRUE(catalogue.Open(source));
    ASSERT_TRUE(accessories.Open(catalogue, CAccessoriADOAccessor::CatalogueQuery()));

    CBaseSectGrid fan(21);
    fan.SetNameText(10400);
    QWidget form;
    CSectionGrid grid(&form);
    grid.SetSection(&fan);
    grid.SetupGrid(400);
    grid.Rows().LoadAccessoryRows(accessories);
    // Slightly higher than the grid's cap, so that the grid fits into the form whole.
    form.resize(420, CSectionGrid::kMaxHeight + 10);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    // Rows are looked up by kind because their position depends on the catalogue. Grid rows count
    // from 1, so a positive result means the kind was found.
    const int typeRow = grid.Rows().FindKindRow(298);
    const int boxRow = grid.Rows().FindKindRow(296);
    ASSERT_GT(typeRow, 0);
    ASSERT_GT(boxRow, 0);
    EXPECT_EQ(grid.Grid().GetStyleRowCol(typeRow, 1).font.size, 7.0) << "a fan's cells are small";
    // In the choice list a value stands between a tab and a line end. Searching with both keeps
    // 828 from matching inside a longer number such as 8281.
    EXPECT_TRUE(grid.Grid().GetStyleRowCol(typeRow, 1).choiceList->contains(u"\t828\n"));
    EXPECT_EQ(grid.CellTipText(boxRow, 1), QString::fromUtf8(GetParam().boxLabel));

    // Created after loading, so it counts just the two choices made below.
    QSignalSpy told(&grid, &CSectionGrid::gridValueChanged);
    GridCore& cells = grid.Grid();
    ASSERT_TRUE(cells.setData(cells.CellIndex(typeRow, 1), QStringLiteral("828"), Qt::EditRole));
    // Choosing 828 in the row of kind 298 locks the row of kind 296, and choosing 9016 further
    // down must undo that.
    EXPECT_FALSE(grid.IsAccessoryRowFree(296)) << "a bare fan has no inlet diaphragm";
    grid.scrollToBottom();
    QApplication::processEvents();
    SaveImageForReview(grid.grab().toImage(), QStringLiteral("section-grid-fan-%1").arg(language));
    grid.grab().save(TestArtefactPath(QStringLiteral("section-grid-fan-%1.png").arg(language)));

    ASSERT_TRUE(cells.setData(cells.CellIndex(typeRow, 1), QStringLiteral("9016"), Qt::EditRole));
    EXPECT_TRUE(grid.IsAccessoryRowFree(296)) << "the complete section frees it again";
    EXPECT_EQ(told.count(), 2);
}

INSTANTIATE_TEST_SUITE_P(Languages, SampleFanGrid, testing::Values(FanGridCase{"English", "Inlet diaphragm (sample)"},
                                         FanGridCase{"Italiano", "Boccaglio in aspirazione (esempio)"}));
