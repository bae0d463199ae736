/*
 * Assembles an offer's report by appending filled page templates to one long grid. AppendTemplate
 * reads a layout into the loader grid, resolves its tags there and passes it to AppendGrid, which
 * copies rows, styles and covered cells into the report. The count of rows on the current page
 * decides where forced breaks go, so whatever adds rows or breaks must keep it in step. An offer
 * must be set before tags are resolved.
 */
#include "reports/CPrnGridView.h"

#include "app/CPicture.h"
#include "app/CZEFApp.h"
#include "charts/CGXFanGraphControl.h"
#include "charts/CGXMollierControl.h"
#include "offer/COffer.h"
#include "platform/grid/CCoreGrid.h"
#include "platform/grid/GridTextFit.h"
#include "platform/grid/GridLayoutFile.h"
#include "platform/messages/MessageBox.h"
#include "platform/messages/UiTexts.h"
#include "platform/values/NumberHelpers.h"
#include "reports/CGXBitmapControl.h"
#include "reports/CGXCadControl.h"
#include "reports/CGXDrawingControl.h"
#include "app/PrintedNumbers.h"
#include "reports/ReportValueTags.h"
#include "reports/RichTextCellControl.h"

#include <QFile>
#include <stdexcept>

namespace {

constexpr int kTextMissingTemplates = 992300;

const QString kEmptyLayout = QStringLiteral("empty.ogl");

// The report's own raster when its layout is missing: 44 columns of 15 px, rows of 17 px,
// printed without headers or grid lines.
std::unique_ptr<GridParam> PlainReportLayout()
{
    auto layout = std::make_unique<GridParam>();
    layout->defaultColWidth = 15;
    layout->defaultRowHeight = 17;
    layout->print.rowHeaders = false;
    layout->print.colHeaders = false;
    layout->print.verticalLines = false;
    layout->print.horizontalLines = false;
    return layout;
}

// The value a chart cell of the page takes: the curves or points of the page's own chart, so
// that the report's chart control draws the same chart. Empty when the page has no such chart.
std::optional<QString> PageChartText(const CCoreGrid& page, int control)
{
    // The curves or points belong to the control registered with the page, not to the cell, so
    // they must travel as cell text. A control of another type under the same id gives no text.
    if (control == CGXFanGraphControl::kControlId) {
        if (const auto chart = std::dynamic_pointer_cast<CGXFanGraphControl>(page.GetRegisteredControl(control)))
            return CGXFanGraphControl::LinesToCellText(chart->Lines(), chart->logaritmico);
    } else if (control == CGXMollierControl::kControlId) {
        const auto chart = std::dynamic_pointer_cast<CGXMollierControl>(page.GetRegisteredControl(control));
        if (chart && chart->listaPunti)
            return CGXMollierControl::PointsToCellText(*chart->listaPunti);
    }
    return std::nullopt;
}

} // namespace

CPrnGridView::CPrnGridView()
    : m_grid(std::make_unique<CCoreGrid>()), m_gridLoader(std::make_unique<CCoreGrid>())
{
    m_strTemplates = {QStringLiteral("Sezione.ogl"), QStringLiteral("FoglioStampa.ogl"),
                      QStringLiteral("FoglioStampa1.ogl"), QString()};
    m_strFooterTemplate = QStringLiteral("repFoot.ogl");

    std::unique_ptr<GridParam> layout = GridLayoutFile::Read(theApp.m_strReportPath + kEmptyLayout);
    if (!layout) {
        m_missingTemplates.append(kEmptyLayout);
        layout = PlainReportLayout();
    }
    layout->undoEnabled = false;
    // Copied before the grid takes the layout over and before the column count is set, which is
    // why ClearReport sets that count again.
    m_emptyLayout = std::make_unique<GridParam>(*layout);
    m_grid->SetParam(std::move(layout));
    m_grid->SetColCount(kColumns);
    m_grid->RegisterControl(kBitmapControlId, std::make_shared<CGXBitmapControl>());
    // This control keeps a reference to the report and asks for the offer at each draw, so the
    // offer may be set later.
    m_grid->RegisterControl(kPictureControlId, std::make_shared<CGXDrawingControl>(*this));
    m_grid->RegisterControl(CGXFanGraphControl::kControlId, std::make_shared<CGXFanGraphControl>(m_grid.get()));
    m_grid->RegisterControl(CGXMollierControl::kControlId, std::make_shared<CGXMollierControl>(m_grid.get()));
    m_grid->RegisterControl(kCadControlId, std::make_shared<CGXCadControl>());
    m_grid->RegisterControl(kRichTextControlId, std::make_shared<RichTextCellControl>());

    // The picture is recorded only when its file does not exist, so one left from an earlier
    // report would otherwise be shown again.
    QFile::remove(CPicture::FileFor(QStringLiteral("Disegno.emf")));
}

