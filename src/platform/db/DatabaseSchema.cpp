/*
 * Creates the program's databases where needed and brings their tables up to date by running
 * numbered SQL scripts from the resources. prepare() opens or creates one database and hands its
 * session to runScripts(), which compares the script list with the names recorded in
 * SCHEMA_SCRIPTS and runs those not recorded, in list order. Each script commits together with its
 * own record, so that table is the one memory of what was done. On PostgreSQL the role's rights
 * are checked before the first pending script, and the identity counters are reset after the last.
 */
#include "platform/db/DatabaseSchema.h"

#include "platform/db/CDBCmdBase.h"
#include "platform/db/CDataSource.h"
#include "platform/db/DbError.h"
#include "platform/db/ErrorReporting.h"
#include "platform/db/SqlScript.h"
#include "platform/messages/MessageBox.h"
#include "platform/messages/UiTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace DatabaseSchema {

namespace {

const QString kScriptsTable = QStringLiteral("SCHEMA_SCRIPTS");

bool ensureScriptsTable(CDBCmdBase& session)
{
    return session.ExecuteSQL(QStringLiteral("CREATE TABLE IF NOT EXISTS SCHEMA_SCRIPTS ("
                                             "SCRIPT VARCHAR(200) PRIMARY KEY, VERSION INTEGER NOT NULL)"));
}

// "0002-section-tables.sql" is script number 2
int scriptNumber(const QString& fileName)
{
    // A name that does not start with a number before its first hyphen gives 0.
    return fileName.section(QLatin1Char('-'), 0, 0).toInt();
}

bool scriptsTableExists(CDBCmdBase& session)
{
    // PostgreSQL folds the unquoted name to lower case
    return session.tableExists(session.engine() == DbEngine::PostgreSQL ? kScriptsTable.toLower() : kScriptsTable);
}

// Whether the session's role may change the database's tables: on PostgreSQL the role that owns
// its schema, or one of its members. Where it may not, the user learns whom to ask for what.
bool mayUpgrade(CDBCmdBase& session, const QStringList& scriptPaths)
{
    if (session.engine() != DbEngine::PostgreSQL)
        return true;
    CRowset owner;
    if (!session.query(QStringLiteral("SELECT pg_has_role(n.nspowner, 'USAGE'), pg_get_userbyid(n.nspowner), "
                                      "current_database(), current_schema() "
                                      "FROM pg_namespace n WHERE n.nspname = current_schema()"),
                       {}, owner))
        return false;
    if (owner.toBool(1))
        return true;
    // The last path counts as the newest script, so the list must be in ascending order, as
    // scripts() returns it.
    const int needed = scriptPaths.isEmpty() ? 0 : scriptNumber(QFileInfo(scriptPaths.last()).fileName());
    // The query's columns are 2 the owner, 3 the server's database and 4 the schema. A single
    // arg() call fills all five places at once, so a percent sign inside a name is not taken for a
    // place.
    platform::showMessage(
        platform::uiText(908204, QStringLiteral("The database \"%1\" in \"%2\" is at version %3; this program needs version %4, "
                                                "and your database role may not upgrade it.\n\n"
                                                "Ask the database owner (role \"%5\") to run, with this program:\n"
                                                "zef --prepare-databases"))
            .arg(owner.text(4), owner.text(3), QString::number(version(session)), QString::number(needed),
                 owner.text(2)),
        QString(), platform::MessageButtons::Ok, platform::MessageIcon::Error);
    return false;
}

QSet<QString> scriptsRun(CDBCmdBase& session)
{
    QSet<QString> done;
    CRowset rows;
    if (session.query(QStringLiteral("SELECT SCRIPT FROM SCHEMA_SCRIPTS ORDER BY SCRIPT"), {}, rows)) {
        for (bool row = rows.moveFirst(); row; row = rows.moveNext())
            done.insert(rows.text(1));
    }
    return done;
}

bool runScript(CDBCmdBase& session, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ReportComError(DbError::failure(QStringLiteral("Cannot read the database script %1").arg(path)));
        return false;
    }
    const QString name = QFileInfo(path).fileName();
    // The statements and the SCHEMA_SCRIPTS record share this transaction. Each early return below
    // leaves before commit(), so a script is not recorded as run when one of its statements
    // failed.
    CLocalTransaction transaction(session);
    if (!transaction.started())
        return false;
    for (const QString& statement : SqlScript::statements(QString::fromUtf8(file.readAll()))) {
        if (!session.ExecuteSQL(SqlScript::forEngine(statement, session.engine())))
            return false;
    }
    // SCRIPT is the primary key, so recording the same script a second time fails and commit() is
    // not reached.
    return session.ExecuteSQL(QStringLiteral("INSERT INTO SCHEMA_SCRIPTS (SCRIPT, VERSION) VALUES (?, ?)"),
                              {name, scriptNumber(name)})
        && transaction.commit();
}

