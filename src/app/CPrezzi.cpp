/*
 * Runs one query on a shared session into the object's own rowset, then steps that rowset and
 * reports each move as a result code.
 */
#include "app/CPrezzi.h"

#include "app/AppDatabases.h"
#include "platform/db/ResultCodes.h"

bool CPrezzi::Open(const QString& sql, int selector, const QVariantList& values)
{
    AppSessions& sessions = appSessions();
    // The casts give both branches one base type, which the conditional needs to yield a single
    // reference.
    CDBCmdBase& session = selector == 1 ? static_cast<CDBCmdBase&>(sessions.m_dbPrezzi)
                                        : static_cast<CDBCmdBase&>(sessions.m_dbMacchine);
    return session.query(sql, values, m_rowset) && m_rowset.hasRow();
}

qint32 CPrezzi::MoveFirst()
{
    return m_rowset.moveFirst() ? hresult::S_OK : hresult::DB_S_ENDOFROWSET;
}

qint32 CPrezzi::MoveNext()
{
    return m_rowset.moveNext() ? hresult::S_OK : hresult::DB_S_ENDOFROWSET;
}
