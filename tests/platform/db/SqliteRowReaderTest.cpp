/*
 * Runs statements through SqliteRowReader and through a plain QSqlQuery on the same SQLite
 * connection, then compares column names, types, null flags and values. Each test starts on a
 * fresh database file in a temporary folder, with one table whose three rows mix plain values,
 * nulls and extremes. Later tests cover decimal amounts, long similar statements, transactions,
 * and errors and locks. Helpers find the connection by its name instead of holding a handle, so
 * that it can be removed by that name afterwards.
 */
#include "platform/db/SqliteRowReader.h"
#include "platform/values/Currency.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

namespace {

// The reader must give what the Qt driver gives for the same statement, value for value and type
// for type: the program's row readers were written against the driver.
class SqliteRowReaderTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        {
            // The handle lives in this inner scope only. The connection itself stays registered
            // under its name, and db() fetches it again when a helper needs it.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
            db.setDatabaseName(folder.filePath(QStringLiteral("rows.sqlite")));
            ASSERT_TRUE(db.open());
        }
        // SQLite takes a column's affinity from its declared type: VARCHAR keeps text, while DATE,
        // NUMERIC and BOOLEAN turn text that looks like a number into one. '12.5000' in M is
        // therefore held as the number 12.5, but '2026-12-16' in D stays text.
        run(QStringLiteral("CREATE TABLE T (ID INTEGER PRIMARY KEY, N INTEGER, R REAL, S VARCHAR(20), B BLOB, "
                           "D DATE, M NUMERIC(19,4), F BOOLEAN)"));
        run(QStringLiteral("INSERT INTO T VALUES (1, 7, 2.5, 'àbc', X'00FF', '2026-12-16', '12.5000', 1)"));
        run(QStringLiteral("INSERT INTO T VALUES (2, NULL, NULL, NULL, NULL, NULL, NULL, NULL)"));
        // -9000000000 does not fit in 32 bits and so shows a narrowed integer. The empty text and
        // the empty blob must stay apart from the nulls of row 2.
        run(QStringLiteral("INSERT INTO T VALUES (3, -9000000000, 1e300, '', X'', '2026-01-02T03:04:05.006', 3, 0)"));
    }

    // Readers and queries are locals of the test bodies and are gone by now, so no handle still
    // uses the connection. The folder is a member and is deleted after this, when the database
    // file is closed.
    void TearDown() override { QSqlDatabase::removeDatabase(kConnection); }

    static QSqlDatabase db() { return QSqlDatabase::database(kConnection); }

    static void run(const QString& sql)
    {
        QSqlQuery query(db());
        // ASSERT leaves only this helper, so SetUp goes on to its next statement. The fatal
        // failure is still recorded, and gtest then skips the test body.
        ASSERT_TRUE(query.exec(sql)) << sql.toStdString();
    }

    // the driver's rows, read as the session read them before
    static std::vector<QVariantList> driverRows(const QString& sql, const QVariantList& values, QStringList& names)
    {
        QSqlQuery query(db());
        query.setForwardOnly(true);
        // The policy can change the type in which a driver hands out numbers, so the reference
        // rows hold for this setting only.
        query.setNumericalPrecisionPolicy(QSql::HighPrecision);
        EXPECT_TRUE(query.prepare(sql));
        for (qsizetype i = 0; i < values.size(); ++i)
            query.bindValue(int(i), values[i]);
        EXPECT_TRUE(query.exec());
        const QSqlRecord record = query.record();
        names.clear();
        for (int i = 0; i < record.count(); ++i)
            names.append(record.fieldName(i));
        // The query only moves forward, so each row is copied out before the next one is fetched.
        std::vector<QVariantList> rows;
        while (query.next()) {
            QVariantList row;
            for (int i = 0; i < record.count(); ++i)
                row.append(query.value(i));
            rows.push_back(row);
        }
        return rows;
    }

    static void expectSameAsDriver(SqliteRowReader& reader, const QString& sql, const QVariantList& values)
    {
        QStringList names;
        std::vector<QVariantList> rows;
        // The statement runs twice, first through the reader and then through the driver. Pass
        // only statements that change nothing, or the second run would see other data than the
        // first.
        ASSERT_TRUE(reader.read(sql, values, names, rows)) << reader.lastError().text().toStdString();
        QStringList driverNames;
        const std::vector<QVariantList> expected = driverRows(sql, values, driverNames);
        EXPECT_EQ(names, driverNames) << sql.toStdString();
        // This must be fatal: the loop below uses the same row index in both lists.
        ASSERT_EQ(rows.size(), expected.size()) << sql.toStdString();
        for (std::size_t row = 0; row < rows.size(); ++row) {
            for (qsizetype column = 0; column < rows[row].size(); ++column) {
                const QVariant& ours = rows[row][column];
                const QVariant& theirs = expected[row][column];
                SCOPED_TRACE(sql.toStdString() + " row " + std::to_string(row) + " column " + std::to_string(column));
                // QVariant equality converts between number types, so an int 7 equals a 64-bit 7.
                // Type and null flag therefore need checks of their own.
                EXPECT_EQ(ours.metaType(), theirs.metaType());
                EXPECT_EQ(ours.isNull(), theirs.isNull());
                EXPECT_EQ(ours, theirs);
            }
        }
    }

    static inline const QString kConnection = QStringLiteral("sqlite-row-reader-test");
    QTemporaryDir folder;
};

