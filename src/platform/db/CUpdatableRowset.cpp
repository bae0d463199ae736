/*
 * Reads rows of one table with the key as a hidden last column, and turns pending changes into one
 * parameterised INSERT or UPDATE. open() fills the inherited row set, setValue() collects values
 * by column index, and update() writes them and then forgets them, whether or not the statement
 * succeeded. The session is kept as a plain pointer, so it must outlive the use of update().
 */
#include "platform/db/CUpdatableRowset.h"

#include "platform/db/CDBCmdBase.h"

#include <QStringList>

bool CUpdatableRowset::open(CDBCmdBase& session, const QString& table, const QString& keyColumn,
                            const QString& columns, const QString& condition,
                            const QVariantList& values)
{
    close();
    cancelUpdate();
    m_session = &session;
    m_table = table;
    m_key = keyColumn;
    // the key rides along as a last, hidden column
    const bool keyed = !keyColumn.isEmpty();
    QString sql = keyed ? QStringLiteral("SELECT %1, %2 FROM %3").arg(columns, keyColumn, table)
                        : QStringLiteral("SELECT %1 FROM %2").arg(columns, table);
    if (!condition.isEmpty())
        sql += QStringLiteral(" WHERE ") + condition;
    if (keyed)
        sql += QStringLiteral(" ORDER BY ") + keyColumn;
    if (!session.isOpen())
        return false;
    return session.runReported(sql, values, this, keyed ? 1 : 0);
}

bool CUpdatableRowset::setValue(const DbColumn& column, const QVariant& value)
{
    const int index = indexOf(column);
    if (index < 0 || (!m_adding && !hasRow()))
        return false;
    // The hidden key has no index a caller can reach, so it is never set here. Setting a column
    // twice keeps the later value.
    m_pending.insert(index, value);
    return true;
}

void CUpdatableRowset::addNew()
{
    m_pending.clear();
    m_adding = true;
}

void CUpdatableRowset::cancelUpdate()
{
    m_pending.clear();
    m_adding = false;
}

bool CUpdatableRowset::update()
{
    // With nothing pending no statement runs: an open row set reports success, and a row started
    // by addNew() without values is dropped, not inserted.
    if (!m_session || !isOpen() || m_pending.isEmpty()) {
        const bool open = m_session && isOpen();
        cancelUpdate();
        return open;
    }
    QStringList names;
    QVariantList values;
    for (auto it = m_pending.cbegin(); it != m_pending.cend(); ++it) {
        names.append(m_session->quoteIdentifier(storedNames().at(it.key())));
        values.append(it.value());
    }
    bool ok = false;
    if (m_adding) {
        const QString placeholders = QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", "));
        ok = m_session->runReported(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                        .arg(m_table, names.join(QStringLiteral(", ")), placeholders),
                                    values);
    } else if (QVariantList* row = m_key.isEmpty() ? nullptr : currentRow()) {
        // The key goes last because its placeholder, in the WHERE, follows those of the SET list:
        // columns A and B give SET A = ?, B = ? WHERE key = ?.
        values.append(row->last());
        ok = m_session->runReported(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                                        .arg(m_table, names.join(QStringLiteral(" = ?, ")), m_key),
                                    values);
        if (ok) {
            for (auto it = m_pending.cbegin(); it != m_pending.cend(); ++it)
                (*row)[it.key()] = it.value();
        }
    }
    cancelUpdate();
    return ok;
}
