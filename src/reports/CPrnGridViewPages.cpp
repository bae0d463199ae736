#include "reports/CPrnGridView.h"

#include "app/CLanguage.h"
#include "offer/COffer.h"
#include "offer/UnitLetters.h"
#include "platform/grid/CCoreGrid.h"
#include "platform/messages/ProgressIndicator.h"
#include "platform/messages/UiTexts.h"
#include "app/PrintedNumbers.h"

namespace {

constexpr int kTextFirstPage = 992301;
constexpr int kTextSection = 992302;

// the price summary's own page raster, and the rows of its last page where its closing foot starts
constexpr int kSummaryPageRows = 48;
constexpr int kSummaryFootRow = 38;

const QString kModuleSheet = QStringLiteral("Sezione.ogl");
const QString kModuleSheetWithoutCasing = QStringLiteral("Sezione-NOCASING.ogl");
const QString kGlossaryPage = QStringLiteral("glossario.ogl");
const QString kDrawingPage = QStringLiteral("DWG.ogl");

void ShowProgress(ProgressIndicator* progress, const QString& text, int step)
{
    if (!progress)
        return;
    progress->SetText(text);
    progress->SetStep(step);
    progress->StepIt();
}

QString FirstPageText()
{
    return platform::uiText(kTextFirstPage, QStringLiteral("Page 1"));
}

} // namespace

void CPrnGridView::AddCoverPages(COffer& offer, ProgressIndicator* progress)
{
    // a sheet of covers alone (the fan's data sheet) is built here without a unit's report
    const PrintLocaleScope printLocale(g_PrintLanguage.Name());
    m_pOffer = &offer;
    m_nPageRows = 0;
    ShowProgress(progress, FirstPageText(), 15);
    // a cover after the first starts a page of its own when it does not fit below the one before,
    // so that no table heading of it is left alone at the foot of a page
    for (std::size_t i = 1; i < m_strTemplates.size(); ++i) {
        if (!m_strTemplates[i].isEmpty())
            AppendTemplate(m_strTemplates[i], i > 1, 0, true);
    }
    ShowProgress(progress, FirstPageText(), 20);
    AddPageBreak();
}

void CPrnGridView::AddSectionPages(COffer& offer, ProgressIndicator* progress)
{
    m_pOffer = &offer;
    // a unit of components alone has no casing to show
    if (offer.HasComponentOnlySection())
        m_strTemplates[0].replace(kModuleSheet, kModuleSheetWithoutCasing);
    AppendTemplate(m_strTemplates[0], true, 0, true);
    ShowProgress(progress, platform::uiText(kTextSection, QStringLiteral("Section")), 20);
}

void CPrnGridView::AddGlossaryPages()
{
    COffer& offer = Offer();
    if (!m_strFooterTemplate.isEmpty())
        AppendTemplate(m_strFooterTemplate, true, 0, true);
    for (qsizetype line = 0; line < offer.Lines().m_arrGlossaryLines.size(); ++line) {
        offer.m_reportValues.glossaryLine = qint32(line);
        AppendTemplate(kGlossaryPage, false, 0, true);
    }
    // an RTF report leaves its drawing page to a PDF of its own
    if (offer.Header().m_bPrintCadSheet && m_output != Output::Rtf) {
        AddPageBreak();
        AddDrawingPage();
    }
}

void CPrnGridView::AddDrawingPage()
{
    const int rowsBefore = m_grid->GetRowCount();
    if (AppendTemplate(kDrawingPage, false, 0, true))
        m_aDrawingPageRows.append(rowsBefore);
}

void CPrnGridView::AddPriceSummaryPages()
{
    const PrintLocaleScope printLocale(g_PrintLanguage.Name());
    COffer& offer = Offer();
    const QList<int> breaksBefore = m_grid->GetRowBreaks();
    const int rowsBefore = m_grid->GetRowCount();
    m_nPageRows = 0;
    AppendTemplate(QStringLiteral("RiepPrezziHead.ogl"), false, 1, false);
    for (qsizetype i = 0; i < offer.Lines().m_arrPriceLines.size(); ++i) {
        offer.m_reportValues.summaryRow = qint32(i);
        cip1& line = offer.EditLines().m_arrPriceLines[i];
        if (line.m_nPosition >= 1)
            line.m_strReference = UnitLetters(line.m_nPosition) + QStringLiteral(". ") + line.m_strReference;
        AppendTemplate(QStringLiteral("riepprezzi.ogl"), false, m_nPageRows + 1, false);
    }
    // the totals, a row for each currency, print on one page (the summary stands at the report's
    // top, so its rows are the grid's first)
    const int rowsBeforeFoot = m_grid->GetRowCount() - rowsBefore;
    AppendTemplate(QStringLiteral("RiepPrezziFoot.ogl"), false, m_nPageRows + 1, false);
    m_grid->KeepRowsTogether(rowsBeforeFoot + 1, m_grid->GetRowCount() - rowsBefore);

    // the closing foot starts on row 38 (from 0) of the summary's last page, or on the next page
    // when the last page is filled past it
    const int usedRows = m_nPageRows % kSummaryPageRows;
    const int emptyRows = usedRows < kSummaryFootRow ? kSummaryFootRow - usedRows : kSummaryPageRows - usedRows;
    InsertEmptyRows(m_nPageRows + 1, emptyRows);
    m_nPageRows += emptyRows;
    AppendTemplate(QStringLiteral("RiepPrezziFoot1.ogl"), false, m_nPageRows + 1, false);

    // the pages printed before move down behind the summary, which ends with a page break
    const int summaryRows = m_grid->GetRowCount() - rowsBefore;
    m_nSummaryRows += summaryRows;
    QList<int> breaks{summaryRows + 1};
    for (int row : breaksBefore)
        breaks.append(row + summaryRows);
    m_grid->SetRowBreaks(breaks);
    for (cip1& line : offer.EditLines().m_arrPriceLines)
        line.m_nReportRows += summaryRows;
}