TEST_F(SqliteRowReaderTest, GivesTheDriversValuesAndNamesForEveryKindOfValue)
{
    SqliteRowReader reader(db());
    ASSERT_TRUE(reader.isValid());
    expectSameAsDriver(reader, QStringLiteral("SELECT * FROM T ORDER BY ID"), {});
    // Covers a quoted alias, a plain alias and an expression without one, whose name SQLite makes
    // up. In row 2, NULL || '!' is NULL again.
    expectSameAsDriver(reader, QStringLiteral("SELECT N AS \"Quoted\", S || '!' AS x, COUNT(*) FROM T GROUP BY N, S"), {});
    // each kind of bound value finds the row the driver finds with it
    const struct
    {
        const char* where;
        QVariant value;
    } bound[] = {
        {"N = ?", QVariant(7)},
        {"N = ?", QVariant(qint64(-9000000000))},
        {"R = ?", QVariant(2.5)},
        {"S = ?", QVariant(QStringLiteral("àbc"))},
        {"S = ?", QVariant(QStringLiteral(""))},
        {"B = ?", QVariant(QByteArray("\x00\xff", 2))},
        {"D = ?", QVariant(QDate(2026, 12, 16))},
        {"D = ?", QVariant(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 6)))},
        {"F = ?", QVariant(true)},
        {"F = ?", QVariant(false)},
        {"N IS ?", QVariant(QMetaType::fromType<int>())},
        {"S IS ?", QVariant(QMetaType::fromType<QString>())},
        // numbers of every width, taken as they are held
        {"N = ?", QVariant(short(7))},
        {"N = ?", QVariant(ushort(7))},
        {"N = ?", QVariant(7u)},
        {"N = ?", QVariant(qulonglong(7))},
        {"R = ?", QVariant(2.5f)},
        {"N IS ?", QVariant(QMetaType::fromType<double>())},
    };
    // The null values are paired with IS because = against NULL matches no row in SQL; "N IS ?"
    // finds row 2. One reader serves all the pairs, so statements with the same text come back
    // with values of other types, such as an int and then a 64-bit number for "N = ?".
    for (const auto& [where, value] : bound)
        expectSameAsDriver(reader, QStringLiteral("SELECT ID FROM T WHERE %1").arg(QLatin1String(where)), {value});
    // the same statement again, with another value: it is kept, not left holding the last result
    expectSameAsDriver(reader, QStringLiteral("SELECT ID FROM T WHERE N = ?"), {7});
}

TEST_F(SqliteRowReaderTest, AnAmountIsStoredAsItsExactDecimalText)
{
    SqliteRowReader reader(db());
    QStringList names;
    std::vector<QVariantList> rows;
    // a double would store 0.1 + 0.2 as 0.30000000000000004
    ASSERT_TRUE(reader.read(QStringLiteral("INSERT INTO T (ID, M, S) VALUES (?, ?, ?)"),
                            {4, QVariant::fromValue(Currency(0, 3000) + Currency(-12, -3456)),
                             QVariant::fromValue(Currency(1234567, 8901))},
                            names, rows))
        << reader.lastError().text().toStdString();
    // The second constructor argument counts ten-thousandths: 0.3000 + (-12.3456) = -12.0456. M
    // has numeric affinity and may hold the amount as a number, hence the cast; S has text
    // affinity and shows the text just as it was bound.
    ASSERT_TRUE(reader.read(QStringLiteral("SELECT CAST(M AS TEXT), S FROM T WHERE ID = ?"), {4}, names, rows));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].toString(), QStringLiteral("-12.0456"));
    EXPECT_EQ(rows[0][1].toString(), QStringLiteral("1234567.8901"));
}

