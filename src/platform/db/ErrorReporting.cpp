#include "platform/db/ErrorReporting.h"

#include "platform/db/DbError.h"
#include "platform/db/ResultCodes.h"
#include "platform/messages/MessageBox.h"

namespace {

// The dump's buffer held 2047 characters and a terminator; longer texts are cut there.
constexpr int kDumpBufferCharacters = 2047;

QString hex(qint32 code)
{
    return QString::number(quint32(code), 16);
}

void showDumpBox(const QString& text)
{
    platform::showMessage(text.left(kDumpBufferCharacters), QStringLiteral("OLE DB Error Message"));
}

} // namespace

void DumpOleDbErrors(qint32 code, const DbError& error)
{
    if (code != hresult::S_OK)
        showDumpBox(QStringLiteral("OLE DB Error Record dump for hr = 0x%1\n").arg(hex(code)));
    if (!error.isFailure()) {
        showDumpBox(QStringLiteral("No OLE DB Error Information found: hr = 0x%1\n")
                        .arg(hex(hresult::E_FAIL)));
        return;
    }
    // no help files or interface GUIDs here: those parts of the record read as empty
    for (const DbErrorRecord& record : error.records) {
        showDumpBox(QStringLiteral("Source:\"%1\"\nDescription:\"%2\"\nHelp File:\"%3\"\n"
                                   "Help Context:%4\nGUID:%5\n")
                        .arg(record.source, record.description, QString(),
                             QStringLiteral("%1").arg(0, 4),
                             QStringLiteral("{00000000-0000-0000-0000-000000000000}")));
    }
}

void ReportComError(const DbError& error)
{
    for (const DbErrorRecord& record : error.records)
        ShowErrorRecord(record, __FILE__, __LINE__);
}

void ShowErrorRecord(const DbErrorRecord& record, const char* sourceFile, int line)
{
    const QString code = QStringLiteral("%1").arg(quint32(record.resultCode), 8, 16, QLatin1Char('0'));
    const QString file = QString::fromUtf8(sourceFile);
    const QString lineText = QString::number(line);
    // one multi-argument arg() each, so a "%1" inside a database text stays as it is
    const QString text = record.sqlState.isEmpty()
        ? QStringLiteral("\nErrorRecord:  HResult: 0x%1\nDescription: %2\nSource: %3\nFile: %4, Line: %5\n")
              .arg(code, record.description, record.source, file, lineText)
        : QStringLiteral("\nErrorRecord:  HResult: 0x%1\nDescription: %2\nSQLErrorInfo: %3\n"
                         "Source: %4\nFile: %5, Line: %6\n")
              .arg(code, record.description, record.sqlState, record.source, file, lineText);
    // a plain system box: its caption is the system's default one
    platform::showMessage(text, QStringLiteral("Error"));
}
