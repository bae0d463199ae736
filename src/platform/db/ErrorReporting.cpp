/*
 * Turns the records of a DbError into message boxes and log lines. ReportDatabaseOpenFailure
 * chooses between two ways: a PostgreSQL connection that never came about is logged and told in
 * words, anything else is dumped record by record. Other operations go through ReportComError,
 * which logs and shows each record. A counter of open scopes and a set of servers, shared by the
 * functions here, keep one operation from repeating the same unreachable-server message.
 */
#include "platform/db/ErrorReporting.h"

#include "platform/db/DbConnectionSettings.h"
#include "platform/db/DbError.h"
#include "platform/db/ResultCodes.h"
#include "platform/messages/MessageBox.h"
#include "platform/messages/UiTexts.h"

#include <QLoggingCategory>
#include <QSet>

namespace {

Q_LOGGING_CATEGORY(lcDatabase, "zef.db")

// The dump's buffer held 2047 characters and a terminator; longer texts are cut there.
constexpr int kDumpBufferCharacters = 2047;

QString hex(qint32 code)
{
    // The unsigned cast prints a negative code as its 32 bits: -2147467259 becomes 80004005,
    // without a minus sign.
    return QString::number(quint32(code), 16);
}

void showDumpBox(const QString& text)
{
    platform::showMessage(text.left(kDumpBufferCharacters), QStringLiteral("OLE DB Error Message"));
}

} // namespace

void DumpOleDbErrors(qint32 code, const DbError& error)
{
    // This box comes in addition to those below, so a failure with one record and a code other
    // than S_OK shows two boxes.
    if (code != hresult::S_OK)
        showDumpBox(QStringLiteral("OLE DB Error Record dump for hr = 0x%1\n").arg(hex(code)));
    if (!error.isFailure()) {
        showDumpBox(QStringLiteral("No OLE DB Error Information found: hr = 0x%1\n")
                        .arg(hex(hresult::E_FAIL)));
        return;
    }
    // no help files or interface GUIDs here: those parts of the record read as empty
    for (const DbErrorRecord& record : error.records) {
        // The field width of 4 pads the help context, giving three blanks and a 0.
        showDumpBox(QStringLiteral("Source:\"%1\"\nDescription:\"%2\"\nHelp File:\"%3\"\n"
                                   "Help Context:%4\nGUID:%5\n")
                        .arg(record.source, record.description, QString(),
                             QStringLiteral("%1").arg(0, 4),
                             QStringLiteral("{00000000-0000-0000-0000-000000000000}")));
    }
}

void ReportComError(const DbError& error)
{
    // The position passed on is that of this loop, whoever called, so the log tells these reports
    // from direct calls of ShowErrorRecord.
    for (const DbErrorRecord& record : error.records)
        ShowErrorRecord(record, __FILE__, __LINE__);
}

void ShowErrorRecord(const DbErrorRecord& record, const char* sourceFile, int line)
{
    // Padded to eight hexadecimal digits, so 1555 is logged as 00000613.
    const QString code = QStringLiteral("%1").arg(quint32(record.resultCode), 8, 16, QLatin1Char('0'));
    // one multi-argument arg() each, so a "%1" inside a database text stays as it is
    qCWarning(lcDatabase, "%s",
              qPrintable(QStringLiteral("HResult: 0x%1, SQL state: %2, source: %3, reported at %4:%5: %6")
                             .arg(code, record.sqlState.isEmpty() ? QStringLiteral("-") : record.sqlState,
                                  record.source, QString::fromUtf8(sourceFile), QString::number(line),
                                  record.description)));
    // The description is appended and not passed through arg(), so percent signs in the database's
    // text stay as they are.
    const QString text = platform::uiText(908200, QStringLiteral("The database refused the operation:"))
        + QStringLiteral("\n\n") + record.description;
    platform::showMessage(text, QString(), platform::MessageButtons::Ok, platform::MessageIcon::Error);
}

void LogDbError(const DbError& error)
{
    for (const DbErrorRecord& record : error.records) {
        qCWarning(lcDatabase, "%s",
                  qPrintable(QStringLiteral("SQL state: %1, source: %2: %3")
                                 .arg(record.sqlState.isEmpty() ? QStringLiteral("-") : record.sqlState,
                                      record.source, record.description)));
    }
}

QString UnreachableServerText(const DbConnectionSettings& settings, const DbError& error)
{
    // An error without records leaves the reason empty; the server, database and user are still
    // named.
    const QString reason = error.records.isEmpty() ? QString() : error.records.first().description;
    return platform::uiText(908201, QStringLiteral("The program cannot connect to the database server %1 (database \"%2\", user \"%3\"):"))
               .arg(QStringLiteral("%1:%2").arg(settings.host).arg(settings.port), settings.database, settings.user)
        + QStringLiteral("\n\n") + reason;
}

namespace {

// the open OneUnreachableServerMessage scopes, and the servers told of within them
int g_unreachableScopes = 0;
// Filled only while a scope is open, with "host:port" as the entry. Neither variable has a lock,
// so scopes and reports belong on one thread.
QSet<QString> g_unreachableServersTold;

} // namespace

OneUnreachableServerMessage::OneUnreachableServerMessage()
{
    ++g_unreachableScopes;
}

OneUnreachableServerMessage::~OneUnreachableServerMessage()
{
    // Only the outermost scope forgets the servers: going from 2 to 1 keeps the set, going from 1
    // to 0 clears it and the next failure is shown again.
    if (--g_unreachableScopes == 0)
        g_unreachableServersTold.clear();
}

void ReportUnreachableServer(const DbConnectionSettings& settings, const DbError& error)
{
    // Outside a scope nothing is remembered and every call shows its box.
    if (g_unreachableScopes > 0) {
        // The database name is left out of the key, so several databases on localhost:5432 share
        // one message.
        const QString server = QStringLiteral("%1:%2").arg(settings.host).arg(settings.port);
        if (g_unreachableServersTold.contains(server))
            return;
        // Entered before the box appears, so a failure reported while it is still open already
        // counts as told.
        g_unreachableServersTold.insert(server);
    }
    platform::showMessage(UnreachableServerText(settings, error) + QStringLiteral("\n\n")
                              + platform::uiText(908202, QStringLiteral("What is on screen is kept. Try again when the server is back.")),
                          QString(), platform::MessageButtons::Ok, platform::MessageIcon::Error);
}

void ReportDatabaseOpenFailure(const DbConnectionSettings& settings, const DbError& error)
{
    // the client library's own error, with no SQL state of the server: no connection came about
    const bool noConnection = settings.engine() == DbEngine::PostgreSQL && !error.records.isEmpty()
        && error.records.first().source == QLatin1String("QPSQL") && error.records.first().sqlState.isEmpty();
    if (noConnection) {
        // Logged first, because the report returns silently for a server already told of and the
        // log is then the only trace.
        LogDbError(error);
        ReportUnreachableServer(settings, error);
    } else {
        DumpOleDbErrors(hresult::E_FAIL, error);
    }
}
