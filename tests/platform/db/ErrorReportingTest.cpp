/*
 * Checks how database errors become records and how those records reach the user. Qt errors are
 * first turned into a DbError, with a code, text, SQL state and source per record. ReportComError
 * then shows a worded box for each record and sends the technical details to the log, while
 * DumpOleDbErrors puts the details in the boxes themselves. MessageCapture collects the boxes and
 * LogCapture the log lines, so both outputs can be compared as text.
 */
#include "platform/db/DbError.h"
#include "platform/db/ErrorReporting.h"
#include "platform/db/ResultCodes.h"
#include "platform/messages/MessageBox.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSqlError>

using platform::MessageCapture;

namespace {

// Builds a record with QSQLITE as its source; without a third argument the SQL state is empty.
DbErrorRecord record(qint32 code, const char* description, const char* sqlState = "")
{
    return DbErrorRecord{code, QString::fromUtf8(description), QStringLiteral("QSQLITE"),
                         QString::fromUtf8(sqlState)};
}

TEST(ErrorReporting, NothingIsShownWithoutAFailure)
{
    MessageCapture capture;
    ReportComError(DbError());
    // A default QSqlError is of type NoError, so converting it must not produce a record to show.
    ReportComError(DbError::fromSqlError(QSqlError(), QStringLiteral("QSQLITE")));
    EXPECT_TRUE(capture.messages().isEmpty());
}

// The log lines written while it lives.
class LogCapture
{
public:
    // The lines are static and outlive the object, so they are cleared before the handler goes in;
    // otherwise an earlier test's lines would be counted. The previous handler is kept for the
    // destructor to put back.
    LogCapture() { s_lines.clear(); m_previous = qInstallMessageHandler(&LogCapture::record); }
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    const QStringList& lines() const { return s_lines; }

private:
    // Static because Qt takes a plain function pointer as handler. All instances therefore share
    // the one list, so keep a single LogCapture alive at a time.
    static void record(QtMsgType, const QMessageLogContext&, const QString& text) { s_lines.append(text); }
    static inline QStringList s_lines;
    QtMessageHandler m_previous;
};

TEST(ErrorReporting, OneBoxPerRecordInOrderInWordsAndTheRecordInTheLog)
{
    MessageCapture capture;
    LogCapture log;
    ReportComError(DbError{{record(19, "first"), record(1299, "second %1"), record(hresult::E_FAIL, "third", "23505")}});
    // a "%1" inside a database text is shown as it is
    EXPECT_EQ(capture.texts(), (QStringList{QStringLiteral("The database refused the operation:\n\nfirst"),
                                            QStringLiteral("The database refused the operation:\n\nsecond %1"),
                                            QStringLiteral("The database refused the operation:\n\nthird")}));
    EXPECT_EQ(capture.messages()[0].icon, platform::MessageIcon::Error);
    // the technical record goes to the log: its own code, SQL state, driver and where it was reported
    ASSERT_EQ(log.lines().size(), 3) << qPrintable(log.lines().join(u'\n'));
    // The code is written in hexadecimal with eight digits, so 19 becomes 0x00000013, and 1299
    // below becomes 0x00000513. An empty SQL state is shown as a dash.
    EXPECT_TRUE(log.lines()[0].startsWith(u"HResult: 0x00000013, SQL state: -, source: QSQLITE, reported at "))
        << qPrintable(log.lines()[0]);
    EXPECT_TRUE(log.lines()[1].startsWith(u"HResult: 0x00000513")) << qPrintable(log.lines()[1]);
    // The dot is escaped and directly follows the name, so the place logged must lie in
    // ErrorReporting.cpp; this test's own file name wouldn't match. The database text closes the
    // line.
    EXPECT_TRUE(log.lines()[2].contains(QRegularExpression(
        QStringLiteral("^HResult: 0x80004005, SQL state: 23505, source: QSQLITE, reported at .*ErrorReporting\\.cpp:\\d+: third$"))))
        << qPrintable(log.lines()[2]);
}

TEST(ErrorReporting, DumpShowsTheCodeThenEveryRecord)
{
    MessageCapture capture;
    DumpOleDbErrors(hresult::E_FAIL, DbError::failure(QStringLiteral("Database file not found: x.db")));
    // One box for the failing code and one for the single record.
    ASSERT_EQ(capture.messages().size(), 2);
    EXPECT_EQ(capture.texts()[0], u"OLE DB Error Record dump for hr = 0x80004005\n");
    EXPECT_EQ(capture.texts()[1],
              u"Source:\"ZEF\"\nDescription:\"Database file not found: x.db\"\nHelp File:\"\"\n"
              "Help Context:   0\nGUID:{00000000-0000-0000-0000-000000000000}\n");
    EXPECT_EQ(capture.messages()[1].caption, u"OLE DB Error Message");
}

TEST(ErrorReporting, DumpWithSuccessCodeOrWithoutRecords)
{
    MessageCapture capture;
    // A success code gets no box of its own, so two records give two boxes and the first already
    // holds record "a".
    DumpOleDbErrors(hresult::S_OK, DbError{{record(1, "a"), record(2, "b")}});
    EXPECT_EQ(capture.messages().size(), 2);
    EXPECT_TRUE(capture.texts()[0].startsWith(u"Source:\"QSQLITE\"\nDescription:\"a\""));

    capture.clear();
    DumpOleDbErrors(hresult::E_OUTOFMEMORY, DbError());
    // Without records a closing note takes their place. The first box has the code passed in, the
    // second the value of E_FAIL.
    EXPECT_EQ(capture.texts(), (QStringList{QStringLiteral("OLE DB Error Record dump for hr = 0x8007000e\n"),
                                            QStringLiteral("No OLE DB Error Information found: hr = 0x80004005\n")}));
}

TEST(ErrorReporting, LongDumpTextsAreCutToTheBuffer)
{
    MessageCapture capture;
    DumpOleDbErrors(hresult::S_OK, DbError::failure(QString(5000, QLatin1Char('x'))));
    ASSERT_EQ(capture.messages().size(), 1);
    // The limit applies to the whole text, labels included, so fewer than 2047 of the 5000
    // characters are left.
    EXPECT_EQ(capture.texts()[0].size(), 2047);
}

TEST(ErrorReporting, RecordsFromQtErrors)
{
    // QSqlError takes the driver's text, the database's text, the type and the native code, in
    // that order. The database's text is the one kept as description.
    const DbError sqlite = DbError::fromSqlError(
        QSqlError(QStringLiteral("Unable to fetch row"), QStringLiteral("NOT NULL constraint failed: t.n"),
                  QSqlError::StatementError, QStringLiteral("1299")),
        QStringLiteral("QSQLITE"));
    ASSERT_EQ(sqlite.records.size(), 1);
    EXPECT_EQ(sqlite.resultCode(), 1299);
    EXPECT_EQ(sqlite.records[0].description, u"NOT NULL constraint failed: t.n");
    EXPECT_TRUE(sqlite.records[0].sqlState.isEmpty());

    // a failure of the driver itself, with SQLite's text for success beside it
    const DbError driver = DbError::fromSqlError(
        QSqlError(QStringLiteral("Parameter count mismatch"), QStringLiteral("not an error"), QSqlError::StatementError,
                  QStringLiteral("0")),
        QStringLiteral("QSQLITE"));
    // Here the order turns round: the native code "0" means that SQLite itself saw no error, so
    // the driver's text is used. The result code becomes E_FAIL, since 0 would read as S_OK.
    EXPECT_EQ(driver.records[0].description, u"Parameter count mismatch");
    EXPECT_EQ(driver.resultCode(), hresult::E_FAIL);

    // PostgreSQL's code is an SQL state even when it is all digits; Qt's copy of it in the text goes
    const DbError postgres = DbError::fromSqlError(
        QSqlError(QStringLiteral("QPSQL: Unable to create query"),
                  QStringLiteral("ERROR:  duplicate key value\n(23505)"), QSqlError::StatementError,
                  QStringLiteral("23505")),
        QStringLiteral("QPSQL"));
    // The same kind of digits gave result code 1299 for SQLite, so the driver name decides how the
    // native code is read.
    EXPECT_EQ(postgres.resultCode(), hresult::E_FAIL);
    EXPECT_EQ(postgres.records[0].sqlState, u"23505");
    EXPECT_EQ(postgres.records[0].description, u"ERROR:  duplicate key value");
    EXPECT_EQ(postgres.records[0].source, u"QPSQL");
}

} // namespace
