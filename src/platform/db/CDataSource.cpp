#include "platform/db/CDataSource.h"

#include "platform/db/DbError.h"
#include "platform/db/ErrorReporting.h"
#include "platform/db/IdleConnections.h"
#include "platform/settings/Profile.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

namespace {

QString driverName(DbEngine engine)
{
    return engine == DbEngine::PostgreSQL ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE");
}

// Runs one statement of the connection's own set-up; the error when it fails.
bool runSetup(QSqlDatabase& db, const QString& sql, const QVariantList& values, DbError* error,
              bool* foundRow = nullptr)
{
    QSqlQuery query(db);
    bool ok = false;
    if (values.isEmpty()) {
        ok = query.exec(sql);
    } else {
        ok = query.prepare(sql);
        for (const QVariant& v : values)
            query.addBindValue(v);
        ok = ok && query.exec();
    }
    if (!ok) {
        if (error)
            *error = DbError::fromSqlError(query.lastError(), db.driverName());
        return false;
    }
    if (foundRow)
        *foundRow = query.next();
    return true;
}

// The offers and the unit templates, which every save writes. The other databases are read far
// more than written, may lie in a read-only folder, and open faster with the rollback journal
// (the log's shared-memory file is made at every start).
bool writtenByEverySave(const QString& database)
{
    return database == QLatin1String("offerte") || database == QLatin1String("template");
}

// Whether the SQLite file is in write-ahead logging: its header's file format bytes (18 and 19)
// say 2. Read from the file, since asking the database parses its whole schema.
bool loggingAhead(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(20);
    return header.size() == 20 && header[18] == 2 && header[19] == 2;
}

void setServer(QSqlDatabase& db, const DbConnectionSettings& settings)
{
    db.setHostName(settings.host);
    db.setPort(settings.port);
    db.setDatabaseName(settings.database);
    db.setUserName(settings.user);
    db.setPassword(settings.password);
    db.setConnectOptions(QStringLiteral("connect_timeout=10"));
}

QString uniqueConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("zef-probe-%1").arg(counter.fetchAndAddRelaxed(1));
}

} // namespace

QString CDataSource::filePath() const
{
    return filePath(m_name, m_settings.folder);
}

QString CDataSource::filePath(const QString& name, const QString& folder)
{
    return QDir(folder).filePath(name + QStringLiteral(".db"));
}

bool CDataSource::create(const QString& name, const DbConnectionSettings& settings, DbError* error)
{
    const std::optional<DbEngine> engine = settings.engine();
    if (engine == DbEngine::SQLite) {
        // SQLite takes an empty file for a new database
        QFile file(filePath(name, settings.folder));
        if (!file.exists() && !(QDir().mkpath(settings.folder) && file.open(QIODevice::WriteOnly))) {
            if (error)
                *error = DbError::failure(QStringLiteral("Cannot create the database file %1").arg(file.fileName()));
            return false;
        }
    } else if (engine == DbEngine::PostgreSQL) {
        m_name = name;
        m_engine = *engine;
        m_settings = settings;
        const QString connection = uniqueConnectionName();
        const bool ok = connectAs(connection, error, true);
        QSqlDatabase::removeDatabase(connection);
        if (!ok)
            return false;
    }
    return open(name, settings, error);
}

bool CDataSource::open(const QString& name, const DbConnectionSettings& settings, DbError* error)
{
    close();
    const std::optional<DbEngine> engine = settings.engine();
    if (!engine) {
        if (error)
            *error = DbError::failure(QStringLiteral("Unknown database provider \"%1\"").arg(settings.provider));
        return false;
    }
    m_name = name;
    m_engine = *engine;
    m_settings = settings;
    if (m_engine == DbEngine::SQLite && !QFileInfo(filePath()).isFile()) {
        if (error)
            *error = DbError::failure(QStringLiteral("Database file not found: %1").arg(filePath()));
        return false;
    }
    bool ok = false;
    if (m_engine == DbEngine::SQLite) {
        ok = probeFile(error);
    } else {
        // a probe session proves that the database opens and holds the schema
        const QString probe = takeConnection(error);
        ok = !probe.isEmpty();
        if (ok)
            giveBackConnection(probe, true);
    }
    m_open = ok;
    return ok;
}

