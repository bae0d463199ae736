/*
 * Lays a report's grid out for paper and supplies the header above its pages. The constructor sets
 * up the grid's print settings, styles a small header grid and hooks three callbacks into the
 * GridPrinter. BeginPrinting takes in the first rows of the pages and has to run before
 * PreparePage, which uses them to choose one page's column width and header text. PreparePage
 * changes the report's own grid and header unit, so both hold the state of the page prepared last.
 */
#include "reports/ReportPagePrinter.h"

#include "app/AppGlobals.h"
#include "app/FirmDetails.h"
#include "offer/COffer.h"
#include "offer/UnitLetters.h"
#include "platform/settings/Profile.h"
#include "platform/values/NumberHelpers.h"
#include "reports/CPrnGridView.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kTextTelephone = 993302;
constexpr int kTextFax = 993303;

// the header's three lines and three columns: a blank, the firm, the offer number
constexpr int kHeaderRows = 3;
constexpr int kFirmColumn = 2;
constexpr int kOfferColumn = 3;
constexpr int kHeaderRowHeight = 15;
// Read with col - 1, since grid columns count from 1; together the columns are 660 grid pixels
// wide.
constexpr std::array<int, 3> kHeaderColWidths{15, 465, 180};

QMargins MarginsFromSettings()
{
    const platform::Profile& profile = platform::profile();
    const QString options = QStringLiteral("Options");
    // QMargins takes left, top, right and bottom, an order the four reads have to keep.
    return QMargins(profile.readInt(options, QStringLiteral("LeftMargin"), 20),
                    profile.readInt(options, QStringLiteral("TopMargin"), 40),
                    profile.readInt(options, QStringLiteral("RightMargin"), 0),
                    profile.readInt(options, QStringLiteral("BottomMargin"), 40));
}

// "a - b", leaving out an empty part
QString Joined(const QStringList& parts)
{
    return JoinNonEmpty(parts, QStringLiteral(" - "));
}

} // namespace

ReportPagePrinter::ReportPagePrinter(CPrnGridView& report)
    : m_report(report), m_printer(*report.m_grid)
{
    CCoreGrid& grid = *report.m_grid;
    GridPrintSettings& print = grid.PrintSettings();
    print.rowHeaders = false;
    print.colHeaders = false;
    print.verticalLines = false;
    print.horizontalLines = false;
    print.margins = MarginsFromSettings();
    grid.SetDefaultColWidth(kPortraitColWidth);

    m_header.SetRowCount(kHeaderRows);
    m_header.SetColCount(int(kHeaderColWidths.size()));
    GridPrintSettings& headerPrint = m_header.PrintSettings();
    // Copied once the grid's settings are complete, so that the header prints with the same
    // margins; only the frame is set apart.
    headerPrint = print;
    headerPrint.frame = false;
    m_header.SetRowHeight(1, kHeaderRows, kHeaderRowHeight);
    for (int col = 1; col <= int(kHeaderColWidths.size()); ++col)
        m_header.SetColWidth(col, col, kHeaderColWidths[col - 1]);
    GridStyle look;
    look.font.face = QStringLiteral("Arial");
    look.font.size = 7;
    look.verticalAlignment = GridVAlign::Center;
    // The general look goes on first; the later ranges set only what differs, such as 8 points in
    // place of 7 in the offer cell.
    m_header.SetStyleRange(GridRange(1, 1, kHeaderRows, kOfferColumn), look);
    GridStyle firmName;
    firmName.font.bold = true;
    m_header.SetStyleRange(GridRange(1, kFirmColumn), firmName);
    GridStyle offerCell;
    offerCell.horizontalAlignment = GridHAlign::Right;
    offerCell.font.bold = true;
    offerCell.font.size = 8;
    m_header.SetStyleRange(GridRange(1, kOfferColumn), offerCell);
    FillFirmLines();

    m_printer.SetPageHeader(&m_header);
    // The three callbacks capture this, so the object must stay where it is for as long as the
    // printer is used; the deleted copying helps to keep that so.
    m_printer.pageFormat = [this](int firstRow, int lastRow) {
        GridPrinter::PageFormat format;
        if (IsLandscape(firstRow, lastRow)) {
            format.withHeader = false;
            format.orientation = QPageLayout::Landscape;
        }
        return format;
    };
    m_printer.beginPrinting = [this](const QList<int>& firstRows) { BeginPrinting(firstRows); };
    m_printer.preparePage = [this](int page) { PreparePage(page); };
}

void ReportPagePrinter::FillFirmLines()
{
    const FirmDetails firm = FirmDetails::Read(platform::profile());
    // Falls back to the English word when the report has no offer or the text fetched is blank.
    const auto label = [this](int number, const QString& english) {
        QString text;
        if (COffer* offer = m_report.GetOffer())
            offer->GetLanguageText(0, number, text);
        return text.trimmed().isEmpty() ? english : text.trimmed();
    };
    // A missing number drops its label as well: the part stays empty and Joined leaves it out, so
    // no lone "Tel." is printed.
    const QString telephone = firm.telephone.isEmpty() ? QString() : label(kTextTelephone, QStringLiteral("Tel.")) + u' ' + firm.telephone;
    const QString fax = firm.fax.isEmpty() ? QString() : label(kTextFax, QStringLiteral("Fax")) + u' ' + firm.fax;
    m_header.SetValueRange(GridRange(1, kFirmColumn), Joined({firm.name, firm.address}));
    m_header.SetValueRange(GridRange(2, kFirmColumn), Joined({telephone, fax}));
    m_header.SetValueRange(GridRange(3, kFirmColumn), Joined({g_UserEMail, firm.web}));
}

