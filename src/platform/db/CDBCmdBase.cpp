#include "platform/db/CDBCmdBase.h"

#include "platform/db/CDataSource.h"
#include "platform/db/DbError.h"
#include "platform/db/ErrorReporting.h"
#include "platform/db/ResultCodes.h"
#include "platform/db/SqliteRowReader.h"
#include "platform/db/StatementTextHash.h"
#include "platform/messages/MessageBox.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <optional>
#include <unordered_map>

struct CDBCmdBase::Outcome
{
    DbError error;
};

namespace {

// Binds a value where the query keeps its own copy. Currency travels as its exact decimal text:
// NUMERIC columns take it without a binary artefact.
void bind(QSqlQuery& query, int position, const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<Currency>())
        query.bindValue(position, value.value<Currency>().toString());
    else
        query.bindValue(position, value);
}

const QString kStatementSavepoint = QStringLiteral("zef_statement");

QString savepointName(int depth)
{
    return QStringLiteral("zef_transaction_%1").arg(depth);
}

// The program runs a fixed set of statement texts; the bound keeps a caller that builds texts
// without end from filling the server with prepared statements.
constexpr std::size_t kMaxKeptStatements = 256;

QSqlQuery newQuery(const QSqlDatabase& db, DbEngine engine)
{
    QSqlQuery query(db);
    // forward-only reading fetches PostgreSQL rows one by one and leaves the rest of the result
    // pending on the connection; there the whole result is fetched at once
    query.setForwardOnly(engine == DbEngine::SQLite);
    query.setNumericalPrecisionPolicy(QSql::HighPrecision);
    return query;
}

// whether a statement without values may change the schema
bool mayChangeSchema(const QString& sql)
{
    const QString start = sql.trimmed().left(6);
    return start.compare(QLatin1String("SELECT"), Qt::CaseInsensitive) != 0
        && start.compare(QLatin1String("INSERT"), Qt::CaseInsensitive) != 0
        && start.compare(QLatin1String("UPDATE"), Qt::CaseInsensitive) != 0
        && start.compare(QLatin1String("DELETE"), Qt::CaseInsensitive) != 0;
}

} // namespace

// The session's prepared statements by their text. Preparing costs more processor time than
// running most of the program's statements, and on PostgreSQL two more round trips.
struct CDBCmdBase::StatementCache
{
    struct Statement
    {
        QSqlQuery query;
        qsizetype parameters;
        // its result's columns by name, made once for all its results
        std::shared_ptr<const CRowset::ColumnIndex> columns;
    };
    std::unordered_map<QString, Statement, StatementTextHash> statements;
    // statements on SQLite, run through its own interface
    std::unique_ptr<SqliteRowReader> sqlite;
    // inserts with the key they return, by the insert and its key column
    std::unordered_map<QString, std::pair<QString, QString>, StatementTextHash> inserts;

    // The insert that returns the key of this very row, whatever other sessions insert
    // meanwhile, in the same round trip.
    QString returning(const QString& insertSql, const QString& keyColumn)
    {
        auto kept = inserts.find(insertSql);
        if (kept == inserts.end()) {
            if (inserts.size() >= kMaxKeptStatements)
                inserts.clear();
            kept = inserts.emplace(insertSql, std::pair<QString, QString>()).first;
        }
        auto& [key, sql] = kept->second;
        if (sql.isEmpty() || key != keyColumn) {
            QString insert = insertSql.trimmed();
            while (insert.endsWith(QLatin1Char(';')))
                insert.chop(1);
            key = keyColumn;
            sql = insert + QStringLiteral(" RETURNING ") + keyColumn;
        }
        return sql;
    }

    // after a statement that may have changed the schema
    void clear()
    {
        statements.clear();
        if (sqlite)
            sqlite->clear();
    }

