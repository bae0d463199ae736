#pragma once

#include "platform/db/CDataSource.h"
#include "platform/db/CRowset.h"
#include "platform/db/DbConnectionSettings.h"

#include <QString>
#include <QVariantList>

#include <memory>

struct DbError;
class SqliteRowReader;

// A session on one database: its own connection, through which statements, queries, inserts
// and local transactions run. Every value reaches SQL as a bound parameter: "?" in the text,
// the values in order in the list. Currency values bind as QVariant::fromValue(Currency).
// PostgreSQL is strict about types: bind bool for BOOLEAN columns, numbers for number columns.
//
// Failures are shown (ReportComError) and the operation answers false or -1; the session stays
// usable. On a session that was never opened every operation answers false or -1 and shows
// nothing. Inside a transaction a failed statement undoes only itself, on every engine (but see
// AllOrNothing).
//
// A statement with values is prepared once per session and kept, by its text, for the next run.
// A statement that changes a table (one without values that is no SELECT, INSERT, UPDATE or
// DELETE) drops the session's kept statements; another session on that database must be opened
// again before it reads the changed table (the program changes tables only in its schema
// scripts, before it opens its sessions).
//
// A PostgreSQL connection breaks when its server restarts or goes away. A statement outside any
// transaction then opens the connection again once and runs again; inside a transaction the
// transaction is lost with the connection, its statements fail, and the session opens the
// connection again when the outermost transaction ends, so its owner may run it again from its
// start. Where the server cannot be reached the user is told so, in words (the driver's record
// goes to the log), and the next statement tries again.
class CDBCmdBase
{
public:
    CDBCmdBase();
    virtual ~CDBCmdBase();
    CDBCmdBase(const CDBCmdBase&) = delete;
    CDBCmdBase& operator=(const CDBCmdBase&) = delete;

    // Opens the session on an opened data source; a session already open is closed first.
    // A failure is shown (DumpOleDbErrors) and leaves the session as it was.
    virtual bool Open(const CDataSource& dataSource);
    bool isOpen() const { return m_bOpen; }
    // Names this opening of the session: a new name at every Open, empty while closed. Results
    // kept per session compare it to know that they still come from the same database.
    const QString& connectionName() const { return m_session; }
    // Ends the session; an unfinished transaction is rolled back.
    void close();
    DbEngine engine() const { return m_engine; }

    // Whether the connection broke and could not be opened again yet.
    bool connectionLost() const { return m_connectionLost; }
    // How many times this session found its connection broken: an operation that compares the
    // count before and after knows whether it failed for a lost connection.
    int lostConnections() const { return m_lostConnections; }
    // For tests of a commit whose answer never comes: the next commit of an outermost transaction
    // is done, then the connection breaks before its answer, as when the server or the network
    // goes away at that moment. The commit fails as for any lost connection, though its work is
    // stored.
    void breakConnectionAfterNextCommit() { m_breakAfterCommit = true; }

    // Runs one statement that returns no rows. A DELETE or UPDATE that matches nothing is
    // a success.
    bool ExecuteSQL(const QString& sql, const QVariantList& values = {});

    // Runs one INSERT and returns the key of the row that this insert created (never another
    // session's newer row), in a transaction of its own (nested inside the caller's when one is
    // open). -1 when the session is not open or anything fails; the insert is then undone, the
    // user sees the error records in words, and the log gets "ERR InsAndGetID" with the failing
    // result code. An insert of its own whose connection broke runs once more on a new one.
    qint32 InsertAndGetNewId(const QString& insertSql, const QString& table,
                             const QString& keyColumn, const QVariantList& values = {});

    // Runs a query into m_command, which then stands on its first row (none for an empty
    // result, which is still a success). The previous result is dropped first.
    bool OpenQuery(const QString& sql, const QVariantList& values = {});
    // Runs a query into a row set of the caller's.
    bool query(const QString& sql, const QVariantList& values, CRowset& into);

    // Local transactions, read-committed. They nest: an inner one commits into the outer one or
    // rolls back only its own work. Failures are shown and answer false.
    bool startTransaction();
    bool commit();
    bool abort();
    int transactionDepth() const { return m_depth; }
    // Inside a transaction: waits until no other session holds the lock of that name and key,
    // then holds it until the transaction ends. Numbers taken from the largest one stored are
    // taken under it, so two sessions never take the same. On SQLite the write transaction
    // already holds the whole database.
    bool lockUntilTransactionEnds(const QString& name, qint32 key);

