#pragma once

#include <QList>
#include <QString>

class QSqlError;

// One error of a failed database operation, as the error boxes show it.
struct DbErrorRecord
{
    // the driver's native error number (SQLite's extended result code); hresult::E_FAIL when the
    // driver gives none (PostgreSQL names its errors by SQL state instead)
    qint32 resultCode = 0;
    QString description;  // the database's own text
    QString source;       // the driver: "QSQLITE", "QPSQL", or "ZEF" for failures of our own
    QString sqlState;     // PostgreSQL's five-character SQL state; empty elsewhere
};

// What a failed database operation leaves behind: one record per error, in order.
struct DbError
{
    QList<DbErrorRecord> records;

    bool isFailure() const { return !records.isEmpty(); }
    // the first record's result code; hresult::S_OK when nothing failed
    qint32 resultCode() const;

    // no failure when the Qt error says none
    static DbError fromSqlError(const QSqlError& error, const QString& driverName);
    // a failure found by the layer itself (a missing file, an unknown provider)
    static DbError failure(const QString& description);
};
