#include "support/TestDatabases.h"

#include "platform/db/DatabaseSchema.h"
#include "platform/db/IdleConnections.h"
#include "platform/settings/Profile.h"
#include "support/SampleDatabaseCache.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

QString environment(const char* name, const QString& fallback)
{
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? fallback : value;
}

// The random part keeps a new process clear of databases that a killed test run left behind
// under the same process id.
QString uniqueDatabaseName()
{
    static QAtomicInt counter;
    return QStringLiteral("zef_test_%1_%2_%3")
        .arg(QCoreApplication::applicationPid())
        .arg(counter.fetchAndAddRelaxed(1))
        .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

} // namespace

DbConnectionSettings TestDatabases::serverSettings()
{
    DbConnectionSettings s;
    s.provider = QStringLiteral("PostgreSQL");
    s.host = environment("ZEF_TEST_PGHOST", QStringLiteral("/var/run/postgresql"));
    s.port = environment("ZEF_TEST_PGPORT", QStringLiteral("5439")).toInt();
    s.user = environment("ZEF_TEST_PGUSER", environment("USER", QStringLiteral("root")));
    s.password = qEnvironmentVariable("ZEF_TEST_PGPASSWORD");
    return s;
}

QString TestDatabases::engineName(DbEngine engine)
{
    return engine == DbEngine::PostgreSQL ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite");
}

void TestDatabases::writeProfile(platform::Profile& profile) const
{
    const QString options = QStringLiteral("Options");
    profile.writeText(options, QStringLiteral("Provider"), m_settings.provider);
    profile.writeText(options, QStringLiteral("DbHost"), m_settings.host);
    profile.writeInt(options, QStringLiteral("DbPort"), m_settings.port);
    profile.writeText(options, QStringLiteral("DbName"), m_settings.database);
    profile.writeText(options, QStringLiteral("DbUser"), m_settings.user);
    profile.writeText(options, QStringLiteral("DbPassword"), m_settings.password);
    if (!m_settings.folder.isEmpty())
        profile.writeText(QStringLiteral("Path"), QStringLiteral("SharedMDBPathNew"), m_settings.folder + u'/');
}

TestDatabases::TestDatabases(DbEngine engine, const QString& copyOf)
{
    if (engine == DbEngine::SQLite) {
        m_folder = std::make_unique<QTemporaryDir>();
        m_settings.provider = QStringLiteral("SQLite");
        m_settings.folder = m_folder->path();
        m_ready = m_folder->isValid();
        if (!m_ready)
            m_problem = QStringLiteral("No temporary folder for the test databases");
        return;
    }
    m_settings = serverSettings();
    const QString name = uniqueDatabaseName();
    // copying the template's files is far quicker than logging them for a new database
    const QString create = QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(name, copyOf.isEmpty() ? QStringLiteral("template1") : copyOf);
    m_ready = runOnServer(QStringLiteral("postgres"), create + QStringLiteral(" STRATEGY FILE_COPY"))
        || runOnServer(QStringLiteral("postgres"), create);
    if (m_ready)
        m_settings.database = name;
    else
        m_problem = QStringLiteral("PostgreSQL test server not available at %1:%2 as %3 (./test.sh starts it): %4")
                        .arg(m_settings.host)
                        .arg(m_settings.port)
                        .arg(m_settings.user, m_problem);
}

TestDatabases::~TestDatabases()
{
    if (engine() == DbEngine::PostgreSQL && m_ready) {
        // the connections its sessions left open for the next ones go with it
        IdleConnections::closeAll();
        runOnServer(QStringLiteral("postgres"),
                    QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_settings.database));
    }
}

bool TestDatabases::createDatabase(const QString& name)
{
    if (engine() == DbEngine::PostgreSQL)
        return runOnServer(m_settings.database, QStringLiteral("CREATE SCHEMA ") + name);
    QFile file(QDir(m_settings.folder).filePath(name + QStringLiteral(".db")));
    return file.open(QIODevice::WriteOnly);
}

bool TestDatabases::prepareSampleDatabases()
{
    for (const QString& name : DatabaseSchema::databaseNames()) {
        if (engine() == DbEngine::SQLite && !CopySampleDatabase(name, m_settings.folder))
            return false;
        if (!DatabaseSchema::prepare(name, m_settings))
            return false;
    }
    return true;
}

bool TestDatabases::runOnServer(const QString& database, const QString& sql)
{
    const QString connection = QStringLiteral("zef-test-server");
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection);
        db.setHostName(m_settings.host);
        db.setPort(m_settings.port);
        db.setUserName(m_settings.user);
        db.setPassword(m_settings.password);
        db.setDatabaseName(database);
        db.setConnectOptions(QStringLiteral("connect_timeout=5"));
        if (!db.open()) {
            m_problem = db.lastError().text();
        } else {
            QSqlQuery query(db);
            ok = query.exec(sql);
            if (!ok)
                m_problem = query.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}