    Statement* find(const QString& sql, qsizetype parameters)
    {
        const auto it = statements.find(sql);
        return it != statements.end() && it->second.parameters == parameters ? &it->second : nullptr;
    }
    // takes over a prepared query; nullptr, leaving it with the caller, when the cache is full
    Statement* keep(const QString& sql, QSqlQuery& query, qsizetype parameters)
    {
        if (statements.size() >= kMaxKeptStatements)
            return nullptr;
        return &statements.insert_or_assign(sql, Statement{std::move(query), parameters, nullptr}).first->second;
    }
};

CDBCmdBase::CDBCmdBase() = default;

CDBCmdBase::~CDBCmdBase()
{
    close();
}

bool CDBCmdBase::Open(const CDataSource& dataSource)
{
    DbError error;
    if (!dataSource.isOpen()) {
        DumpOleDbErrors(hresult::E_FAIL,
                        DbError::failure(QStringLiteral("The data source is not open")));
        return false;
    }
    const QString name = dataSource.takeConnection(&error);
    if (name.isEmpty()) {
        ReportDatabaseOpenFailure(dataSource.settings(), error);
        return false;
    }
    close();
    m_session = name;
    m_source = dataSource;
    m_engine = dataSource.engine();
    m_statements = std::make_unique<StatementCache>();
    m_bOpen = true;
    return true;
}

