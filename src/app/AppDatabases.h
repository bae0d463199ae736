#pragma once

#include "platform/db/CDBSessions.h"
#include "platform/db/CDataSource.h"

namespace platform {
class Profile;
}

// The application's databases, open for the whole run: the four data sources that start-up
// opens, and one session per database.
extern CDataSource g_DataSourceMacchine;
extern CDataSource g_DataSourceOfferte;
extern CDataSource g_DataSourcePrezzi;
extern CDataSource g_DataSourceLanguage;

struct AppSessions
{
    CDBMacchine m_dbMacchine;
    CDBOfferte m_dbOfferte;
    CDBTemplate m_dbTemplate;
    CDBPrezzi m_dbPrezzi;
    CDBLanguage m_dbLanguage;
    CDBGlossario m_dbGlossario;
};

// the application's sessions
AppSessions& appSessions();

// At exit: ends the sessions and closes the data sources.
void CloseDatabases();

// Where the profile places a database: the engine and server of Options\Provider and its
// companions, and the folder Path\SharedMDBPathNew (default "./archivi/"), or Path\TemplatePath
// (default "./TEMPLATE/") for the templates database.
DbConnectionSettings DatabaseSettings(const platform::Profile& profile, const QString& database);

// Creates the databases that are missing and upgrades the older ones, never replacing one that
// exists. False after showing the first failure.
bool PrepareDatabases(const platform::Profile& profile);
