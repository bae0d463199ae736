/*
 * Keeps one rowset in memory and walks it through two maps that mirror each other: m_visible leads
 * from a shown index to a row, m_shownIndex back. Moves end in moveToShown, which sets the
 * position, places the rowset's cursor and refreshes the bound record. Scans borrow that same
 * cursor and must put it back. SetIndex has to follow each Open that Seek is to serve, since Close
 * drops the index.
 */
#include "platform/db/CCachedRecordset.h"

#include "platform/db/CDBCmdBase.h"
#include "platform/db/RecordCriteria.h"
#include "platform/db/ResultCodes.h"

namespace {

// Makes the key for both SetIndex and Seek, so the two agree: the number 7 and the text "7" meet,
// as do Ab and AB.
QString indexKey(const QVariant& value)
{
    return value.toString().toCaseFolded();
}

} // namespace

bool CCachedRecordset::Open(CDBCmdBase& session, const QString& sql)
{
    Close();
    // Counted before the query runs, since Close has already dropped the old rows: a failed open
    // makes kept places stale too.
    ++m_openings;
    if (!session.query(sql, {}, m_rows)) {
        Close();
        return false;
    }
    showAll();
    moveToShown(0);
    return true;
}

// The binding survives, so the next Open fills the same bound record.
void CCachedRecordset::Close()
{
    m_rows.close();
    m_filter.clear();
    m_visible.clear();
    m_shownIndex.clear();
    m_current = 0;
    m_indexColumn = 0;
    m_index.clear();
}

void CCachedRecordset::showAll()
{
    const int rows = m_rows.rowCount();
    m_visible.resize(size_t(rows));
    m_shownIndex.resize(size_t(rows));
    for (int row = 0; row < rows; ++row)
        m_visible[size_t(row)] = m_shownIndex[size_t(row)] = row;
}

qint32 CCachedRecordset::SetFilter(const QString& criteria)
{
    if (!IsOpen())
        return hresult::E_INVALIDARG;
    const RecordCriteria filter = RecordCriteria::parse(criteria, m_rows.columnNames());
    if (!filter.isValid())
        return hresult::E_INVALIDARG;
    m_filter = criteria;
    if (filter.isEmpty()) {
        showAll();
    } else {
        m_visible.clear();
        for (int row = 0; row < m_rows.rowCount(); ++row) {
            m_rows.moveTo(row);
            const bool shown = filter.matches(m_rows);
            // Taken before the push, the size is the row's own index: if rows 1 and 3 of 4 match,
            // m_visible is {1, 3} and m_shownIndex {-1, 0, -1, 1}.
            m_shownIndex[size_t(row)] = shown ? int(m_visible.size()) : -1;
            if (shown)
                m_visible.push_back(row);
        }
    }
    moveToShown(0);
    return hresult::S_OK;
}

bool CCachedRecordset::visitRows(const QString& criteria, const std::function<void(const CRowset&)>& visit)
{
    if (!IsOpen())
        return false;
    const RecordCriteria wanted = RecordCriteria::parse(criteria, m_rows.columnNames());
    if (!wanted.isValid())
        return false;
    // visit receives the shared rowset itself, so it must copy what it needs before returning; the
    // cursor is restored without touching the bound record.
    const int current = m_rows.position();
    for (int row = 0; row < m_rows.rowCount(); ++row) {
        m_rows.moveTo(row);
        if (wanted.matches(m_rows))
            visit(m_rows);
    }
    m_rows.moveTo(current);
    return true;
}

void CCachedRecordset::VisitEveryRow(const std::function<void(int place, const CRowset& row)>& visit)
{
    const int current = m_rows.position();
    for (int row = 0; row < m_rows.rowCount(); ++row) {
        m_rows.moveTo(row);
        visit(row, m_rows);
    }
    m_rows.moveTo(current);
}

void CCachedRecordset::VisitRowsAt(const std::vector<int>& places, const std::function<void(const CRowset& row)>& visit)
{
    const int current = m_rows.position();
    for (const int row : places) {
        if (row >= 0 && row < m_rows.rowCount()) {
            m_rows.moveTo(row);
            visit(m_rows);
        }
    }
    m_rows.moveTo(current);
}

qint32 CCachedRecordset::moveToShown(int shownIndex)
{
    // The upper bound is the count itself, the place past the last row: with 3 rows shown, 5
    // becomes 3, and MoveNext at the end stays there.
    m_current = qBound(0, shownIndex, GetRecordCount());
    if (IsEOF()) {
        m_rows.moveTo(-1);
        return hresult::DB_S_ENDOFROWSET;
    }
    m_rows.moveTo(m_visible[size_t(m_current)]);
    bindCurrent();
    return hresult::S_OK;
}

void CCachedRecordset::bindCurrent()
{
    if (m_bind && m_rows.hasRow())
        m_bind(m_rows);
}

qint32 CCachedRecordset::MoveFirst()
{
    return moveToShown(0);
}

qint32 CCachedRecordset::MoveNext()
{
    return moveToShown(m_current + 1);
}

bool CCachedRecordset::IsEOF() const
{
    return m_current >= GetRecordCount();
}

qint32 CCachedRecordset::Find(const QString& criteria)
{
    const RecordCriteria find = RecordCriteria::parse(criteria, m_rows.columnNames());
    if (!IsOpen() || !find.isValid())
        return hresult::E_INVALIDARG;
    // Starts with the current row itself, so a repeated search needs MoveNext first or it stops on
    // the same row.
    int shown = m_current;
    for (; shown < GetRecordCount(); ++shown) {
        m_rows.moveTo(m_visible[size_t(shown)]);
        if (find.matches(m_rows))
            break;
    }
    moveToShown(shown);
    return hresult::S_OK;
}

bool CCachedRecordset::SetIndex(const QString& column)
{
    const int ordinal = m_rows.ordinalOf(column);
    if (ordinal == 0)
        return false;
    m_indexColumn = ordinal;
    m_index.clear();
    const int current = m_rows.position();
    for (int row = 0; row < m_rows.rowCount(); ++row) {
        m_rows.moveTo(row);
        // Hidden rows are indexed too, so a new filter needs no rebuild; Seek skips them.
        m_index[indexKey(m_rows.value(ordinal))].push_back(row);
    }
    m_rows.moveTo(current);
    return true;
}

qint32 CCachedRecordset::Seek(const QVariant& key)
{
    if (m_indexColumn == 0)
        return hresult::E_INVALIDARG;
    const auto found = m_index.constFind(indexKey(key));
    if (found != m_index.constEnd()) {
        for (const int row : *found) {
            if (m_shownIndex[size_t(row)] >= 0)
                return moveToShown(m_shownIndex[size_t(row)]);
        }
    }
    return moveToShown(GetRecordCount());
}

int CCachedRecordset::GetBookmark() const
{
    // A row number within the whole query, not a shown index, so it keeps its meaning when the
    // filter changes, but not across an Open.
    return IsEOF() ? -1 : m_visible[size_t(m_current)];
}

bool CCachedRecordset::SetBookmark(int bookmark)
{
    if (bookmark < 0 || bookmark >= m_rows.rowCount() || m_shownIndex[size_t(bookmark)] < 0)
        return false;
    moveToShown(m_shownIndex[size_t(bookmark)]);
    return true;
}
