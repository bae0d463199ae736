#include "platform/db/CDBCmdBase.h"

#include "platform/db/CDataSource.h"
#include "platform/db/DbError.h"
#include "platform/db/ErrorReporting.h"
#include "platform/db/ResultCodes.h"
#include "platform/messages/MessageBox.h"

#include <QAtomicInt>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

struct CDBCmdBase::Outcome
{
    DbError error;
    QVariant lastInsertId;
    int rowsAffected = -1;
};

namespace {

// Currency travels as its exact decimal text: NUMERIC columns take it without a binary artefact.
QVariant bindable(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<Currency>())
        return value.value<Currency>().toString();
    return value;
}

QString newConnectionName(const QString& database)
{
    static QAtomicInt counter;
    return QStringLiteral("zef-%1-%2").arg(database).arg(counter.fetchAndAddRelaxed(1));
}

const QString kStatementSavepoint = QStringLiteral("zef_statement");

QString savepointName(int depth)
{
    return QStringLiteral("zef_transaction_%1").arg(depth);
}

} // namespace

CDBCmdBase::CDBCmdBase() = default;

CDBCmdBase::~CDBCmdBase()
{
    close();
}

bool CDBCmdBase::Open(const CDataSource& dataSource)
{
    DbError error;
    const QString name = newConnectionName(dataSource.name());
    if (!dataSource.isOpen()) {
        DumpOleDbErrors(hresult::E_FAIL,
                        DbError::failure(QStringLiteral("The data source is not open")));
        return false;
    }
    if (!dataSource.connect(name, &error)) {
        DumpOleDbErrors(hresult::E_FAIL, error);
        return false;
    }
    close();
    m_session = name;
    m_engine = dataSource.engine();
    m_bOpen = true;
    return true;
}

void CDBCmdBase::close()
{
    m_command.close();
    if (!m_bOpen)
        return;
    if (m_depth > 0)
        runControl(QStringLiteral("ROLLBACK"), nullptr);
    m_depth = 0;
    m_bOpen = false;
    QSqlDatabase::database(m_session, false).close();
    QSqlDatabase::removeDatabase(m_session);
    m_session.clear();
}

