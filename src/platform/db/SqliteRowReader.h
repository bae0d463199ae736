#pragma once

#include "platform/db/CRowset.h"
#include "platform/db/StatementTextHash.h"

#include <QSqlError>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <unordered_map>
#include <vector>

class QSqlDatabase;
struct sqlite3;
struct sqlite3_stmt;

// Reads a query's rows from SQLite's own interface on the Qt connection's handle, with the values
// the Qt driver would give: whole numbers as qlonglong, reals as double, texts as QString, blobs
// as QByteArray, NULL as a null text. The driver builds a record of every column's name, table
// and declared type for each result, which costs a wide row (a coil's has some 150 columns) more
// than reading it; here a statement is prepared once and keeps its column names. Statements
// that write (a save's inserts) run here too, their values bound as the driver binds them
// without its variant copies of every value.
// The reader's statements must go before their connection closes.
class SqliteRowReader
{
public:
    // on the connection's SQLite handle; not valid when it is no SQLite connection
    explicit SqliteRowReader(const QSqlDatabase& db);
    ~SqliteRowReader();

    bool isValid() const { return m_handle != nullptr; }
    // runs the statement with its values bound by position; false when it fails (lastError).
    // `columns`, when given, is set to where the statement keeps the column index of its results.
    bool read(const QString& sql, const QVariantList& values, QStringList& names,
              std::vector<QVariantList>& rows, std::shared_ptr<const CRowset::ColumnIndex>** columns = nullptr);
    // runs a statement without values and rows (a transaction's start or end), kept as any other
    bool execute(const QString& sql);
    // why the last statement that failed failed
    const QSqlError& lastError() const { return m_error; }
    // lets go of the prepared statements (after the schema may have changed)
    void clear();

private:
    struct Prepared;
    Prepared* prepare(const QString& sql);

    sqlite3* m_handle = nullptr;
    // one error kept for every statement: a QSqlError costs an allocation even when nothing fails
    QSqlError m_error;
    std::unordered_map<QString, std::unique_ptr<Prepared>, StatementTextHash> m_statements;
};
