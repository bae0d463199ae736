#pragma once

#include "platform/db/CRowset.h"

#include <QHash>
#include <QList>
#include <functional>
#include <vector>

class CDBCmdBase;

// The rows of one catalogue query, read once and kept in memory for the run, with the moves of
// a recordset: a filter that shows only the rows it matches (RecordCriteria), a find forward from
// the current row, a seek on an index column and bookmarks. A bound record always holds the
// current row: every move that lands on a row copies the row into it; a move that finds no row
// leaves it as it was. Moves answer S_OK, or DB_S_ENDOFROWSET when they end past the last row.
class CCachedRecordset
{
public:
    // Reads the query's rows and stands on the first; false after the session has shown the
    // failure (the recordset is then closed). Filter and index start empty.
    bool Open(CDBCmdBase& session, const QString& sql);
    void Close();
    bool IsOpen() const { return m_rows.isOpen(); }
    // Counts the opens: what keeps the places of rows knows them stale when the count changed.
    int Openings() const { return m_openings; }

    // Binds a record with a member Bind(const CRowset&) that copies the current row into it; the
    // record must outlive the recordset's moves.
    template <class Record>
    void Bind(Record& record)
    {
        m_bind = [&record](const CRowset& row) { record.Bind(row); };
        bindCurrent();
    }

    // Shows only the rows that meet the criteria (all of them for an empty text) and moves to the
    // first. E_INVALIDARG when the criteria cannot be read or the recordset is not open: filter
    // and position stay as they were.
    qint32 SetFilter(const QString& criteria);
    const QString& GetFilter() const { return m_filter; }

    qint32 MoveFirst();
    qint32 MoveNext();
    bool IsEOF() const;
    // the rows the filter shows
    int GetRecordCount() const { return int(m_visible.size()); }

    // The rows that meet the criteria, all rows in row order whatever the filter, each copied
    // into a record of its own; filter, position and bound record stay as they were, so readers
    // may nest. False, with no rows, when the criteria cannot be read or the recordset is not
    // open.
    template <class Record>
    bool CopyRows(const QString& criteria, QList<Record>& rows)
    {
        rows.clear();
        return visitRows(criteria, [&rows](const CRowset& row) { rows.emplace_back().Bind(row); });
    }

    // Every row of the query in its order, whatever the filter: the place of each (0-based) and its
    // columns; filter, position and bound record stay as they were.
    void VisitEveryRow(const std::function<void(int place, const CRowset& row)>& visit);
    // The rows at those places (in the order given), as VisitEveryRow visits them; a place
    // outside the query's rows is passed over.
    void VisitRowsAt(const std::vector<int>& places, const std::function<void(const CRowset& row)>& visit);

    // Moves to the first row from the current one on that meets the criteria, past the last row
    // when none does. E_INVALIDARG when the criteria cannot be read: the position stays.
    qint32 Find(const QString& criteria);

    // The column that Seek looks in; false when there is no such column.
    bool SetIndex(const QString& column);
    // Moves to the first shown row whose index column equals the key (texts compared without
    // regard to case), past the last row when none does. E_INVALIDARG without an index.
    qint32 Seek(const QVariant& key);

    // The current row (-1 past the last row), and back to it: false when the filter no longer
    // shows that row (the position then stays).
    int GetBookmark() const;
    bool SetBookmark(int bookmark);

    // the current row's columns; no current row past the last row
    const CRowset& Fields() const { return m_rows; }

private:
    bool visitRows(const QString& criteria, const std::function<void(const CRowset&)>& visit);
    qint32 moveToShown(int shownIndex);
    void bindCurrent();
    void showAll();

    CRowset m_rows;
    QString m_filter;
    std::vector<int> m_visible;     // rows the filter shows, in row order
    std::vector<int> m_shownIndex;  // per row: its index in m_visible, -1 when hidden
    int m_current = 0;              // index in m_visible; m_visible.size() past the last row
    int m_indexColumn = 0;          // 1-based; 0 without an index
    int m_openings = 0;
    QHash<QString, std::vector<int>> m_index;  // index key -> rows, in row order
    std::function<void(const CRowset&)> m_bind;
};
