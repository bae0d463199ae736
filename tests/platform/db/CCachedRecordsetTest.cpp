/*
 * Checks how a cached recordset moves, filters, searches and copies rows while keeping a bound
 * record in step. The fixture opens a SQLite database, a session and a five-row table, then opens
 * the recordset and binds one record to it. The tests watch that record to see which row is
 * current, since a successful move refills it and running off the end leaves it as it was. Filter,
 * index and position are shared state of the one recordset, so the order of calls within a test
 * matters.
 */
#include "platform/db/CCachedRecordset.h"
#include "platform/db/CDBCmdBase.h"
#include "platform/db/CDataSource.h"
#include "platform/db/ResultCodes.h"
#include "platform/messages/MessageBox.h"
#include "support/TestDatabases.h"

#include <gtest/gtest.h>

namespace {

struct BlockRecord
{
    void Bind(const CRowset& row)
    {
        // Columns are numbered from 1, in table order because the query selects everything.
        id = row.toLong(1);
        name = row.text(2);
        // Counts the refills, so a test can tell an untouched record from one refilled with the
        // same row.
        ++binds;
    }
    qint32 id = 0;
    QString name;
    int binds = 0;
};

// FILEDWG-like rows: (1, 'PORTA'), (2, 'porta'), (3, 'MOTORE'), (4, NULL), (5, 'PORTA')
class CCachedRecordsetTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Each step needs the one before it, and a fatal failure here keeps the test body from
        // running.
        ASSERT_TRUE(databases.ready());
        ASSERT_TRUE(databases.createDatabase(QStringLiteral("macchine")));
        ASSERT_TRUE(OpenDatabase(QStringLiteral("macchine"), source, databases.settings()));
        ASSERT_TRUE(session.Open(source));
        ASSERT_TRUE(session.ExecuteSQL(QStringLiteral("CREATE TABLE BLOCCHI (ID INTEGER, NOME VARCHAR(30))")));
        ASSERT_TRUE(session.ExecuteSQL(
            QStringLiteral("INSERT INTO BLOCCHI VALUES (1, 'PORTA'), (2, 'porta'), (3, 'MOTORE'), (4, NULL), (5, 'PORTA')")));
        // ORDER BY fixes the row order, on which the expected ids in the tests rely.
        ASSERT_TRUE(rs.Open(session, QStringLiteral("SELECT * FROM BLOCCHI ORDER BY ID")));
        rs.Bind(record);
    }

    TestDatabases databases{DbEngine::SQLite};
    CDataSource source;
    CDBCmdBase session;
    CCachedRecordset rs;
    BlockRecord record;
};

TEST_F(CCachedRecordsetTest, OpensOnTheFirstRowAndBindsEveryMove)
{
    EXPECT_TRUE(rs.IsOpen());
    EXPECT_EQ(rs.GetRecordCount(), 5);
    EXPECT_EQ(record.id, 1);  // binding copies the current row at once
    EXPECT_EQ(rs.MoveNext(), hresult::S_OK);
    EXPECT_EQ(record.id, 2);
    EXPECT_EQ(rs.Fields().text(2), u"porta");
    // From row 2, three moves pass 3 and 4 and stop on 5, the last row.
    for (int i = 0; i < 3; ++i)
        rs.MoveNext();
    EXPECT_EQ(record.id, 5);
    EXPECT_EQ(rs.MoveNext(), hresult::DB_S_ENDOFROWSET);
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_FALSE(rs.Fields().hasRow());
    EXPECT_EQ(record.id, 5);  // past the last row the record keeps the last row
    EXPECT_EQ(rs.MoveNext(), hresult::DB_S_ENDOFROWSET);
    EXPECT_EQ(rs.MoveFirst(), hresult::S_OK);
    EXPECT_EQ(record.id, 1);
}

