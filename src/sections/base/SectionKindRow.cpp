#include "sections/base/SectionKindRow.h"

#include "platform/db/CDBCmdBase.h"
#include "platform/db/CRowset.h"

bool ReadSectionKindRow(CDBCmdBase& session, const QString& table, const QStringList& columns, int idSezOfferta,
                        CRowset& row)
{
    return session.query(QStringLiteral("SELECT %1 FROM %2 WHERE IDSezOfferta = ?")
                             .arg(columns.join(QLatin1String(", ")), table),
                         {idSezOfferta}, row);
}

QString SectionKindRowInsert(const QString& table, const QStringList& columns)
{
    const QStringList marks(columns.size(), QStringLiteral("?"));
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(table, columns.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
}
