#include "sections/base/SectionKindRow.h"

#include "platform/db/CDBCmdBase.h"
#include "platform/db/CRowset.h"

#include <QHash>

bool ReadSectionKindRow(CDBCmdBase& session, const QString& table, const QStringList& columns, int idSezOfferta,
                        CRowset& row, const QString& orderBy)
{
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE IDSezOfferta = ?").arg(columns.join(QLatin1String(", ")), table);
    if (!orderBy.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + orderBy;
    return session.query(sql, {idSezOfferta}, row);
}

QString SectionKindRowInsert(const QString& table, const QStringList& columns)
{
    // A kind names its columns with one list that it keeps, so a save compares it at once (the
    // same list) and builds each table's text once, where it built a coil's 150 names every time.
    struct Made
    {
        QStringList columns;
        QString sql;
    };
    thread_local QHash<QString, Made> made;
    Made& kept = made[table];
    if (kept.sql.isEmpty() || kept.columns != columns) {
        const QStringList marks(columns.size(), QStringLiteral("?"));
        kept.columns = columns;
        kept.sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(table, columns.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    }
    return kept.sql;
}
