#include "platform/db/SqliteRowReader.h"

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
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
            db.setDatabaseName(folder.filePath(QStringLiteral("rows.sqlite")));
            ASSERT_TRUE(db.open());
        }
        run(QStringLiteral("CREATE TABLE T (ID INTEGER PRIMARY KEY, N INTEGER, R REAL, S VARCHAR(20), B BLOB, "
                           "D DATE, M NUMERIC(19,4), F BOOLEAN)"));
        run(QStringLiteral("INSERT INTO T VALUES (1, 7, 2.5, 'àbc', X'00FF', '2026-12-16', '12.5000', 1)"));
        run(QStringLiteral("INSERT INTO T VALUES (2, NULL, NULL, NULL, NULL, NULL, NULL, NULL)"));
        run(QStringLiteral("INSERT INTO T VALUES (3, -9000000000, 1e300, '', X'', '2026-01-02T03:04:05.006', 3, 0)"));
    }

    void TearDown() override { QSqlDatabase::removeDatabase(kConnection); }

    static QSqlDatabase db() { return QSqlDatabase::database(kConnection); }

    static void run(const QString& sql)
    {
        QSqlQuery query(db());
        ASSERT_TRUE(query.exec(sql)) << sql.toStdString();
    }

    // the driver's rows, read as the session read them before
    static std::vector<QVariantList> driverRows(const QString& sql, const QVariantList& values, QStringList& names)
    {
        QSqlQuery query(db());
        query.setForwardOnly(true);
        query.setNumericalPrecisionPolicy(QSql::HighPrecision);
        EXPECT_TRUE(query.prepare(sql));
        for (qsizetype i = 0; i < values.size(); ++i)
            query.bindValue(int(i), values[i]);
        EXPECT_TRUE(query.exec());
        const QSqlRecord record = query.record();
        names.clear();
        for (int i = 0; i < record.count(); ++i)
            names.append(record.fieldName(i));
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
        QSqlError error;
        ASSERT_TRUE(reader.read(sql, values, names, rows, error)) << error.text().toStdString();
        QStringList driverNames;
        const std::vector<QVariantList> expected = driverRows(sql, values, driverNames);
        EXPECT_EQ(names, driverNames) << sql.toStdString();
        ASSERT_EQ(rows.size(), expected.size()) << sql.toStdString();
        for (std::size_t row = 0; row < rows.size(); ++row) {
            for (qsizetype column = 0; column < rows[row].size(); ++column) {
                const QVariant& ours = rows[row][column];
                const QVariant& theirs = expected[row][column];
                SCOPED_TRACE(sql.toStdString() + " row " + std::to_string(row) + " column " + std::to_string(column));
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
        {"N IS ?", QVariant(QMetaType::fromType<int>())},
    };
    for (const auto& [where, value] : bound)
        expectSameAsDriver(reader, QStringLiteral("SELECT ID FROM T WHERE %1").arg(QLatin1String(where)), {value});
    // the same statement again, with another value: it is kept, not left holding the last result
    expectSameAsDriver(reader, QStringLiteral("SELECT ID FROM T WHERE N = ?"), {7});
}

TEST_F(SqliteRowReaderTest, FailuresSayWhyAndLeaveNothingLocked)
{
    SqliteRowReader reader(db());
    QStringList names;
    std::vector<QVariantList> rows;
    QSqlError error;
    EXPECT_FALSE(reader.read(QStringLiteral("SELECT * FROM MISSING"), {}, names, rows, error));
    EXPECT_TRUE(error.databaseText().contains(QStringLiteral("no such table")));
    EXPECT_FALSE(reader.read(QStringLiteral("SELECT * FROM T WHERE ID = ?"), {1, 2}, names, rows, error));
    EXPECT_EQ(error.type(), QSqlError::StatementError);

    // a statement read halfway must not keep its read lock: a writer on another connection gets in
    ASSERT_TRUE(reader.read(QStringLiteral("SELECT ID FROM T ORDER BY ID"), {}, names, rows, error));
    ASSERT_EQ(rows.size(), 3u);
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        other.setDatabaseName(db().databaseName());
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
    EXPECT_FALSE(SqliteRowReader(QSqlDatabase()).isValid());
}

} // namespace