bool CDataSource::probeFile(DbError* error) const
{
    const QString connection = uniqueConnectionName();
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(driverName(DbEngine::SQLite), connection);
        db.setDatabaseName(filePath());
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        ok = db.open();
        if (!ok && error)
            *error = DbError::fromSqlError(db.lastError(), db.driverName());
        // Reading the header fails on a file that is no database. It leaves the schema unparsed:
        // each connection parses it on its first statement, and the probe makes no statement.
        ok = ok && runSetup(db, QStringLiteral("PRAGMA schema_version"), {}, error);
        if (ok && writtenByEverySave(m_name) && !loggingAhead(filePath())) {
            // A commit in write-ahead logging waits for one flush of the log, where the rollback
            // journal waits for three or more (journal, database, journal removal): a save of a
            // unit is several times faster at the same durability, and readers no longer wait
            // for a writer. The mode stays with the file; one that cannot take it (a read-only
            // folder) keeps its rollback journal.
            runSetup(db, QStringLiteral("PRAGMA journal_mode = WAL"), {}, nullptr);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

QString CDataSource::connectionKey() const
{
    return QStringList{m_settings.host, QString::number(m_settings.port), m_settings.user, m_settings.password,
                       m_settings.database, m_name}
        .join(QChar(0));
}

QString CDataSource::takeConnection(DbError* error) const
{
    if (m_engine == DbEngine::PostgreSQL) {
        const QString kept = IdleConnections::take(connectionKey());
        if (!kept.isEmpty())
            return kept;
    }
    static QAtomicInt counter;
    const QString name = QStringLiteral("zef-%1-%2").arg(m_name).arg(counter.fetchAndAddRelaxed(1));
    return connect(name, error) ? name : QString();
}

void CDataSource::giveBackConnection(const QString& connectionName, bool reusable) const
{
    if (m_engine == DbEngine::PostgreSQL && reusable && QSqlDatabase::database(connectionName, false).isOpen())
        IdleConnections::keep(connectionKey(), connectionName);
    else
        IdleConnections::close(connectionName);
}

void CDataSource::close()
{
    m_open = false;
}

bool CDataSource::reachServer(const DbConnectionSettings& settings, DbError* error)
{
    if (settings.engine() != DbEngine::PostgreSQL)
        return true;
    const QString connection = uniqueConnectionName();
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(driverName(DbEngine::PostgreSQL), connection);
        setServer(db, settings);
        ok = db.open();
        if (!ok && error)
            *error = DbError::fromSqlError(db.lastError(), db.driverName());
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

bool CDataSource::connect(const QString& connectionName, DbError* error) const
{
    return connectAs(connectionName, error, false);
}

bool CDataSource::connectAs(const QString& connectionName, DbError* error, bool createSchema) const
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(driverName(m_engine), connectionName);
        if (m_engine == DbEngine::SQLite) {
            db.setDatabaseName(filePath());
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        } else {
            setServer(db, m_settings);
        }
        ok = db.open();
        if (!ok && error)
            *error = DbError::fromSqlError(db.lastError(), db.driverName());
        if (ok && m_engine == DbEngine::SQLite) {
            // reading the catalogue fails on a file that is no database; a commit is on the disk
            // before it returns, in either journal mode
            ok = runSetup(db, QStringLiteral("SELECT count(*) FROM sqlite_master"), {}, error)
                && runSetup(db, QStringLiteral("PRAGMA synchronous = FULL"), {}, error);
        } else if (ok) {
            bool found = false;
            const QString schema = db.driver()->escapeIdentifier(m_name, QSqlDriver::TableName);
            const QString findSchema = QStringLiteral("SELECT 1 FROM pg_namespace WHERE nspname = ?");
            ok = runSetup(db, QStringLiteral("SET client_min_messages TO WARNING"), {}, error)
                && runSetup(db, findSchema, {m_name}, error, &found);
            // a schema that exists is used as it is: a role that may only read and write its
            // tables prepares it too
            if (ok && !found && createSchema)
                ok = runSetup(db, QStringLiteral("CREATE SCHEMA IF NOT EXISTS ") + schema, {}, error)
                    && runSetup(db, findSchema, {m_name}, error, &found);
            if (ok && !found) {
                ok = false;
                if (error)
                    *error = DbError::failure(
                        QStringLiteral("Database \"%1\" not found in %2 on %3")
                            .arg(m_name, m_settings.database, m_settings.host));
            }
            ok = ok && runSetup(db, QStringLiteral("SET search_path TO ") + schema, {}, error);
        }
        if (!ok)
            db.close();
    }
    if (!ok)
        QSqlDatabase::removeDatabase(connectionName);
    return ok;
}

bool OpenDatabase(const QString& name, CDataSource& target, const DbConnectionSettings& settings)
{
    DbError error;
    if (target.open(name, settings, &error))
        return true;
    ReportDatabaseOpenFailure(settings, error);
    return false;
}

bool OpenAccessDataSource(const QString& filePath, CDataSource& target, const QString& provider,
                          const QString& password)
{
    Q_UNUSED(password)
    const QFileInfo file(filePath);
    DbConnectionSettings settings =
        DbConnectionSettings::fromProfile(platform::profile(), file.path());
    if (!provider.isEmpty())
        settings.provider = provider;
    return OpenDatabase(file.completeBaseName().toLower(), target, settings);
}
