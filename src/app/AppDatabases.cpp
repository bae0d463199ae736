#include "app/AppDatabases.h"

#include "platform/db/DatabaseSchema.h"
#include "platform/settings/Profile.h"

#include <QFileInfo>

CDataSource g_DataSourceMacchine;
CDataSource g_DataSourceOfferte;
CDataSource g_DataSourcePrezzi;
CDataSource g_DataSourceLanguage;
CDataSource g_DataSourceTemplate;

AppSessions& appSessions()
{
    static AppSessions sessions;
    return sessions;
}

void CloseDatabases()
{
    AppSessions& s = appSessions();
    for (CDBCmdBase* session : {static_cast<CDBCmdBase*>(&s.m_dbMacchine), static_cast<CDBCmdBase*>(&s.m_dbPrezzi),
                                static_cast<CDBCmdBase*>(&s.m_dbOfferte), static_cast<CDBCmdBase*>(&s.m_dbTemplate),
                                static_cast<CDBCmdBase*>(&s.m_dbLanguage), static_cast<CDBCmdBase*>(&s.m_dbGlossario)})
        session->close();
    for (CDataSource* source : {&g_DataSourceMacchine, &g_DataSourcePrezzi, &g_DataSourceOfferte,
                                &g_DataSourceLanguage, &g_DataSourceTemplate})
        source->close();
}

DbConnectionSettings DatabaseSettings(const platform::Profile& profile, const QString& database)
{
    const QString folder = database == QLatin1String("template")
        ? TemplatesFolder(profile)
        : profile.readText(QStringLiteral("Path"), QStringLiteral("SharedMDBPathNew"), QStringLiteral("./archivi/"));
    return DbConnectionSettings::fromProfile(profile, folder);
}

QString TemplatesFolder(const platform::Profile& profile)
{
    return profile.readText(QStringLiteral("Path"), QStringLiteral("TemplatePath"), QStringLiteral("./TEMPLATE/"));
}

bool PrepareDatabases(const platform::Profile& profile, QStringList* created)
{
    for (const QString& database : DatabaseSchema::databaseNames()) {
        bool isNew = false;
        if (!DatabaseSchema::prepare(database, DatabaseSettings(profile, database), &isNew))
            return false;
        if (isNew && created)
            created->append(database);
    }
    return true;
}

DatabaseUpgrade UpgradeDatabases(const platform::Profile& profile)
{
    DatabaseUpgrade result = DatabaseUpgrade::Done;
    for (const QString& database : DatabaseSchema::databaseNames()) {
        const DbConnectionSettings settings = DatabaseSettings(profile, database);
        if (settings.engine() == DbEngine::SQLite
            && !QFileInfo::exists(CDataSource::filePath(database, settings.folder)))
            continue;
        CDataSource source;
        CDBCmdBase session;
        if (!source.open(database, settings) || !session.Open(source)) {
            result = DatabaseUpgrade::CannotRun;
            continue;
        }
        // a database that is up to date is only read: users of a shared server need not have
        // the right to change its tables
        const QStringList scripts = DatabaseSchema::scripts(database);
        if (!DatabaseSchema::pendingScripts(session, scripts).isEmpty()
            && !DatabaseSchema::runScripts(session, scripts))
            return DatabaseUpgrade::Failed;
    }
    return result;
}