void CDBCmdBase::close()
{
    m_command.close();
    if (!m_bOpen)
        return;
    // a connection goes back to the next session only with nothing of this one left open on it
    bool reusable = !m_connectionLost;
    if (m_depth > 0)
        reusable = runControl(QStringLiteral("ROLLBACK"), nullptr) && reusable;
    m_depth = 0;
    m_realDepth = 0;
    m_doomed = false;
    m_bOpen = false;
    m_connectionLost = false;
    // the kept statements go before their connection
    m_statements.reset();
    m_source.giveBackConnection(m_session, reusable);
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

SqliteRowReader* CDBCmdBase::sqliteReader()
{
    if (m_engine != DbEngine::SQLite)
        return nullptr;
    if (!m_statements->sqlite)
        m_statements->sqlite = std::make_unique<SqliteRowReader>(QSqlDatabase::database(m_session, false));
    return m_statements->sqlite->isValid() ? m_statements->sqlite.get() : nullptr;
}

bool CDBCmdBase::runControl(const QString& sql, DbError* error)
{
    // on SQLite each of them prepared once: a save starts and ends a transaction for every unit
    if (SqliteRowReader* reader = sqliteReader()) {
        if (reader->execute(sql))
            return true;
        if (error)
            *error = DbError::fromSqlError(reader->lastError(), QStringLiteral("QSQLITE"));
        return false;
    }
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
    if (m_connectionLost && (m_depth > 0 || !reconnect())) {
        outcome.error = DbError::failure(QStringLiteral("The connection to the database server is lost"));
        return false;
    }
    if (runOnce(sql, values, outcome, into, hiddenColumns))
        return true;
    // a transaction is lost with its connection: its owner runs it again from its start
    if (!noteBrokenConnection(outcome.error) || m_depth > 0 || !reconnect())
        return false;
    outcome = Outcome();
    return runOnce(sql, values, outcome, into, hiddenColumns);
}

bool CDBCmdBase::runOnce(const QString& sql, const QVariantList& values, Outcome& outcome,
                         CRowset* into, int hiddenColumns)
{
    // PostgreSQL spoils a whole transaction on one failed statement; a savepoint around each
    // statement keeps the SQLite behaviour, where only the statement itself is undone.
    const bool guard = m_depth > 0 && m_engine == DbEngine::PostgreSQL && !m_allOrNothing;
    if (guard && !runControl(QStringLiteral("SAVEPOINT ") + kStatementSavepoint, &outcome.error))
        return false;

    // on SQLite queries and statements with values go through its own interface
    if (into || !values.isEmpty()) {
        if (SqliteRowReader* reader = sqliteReader())
            return readSqliteRows(*reader, sql, values, outcome, into, hiddenColumns);
    }
    QSqlDatabase db = QSqlDatabase::database(m_session, false);
    bool ok = false;
    {
        // PostgreSQL prepares only queries and changes of rows: other statements (CREATE, SET)
        // run as they are, which they can since they carry no values
        StatementCache::Statement* kept = values.isEmpty() ? nullptr : m_statements->find(sql, values.size());
        QSqlQuery* query = kept ? &kept->query : nullptr;
        std::optional<QSqlQuery> unkept;
        if (query) {
            ok = true;
        } else {
            unkept = newQuery(db, m_engine);
            query = &*unkept;
            ok = values.isEmpty() ? query->exec(sql) : query->prepare(sql);
            if (ok && !values.isEmpty()) {
                kept = m_statements->keep(sql, *unkept, values.size());
                if (kept)
                    query = &kept->query;
            }
        }
        if (ok && !values.isEmpty()) {
            for (qsizetype i = 0; i < values.size(); ++i)
                bind(*query, int(i), values[i]);
            ok = query->exec();
        }
        if (!ok) {
            outcome.error = DbError::fromSqlError(query->lastError(), db.driverName());
        } else if (into) {
            const QSqlRecord record = query->record();
            QStringList names;
            for (int i = 0; i < record.count(); ++i)
                names.append(record.fieldName(i));
            std::vector<QVariantList> rows;
            while (query->next()) {
                QVariantList row;
                row.reserve(record.count());
                for (int i = 0; i < record.count(); ++i)
                    row.append(query->value(i));
                rows.push_back(std::move(row));
            }
            if (query->lastError().type() != QSqlError::NoError) {
                ok = false;
                outcome.error = DbError::fromSqlError(query->lastError(), db.driverName());
            } else {
                into->assign(std::move(names), std::move(rows), hiddenColumns,
                             kept ? kept->columns : nullptr);
                if (kept)
                    kept->columns = into->columnIndex();
            }
        }
        // a kept statement lets go of its result and of any lock its reading holds
        query->finish();
        // undone while the query lives: a spoiled transaction refuses the query's own clean-up
        // (the release of its prepared statement), which would then stay on the connection
        if (guard && !ok)
            runControl(QStringLiteral("ROLLBACK TO SAVEPOINT ") + kStatementSavepoint, nullptr);
    }
    if (guard)
        runControl(QStringLiteral("RELEASE SAVEPOINT ") + kStatementSavepoint, nullptr);
    if (!ok && m_allOrNothing)
        m_doomed = true;
    // a kept statement knows its table's columns as they were (PostgreSQL its plan, the SQLite
    // driver their count): a statement that may change a table drops them all
    if (ok && values.isEmpty() && mayChangeSchema(sql))
        m_statements->clear();
    return ok;
}

bool CDBCmdBase::readSqliteRows(SqliteRowReader& reader, const QString& sql, const QVariantList& values,
                                Outcome& outcome, CRowset* into, int hiddenColumns)
{
    QStringList names;
    std::vector<QVariantList> rows;
    std::shared_ptr<const CRowset::ColumnIndex>* columns = nullptr;
    if (!reader.read(sql, values, names, rows, into ? &columns : nullptr)) {
        outcome.error = DbError::fromSqlError(reader.lastError(), QStringLiteral("QSQLITE"));
        if (m_allOrNothing)
            m_doomed = true;
        return false;
    }
    if (into) {
        into->assign(std::move(names), std::move(rows), hiddenColumns, *columns);
        *columns = into->columnIndex();
    }
    // as in runOnce: a statement that may change the schema drops what is kept
    if (values.isEmpty() && mayChangeSchema(sql))
        m_statements->clear();
    return true;
}

bool CDBCmdBase::runReported(const QString& sql, const QVariantList& values, CRowset* into,
                             int hiddenColumns)
{
    if (!m_bOpen)
        return false;
    const int lostBefore = m_lostConnections;
    Outcome outcome;
    if (run(sql, values, outcome, into, hiddenColumns))
        return true;
    report(outcome.error, lostBefore);
    return false;
}

void CDBCmdBase::report(const DbError& error, int lostBefore)
{
    if (m_connectionLost || m_lostConnections != lostBefore)
        LogDbError(error);
    else
        ReportComError(error);
}

bool CDBCmdBase::noteBrokenConnection(const DbError& error)
{
    if (m_engine != DbEngine::PostgreSQL || m_connectionLost)
        return m_connectionLost;
    // A broken connection fails with no SQL state (libpq's own error), one of class 08 or of a
    // server shutting down, or with no error at all (a statement on a connection that the driver
    // has closed); a closed connection, or the same failure of a simple query, proves it (a
    // statement error of the server, or a transaction spoilt by one, carries another state).
    const auto broken = [](const DbError& e) {
        return e.records.isEmpty() || std::any_of(e.records.begin(), e.records.end(), [](const DbErrorRecord& r) {
            return r.sqlState.isEmpty() || r.sqlState.startsWith(QLatin1String("08"))
                || r.sqlState.startsWith(QLatin1String("57P0"));
        });
    };
    if (!broken(error))
        return false;
    // the driver closes a connection it found broken; one still open answers a simple query
    DbError probe;
    const bool gone = !QSqlDatabase::database(m_session, false).isOpen()
        || (!runControl(QStringLiteral("SELECT 1"), &probe) && broken(probe));
    if (!gone)
        return false;
    markConnectionLost(error);
    return true;
}

void CDBCmdBase::markConnectionLost(const DbError& error)
{
    LogDbError(error);
    m_connectionLost = true;
    ++m_lostConnections;
}

bool CDBCmdBase::reconnect()
{
    if (m_depth > 0)
        return false;
    DbError error;
    const QString name = m_source.takeConnection(&error);
    if (name.isEmpty()) {
        LogDbError(error);
        ReportUnreachableServer(m_source.settings(), error);
        return false;
    }
    // the kept statements belong to the broken connection
    m_statements = std::make_unique<StatementCache>();
    m_source.giveBackConnection(m_session, false);
    m_session = name;
    m_connectionLost = false;
    return true;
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
    if (m_depth > 0 && m_allOrNothing) {
        ++m_depth;
        return true;
    }
    if (m_depth == 0 && m_connectionLost && !reconnect()) {
        if (error)
            *error = DbError::failure(QStringLiteral("The connection to the database server is lost"));
        return false;
    }
    QString sql;
    if (m_depth > 0)
        sql = QStringLiteral("SAVEPOINT ") + savepointName(m_depth);
    else if (m_engine == DbEngine::PostgreSQL)
        sql = QStringLiteral("BEGIN ISOLATION LEVEL READ COMMITTED");
    else
        // SQLite: take the write lock at once, so two writers wait for each other instead of
        // failing when the first one upgrades its lock
        sql = QStringLiteral("BEGIN IMMEDIATE");
    DbError failure;
    bool ok = runControl(sql, &failure);
    // the first statement after the server restarted is often a transaction's start
    if (!ok && m_depth == 0 && noteBrokenConnection(failure) && reconnect()) {
        failure = DbError();
        ok = runControl(sql, &failure);
    }
    if (!ok) {
        if (error)
            *error = failure;
        return false;
    }
    ++m_depth;
    m_realDepth = m_depth;
    return true;
}

bool CDBCmdBase::end(bool commit, DbError* error)
{
    if (m_depth > m_realDepth) {
        // a level that only counts: its failure can only be undone with the whole transaction
        if (!commit)
            m_doomed = true;
        --m_depth;
        return true;
    }
    bool ok = true;
    if (commit && m_doomed) {
        commit = false;
        ok = false;
        if (error)
            *error = DbError::failure(QStringLiteral("A statement of the transaction failed: none of its work is kept"));
    }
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
        const bool done = runControl(commit ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK"), error);
        ok = ok && done;
        if (commit && ok && m_breakAfterCommit) {
            m_breakAfterCommit = false;
            QSqlDatabase::database(m_session, false).close();
            const DbError lost = DbError::failure(QStringLiteral("The connection broke before the commit was answered"));
            if (error)
                *error = lost;
            markConnectionLost(lost);
            ok = false;
        }
        if (commit && !ok)
            runControl(QStringLiteral("ROLLBACK"), nullptr);
    }
    if (!ok && m_depth == 1 && (m_connectionLost || (error && noteBrokenConnection(*error))) && !commit)
        // the server gave up the transaction with its connection: nothing of it is kept
        ok = true;
    // whatever was doomed is undone now
    m_doomed = false;
    --m_depth;
    m_realDepth = m_depth;
    // the transaction went with the connection; the next one finds it open again, or the user
    // learns now that the server is away
    if (m_depth == 0 && m_connectionLost)
        reconnect();
    return ok;
}

bool CDBCmdBase::startTransaction()
{
    if (!m_bOpen)
        return false;
    const int lostBefore = m_lostConnections;
    DbError error;
    if (begin(&error))
        return true;
    report(error, lostBefore);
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
    const int lostBefore = m_lostConnections;
    DbError error;
    if (end(commit, &error))
        return true;
    report(error, lostBefore);
    return false;
}

void CDBCmdBase::failInsert(const DbError& error, bool inTransaction, int lostBefore)
{
    report(error, lostBefore);
    if (inTransaction)
        end(false, nullptr);
    // The failing result code as a signed decimal, for whoever reads the log: SQLite's extended
    // result code (1299 for a NOT NULL constraint, 2067 for a UNIQUE one), or -2147467259 (E_FAIL)
    // for PostgreSQL, whose records name the failure by SQL state instead. The user has seen the
    // database's words, or those of a lost connection.
    qWarning("ERR InsAndGetID %d", error.resultCode());
}

qint32 CDBCmdBase::InsertAndGetNewId(const QString& insertSql, const QString& table,
                                     const QString& keyColumn, const QVariantList& values)
{
    if (!m_bOpen)
        return -1;
    const int lostBefore = m_lostConnections;
    const qint32 key = insertOnce(insertSql, table, keyColumn, values, lostBefore);
    // an insert of its own, lost with the connection, runs once more on the one opened again
    if (key == -1 && m_depth == 0 && m_lostConnections != lostBefore && !m_connectionLost)
        return insertOnce(insertSql, table, keyColumn, values, m_lostConnections);
    return key;
}

qint32 CDBCmdBase::insertOnce(const QString& insertSql, const QString& table, const QString& keyColumn,
                              const QVariantList& values, int lostBefore)
{
    DbError error;
    if (!begin(&error)) {
        failInsert(error, false, lostBefore);
        return -1;
    }
    Outcome outcome;
    CRowset key;
    if (!run(m_statements->returning(insertSql, keyColumn), values, outcome, &key)) {
        failInsert(outcome.error, true, lostBefore);
        return -1;
    }
    if (!key.hasRow() || key.isNull(1)) {
        failInsert(DbError::failure(QStringLiteral("The insert into %1 returned no key").arg(table)), true,
                   lostBefore);
        return -1;
    }
    if (!end(true, &error)) {
        failInsert(error, false, lostBefore);
        return -1;
    }
    return key.toLong(1);
}

CDBCmdBase::AllOrNothing::AllOrNothing(CDBCmdBase& session)
    : m_session(session), m_active(session.m_depth > 0 && !session.m_allOrNothing)
{
    if (m_active)
        m_session.m_allOrNothing = true;
}

CDBCmdBase::AllOrNothing::~AllOrNothing()
{
    if (m_active)
        m_session.m_allOrNothing = false;
}
