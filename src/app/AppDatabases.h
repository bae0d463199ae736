#pragma once

#include "platform/db/CDBSessions.h"
#include "platform/db/CDataSource.h"

#include <QStringList>

namespace platform {
class Profile;
}

// The application's databases, open for the whole run: the data sources that start-up opens
// (the templates database only where it exists), and one session per database.
extern CDataSource g_DataSourceMacchine;
extern CDataSource g_DataSourceOfferte;
extern CDataSource g_DataSourcePrezzi;
extern CDataSource g_DataSourceLanguage;
extern CDataSource g_DataSourceTemplate;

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

// The folder of the unit templates: Path\TemplatePath, default "./TEMPLATE/".
QString TemplatesFolder(const platform::Profile& profile);

// With the PostgreSQL provider: whether the server takes a connection. When it does not, one
// message names the server, the database, the reason and the settings to change; with
// offerRetry the user may try again (Retry) or give up (Cancel).
bool ReachDatabaseServer(const platform::Profile& profile, bool offerRetry);

// Creates the databases that are missing and upgrades the older ones, never replacing one that
// exists. False after showing the first failure. created, when given, receives the names of the
// databases that were new.
bool PrepareDatabases(const platform::Profile& profile, QStringList* created = nullptr);

// What bringing the existing databases up to the program's schema came to.
enum class DatabaseUpgrade {
    Done,       // every database that exists is up to date
    CannotRun,  // a database that exists could not be opened for it; the others were upgraded
    Failed,     // a script failed (shown); its changes are undone
};

// Runs the scripts that each existing database lacks; creates no database (a missing one is left
// to the code that opens it).
DatabaseUpgrade UpgradeDatabases(const platform::Profile& profile);