CPrnGridView::~CPrnGridView()
{
    for (const QString& file : std::as_const(m_astrTempPictures))
        QFile::remove(file);
    for (const QString& file : std::as_const(m_astrTempDrawings))
        QFile::remove(file);
}

int CPrnGridView::GetPageRows() const
{
    return m_nPageRows;
}

void CPrnGridView::SetPageRows(int rows)
{
    m_nPageRows = rows;
}

void CPrnGridView::AppendGrid(const CCoreGrid& page, bool breakBefore, int insertAt, bool flow)
{
    const int rows = page.GetRowCount();
    const int cols = std::min(page.GetColCount(), kColumns);
    if (rows == 0 || cols == 0)
        return;
    // With 50 rows placed, a page of 6 still fits (56) and one of 7 does not (57). A forced break
    // wins over flow. Flowing 20 rows instead leaves 50 - 57 + 20 = 13 rows counted on the next
    // page.
    if (m_nPageRows + rows >= kRowsPerPage) {
        if (breakBefore)
            AddPageBreak();
        else if (flow)
            m_nPageRows -= kRowsPerPage;
    }
    const int end = m_grid->GetRowCount() + 1;
    // Rows count from 1, and an insertAt of 0 or less appends. A position past the end is pulled
    // back to just after the last row.
    const int first = insertAt > 0 ? std::min(insertAt, end) : end;
    // Added only after the break above, which resets the count.
    m_nPageRows += rows;
    InsertEmptyRows(first, rows);

    const int shift = first - 1;
    // the figures in the marks of the report's language (the default while it is built)
    const QLocale printLocale;
    const GridStyle& reportStandard = m_grid->GetStandardStyle();
    // Cells without an entry of their own can be skipped only when both grids share the same
    // standard style. Otherwise each cell is compared in full, so that the page keeps its look.
    const bool sameStandard = page.GetStandardStyle() == reportStandard;
    for (int row = 1; row <= rows; ++row) {
        m_grid->SetRowHeight(row + shift, row + shift, page.GetRowHeight(row));
        for (int col = 1; col <= cols; ++col) {
            // a cell of its page's standard look needs no style of its own
            if (sameStandard && !page.GetParam().Cell(row, col))
                continue;
            GridStyle style = page.GetStyleRowCol(row, col);
            if (style.control) {
                if (std::optional<QString> chart = PageChartText(page, *style.control))
                    style.value = std::move(chart);
            }
            // Text holding "{\" is taken as rich text whatever control the cell had. Number marks
            // are changed only in cells without a control, so file names and chart data stay as
            // they are.
            if (style.Value().contains(QLatin1StringView("{\\")))
                style.control = kRichTextControlId;
            else if (style.value && !style.control)
                style.value = PrintedNumbers::WithLocaleMarks(*style.value, printLocale);
            if (style != reportStandard)
                m_grid->SetStyleRange(GridRange(row + shift, col), style, GridStyleMode::Copy);
        }
    }
    for (const GridRange& cover : page.GetParam().coveredCells) {
        // A covered range from column 40 to 50 is cut to 40 to 44, and one starting past the last
        // copied column is dropped.
        if (cover.top >= 1 && cover.bottom <= rows && cover.left <= cols)
            m_grid->SetCoveredCellsRowCol(cover.top + shift, cover.left, cover.bottom + shift,
                                          std::min(cover.right, cols));
    }
    // a page's text in a longer language, or a long currency name, prints whole
    GridTextFit::Fit(*m_grid, first, first + rows - 1, GridTextFit::Aligned::Wrap);
}

