/*
 * Checks CPrezzi as a reader of one query result: Open runs a statement on the session chosen by a
 * number and stands on the first row, and the getters then read the current row by column
 * position. The sessions belong to the application and not to the fixture, so SetUp opens and
 * fills them and TearDown closes them for the next test. A different table in each of two
 * databases shows which session was used.
 */
#include "app/AppDatabases.h"
#include "app/CPrezzi.h"
#include "platform/db/ResultCodes.h"
#include "platform/messages/MessageBox.h"
#include "support/TestDatabases.h"

#include <gtest/gtest.h>

using platform::MessageCapture;

namespace {

// The price and catalogue sessions of the application, on SQLite test databases.
class CPrezziTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(databases.ready());
        for (const char* name : {"prezzi", "macchine"}) {
            ASSERT_TRUE(databases.createDatabase(QString::fromLatin1(name)));
            // The order of the names fixes the indexes: sources[0] is prezzi and sources[1] is
            // macchine. The sessions are opened after the loop, when the vector no longer grows
            // and moves its elements.
            ASSERT_TRUE(OpenDatabase(QString::fromLatin1(name), sources.emplace_back(), databases.settings()));
        }
        ASSERT_TRUE(appSessions().m_dbPrezzi.Open(sources[0]));
        ASSERT_TRUE(appSessions().m_dbMacchine.Open(sources[1]));
        ASSERT_TRUE(appSessions().m_dbPrezzi.ExecuteSQL(QStringLiteral(
            "CREATE TABLE \"PREZZI PLENUM\" (IDMACCHINA INTEGER, PREZZO NUMERIC(19,4), DESCR VARCHAR(50), "
            "PESO DOUBLE PRECISION, PEZZI SMALLINT)")));
        // Both rows have IDMACCHINA 3 and differ in price, so ORDER BY PREZZO gives them a fixed
        // order. The second has a NULL description to test how NULL is read.
        ASSERT_TRUE(appSessions().m_dbPrezzi.ExecuteSQL(
            QStringLiteral("INSERT INTO \"PREZZI PLENUM\" VALUES (?, ?, ?, ?, ?), (?, ?, ?, ?, ?)"),
            {3, QVariant::fromValue(Currency(120, 5000)), QStringLiteral("plenum 3"), 12.5, 2,
             3, QVariant::fromValue(Currency(80, 0)), QVariant(QMetaType(QMetaType::QString)), 7.25, 1}));
        ASSERT_TRUE(appSessions().m_dbMacchine.ExecuteSQL(QStringLiteral("CREATE TABLE MACCHINE (IDMACCHINA INTEGER, SIGLA VARCHAR(20))")));
        ASSERT_TRUE(appSessions().m_dbMacchine.ExecuteSQL(QStringLiteral("INSERT INTO MACCHINE VALUES (3, 'ZX 3')")));
    }
    // Runs before the fixture's members are destroyed, so the shared sessions are closed while
    // their sources and databases still exist.
    void TearDown() override { CloseDatabases(); }

    TestDatabases databases{DbEngine::SQLite};
    std::vector<CDataSource> sources;
};

TEST_F(CPrezziTest, ReadsTheFirstRowByPositionAndMovesOn)
{
    CPrezzi prices;
    ASSERT_TRUE(prices.Open(QStringLiteral("SELECT * FROM \"PREZZI PLENUM\" WHERE IDMACCHINA = ? ORDER BY PREZZO DESC"), 1, {3}));
    // No MoveFirst is needed after a successful Open. Positions start at 1 and follow the CREATE
    // TABLE, since the query selects every column.
    EXPECT_EQ(prices.GetLong(1), 3);
    EXPECT_EQ(prices.GetCurrency(2), Currency(120, 5000));
    EXPECT_EQ(prices.GetString(3), u"plenum 3");
    EXPECT_DOUBLE_EQ(prices.GetDouble(4), 12.5);
    EXPECT_EQ(prices.GetShort(5), 2);
    // columns that are not there
    EXPECT_EQ(prices.GetString(0), QString());
    // The table has five columns, so 0, 6 and 9 lie outside; each getter answers with the empty
    // value of its type.
    EXPECT_EQ(prices.GetDouble(6), 0.0);
    EXPECT_EQ(prices.GetCurrency(9), Currency());

    EXPECT_EQ(prices.MoveNext(), hresult::S_OK);
    EXPECT_EQ(prices.GetCurrency(2), Currency(80, 0));
    EXPECT_EQ(prices.GetString(3), QString());  // NULL
    // Only two rows match. Running past the last one is a result code and not a failure, and
    // MoveFirst can still return from there.
    EXPECT_EQ(prices.MoveNext(), hresult::DB_S_ENDOFROWSET);
    EXPECT_EQ(prices.MoveFirst(), hresult::S_OK);
    EXPECT_EQ(prices.GetCurrency(2), Currency(120, 5000));
}

TEST_F(CPrezziTest, TheSelectorChoosesTheDatabase)
{
    CPrezzi rows;
    // The number after the statement picks the session, 1 for m_dbPrezzi and 2 for m_dbMacchine;
    // the values for the question marks follow it.
    ASSERT_TRUE(rows.Open(QStringLiteral("SELECT SIGLA FROM MACCHINE WHERE IDMACCHINA = ?"), 2, {3}));
    EXPECT_EQ(rows.GetString(1), u"ZX 3");
    // reopening drops the earlier result; the catalogue has no price table
    MessageCapture capture;
    EXPECT_FALSE(rows.Open(QStringLiteral("SELECT * FROM \"PREZZI PLENUM\""), 2));
    EXPECT_EQ(capture.messages().size(), 1);
    EXPECT_EQ(rows.GetString(1), QString());
}

TEST_F(CPrezziTest, AnEmptyResultIsFalseWithoutAMessage)
{
    MessageCapture capture;
    CPrezzi prices;
    // False alone does not tell a failed statement from one without rows. The message does: the
    // missing table above gives one, this empty result none.
    EXPECT_FALSE(prices.Open(QStringLiteral("SELECT * FROM \"PREZZI PLENUM\" WHERE IDMACCHINA = ?"), 1, {99}));
    EXPECT_TRUE(capture.messages().isEmpty());
    EXPECT_EQ(prices.MoveFirst(), hresult::DB_S_ENDOFROWSET);
    EXPECT_EQ(prices.GetLong(1), 0);
}

} // namespace