TEST_F(SqliteRowReaderTest, KeepsLongStatementsThatDifferInOneCharacterApart)
{
    SqliteRowReader reader(db());
    // texts of the same length that differ only in one character in their middle, as the
    // inserts of two tables of the same columns do
    const QString padding = QStringLiteral(" AND S IS NOT '%1'").arg(QString(2000, u'x'));
    // The second 1 and 3 come when both statements have already been run. A lookup that compared
    // only the length or the ends of the text would answer 3 with the row of 1.
    for (const int id : {1, 3, 1, 3}) {
        const QString sql = QStringLiteral("SELECT ID FROM T WHERE ID = %1").arg(id) + padding + padding;
        QStringList names;
        std::vector<QVariantList> rows;
        ASSERT_TRUE(reader.read(sql, {}, names, rows)) << reader.lastError().text().toStdString();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0][0].toLongLong(), id);
    }
}

TEST_F(SqliteRowReaderTest, RunsTransactionStatementsAgainAndSaysWhyOneFails)
{
    SqliteRowReader reader(db());
    QStringList names;
    std::vector<QVariantList> rows;
    // Both rounds use the same three kinds of statement on one reader. Row 10 is committed and row
    // 11 rolled back, so the count below is 1.
    for (const int id : {10, 11}) {
        ASSERT_TRUE(reader.execute(QStringLiteral("BEGIN IMMEDIATE"))) << reader.lastError().text().toStdString();
        ASSERT_TRUE(reader.read(QStringLiteral("INSERT INTO T (ID) VALUES (?)"), {id}, names, rows));
        ASSERT_TRUE(reader.execute(id == 10 ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK")));
    }
    ASSERT_TRUE(reader.read(QStringLiteral("SELECT COUNT(*) FROM T WHERE ID IN (10, 11)"), {}, names, rows));
    EXPECT_EQ(rows[0][0].toLongLong(), 1);
    // No transaction is open after the loop, so SQLite refuses this COMMIT and the reader must
    // pass its message on.
    EXPECT_FALSE(reader.execute(QStringLiteral("COMMIT")));
    EXPECT_TRUE(reader.lastError().databaseText().contains(QStringLiteral("no transaction")))
        << reader.lastError().databaseText().toStdString();
}

TEST_F(SqliteRowReaderTest, FailuresSayWhyAndLeaveNothingLocked)
{
    SqliteRowReader reader(db());
    QStringList names;
    std::vector<QVariantList> rows;
    EXPECT_FALSE(reader.read(QStringLiteral("SELECT * FROM MISSING"), {}, names, rows));
    EXPECT_TRUE(reader.lastError().databaseText().contains(QStringLiteral("no such table")));
    // One placeholder with two values: the surplus value must be reported and not ignored.
    EXPECT_FALSE(reader.read(QStringLiteral("SELECT * FROM T WHERE ID = ?"), {1, 2}, names, rows));
    EXPECT_EQ(reader.lastError().type(), QSqlError::StatementError);

    // a statement read halfway must not keep its read lock: a writer on another connection gets in
    ASSERT_TRUE(reader.read(QStringLiteral("SELECT ID FROM T ORDER BY ID"), {}, names, rows));
    ASSERT_EQ(rows.size(), 3u);
    {
        // The scope ends the handle and its query before removeDatabase, which needs the
        // connection to be out of use.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        other.setDatabaseName(db().databaseName());
        // Without a waiting time, a lock that is still held shows at once as a failed write.
        other.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        ASSERT_TRUE(other.open());
        QSqlQuery write(other);
        EXPECT_TRUE(write.exec(QStringLiteral("ALTER TABLE T ADD COLUMN EXTRA INTEGER DEFAULT 4")))
            << write.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    // the kept statement, prepared again for the changed table, names the new column
    expectSameAsDriver(reader, QStringLiteral("SELECT * FROM T ORDER BY ID"), {});
}

TEST_F(SqliteRowReaderTest, IsNotValidOnAnotherDriversConnection)
{
    // A default QSqlDatabase stands for no connection, so there is no SQLite handle for the reader
    // to work on.
    EXPECT_FALSE(SqliteRowReader(QSqlDatabase()).isValid());
}

} // namespace
