#pragma once

#include "platform/grid/CCoreGrid.h"
#include "platform/grid/GridPrinter.h"

#include <QList>

class COffer;
class CPrnGridView;
struct cip1;

// How a report prints its pages: A4 with the margins of the settings; the firm's lines and the
// offer number in a header above the rows of every portrait page, with a line under it from
// page 2 on; a drawing page on a landscape page of wider columns and without the header.
// The report's grid gets its page settings while the object lives.
class ReportPagePrinter
{
public:
    // the report's columns on a portrait and on a landscape page, in grid pixels
    static constexpr int kPortraitColWidth = 15;
    static constexpr int kLandscapeColWidth = 23;

    explicit ReportPagePrinter(CPrnGridView& report);
    ReportPagePrinter(const ReportPagePrinter&) = delete;
    ReportPagePrinter& operator=(const ReportPagePrinter&) = delete;

    const GridPrinter& Printer() const { return m_printer; }
    const CCoreGrid& Header() const { return m_header; }

    // whether the page of these rows holds a drawing page
    bool IsLandscape(int firstRow, int lastRow) const;
    // the text of the header's offer cell on a page (0-based) of that many pages
    QString OfferNumberText(int page, int pageCount) const;

    // The printed page (from 1) each unit summary row ends on, from the first report row of
    // every page followed by the row after the last: the first page whose next page starts
    // below the unit's last row; 0 for a row past the last page.
    static QList<int> UnitEndPages(const QList<cip1>& summaryRows, const QList<int>& pageFirstRows);

private:
    void FillFirmLines();
    void BeginPrinting(const QList<int>& pageFirstRows);
    void PreparePage(int page);
    // the unit whose pages the page (from 1) holds: the first summary row ending there or later
    int UnitOfPage(int pageNumber) const;

    CPrnGridView& m_report;
    CCoreGrid m_header;
    GridPrinter m_printer;
    QList<int> m_pageFirstRows;
    QList<int> m_unitEndPages; // of the offer's summary rows
};
