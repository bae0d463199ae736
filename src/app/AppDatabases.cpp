#include "app/AppDatabases.h"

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