    // Inside a transaction, for the length of a scope: the work is wanted whole or not at all, so
    // a failed statement or a rolled-back inner transaction no longer undoes only itself (which
    // costs PostgreSQL two more round trips for every statement) but dooms the transaction: its
    // commit then rolls everything back and fails.
    class AllOrNothing
    {
    public:
        explicit AllOrNothing(CDBCmdBase& session);
        ~AllOrNothing();
        AllOrNothing(const AllOrNothing&) = delete;
        AllOrNothing& operator=(const AllOrNothing&) = delete;

    private:
        CDBCmdBase& m_session;
        bool m_active;
    };

    // A name as one quoted identifier of SQLite and PostgreSQL, whatever it holds.
    static QString quoteIdentifier(const QString& name);
    // Whether the database has a table of exactly that name, as the database keeps it (case
    // counts; PostgreSQL keeps unquoted names in lower case). A name that comes from outside (a
    // setting, a table's row) is checked so before it reaches a statement. A failure is shown
    // and answers false.
    bool tableExists(const QString& name);

    // the result of the last OpenQuery
    CRowset m_command;

private:
    friend class CUpdatableRowset;
    struct Outcome;
    struct StatementCache;
    // Runs one statement on the session's connection; rows go to `into` when given.
    bool run(const QString& sql, const QVariantList& values, Outcome& outcome,
             CRowset* into = nullptr, int hiddenColumns = 0);
    // run() that shows a failure
    bool runReported(const QString& sql, const QVariantList& values, CRowset* into = nullptr,
                     int hiddenColumns = 0);
    bool runOnce(const QString& sql, const QVariantList& values, Outcome& outcome,
                 CRowset* into, int hiddenColumns);
    // runOnce on SQLite through its own interface, for a query or a statement with values
    bool readSqliteRows(SqliteRowReader& reader, const QString& sql, const QVariantList& values,
                        Outcome& outcome, CRowset* into, int hiddenColumns);
    // a statement without values or rows: a transaction's start or end, a savepoint
    bool runControl(const QString& sql, DbError* error);
    // the session's SQLite connection through SQLite's own interface; none on another engine
    SqliteRowReader* sqliteReader();
    // After a failure: whether it came from a broken connection, which is then marked lost.
    bool noteBrokenConnection(const DbError& error);
    void markConnectionLost(const DbError& error);
    // Outside any transaction: opens a lost connection again; tells the user when the server
    // cannot be reached.
    bool reconnect();
    // Shows a failure, or only logs it when the connection was lost on the way (the user is told
    // that apart).
    void report(const DbError& error, int lostBefore);
    // opens a transaction level; ends the innermost one, committing or rolling it back
    bool begin(DbError* error);
    bool end(bool commit, DbError* error);
    bool endReported(bool commit);
    void failInsert(const DbError& error, bool inTransaction, int lostBefore);
    qint32 insertOnce(const QString& insertSql, const QString& table, const QString& keyColumn,
                      const QVariantList& values, int lostBefore);

    QString m_session;  // the Qt SQL connection's name
    CDataSource m_source;  // where the connection is opened again
    bool m_bOpen = false;
    bool m_connectionLost = false;
    int m_lostConnections = 0;
    bool m_breakAfterCommit = false;
    DbEngine m_engine = DbEngine::SQLite;
    int m_depth = 0;
    // levels up to this one are real transactions or savepoints; deeper ones, opened under
    // AllOrNothing, only count
    int m_realDepth = 0;
    bool m_allOrNothing = false;
    // under AllOrNothing, a statement or an inner transaction failed: the commit must not happen
    bool m_doomed = false;
    std::unique_ptr<StatementCache> m_statements;
};

// A local transaction for the length of a scope: rolled back unless committed.
class CLocalTransaction
{
public:
    explicit CLocalTransaction(CDBCmdBase& session) : m_session(session), m_active(session.startTransaction()) {}
    ~CLocalTransaction()
    {
        if (m_active)
            m_session.abort();
    }
    CLocalTransaction(const CLocalTransaction&) = delete;
    CLocalTransaction& operator=(const CLocalTransaction&) = delete;

    bool started() const { return m_active; }
    bool commit()
    {
        const bool ok = m_active && m_session.commit();
        m_active = false;
        return ok;
    }

private:
    CDBCmdBase& m_session;
    bool m_active;
};