TEST_F(CCachedRecordsetTest, AFilterShowsItsRowsFromTheFirst)
{
    // Leaves the first row, so that id 1 after the filter shows that SetFilter itself moved back
    // to the start.
    rs.MoveNext();
    ASSERT_EQ(rs.SetFilter(QStringLiteral("NOME = 'PORTA'")), hresult::S_OK);
    EXPECT_EQ(rs.GetFilter(), u"NOME = 'PORTA'");
    EXPECT_EQ(rs.GetRecordCount(), 3);  // texts compare without regard to case
    EXPECT_EQ(record.id, 1);
    rs.MoveNext();
    EXPECT_EQ(record.id, 2);
    rs.MoveNext();
    EXPECT_EQ(record.id, 5);
    EXPECT_EQ(rs.MoveNext(), hresult::DB_S_ENDOFROWSET);

    ASSERT_EQ(rs.SetFilter(QStringLiteral("NOME = 'FINESTRA'")), hresult::S_OK);
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_EQ(rs.GetRecordCount(), 0);
    EXPECT_EQ(record.id, 5);  // no row matched: the record keeps the row read before
    EXPECT_EQ(rs.MoveFirst(), hresult::DB_S_ENDOFROWSET);

    // An empty criteria removes the filter and starts again at the first of all rows.
    ASSERT_EQ(rs.SetFilter(QString()), hresult::S_OK);
    EXPECT_EQ(rs.GetRecordCount(), 5);
    EXPECT_EQ(record.id, 1);
}

TEST_F(CCachedRecordsetTest, ACriteriaThatCannotBeReadChangesNothing)
{
    ASSERT_EQ(rs.SetFilter(QStringLiteral("ID > 2")), hresult::S_OK);
    // The filter leaves 3, 4 and 5, so this stands on 4, the place that both refused calls must
    // preserve.
    rs.MoveNext();
    platform::MessageCapture capture;
    // Two kinds of refusal: a column that does not exist, and a comparison with no value. Both are
    // reported by the return code alone, with no message shown.
    EXPECT_EQ(rs.SetFilter(QStringLiteral("COLOUR = 'red'")), hresult::E_INVALIDARG);
    EXPECT_EQ(rs.Find(QStringLiteral("ID =")), hresult::E_INVALIDARG);
    EXPECT_EQ(rs.GetFilter(), u"ID > 2");
    EXPECT_EQ(rs.GetRecordCount(), 3);
    EXPECT_EQ(record.id, 4);
    EXPECT_TRUE(capture.messages().isEmpty());
}

TEST_F(CCachedRecordsetTest, FindSearchesForwardFromTheCurrentRow)
{
    ASSERT_EQ(rs.Find(QStringLiteral("NOME = 'PORTA'")), hresult::S_OK);
    EXPECT_EQ(record.id, 1);  // the current row counts
    rs.MoveNext();
    ASSERT_EQ(rs.Find(QStringLiteral("NOME LIKE 'POR*'")), hresult::S_OK);
    EXPECT_EQ(record.id, 2);
    rs.MoveNext();
    // Find returns S_OK even when nothing matches, so a caller has to test IsEOF to learn whether
    // a row was found. Here row 1 lies behind the current row 3.
    ASSERT_EQ(rs.Find(QStringLiteral("ID = 1")), hresult::S_OK);
    EXPECT_TRUE(rs.IsEOF());  // nothing after the current row
    // within the filter only
    ASSERT_EQ(rs.SetFilter(QStringLiteral("ID >= 3")), hresult::S_OK);
    // The search starts on 3, passes MOTORE and the NULL name, and stops on 5.
    ASSERT_EQ(rs.Find(QStringLiteral("NOME = 'porta'")), hresult::S_OK);
    EXPECT_EQ(record.id, 5);
}

TEST_F(CCachedRecordsetTest, SeekFindsTheFirstEqualKeyOfTheIndex)
{
    EXPECT_EQ(rs.Seek(QStringLiteral("PORTA")), hresult::E_INVALIDARG);  // no index yet
    EXPECT_FALSE(rs.SetIndex(QStringLiteral("COLOUR")));
    // The column name matches without regard to case, and the refused name before it does not
    // prevent setting a valid one.
    ASSERT_TRUE(rs.SetIndex(QStringLiteral("nome")));
    rs.MoveNext();
    rs.MoveNext();
    // Unlike Find, Seek does not start from the current row: from row 3 it goes back to 1.
    EXPECT_EQ(rs.Seek(QStringLiteral("porta")), hresult::S_OK);
    EXPECT_EQ(record.id, 1);
    EXPECT_EQ(rs.Seek(QStringLiteral("motore")), hresult::S_OK);
    EXPECT_EQ(record.id, 3);
    // A miss is reported in the return code here, where Find would return S_OK.
    EXPECT_EQ(rs.Seek(QStringLiteral("FINESTRA")), hresult::DB_S_ENDOFROWSET);
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_EQ(record.id, 3);
    // a filter hides rows from the seek
    ASSERT_EQ(rs.SetFilter(QStringLiteral("ID > 1")), hresult::S_OK);
    // The index survives the change of filter. Row 1 is hidden, so the first equal key is now row
    // 2.
    EXPECT_EQ(rs.Seek(QStringLiteral("PORTA")), hresult::S_OK);
    EXPECT_EQ(record.id, 2);
}

