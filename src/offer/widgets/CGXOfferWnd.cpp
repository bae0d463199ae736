/*
 * Shows a list of offers from a query, one selectable row at a time, and narrows it by customer or
 * by number. A list query and an optional search are kept apart and joined into one statement by
 * RunQuery, so a new search replaces the last one instead of adding to it. OpenList has to come
 * first, as it opens the data source the later queries use. After a successful query the first row
 * is selected.
 */
#include "offer/widgets/CGXOfferWnd.h"

#include "platform/grid/GridLongOperation.h"
#include "platform/grid/GridQueryCore.h"

#include <utility>

CGXOfferWnd::CGXOfferWnd(QWidget* parent)
    : GridQueryWnd(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

bool CGXOfferWnd::OpenList(const CDataSource& source, OfferListQuery query)
{
    if (!QueryGrid().Open(source))
        return false;
    return SetQuery(std::move(query));
}

bool CGXOfferWnd::SetQuery(OfferListQuery query)
{
    // RunQuery works on the members, so the new query is put in place first and the old pair kept
    // aside. If it fails, both come back, and a later search builds on the query that worked. A
    // new query starts without a search.
    const OfferListQuery previous = std::exchange(m_query, std::move(query));
    const OfferListSearch previousSearch = std::exchange(m_search, OfferListSearch());
    if (RunQuery()) {
        InitGrid();
        return true;
    }
    m_query = previous;
    m_search = previousSearch;
    return false;
}

void CGXOfferWnd::SetHeaders(QMap<int, QString> headers)
{
    m_headers = std::move(headers);
    // Row 0 of the grid is the header row; the map's keys are its column numbers.
    for (auto header = m_headers.cbegin(); header != m_headers.cend(); ++header)
        Grid().SetValueRange(GridRange(0, header.key()), header.value());
}

void CGXOfferWnd::InitGrid()
{
    Grid().SetReadOnly(true);
    Grid().HideCols(0, 0);
    // Set here and not after a search, so it tells whether the list itself was empty. A search
    // without hits leaves it false, and the next filter text is still looked up.
    m_bEmptyAtOpen = GetRowCount() == 0;
    ShowFirstRow();
}

void CGXOfferWnd::FilterByCustomer(const QString& text)
{
    if (!m_bEmptyAtOpen)
        SetSearch(offerlists::CustomerSearch(text));
}

void CGXOfferWnd::FilterByNumber(int year, const QString& number)
{
    if (!m_bEmptyAtOpen)
        SetSearch(offerlists::NumberSearch(year, number));
}

bool CGXOfferWnd::FindOffer(const QString& number, int year, int* foundRow) const
{
    const GridQueryCore& grid = QueryGrid();
    const int numberCol = grid.GetFieldCol(QStringLiteral("PROGRS"));
    const int yearCol = grid.GetFieldCol(QStringLiteral("ANNO"));
    // Column numbers start at 1, so 0 means that the query does not have the field.
    if (numberCol == 0 || yearCol == 0)
        return false;
    const QString wanted = number.trimmed();
    const int row = grid.FindRecord([&](const QVariantList& record) {
        // A record counts from 0 and the grid from 1: a field in column 3 is value 2 of the
        // record. A null year is refused explicitly, because toInt() would turn it into 0.
        const QVariant storedYear = record.value(yearCol - 1);
        return !storedYear.isNull() && storedYear.toInt() == year
               && record.value(numberCol - 1).toString().trimmed().compare(wanted, Qt::CaseInsensitive) == 0;
    });
    if (foundRow)
        *foundRow = row;
    return row != 0;
}

int CGXOfferWnd::GetRowCount() const
{
    return Grid().GetRowCount();
}

int CGXOfferWnd::GetSelectedRow() const
{
    if (GetRowCount() == 0)
        return 0;
    int row = 0;
    int col = 0;
    // Falls back to row 1 when there is no current cell or it lies outside the data, for instance
    // on header row 0. The result is 0 only for an empty list.
    return Grid().GetCurrentCell(row, col) && row >= 1 && row <= GetRowCount() ? row : 1;
}

qint32 CGXOfferWnd::GetRowKey(int row) const
{
    const QVariant key = QueryGrid().GetFieldValue(row, 1);
    // The key is the first field of the query. -1 stands for a row without a value there, so
    // callers have to test for it before using the key.
    return key.isValid() && !key.isNull() ? key.toInt() : -1;
}

bool CGXOfferWnd::OnLButtonClickedRowCol(int, int)
{
    emit cellClicked();
    return true;
}

bool CGXOfferWnd::OnLButtonDblClkRowCol(int row, int col)
{
    // a double click on the header row keeps the grid's own handling
    if (row == 0)
        return GridQueryWnd::OnLButtonDblClkRowCol(row, col);
    emit rowDoubleClicked();
    return true;
}

void CGXOfferWnd::SetSearch(OfferListSearch search)
{
    m_search = std::move(search);
    // Lives to the end of the method and so covers both the query and the selection.
    GridLongOperation waiting;
    if (RunQuery())
        ShowFirstRow();
}

bool CGXOfferWnd::RunQuery()
{
    QVariantList values;
    const QString sql = m_query.Statement(m_search.condition, m_search.values, values);
    if (!QueryGrid().Query(sql, values))
        return false;
    // Puts the captions back after each query that succeeds. The argument is a copy, so moving it
    // into m_headers inside SetHeaders is harmless.
    SetHeaders(m_headers);
    return true;
}

void CGXOfferWnd::ShowFirstRow()
{
    clearSelection();
    if (GetRowCount() == 0) {
        Grid().ResetCurrentCell();
        return;
    }
    Grid().SetCurrentCell(1, 1);
    // The same row as in the line above: the grid counts its data rows from 1, selectRow from 0.
    selectRow(0);
}
