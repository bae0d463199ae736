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
    record.resultCode = numeric && record.sqlState.isEmpty() ? number : hresult::E_FAIL;
    QString text = error.databaseText().trimmed();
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
