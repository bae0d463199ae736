/*
 * Runs a query grid against real SQLite and PostgreSQL databases holding two small text tables.
 * Each test opens a grid on the fixture's data source, runs a query, and then edits, filters or
 * requeries it. Edits go through setData, and a write-back set for a column says which table and
 * key they reach. The fixture's separate session reads the tables directly, so a stored value is
 * confirmed without relying on the grid's own copy.
 */
#include "platform/db/CDBSessions.h"
#include "platform/db/CDataSource.h"
#include "platform/grid/GridQueryCore.h"
#include "platform/grid/widgets/GridQueryWnd.h"
#include "platform/messages/MessageBox.h"
#include "support/TestDatabases.h"

#include <QHeaderView>
#include <gtest/gtest.h>

using platform::MessageCapture;

namespace {

// The select order fixes the grid columns: 1 is the group, 2 the id, 3 the English text, 4 the
// Finnish text. The sort order fixes the rows as ids 100, 101 and 200, which the tests address by
// number.
const QString kJoin = QStringLiteral(
    "SELECT English.IDGRUPPO, English.IDDESCR, English.DESCR, Finnish.DESCR "
    "FROM English LEFT JOIN Finnish ON English.IDDESCR = Finnish.IDDESCR "
    "ORDER BY English.IDGRUPPO, English.IDDESCR");

// Two text tables of the translation database, joined as the language editor shows them.
class GridQueryCoreTest : public testing::TestWithParam<DbEngine>
{
protected:
    void SetUp() override
    {
        // Built anew for each test with the engine under test, so edits made by one test do not
        // carry over to the next.
        databases = std::make_unique<TestDatabases>(GetParam());
        ZEF_REQUIRE_DATABASES(*databases);
        ASSERT_TRUE(databases->createDatabase(QStringLiteral("language")));
        // The filled source serves the session here and later the grids, so both look at the same
        // database.
        ASSERT_TRUE(OpenDatabase(QStringLiteral("language"), source, databases->settings()));
        ASSERT_TRUE(session.Open(source));
        for (const char* table : {"English", "Finnish"}) {
            ASSERT_TRUE(session.ExecuteSQL(
                QStringLiteral("CREATE TABLE %1 (IDGRUPPO INTEGER, IDDESCR INTEGER, DESCR VARCHAR(255))")
                    .arg(QLatin1String(table))));
        }
        const QList<QVariantList> english{{10, 100, "Supply fan"}, {10, 101, "Return fan"}, {20, 200, "Filter"}};
        for (const QVariantList& row : english)
            ASSERT_TRUE(session.ExecuteSQL(QStringLiteral("INSERT INTO English VALUES (?, ?, ?)"), row));
        // Only id 100 has a Finnish text. Ids 101 and 200 come out of the left join with a null in
        // column 4, which the insert case needs.
        ASSERT_TRUE(session.ExecuteSQL(QStringLiteral("INSERT INTO Finnish VALUES (10, 100, 'Tuloilmapuhallin')")));
    }

    QString text(const QString& table, int id)
    {
        CRowset rows;
        EXPECT_TRUE(session.query(QStringLiteral("SELECT DESCR FROM %1 WHERE IDDESCR = ? ORDER BY IDDESCR").arg(table),
                                  {id}, rows));
        return rows.hasRow() ? rows.text(1) : QStringLiteral("<none>");
    }

