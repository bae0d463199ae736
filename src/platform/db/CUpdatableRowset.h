#pragma once

#include "platform/db/CRowset.h"

#include <QMap>

class CDBCmdBase;

// Rows of one table opened for change: read them like any row set, change the current row
// column by column and write it with update(), or start a row with addNew(), set its columns
// and write it with update(). Each update() reaches the table at once, inside the session's
// transaction when one is open. Rows are told apart by the table's key column, which need not
// be among the columns read; a table without a key (opened with an empty key column) takes new
// rows only.
//
// An append-only row set is one opened with a condition that matches nothing ("1 = 0"): it
// knows the columns and takes new rows.
class CUpdatableRowset : public CRowset
{
public:
    // Reads "SELECT <columns> FROM <table> [WHERE <condition>] ORDER BY <key>". Table, key and
    // columns are written as in any statement (a name with blanks in double quotes); the
    // condition's values are bound. False (shown) when the query fails.
    bool open(CDBCmdBase& session, const QString& table, const QString& keyColumn,
              const QString& columns, const QString& condition = QString(),
              const QVariantList& values = {});

    // Changes a column of the current row (or of the row started by addNew()) until update().
    // False when there is no such column, or no row to change.
    bool setValue(const DbColumn& column, const QVariant& value);
    // Starts a new row with no column set.
    void addNew();
    // Writes the pending changes: an UPDATE of the current row by its key, or the INSERT of
    // the new row. On success the current row shows the new values (an inserted row is
    // written to the table only: the row set's own rows stay as they were read). On failure
    // the failure is shown, the row set keeps its old values and the changes are dropped.
    bool update();
    // Drops the pending changes (and the row started by addNew()).
    void cancelUpdate();

private:
    CDBCmdBase* m_session = nullptr;
    QString m_table;
    QString m_key;
    QMap<int, QVariant> m_pending;  // column index -> new value
    bool m_adding = false;
};
