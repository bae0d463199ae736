#pragma once

#include "offer/OfferLists.h"
#include "platform/grid/widgets/GridQueryWnd.h"

#include <QMap>

class CDataSource;

// A read-only list of stored offers or units, bound to a query. A click on a cell and a double
// click on a data row are passed to the page that holds it. The offer list can be narrowed by
// customer or by offer number; the last search typed replaces the other one.
class CGXOfferWnd : public GridQueryWnd
{
    Q_OBJECT
public:
    explicit CGXOfferWnd(QWidget* parent = nullptr);

    // Opens the list's own session on a database and shows the query's rows (InitGrid); false
    // when either fails (shown), the list as it was.
    bool OpenList(const CDataSource& source, OfferListQuery query);
    // Shows another query on the same session, with no search; false when it fails.
    bool SetQuery(OfferListQuery query);
    // Header texts by column that stay over every query and search.
    void SetHeaders(QMap<int, QString> headers);

    // After the rows are read: the list is read-only with no row headers, remembers whether it
    // was empty, and row 1 becomes current and the only selected row.
    void InitGrid();

    // Narrow the offer list to the customers or to the offer numbers of a year that start with
    // the text; an empty text shows every row. A list that was empty when it opened ignores them.
    void FilterByCustomer(const QString& text);
    void FilterByNumber(int year, const QString& number);
    // The first listed offer of that number (the stored PROGRS, blanks around either ignored,
    // any case) and year; its row in foundRow. False when none.
    bool FindOffer(const QString& number, int year, int* foundRow = nullptr) const;

    int GetRowCount() const;
    // the current row, row 1 when there is none; 0 when the list has no rows
    int GetSelectedRow() const;
    // the key in column 1 of a row; -1 outside the list
    qint32 GetRowKey(int row) const;

signals:
    void cellClicked();
    void rowDoubleClicked();

protected:
    bool OnLButtonClickedRowCol(int row, int col) override;
    bool OnLButtonDblClkRowCol(int row, int col) override;

private:
    void SetSearch(OfferListSearch search);
    bool RunQuery();
    void ShowFirstRow();

    OfferListQuery m_query;
    OfferListSearch m_search;
    QMap<int, QString> m_headers;
    bool m_bEmptyAtOpen = false;
};