    // Declared first and so destroyed last, after the session and the source that use its
    // databases.
    std::unique_ptr<TestDatabases> databases;
    CDataSource source;
    CDBLanguage session;
};

INSTANTIATE_TEST_SUITE_P(Engines, GridQueryCoreTest, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         [](const testing::TestParamInfo<DbEngine>& info) {
                             // The engine name becomes part of the test name, so a failure shows
                             // which database it came from.
                             return TestDatabases::engineName(info.param).toStdString();
                         });

TEST_P(GridQueryCoreTest, ShowsTheRowsAndNeverWritesWhenReadOnly)
{
    GridQueryCore grid;
    ASSERT_TRUE(grid.Open(source));
    grid.SetReadOnly(true);
    ASSERT_TRUE(grid.Query(kJoin));
    EXPECT_EQ(grid.GetRowCount(), 3);
    EXPECT_EQ(grid.GetColCount(), 4);
    // Compared in upper case because PostgreSQL folds unquoted names to lower case.
    EXPECT_EQ(grid.GetValueRowCol(0, 2).toUpper(), u"IDDESCR");
    // The lookup ignores case, so one spelling finds the field on both engines.
    EXPECT_EQ(grid.GetFieldCol(QStringLiteral("iddescr")), 2);
    EXPECT_EQ(grid.GetValueRowCol(1, 3), u"Supply fan");
    EXPECT_EQ(grid.GetValueRowCol(1, 4), u"Tuloilmapuhallin");
    EXPECT_EQ(grid.GetValueRowCol(3, 2), u"200");
    // The field value keeps the null of the unmatched join row, which a cell's text could not tell
    // from an empty string.
    EXPECT_TRUE(grid.GetFieldValue(2, 4).isNull()); // no Finnish row
    EXPECT_EQ(grid.GetFieldValue(3, 1).toInt(), 20);

    // Column 3 gets a complete write-back, so the refusal that follows comes from the read-only
    // state and not from a missing target.
    grid.SetWriteBack(3, {QStringLiteral("English"), QStringLiteral("DESCR"), {{QStringLiteral("IDDESCR"), 2}}, {}});
    EXPECT_FALSE(grid.setData(grid.CellIndex(1, 3), QStringLiteral("changed"), Qt::EditRole));
    EXPECT_EQ(text(QStringLiteral("English"), 100), u"Supply fan");
}

TEST_P(GridQueryCoreTest, EditsReachTheTablesBehindTheJoin)
{
    // A window is used here because the end of the test needs its header; the grid is the one the
    // window owns.
    GridQueryWnd window;
    GridQueryCore& grid = window.QueryGrid();
    ASSERT_TRUE(grid.Open(source));
    grid.SetWriteBack(3, {QStringLiteral("English"), QStringLiteral("DESCR"), {{QStringLiteral("IDDESCR"), 2}}, {}});
    // The key pairs a table column with the grid column that supplies its value. The last list
    // names further columns to fill on insert: for row 2 the new record takes IDDESCR 101 from
    // column 2 and IDGRUPPO 10 from column 1.
    grid.SetWriteBack(4, {QStringLiteral("Finnish"), QStringLiteral("DESCR"), {{QStringLiteral("IDDESCR"), 2}},
                          {{QStringLiteral("IDGRUPPO"), 1}}});
    ASSERT_TRUE(grid.Query(kJoin));
    // only the columns with a write-back can be edited
    EXPECT_FALSE(grid.setData(grid.CellIndex(1, 2), QStringLiteral("999"), Qt::EditRole));

    // an existing row is updated, a missing one of the left join inserted
    EXPECT_TRUE(grid.setData(grid.CellIndex(1, 3), QStringLiteral("Supply fan, EC"), Qt::EditRole));
    // Row 2 has no Finnish record yet, so this edit has to insert one.
    EXPECT_TRUE(grid.setData(grid.CellIndex(2, 4), QStringLiteral("Poistoilmapuhallin"), Qt::EditRole));
    EXPECT_EQ(text(QStringLiteral("English"), 100), u"Supply fan, EC");
    // The neighbouring record is unchanged, so the key did limit the update to id 100.
    EXPECT_EQ(text(QStringLiteral("English"), 101), u"Return fan");
    EXPECT_EQ(text(QStringLiteral("Finnish"), 101), u"Poistoilmapuhallin");
    CRowset group;
    ASSERT_TRUE(session.query(QStringLiteral("SELECT IDGRUPPO FROM Finnish WHERE IDDESCR = 101 ORDER BY IDGRUPPO"), {}, group));
    // The group was not typed in; it was copied from grid column 1 during the insert.
    EXPECT_EQ(group.toLong(1), 10);

    // a second edit of the inserted row updates it
    EXPECT_TRUE(grid.setData(grid.CellIndex(2, 4), QStringLiteral("Poistopuhallin"), Qt::EditRole));
    EXPECT_EQ(text(QStringLiteral("Finnish"), 101), u"Poistopuhallin");
    // Requery reads the tables again, so the text seen next is the stored one and not just the
    // edited cell.
    ASSERT_TRUE(grid.Requery());
    EXPECT_EQ(grid.GetValueRowCol(2, 4), u"Poistopuhallin");

    // a header double click does not reorder rows that belong to their records
    emit window.horizontalHeader()->sectionDoubleClicked(2);
    EXPECT_EQ(grid.GetValueRowCol(1, 3), u"Supply fan, EC");
}

TEST_P(GridQueryCoreTest, FailedWritesKeepTheCellAsItWas)
{
    GridQueryCore grid;
    ASSERT_TRUE(grid.Open(source));
    // The column is its own key here, and it is an integer field, so a word cannot be converted.
    grid.SetWriteBack(2, {QStringLiteral("English"), QStringLiteral("IDDESCR"), {{QStringLiteral("IDDESCR"), 2}}, {}});
    // The table does not exist. The query still succeeds, and the fault shows only when a cell is
    // written.
    grid.SetWriteBack(3, {QStringLiteral("Missing"), QStringLiteral("DESCR"), {{QStringLiteral("IDDESCR"), 2}}, {}});
    ASSERT_TRUE(grid.Query(kJoin));

    // Must exist before the failing edits, since the checks below read the messages it collects.
    MessageCapture capture;
    EXPECT_FALSE(grid.setData(grid.CellIndex(1, 2), QStringLiteral("ten"), Qt::EditRole));
    ASSERT_EQ(capture.messages().size(), 1);
    EXPECT_TRUE(capture.texts().first().startsWith(u"\"ten\" is not a valid value"));
    // The rejected text is not left in the cell, so the grid still matches the table.
    EXPECT_EQ(grid.GetValueRowCol(1, 2), u"100");

    // Without clearing, the message of the first edit would satisfy the next check.
    capture.clear();
    // A valid text this time, so the failure comes from the database and not from the conversion.
    EXPECT_FALSE(grid.setData(grid.CellIndex(1, 3), QStringLiteral("lost?"), Qt::EditRole));
    EXPECT_FALSE(capture.messages().isEmpty()); // the database error is shown
    EXPECT_EQ(grid.GetValueRowCol(1, 3), u"Supply fan");

    // a query that fails leaves the rows as they were
    capture.clear();
    EXPECT_FALSE(grid.Query(QStringLiteral("SELECT * FROM Nowhere ORDER BY 1")));
    EXPECT_FALSE(capture.messages().isEmpty());
    EXPECT_EQ(grid.GetRowCount(), 3);
}

TEST_P(GridQueryCoreTest, FilterFindAndRequeryWorkOnTheRows)
{
    GridQueryCore grid;
    ASSERT_TRUE(grid.Open(source));
    ASSERT_TRUE(grid.Query(kJoin));
    // The header text and the zero width are set by hand so that a later requery can be seen to
    // keep them.
    grid.SetValueRange(GridRange(0, 3), QStringLiteral("English text"));
    grid.SetColWidth(1, 1, 0);

    const auto startsWith = [](const QString& prefix) {
        // The prefix is captured by value because the returned filter outlives this call. Records
        // count fields from 0, so value(2) is grid column 3, the English text.
        return [prefix](const QVariantList& record) {
            return record.value(2).toString().startsWith(prefix, Qt::CaseInsensitive);
        };
    };
    grid.SetFilter(startsWith(QStringLiteral("s")));
    EXPECT_EQ(grid.GetRowCount(), 1);
    EXPECT_EQ(grid.GetValueRowCol(1, 3), u"Supply fan");
    // A null filter brings all three rows back without running the query again.
    grid.SetFilter(nullptr);
    EXPECT_EQ(grid.GetRowCount(), 3);
    // The result is a grid row counted from 1: id 200 is in the third record, so 3. No match gives
    // 0, which is the header row and so cannot be mistaken for a record.
    EXPECT_EQ(grid.FindRecord([](const QVariantList& r) { return r.value(1).toInt() == 200; }), 3);
    EXPECT_EQ(grid.FindRecord(startsWith(QStringLiteral("x"))), 0);

    // a row added elsewhere shows after a requery; the filter, headers and sizes stay
    grid.SetFilter(startsWith(QStringLiteral("r")));
    ASSERT_TRUE(session.ExecuteSQL(QStringLiteral("INSERT INTO English VALUES (20, 201, 'Return damper')")));
    ASSERT_TRUE(grid.Requery());
    // "Return fan" and the new "Return damper" pass the filter. The new one is in group 20 and so
    // sorts second.
    EXPECT_EQ(grid.GetRowCount(), 2);
    EXPECT_EQ(grid.GetValueRowCol(2, 3), u"Return damper");
    EXPECT_EQ(grid.GetValueRowCol(0, 3), u"English text");
    EXPECT_EQ(grid.GetColWidth(1), 0);

    // another query starts anew: its own headers, no filter
    ASSERT_TRUE(grid.Query(QStringLiteral("SELECT IDDESCR, DESCR FROM Finnish ORDER BY IDDESCR")));
    // The old filter would drop this row: it looks at a third field, which this two-column query
    // does not have. A count of 1 therefore shows that the filter is gone.
    EXPECT_EQ(grid.GetRowCount(), 1);
    EXPECT_EQ(grid.GetColCount(), 2);
    EXPECT_EQ(grid.GetValueRowCol(0, 2).toUpper(), u"DESCR");
}

} // namespace