void CPrnGridView::AddPageBreak()
{
    QList<int> breaks = m_grid->GetRowBreaks();
    const int rows = m_grid->GetRowCount();
    // A break is the number of the row that starts the new page. With 100 rows, keeping the
    // heading breaks at 98, so rows 98 to 100 count as 3 on the new page; otherwise the break is
    // at 101 and the count starts at 0.
    if (m_bKeepHeading) {
        breaks.append(rows - 2);
        m_nPageRows = 3;
    } else {
        breaks.append(rows + 1);
        m_nPageRows = 0;
    }
    m_grid->SetRowBreaks(breaks);
}

void CPrnGridView::ClearReport()
{
    m_aDrawingPageRows.clear();
    m_nPageRows = 0;
    m_nSummaryRows = 0;
    // A grid of fewer than two rows is kept as it is and loses only its breaks. The empty layout
    // is copied, so it can serve again. The temporary file lists stay, because the destructor
    // needs them to delete the files.
    if (m_grid->GetRowCount() >= 2) {
        m_grid->SetParam(std::make_unique<GridParam>(*m_emptyLayout));
        m_grid->SetColCount(kColumns);
        m_grid->SetRowCount(1);
    }
    m_grid->SetRowBreaks({});
}

void CPrnGridView::InsertEmptyRows(int row, int count)
{
    // a break after the last row starts the page of what is appended there
    const bool atEnd = row == m_grid->GetRowCount() + 1;
    // Read before the insertion, which can shift them. With 100 rows and a break at 101, appending
    // 20 rows must leave the break at 101, not 121.
    const QList<int> breaks = m_grid->GetRowBreaks();
    m_grid->InsertRows(row, count);
    if (atEnd)
        m_grid->SetRowBreaks(breaks);
}

bool CPrnGridView::AppendTemplate(const QString& name, bool breakBefore, int insertAt, bool flow)
{
    std::unique_ptr<GridParam> layout = GridLayoutFile::Read(theApp.m_strReportPath + name);
    if (!layout) {
        if (!m_missingTemplates.contains(name))
            m_missingTemplates.append(name);
        return false;
    }
    layout->undoEnabled = false;
    m_gridLoader->SetParam(std::move(layout));
    // Tags are filled before the copy, because AppendGrid takes the cell values as they stand in
    // the loader. The next template replaces the loader's contents.
    FillSpecialCells(*m_gridLoader);
    AppendGrid(*m_gridLoader, breakBefore, insertAt, flow);
    return true;
}

void CPrnGridView::ReportMissingTemplates()
{
    if (m_missingTemplates.isEmpty())
        return;
    const QString text = platform::uiText(
        kTextMissingTemplates, QStringLiteral("These report pages were left out: their templates are missing in the report folder:"));
    platform::showMessage(text + u'\n' + m_missingTemplates.join(u'\n'), QString(),
                          platform::MessageButtons::Ok, platform::MessageIcon::Warning);
    m_missingTemplates.clear();
}

COffer& CPrnGridView::Offer() const
{
    if (!m_pOffer)
        throw std::logic_error("the report is built for an offer, and none is set");
    return *m_pOffer;
}

void CPrnGridView::SetOffer(COffer* offer)
{
    // Setting the same offer again keeps the current run of value tags.
    if (offer != m_pOffer)
        m_valueTags.reset();
    m_pOffer = offer;
}

ReportValueTags& CPrnGridView::ValueTags()
{
    // Built on first use, which throws when no offer is set.
    if (!m_valueTags)
        m_valueTags = std::make_unique<ReportValueTags>(Offer());
    return *m_valueTags;
}

QString CPrnGridView::GetOutputFileName()
{
    return QString();
}

void CPrnGridView::FillFanChart(CGXFanGraphControl&)
{
}

void CPrnGridView::ResolveTextTag(int position, const QString& cellText, QString& text)
{
    // The number starts after the two tag characters: for a tag at position 3 it is read from
    // index 5.
    Offer().GetLanguageText(0, StringToLong(cellText.mid(position + 2)), text);
}

void CPrnGridView::ResolveValueTag(int position, const QString& cellText, QString& text)
{
    text = ValueTags().TagText(position, cellText);
}
