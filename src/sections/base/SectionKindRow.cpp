#include "sections/base/SectionKindRow.h"

#include "platform/db/CDBCmdBase.h"
#include "platform/db/CRowset.h"

#include <QHash>

#include <tuple>

namespace {

// A kind names its columns with one list that it keeps, so a load or a save compares it at once
// (the same list) and builds each table's text once, where it built a coil's 150 names every
// time. `made` keeps one text a table; `order` is the rest of the text that the caller gives.
template <typename Make>
QString KeptText(QHash<QString, std::tuple<QStringList, QString, QString>>& made, const QString& table,
                 const QStringList& columns, const QString& order, Make make)
{
    auto& [keptColumns, keptOrder, sql] = made[table];
    if (sql.isEmpty() || keptColumns != columns || keptOrder != order) {
        keptColumns = columns;
        keptOrder = order;
        sql = make();
    }
    return sql;
}

} // namespace

bool ReadSectionKindRow(CDBCmdBase& session, const QString& table, const QStringList& columns, int idSezOfferta,
                        CRowset& row, const QString& orderBy)
{
    thread_local QHash<QString, std::tuple<QStringList, QString, QString>> made;
    const QString sql = KeptText(made, table, columns, orderBy, [&] {
        QString text = QStringLiteral("SELECT %1 FROM %2 WHERE IDSezOfferta = ?").arg(columns.join(QLatin1String(", ")), table);
        if (!orderBy.isEmpty())
            text += QStringLiteral(" ORDER BY ") + orderBy;
        return text;
    });
    return session.query(sql, {idSezOfferta}, row);
}

QString SectionKindRowInsert(const QString& table, const QStringList& columns)
{
    thread_local QHash<QString, std::tuple<QStringList, QString, QString>> made;
    return KeptText(made, table, columns, QString(), [&] {
        const QStringList marks(columns.size(), QStringLiteral("?"));
        return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(table, columns.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    });
}