TEST_F(CCachedRecordsetTest, ABookmarkReturnsToItsRow)
{
    ASSERT_EQ(rs.SetFilter(QStringLiteral("NOME = 'PORTA'")), hresult::S_OK);
    rs.MoveNext();
    // Taken on row 2, the second of the filtered rows 1, 2 and 5.
    const int bookmark = rs.GetBookmark();
    rs.MoveNext();
    EXPECT_EQ(record.id, 5);
    ASSERT_TRUE(rs.SetBookmark(bookmark));
    EXPECT_EQ(record.id, 2);
    EXPECT_EQ(rs.MoveNext(), hresult::S_OK);  // moves on within the filter
    EXPECT_EQ(record.id, 5);
    rs.MoveNext();
    // Past the end there is no row to mark; -1 stands for that and is refused when handed back.
    EXPECT_EQ(rs.GetBookmark(), -1);
    EXPECT_FALSE(rs.SetBookmark(-1));
    // a row the filter hides
    ASSERT_EQ(rs.SetFilter(QStringLiteral("ID = 3")), hresult::S_OK);
    // The refusal leaves the cursor on row 3, the only row the new filter shows.
    EXPECT_FALSE(rs.SetBookmark(bookmark));
    EXPECT_EQ(record.id, 3);
}

TEST_F(CCachedRecordsetTest, AFailedQueryIsShownOnceAndLeavesItClosed)
{
    platform::MessageCapture capture;
    // The recordset is already open from SetUp, so a failed reopening also drops the rows it held
    // before.
    EXPECT_FALSE(rs.Open(session, QStringLiteral("SELECT * FROM MISSING")));
    EXPECT_EQ(capture.messages().size(), 1);
    EXPECT_FALSE(rs.IsOpen());
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_EQ(rs.MoveFirst(), hresult::DB_S_ENDOFROWSET);
    // On a closed recordset even removing the filter is refused, while MoveFirst just reports the
    // end.
    EXPECT_EQ(rs.SetFilter(QString()), hresult::E_INVALIDARG);
    EXPECT_EQ(rs.Find(QStringLiteral("ID = 1")), hresult::E_INVALIDARG);
}

} // namespace

// Readers that copy rows leave the shared filter, position and bound record alone, so one may
// copy rows in the middle of another's walk.
TEST_F(CCachedRecordsetTest, CopiedRowsLeaveTheCursorWhereItWas)
{
    ASSERT_EQ(rs.SetFilter(QStringLiteral("ID > 1")), hresult::S_OK);
    rs.MoveNext();
    // Taken after the moves, so any refill during the copy would show as a higher count.
    const int binds = record.binds;
    QList<BlockRecord> rows;
    ASSERT_TRUE(rs.CopyRows(QStringLiteral("NOME = 'porta'"), rows));
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].id, 1) << "all rows, whatever the filter, in row order";
    EXPECT_EQ(rows[1].id, 2);
    EXPECT_EQ(rows[2].id, 5);
    EXPECT_EQ(rs.GetFilter(), u"ID > 1");
    EXPECT_EQ(record.id, 3);
    EXPECT_EQ(record.binds, binds);
    // The row fields are checked as well as the record, since the cursor could move without a
    // bind.
    EXPECT_EQ(rs.Fields().toLong(1), 3);
    rs.MoveNext();
    EXPECT_EQ(record.id, 4);

    // The list still holds three rows from the copy above; a refused criteria empties it instead
    // of leaving old rows behind.
    EXPECT_FALSE(rs.CopyRows(QStringLiteral("NOSUCH = 1"), rows));
    EXPECT_TRUE(rows.isEmpty());
    CCachedRecordset closed;
    EXPECT_FALSE(closed.CopyRows(QString(), rows));
}