bool ReportPagePrinter::IsLandscape(int firstRow, int lastRow) const
{
    const COffer* offer = m_report.GetOffer();
    if (!offer || !offer->Header().m_bPrintCadSheet)
        return false;
    // the drawing page starts on the row after those before it, moved down by what the price
    // summary put in front
    const int shift = 1 + m_report.m_nSummaryRows;
    // With 40 rows before the drawing and 10 summary rows the drawing page starts on row 51, so a
    // page of rows 51 to 90 is landscape.
    for (int rowsBefore : m_report.m_aDrawingPageRows) {
        const int row = rowsBefore + shift;
        if (row >= firstRow && row <= lastRow)
            return true;
    }
    return false;
}

QList<int> ReportPagePrinter::UnitEndPages(const QList<cip1>& summaryRows, const QList<int>& pageFirstRows)
{
    QList<int> endPages;
    for (const cip1& line : summaryRows) {
        // The 0-based index of the next page's first row is also the number, from 1, of the page
        // before it. With first rows 1, 41 and 81, a unit ending on row 40 finds 41 at index 1 and
        // ends on page 1; one ending on row 41 finds 81 at index 2 and ends on page 2; row 81
        // finds nothing and gives 0.
        const auto next = std::find_if(pageFirstRows.begin(), pageFirstRows.end(),
                                       [&line](int firstRow) { return line.m_nReportRows < firstRow; });
        endPages.append(next == pageFirstRows.end() ? 0 : int(next - pageFirstRows.begin()));
    }
    return endPages;
}

void ReportPagePrinter::BeginPrinting(const QList<int>& pageFirstRows)
{
    m_pageFirstRows = pageFirstRows;
    if (const COffer* offer = m_report.GetOffer())
        m_unitEndPages = UnitEndPages(offer->Lines().m_arrPriceLines, pageFirstRows);
}

int ReportPagePrinter::UnitOfPage(int pageNumber) const
{
    // Needs an offer, which PreparePage checks before the call. With end pages 2 and 5, pages 1
    // and 2 belong to the first unit, 3 to 5 to the second, and page 6 falls to the loaded unit.
    // An end page of 0 never matches, as pages count from 1.
    const COffer* offer = m_report.GetOffer();
    for (qsizetype i = 0; i < m_unitEndPages.size() && i < offer->Lines().m_arrPriceLines.size(); ++i) {
        if (m_unitEndPages[i] >= pageNumber)
            return offer->Lines().m_arrPriceLines[i].m_nPosition;
    }
    return offer->Unit().m_nUnitPos;
}

QString ReportPagePrinter::OfferNumberText(int page, int pageCount) const
{
    const COffer* offer = m_report.GetOffer();
    if (page == 0 || !offer)
        return QString();
    // the price summary in front is the whole offer's, on every one of its pages
    const bool summaryPage = page < m_pageFirstRows.size() && m_pageFirstRows[page] <= m_report.m_nSummaryRows;
    // Once there is a summary the last page shows the offer number alone too, not only the summary
    // pages.
    if (m_report.m_nSummaryRows > 0 && (page == pageCount - 1 || summaryPage))
        return QStringLiteral("Off. N° %1").arg(offer->Header().m_strOfferNumber);
    // PreparePage sets m_nHeaderUnit before it asks for this text; called on its own, the method
    // names the unit of the page prepared last.
    return QStringLiteral("Off. N° %1/%2").arg(offer->Header().m_strOfferNumber, UnitLetters(m_report.m_nHeaderUnit));
}

void ReportPagePrinter::PreparePage(int page)
{
    // The list has one entry more than there are pages, so page + 1 is valid for every page below
    // the count. First rows 1, 41 and 81 make two pages, the second of rows 41 to 80. Before
    // BeginPrinting the count is -1 and no page is landscape.
    const int pageCount = int(m_pageFirstRows.size()) - 1;
    const bool landscape = page >= 0 && page < pageCount
                           && IsLandscape(m_pageFirstRows[page], m_pageFirstRows[page + 1] - 1);
    m_report.m_grid->SetDefaultColWidth(landscape ? kLandscapeColWidth : kPortraitColWidth);
    if (m_report.GetOffer())
        m_report.m_nHeaderUnit = UnitOfPage(page + 1);
    m_header.SetValueRange(GridRange(1, kOfferColumn), OfferNumberText(page, pageCount));
    // a line under the header from the second page on
    GridStyle line;
    // Both cases set a border, because the same header grid serves all pages: the first page has
    // to take off the line that a later page left there.
    if (page > 0)
        line.Border(GridSide::Bottom) = GridBorder{1, Qt::black};
    else
        line.Border(GridSide::Bottom) = GridBorder{0, Qt::black};
    m_header.SetStyleRange(GridRange(kHeaderRows, 1, kHeaderRows, kOfferColumn), line);
}
