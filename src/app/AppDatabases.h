#pragma once

#include "platform/db/CDBSessions.h"
#include "platform/db/CDataSource.h"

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