// Keys inserted with explicit values leave PostgreSQL's identity counters behind; they restart
// after the largest key, so new rows never take a key that exists.
bool restartIdentityCounters(CDBCmdBase& session)
{
    CRowset identities;
    if (!session.query(QStringLiteral("SELECT table_name, column_name FROM information_schema.columns "
                                      "WHERE table_schema = current_schema() AND is_identity = 'YES' "
                                      "ORDER BY table_name"),
                       {}, identities))
        return false;
    for (bool row = identities.moveFirst(); row; row = identities.moveNext()) {
        const QString table = session.quoteIdentifier(identities.text(1));
        const QString column = session.quoteIdentifier(identities.text(2));
        // The false argument makes the given number itself the next key: a largest key of 41 gives
        // 42, and an empty table gives 1. pg_get_serial_sequence reads its first argument as an
        // identifier, which needs the quotes, but takes the second literally, so the column name
        // is bound unquoted there.
        if (!session.ExecuteSQL(QStringLiteral("SELECT setval(pg_get_serial_sequence(?, ?), "
                                               "(SELECT COALESCE(MAX(%1), 0) + 1 FROM %2), false)")
                                    .arg(column, table),
                                {table, identities.text(2)}))
            return false;
    }
    return true;
}

} // namespace

const QStringList& databaseNames()
{
    static const QStringList names{QStringLiteral("macchine"), QStringLiteral("offerte"),
                                   QStringLiteral("prezzi"),   QStringLiteral("language"),
                                   QStringLiteral("glossario"), QStringLiteral("template")};
    return names;
}

// The template database shares the scripts of offerte. Sorting by name sets the running order,
// which matches the numbers only while they are padded to equal length: 0010 follows 0009, but 10
// would come before 9.
QStringList scripts(const QString& database)
{
    const QString folder = QStringLiteral(":/sql/")
        + (database == QLatin1String("template") ? QStringLiteral("offerte") : database);
    QStringList paths;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        paths.append(dir.filePath(name));
    return paths;
}

QStringList pendingScripts(CDBCmdBase& session, const QStringList& scriptPaths)
{
    const QSet<QString> done = scriptsRun(session);
    QStringList pending;
    for (const QString& path : scriptPaths) {
        // Scripts are matched by file name, not by number: a renamed script counts as not yet run,
        // and one added later with a lower number is still picked up.
        if (!done.contains(QFileInfo(path).fileName()))
            pending.append(path);
    }
    return pending;
}

bool runScripts(CDBCmdBase& session, const QStringList& scriptPaths)
{
    if (!session.isOpen())
        return false;
    // a database that is up to date is only read: no statement needs more than reading it
    if (!scriptsTableExists(session) && !ensureScriptsTable(session))
        return false;
    const QStringList pending = pendingScripts(session, scriptPaths);
    // This check comes before any script runs, so a role without the right leaves the tables as
    // they were.
    if (!pending.isEmpty() && !mayUpgrade(session, scriptPaths))
        return false;
    // The first failure stops the run, since later scripts may build on earlier ones. Those
    // already committed stay recorded, and the next call resumes at the one that failed.
    for (const QString& path : pending) {
        if (!runScript(session, path))
            return false;
    }
    // Scripts may insert rows with explicit keys, so the counters are reset only when some script
    // ran.
    return pending.isEmpty() || session.engine() != DbEngine::PostgreSQL || restartIdentityCounters(session);
}

int version(CDBCmdBase& session)
{
    CRowset rows;
    if (!session.query(QStringLiteral("SELECT MAX(VERSION) FROM SCHEMA_SCRIPTS"), {}, rows))
        return 0;
    // MAX over an empty table gives one row holding NULL, which toLong() reads as 0: no script run
    // yet.
    return rows.toLong(1);
}

bool prepare(const QString& name, const DbConnectionSettings& settings, bool* created)
{
    CDataSource source;
    DbError error;
    if (!source.create(name, settings, &error)) {
        ReportDatabaseOpenFailure(settings, error);
        return false;
    }
    CDBCmdBase session;
    if (!session.Open(source))
        return false;
    // This must be asked before runScripts(), which creates the table. A database that existed
    // without the scripts table is reported as created too, and the flag stays untouched when
    // opening fails.
    if (created)
        *created = !scriptsTableExists(session);
    return runScripts(session, scripts(name));
}

} // namespace DatabaseSchema