QString CDBCmdBase::quoteIdentifier(const QString& name)
{
    // always quoted, embedded quotes doubled: a name that looks quoted already is still one name
    QString quoted = name;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

bool CDBCmdBase::lockUntilTransactionEnds(const QString& name, qint32 key)
{
    if (m_depth == 0)
        return false;
    if (m_engine != DbEngine::PostgreSQL)
        return true;
    CRowset rows;
    return query(QStringLiteral("SELECT pg_advisory_xact_lock(hashtext(CAST(? AS TEXT)), CAST(? AS INTEGER))"), {name, key}, rows);
}

bool CDBCmdBase::tableExists(const QString& name)
{
    const QString sql = m_engine == DbEngine::PostgreSQL
        ? QStringLiteral("SELECT COUNT(*) FROM information_schema.tables "
                         "WHERE table_schema = current_schema() AND table_type = ? AND table_name = ?")
        : QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = ? AND name = ?");
    const QString kind = m_engine == DbEngine::PostgreSQL ? QStringLiteral("BASE TABLE") : QStringLiteral("table");
    CRowset rows;
    return query(sql, {kind, name}, rows) && rows.toLong(1) > 0;
}

bool CDBCmdBase::runControl(const QString& sql, DbError* error)
{
    QSqlDatabase db = QSqlDatabase::database(m_session, false);
    QSqlQuery query(db);
    if (query.exec(sql))
        return true;
    if (error)
        *error = DbError::fromSqlError(query.lastError(), db.driverName());
    return false;
}

bool CDBCmdBase::run(const QString& sql, const QVariantList& values, Outcome& outcome,
                     CRowset* into, int hiddenColumns)
{
    // PostgreSQL spoils a whole transaction on one failed statement; a savepoint around each
    // statement keeps the SQLite behaviour, where only the statement itself is undone.
    const bool guard = m_depth > 0 && m_engine == DbEngine::PostgreSQL;
    if (guard && !runControl(QStringLiteral("SAVEPOINT ") + kStatementSavepoint, &outcome.error))
        return false;

    QSqlDatabase db = QSqlDatabase::database(m_session, false);
    bool ok = false;
    {
        QSqlQuery query(db);
        // forward-only reading fetches PostgreSQL rows one by one and leaves the rest of the
        // result pending on the connection; there the whole result is fetched at once
        query.setForwardOnly(m_engine == DbEngine::SQLite);
        query.setNumericalPrecisionPolicy(QSql::HighPrecision);
        // PostgreSQL prepares only queries and changes of rows: other statements (CREATE, SET)
        // run as they are, which they can since they carry no values
        if (values.isEmpty()) {
            ok = query.exec(sql);
        } else {
            ok = query.prepare(sql);
            for (const QVariant& value : values)
                query.addBindValue(bindable(value));
            ok = ok && query.exec();
        }
        if (!ok) {
            outcome.error = DbError::fromSqlError(query.lastError(), db.driverName());
        } else {
            // QPSQL answers lastInsertId() with "SELECT lastval()", which fails, and so spoils the
            // transaction, on a connection that has not used a sequence yet; there the keys come
            // from RETURNING instead
            if (m_engine == DbEngine::SQLite)
                outcome.lastInsertId = query.lastInsertId();
            outcome.rowsAffected = query.numRowsAffected();
            if (into) {
                const QSqlRecord record = query.record();
                QStringList names;
                for (int i = 0; i < record.count(); ++i)
                    names.append(record.fieldName(i));
                std::vector<QVariantList> rows;
                while (query.next()) {
                    QVariantList row;
                    row.reserve(record.count());
                    for (int i = 0; i < record.count(); ++i)
                        row.append(query.value(i));
                    rows.push_back(std::move(row));
                }
                if (query.lastError().type() != QSqlError::NoError) {
                    ok = false;
                    outcome.error = DbError::fromSqlError(query.lastError(), db.driverName());
                } else {
                    into->assign(std::move(names), std::move(rows), hiddenColumns);
                }
            }
        }
        // undone while the query lives: a spoiled transaction refuses the query's own clean-up
        // (the release of its prepared statement), which would then stay on the connection
        if (guard && !ok)
            runControl(QStringLiteral("ROLLBACK TO SAVEPOINT ") + kStatementSavepoint, nullptr);
    }
    if (guard)
        runControl(QStringLiteral("RELEASE SAVEPOINT ") + kStatementSavepoint, nullptr);
    return ok;
}

bool CDBCmdBase::runReported(const QString& sql, const QVariantList& values, CRowset* into,
                             int hiddenColumns)
{
    if (!m_bOpen)
        return false;
    Outcome outcome;
    if (run(sql, values, outcome, into, hiddenColumns))
        return true;
    ReportComError(outcome.error);
    return false;
}

bool CDBCmdBase::ExecuteSQL(const QString& sql, const QVariantList& values)
{
    return runReported(sql, values);
}

bool CDBCmdBase::OpenQuery(const QString& sql, const QVariantList& values)
{
    m_command.close();
    return query(sql, values, m_command);
}

bool CDBCmdBase::query(const QString& sql, const QVariantList& values, CRowset& into)
{
    into.close();
    return runReported(sql, values, &into);
}

bool CDBCmdBase::begin(DbError* error)
{
    QString sql;
    if (m_depth > 0)
        sql = QStringLiteral("SAVEPOINT ") + savepointName(m_depth);
    else if (m_engine == DbEngine::PostgreSQL)
        sql = QStringLiteral("BEGIN ISOLATION LEVEL READ COMMITTED");
    else
        // SQLite: take the write lock at once, so two writers wait for each other instead of
        // failing when the first one upgrades its lock
        sql = QStringLiteral("BEGIN IMMEDIATE");
    if (!runControl(sql, error))
        return false;
    ++m_depth;
    return true;
}

bool CDBCmdBase::end(bool commit, DbError* error)
{
    bool ok = true;
    if (m_depth > 1) {
        const QString savepoint = savepointName(m_depth - 1);
        if (commit)
            ok = runControl(QStringLiteral("RELEASE SAVEPOINT ") + savepoint, error);
        if (!commit || !ok) {
            const bool undone = runControl(QStringLiteral("ROLLBACK TO SAVEPOINT ") + savepoint, error)
                && runControl(QStringLiteral("RELEASE SAVEPOINT ") + savepoint, error);
            ok = ok && undone;
        }
    } else {
        ok = runControl(commit ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK"), error);
        if (commit && !ok)
            runControl(QStringLiteral("ROLLBACK"), nullptr);
    }
    --m_depth;
    return ok;
}

bool CDBCmdBase::startTransaction()
{
    if (!m_bOpen)
        return false;
    DbError error;
    if (begin(&error))
        return true;
    ReportComError(error);
    return false;
}

bool CDBCmdBase::commit()
{
    return endReported(true);
}

bool CDBCmdBase::abort()
{
    return endReported(false);
}

bool CDBCmdBase::endReported(bool commit)
{
    if (!m_bOpen || m_depth == 0)
        return false;
    DbError error;
    if (end(commit, &error))
        return true;
    ReportComError(error);
    return false;
}

void CDBCmdBase::failInsert(const DbError& error, bool inTransaction)
{
    ReportComError(error);
    if (inTransaction)
        end(false, nullptr);
    platform::showMessage(QStringLiteral("ERR InsAndGetID"));
    // The "%ld" box shows the failing result code as a signed decimal: SQLite's extended result
    // code (1299 for a NOT NULL constraint, 2067 for a UNIQUE one), or -2147467259 (E_FAIL) for
    // PostgreSQL, whose error records name the failure by SQL state instead.
    platform::showMessage(QString::number(error.resultCode()));
}

qint32 CDBCmdBase::InsertAndGetNewId(const QString& insertSql, const QString& table,
                                     const QString& keyColumn, const QVariantList& values)
{
    if (!m_bOpen)
        return -1;
    DbError error;
    if (!begin(&error)) {
        failInsert(error, false);
        return -1;
    }

    Outcome outcome;
    CRowset key;
    if (m_engine == DbEngine::PostgreSQL) {
        // the key of this very row, whatever other sessions insert meanwhile
        QString sql = insertSql.trimmed();
        while (sql.endsWith(QLatin1Char(';')))
            sql.chop(1);
        if (!run(sql + QStringLiteral(" RETURNING ") + keyColumn, values, outcome, &key)) {
            failInsert(outcome.error, true);
            return -1;
        }
    } else {
        // SQLite's last rowid belongs to this connection's own last insert
        if (!run(insertSql, values, outcome)) {
            failInsert(outcome.error, true);
            return -1;
        }
        if (outcome.rowsAffected != 1) {
            failInsert(DbError::failure(QStringLiteral("The insert added no row to %1").arg(table)), true);
            return -1;
        }
        Outcome select;
        if (!run(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(keyColumn, table),
                 {outcome.lastInsertId}, select, &key)) {
            failInsert(select.error, true);
            return -1;
        }
    }
    if (!key.hasRow() || key.isNull(1)) {
        failInsert(DbError::failure(QStringLiteral("The insert into %1 returned no key").arg(table)), true);
        return -1;
    }
    if (!end(true, &error)) {
        failInsert(error, false);
        return -1;
    }
    return key.toLong(1);
}
