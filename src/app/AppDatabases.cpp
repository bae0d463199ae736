#include "app/AppDatabases.h"

#include "platform/db/DatabaseSchema.h"
#include "platform/settings/Profile.h"

CDataSource g_DataSourceMacchine;
CDataSource g_DataSourceOfferte;
CDataSource g_DataSourcePrezzi;
CDataSource g_DataSourceLanguage;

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
                                &g_DataSourceLanguage})
        source->close();
}

DbConnectionSettings DatabaseSettings(const platform::Profile& profile, const QString& database)
{
    const QString path = QStringLiteral("Path");
    const QString folder = database == QLatin1String("template")
        ? profile.readText(path, QStringLiteral("TemplatePath"), QStringLiteral("./TEMPLATE/"))
        : profile.readText(path, QStringLiteral("SharedMDBPathNew"), QStringLiteral("./archivi/"));
    return DbConnectionSettings::fromProfile(profile, folder);
}

bool PrepareDatabases(const platform::Profile& profile)
{
    for (const QString& database : DatabaseSchema::databaseNames()) {
        if (!DatabaseSchema::prepare(database, DatabaseSettings(profile, database)))
            return false;
    }
    return true;
}
