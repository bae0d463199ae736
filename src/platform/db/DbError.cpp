#include "platform/db/DbError.h"

#include "platform/db/ResultCodes.h"

#include <QSqlError>

qint32 DbError::resultCode() const
{
    return records.isEmpty() ? hresult::S_OK : records.first().resultCode;
}

DbError DbError::fromSqlError(const QSqlError& error, const QString& driverName)
{
    DbError result;
    if (error.type() == QSqlError::NoError)
        return result;
    DbErrorRecord record;
    record.source = driverName;
    const QString native = error.nativeErrorCode();
    bool numeric = false;
    const qint32 number = native.toInt(&numeric);
    // PostgreSQL's code is its SQL state, which may look like a number ("23505") but is none
    if (driverName == QLatin1String("QPSQL"))
        record.sqlState = native;
    QString text = error.databaseText().trimmed();
    // SQLite's text for its code 0: the failure was the driver's, which says what it was
    const bool sqliteSuccess = numeric && number == 0 && text == QLatin1String("not an error");
    if (sqliteSuccess)
        text.clear();
    record.resultCode = numeric && !sqliteSuccess && record.sqlState.isEmpty() ? number : hresult::E_FAIL;
    // Qt appends the SQL state to PostgreSQL's text; the record carries it apart
    if (!native.isEmpty() && text.endsWith(QLatin1Char('(') + native + QLatin1Char(')')))
        text = text.chopped(native.size() + 2).trimmed();
    record.description = text.isEmpty() ? error.driverText() : text;
    result.records.append(record);
    return result;
}

DbError DbError::failure(const QString& description)
{
    return DbError{{DbErrorRecord{hresult::E_FAIL, description, QStringLiteral("ZEF"), QString()}}};
}
